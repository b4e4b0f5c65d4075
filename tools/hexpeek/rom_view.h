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
// Pixel rows 0 to 480: the drawing stops once its row passes 480, so the last row lies over
// the top pixel row of the status text (drawn first, at 480). Every key steps back by this
// many rows, which is what a full screen drew.
constexpr int kScreenRows = 481;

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
