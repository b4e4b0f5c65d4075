/*
 * Builds the reference picture for a viewer screen, with PatternRom supplying sample bytes and
 * ExpectedScreen colouring them through PaletteWord.
 */
#include "screen_model.h"

#include "platform/font.h"
#include "platform/text.h"

namespace hexpeek_test {

uint32_t PaletteWord(int index) {
  return platform::OpaqueWord(index, 255 - index, (7 * index) % 256);
}

platform::Canvas ExpectedScreen(const std::vector<uint8_t>& rom, int64_t start, int width) {
  platform::Canvas screen(640, 492, platform::OpaqueWord(0, 0, 0));
  // Drawn before the bytes, because their 481 rows reach y = 480, the top of this text, and cover
  // it there.
  platform::DrawText(
      screen, 0, 480,
      "Offset: " + platform::IntToText(start) + " Endwidth: " + platform::IntToText(width),
      platform::OpaqueWord(255, 255, 255));
  int64_t bytes = 481 * int64_t{width == 0 ? 1 : width};
  // The last four bytes are left out: 1000 bytes show offsets up to 995.
  int64_t end = static_cast<int64_t>(rom.size()) - 4;
  for (int64_t k = 0; k < bytes && start + k < end; ++k) {
    int x = width == 0 ? 0 : static_cast<int>(k % width);
    int y = width == 0 ? static_cast<int>(k) : static_cast<int>(k / width);
    int64_t at = start + k;
    screen.Plot(x, y, at < 0 ? platform::OpaqueWord(0, 0, 0) : PaletteWord(rom[at]));
  }
  return screen;
}

std::vector<uint8_t> PatternRom(size_t size) {
  std::vector<uint8_t> rom(size);
  for (size_t k = 0; k < size; ++k) rom[k] = static_cast<uint8_t>(k * 7 + k / 251);
  return rom;
}

}  // namespace hexpeek_test
