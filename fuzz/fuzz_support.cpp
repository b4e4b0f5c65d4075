/*
 * Aborts on a failed check, hands out paths in one lazily made scratch folder, and installs the
 * test palette by writing it there as 768 bytes and loading it back. The folder's path stays empty
 * until ScratchPath is first called, and later calls reuse it. An abort skips the exit handler, so
 * after a failed check the folder stays behind.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "gfx/gfx.h"
#include "platform/files.h"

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
    // Registered after Scratch() has built its static path, so at exit the handler runs before
    // that path is destroyed.
    std::atexit(RemoveScratch);
  }
  return (Scratch() / name).string();
}

uint32_t TestPaletteWord(int index) {
  // Index 100 gives red 100, green 703 & 0xFF = 191 and blue 155: 0xFF64BF9B.
  return 0xFF000000u | uint32_t(index) << 16 | uint32_t((index * 7 + 3) & 0xFF) << 8 |
         uint32_t(255 - index);
}

void LoadTestPalette() {
  platform::ByteBuffer palette;
  for (int i = 0; i < 256; ++i) {
    uint32_t word = TestPaletteWord(i);
    palette.insert(palette.end(), {uint8_t(word >> 16), uint8_t(word >> 8), uint8_t(word)});
  }
  std::string path = ScratchPath("current.d2p");
  FUZZ_CHECK(platform::WriteWholeFile(path, palette));
  GFX::TavLoadPalette(path);
}

}  // namespace fuzz
