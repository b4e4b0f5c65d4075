/*
 * Reads a palette file whole and hands its bytes on only when they reach the required length.
 */
#include "palette_bank.h"

#include "platform/files.h"
#include "platform/text.h"

namespace huespan {

std::optional<platform::ByteBuffer> ReadPaletteBank(const std::string& path, std::string& problem) {
  std::optional<platform::ByteBuffer> bytes = platform::ReadWholeFile(path);
  if (!bytes) {
    problem = "Can't open '" + path + "'!";
  } else if (bytes->size() < kPaletteBytes) {
    problem = "Palette '" + path + "' holds " +
              platform::IntToText(static_cast<int64_t>(bytes->size())) + " bytes; it needs 768.";
    // The caller sees a short file and an unreadable one alike, as no value; only `problem` tells
    // them apart.
    bytes.reset();
  }
  return bytes;
}

}  // namespace huespan
