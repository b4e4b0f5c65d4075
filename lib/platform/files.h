// Files and folders under the programs' own paths ("\" separators, any letter case; see
// native_path.h). Every write is checked. An existing file is replaced through a temporary file
// beside it, renamed over it only when complete, so a failed write leaves the old file whole; a
// new file that cannot be written whole is removed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/bytes.h"

namespace platform {

enum class PathKind { kMissing, kFile, kFolder };
PathKind GetPathKind(const std::string& path);

// Nothing when the file cannot be read (missing, a folder, no access).
std::optional<ByteBuffer> ReadWholeFile(const std::string& path);

// True only when every byte reached the file. The folder must exist.
bool WriteWholeFile(const std::string& path, const ByteBuffer& bytes);

// The folder's entries in ascending byte order ("." and ".." are not among them); nothing when
// it is not a folder. The listing is read once per run.
std::optional<std::vector<std::string>> ListFolder(const std::string& path);

// Lines of a text file: a line ends at LF, at a zero byte or at the end; CR bytes are dropped;
// bytes are Latin-1 characters. Nothing when the file cannot be read.
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path);
std::vector<std::string> SplitTextLines(const ByteBuffer& bytes);

// A file written byte by byte (or line by line, CR LF) and committed whole at the end.
class FileWriter {
 public:
  explicit FileWriter(std::string path) : path_(std::move(path)) {}
  void PutByte(uint8_t byte) { bytes_.push_back(byte); }
  // One byte a character (Latin-1), then CR LF.
  void PutLine(const std::string& text);
  bool Commit() const { return WriteWholeFile(path_, bytes_); }

 private:
  std::string path_;
  ByteBuffer bytes_;
};

}  // namespace platform
