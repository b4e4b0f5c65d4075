/*
 * Reads a palette file whole and turns each failure into message text, so a caller gets usable
 * bytes or a reason.
 */
#include "assets/palette_file.h"

#include "platform/files.h"
#include "platform/text.h"

namespace assets {

std::string ShortPaletteProblem(const std::string& path, size_t size) {
  return "Palette '" + path + "' holds " + platform::IntToText(static_cast<int64_t>(size)) +
         " bytes; it needs " + platform::IntToText(static_cast<int64_t>(kPaletteFileSize)) + ".";
}

std::optional<platform::ByteBuffer> ReadPaletteFile(const std::string& path, std::string& problem) {
  std::optional<platform::ByteBuffer> bytes = platform::ReadWholeFile(path);
  if (!bytes) {
    problem = "Can't open '" + path + "'!";
  } else if (bytes->size() < kPaletteFileSize) {
    problem = ShortPaletteProblem(path, bytes->size());
    // Emptying the result makes a 767-byte file fail just as an unreadable one does; longer files
    // keep their extra bytes.
    bytes.reset();
  }
  return bytes;
}

}  // namespace assets
