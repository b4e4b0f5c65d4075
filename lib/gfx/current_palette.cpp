// The current palette: the bytes of one palette file (".D2P": 256 entries of red, green and
// blue, entry i at bytes 3i, 3i + 1, 3i + 2, no header), loaded at most once per run. The first
// load that succeeds fixes it for the rest of the run.
#include "gfx/current_palette.h"

#include "gfx/gfx.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/text.h"

namespace gfx {
namespace {

// Built once: the channel readers ask for it on every call.
const std::string& DefaultPath() {
  static const std::string path = kDefaultPalettePath;
  return path;
}

struct CurrentPalette {
  bool loaded = false;
  std::string path;
  platform::ByteBuffer bytes;
};

CurrentPalette& Current() {
  static CurrentPalette palette;
  return palette;
}

// Entry `index`, channel 0..2; a palette too short for the entry ends the program.
int ChannelOrExit(int index, int channel) {
  GFX::TavLoadPalette(DefaultPath());
  const CurrentPalette& palette = Current();
  uint8_t value;
  if (index < 0 || !platform::ReadByteAt(palette.bytes, int64_t{index} * 3 + channel, value)) {
    ErrorExit("Palette '" + palette.path + "' has no entry " + platform::IntToText(index) + ".");
  }
  return value;
}

}  // namespace

const platform::ByteBuffer& CurrentPaletteBytesOrExit() {
  GFX::TavLoadPalette(DefaultPath());
  return Current().bytes;
}

}  // namespace gfx

int GFX::TavLoadPalette(const std::string& path) {
  gfx::CurrentPalette& palette = gfx::Current();
  if (palette.loaded) return 0;
  std::optional<platform::ByteBuffer> bytes = platform::ReadWholeFile(path);
  if (!bytes) {
    platform::WarningBoxExit("Palette doesn't exist! Please decompile first!");
  }
  palette.bytes = std::move(*bytes);
  palette.path = path;
  palette.loaded = true;
  return 0;
}

int GFX::TavGetRed(int index) {
  return gfx::ChannelOrExit(index, 0);
}
int GFX::TavGetGreen(int index) {
  return gfx::ChannelOrExit(index, 1);
}
int GFX::TavGetBlue(int index) {
  return gfx::ChannelOrExit(index, 2);
}

std::string GFX::TavGetColour(int index) {
  using platform::IntToText;
  const platform::ByteBuffer& bytes = gfx::CurrentPaletteBytesOrExit();
  int64_t capacity = static_cast<int64_t>(bytes.size()) / 3;
  if (index < 0 || index >= capacity) {
    return "Index '" + IntToText(index) +
           "' is out of bounds! (Capacity is: " + IntToText(capacity - 1) + ")";
  }
  size_t at = static_cast<size_t>(index) * 3;
  return "Index " + IntToText(index) + ": " + IntToText(bytes[at]) + " : " +
         IntToText(bytes[at + 1]) + " : " + IntToText(bytes[at + 2]);
}
