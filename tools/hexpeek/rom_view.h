// What the raw ROM viewer works on for the whole run: the file shown as rows of pixels, one
// byte a pixel in the colour of the palette entry it holds.
#pragma once

#include <cstdint>
#include <string>

#include "platform/bytes.h"

namespace hexpeek {

constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 492;
constexpr int kRefreshRate = 32;
constexpr int kScreenRows = 481;  // pixel rows 0 to 480; the status text sits at 480

struct RomView {
  std::string RomPath = "DoomII.gba";
  std::string PalettePath = "bin\\playpalgba.D2P";
  platform::ByteBuffer RomBank;
  int32_t ViewOffset = 0;  // next byte to draw; may lie before the file's start
  int32_t RowWidth = 256;  // bytes a pixel row, 0 to the window's width
};

// Offsets and widths move in 32-bit arithmetic that wraps.
inline int32_t Wrap32(int64_t value) {
  return static_cast<int32_t>(static_cast<uint32_t>(value));
}

}  // namespace hexpeek
