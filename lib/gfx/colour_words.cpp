// 15-bit colour words, five bits a channel:
//   bits 0-4 red, bits 5-9 green, bits 10-14 blue, bit 15 always 0 and never read.
// Packing drops the three low bits of each channel (channel / 8, truncated toward zero, its low
// five bits in two's complement); unpacking gives the field times 8, so 31 comes back as 248.
#include "gfx/gfx.h"
#include "platform/text.h"

namespace {

uint16_t Field(int channel) {
  return static_cast<uint16_t>((channel / 8) & 31);
}

}  // namespace

uint16_t GFX::Convert8888to555(int red, int green, int blue) {
  return static_cast<uint16_t>(Field(red) | Field(green) << 5 | Field(blue) << 10);
}

int GFX::Convert555to8888_Red(uint16_t word) {
  return (word & 31) << 3;
}
int GFX::Convert555to8888_Green(uint16_t word) {
  return ((word >> 5) & 31) << 3;
}
int GFX::Convert555to8888_Blue(uint16_t word) {
  return ((word >> 10) & 31) << 3;
}

// The digits are read by the pack's integer rule behind a "%", so reading stops at the first
// character that is not 0 or 1, a leading blank or sign gives 0, and more than 32 digits wrap.
int GFX::BinToDec(const std::string& text) {
  return platform::ReadInt(text.rfind('%', 0) == 0 ? text : "%" + text);
}
