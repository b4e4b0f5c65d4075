#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fuzz {
namespace {

namespace fs = std::filesystem;

fs::path& Scratch() {
  static fs::path path;
  return path;
}

void RemoveScratch() {
  std::error_code ec;
  fs::remove_all(Scratch(), ec);
}

}  // namespace

void Fail(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
  std::abort();
}

platform::ByteBuffer Input::Rest() {
  platform::ByteBuffer rest(data_ + pos_, data_ + size_);
  pos_ = size_;
  return rest;
}

std::string ScratchPath(const std::string& name) {
  if (Scratch().empty()) {
    std::string pattern = (fs::temp_directory_path() / "marrowick-fuzz-XXXXXX").string();
    FUZZ_CHECK(mkdtemp(pattern.data()) != nullptr);
    Scratch() = pattern;
    std::atexit(RemoveScratch);
  }
  return (Scratch() / name).string();
}

}  // namespace fuzz
