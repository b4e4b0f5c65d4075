// What a screen of the raw ROM viewer must look like, built from the file and the palette on a
// canvas of its own: the status text, then byte k of the screen at (k mod W, k div W).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace hexpeek_test {

// Entry i of testing_support::TestPalette() as a canvas word.
uint32_t PaletteWord(int index);

// The screen that starts at `start` with rows of `width` bytes, its status text naming them.
platform::Canvas ExpectedScreen(const std::vector<uint8_t>& rom, int64_t start, int width);

// Bytes that differ from their neighbours and from every offset nearby.
std::vector<uint8_t> PatternRom(size_t size);

}  // namespace hexpeek_test
