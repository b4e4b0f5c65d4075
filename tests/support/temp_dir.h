// A fresh folder for one test, removed afterwards; optionally the current directory while it
// lives (the library resolves the programs' relative paths against it).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

class TempDir {
 public:
  explicit TempDir(bool enter = false);
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Relative paths are UTF-8, as the programs' own.
  std::filesystem::path operator/(const std::string& relative) const {
    return path_ / std::filesystem::u8path(relative);
  }

  // Relative paths use "/"; folders on the way are created.
  void Write(const std::string& relative, const std::vector<uint8_t>& bytes) const;
  void Write(const std::string& relative, const std::string& text) const;
  void MakeFolder(const std::string& relative) const;
  std::vector<uint8_t> Read(const std::string& relative) const;  // empty when missing
  bool Exists(const std::string& relative) const;

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
  bool entered_;
};

}  // namespace testing_support
