/*
 * Turns SDL scancodes into virtual-key codes through an array indexed by scancode. The array is
 * filled once, on the first call, from the runs and then the single keys; entries that neither
 * sets stay 0, which means no code. With Num Lock off, a short list for the keypad is searched
 * first and overrides the array.
 */
#include "platform/keys.h"

#include <SDL_scancode.h>

#include <array>

namespace platform {
namespace {

// Both ends are included, and a key's code is firstKey plus its distance from firstScancode.
// SDL_SCANCODE_C is two after SDL_SCANCODE_A, so it gets 65 + 2 = 67.
struct Range {
  int firstScancode, lastScancode, firstKey;
};

// Runs of scancodes whose codes count up together, then single keys.
constexpr Range kRanges[] = {
    {SDL_SCANCODE_A, SDL_SCANCODE_Z, 65},       {SDL_SCANCODE_1, SDL_SCANCODE_9, 49},
    {SDL_SCANCODE_F1, SDL_SCANCODE_F12, 112},   {SDL_SCANCODE_F13, SDL_SCANCODE_F24, 124},
    {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9, 97},
};

struct Single {
  int scancode, key;
};

// The 0 keys stand here because their scancodes follow those of 9 while their codes precede those
// of 1 (48 before 49, 96 before 97). Two scancodes may share a code, as both Enter keys do with
// 13, so the mapping cannot be reversed.
constexpr Single kSingles[] = {
    {SDL_SCANCODE_0, 48},
    {SDL_SCANCODE_RETURN, 13},
    {SDL_SCANCODE_ESCAPE, 27},
    {SDL_SCANCODE_BACKSPACE, 8},
    {SDL_SCANCODE_TAB, 9},
    {SDL_SCANCODE_SPACE, 32},
    {SDL_SCANCODE_MINUS, 189},
    {SDL_SCANCODE_EQUALS, 187},
    {SDL_SCANCODE_LEFTBRACKET, 219},
    {SDL_SCANCODE_RIGHTBRACKET, 221},
    {SDL_SCANCODE_BACKSLASH, 220},
    {SDL_SCANCODE_NONUSHASH, 220},
    {SDL_SCANCODE_SEMICOLON, 186},
    {SDL_SCANCODE_APOSTROPHE, 222},
    {SDL_SCANCODE_GRAVE, 192},
    {SDL_SCANCODE_COMMA, 188},
    {SDL_SCANCODE_PERIOD, 190},
    {SDL_SCANCODE_SLASH, 191},
    {SDL_SCANCODE_CAPSLOCK, 20},
    {SDL_SCANCODE_PRINTSCREEN, 44},
    {SDL_SCANCODE_SCROLLLOCK, 145},
    {SDL_SCANCODE_PAUSE, 19},
    {SDL_SCANCODE_INSERT, 45},
    {SDL_SCANCODE_HOME, 36},
    {SDL_SCANCODE_PAGEUP, 33},
    {SDL_SCANCODE_DELETE, 46},
    {SDL_SCANCODE_END, 35},
    {SDL_SCANCODE_PAGEDOWN, 34},
    {SDL_SCANCODE_RIGHT, 39},
    {SDL_SCANCODE_LEFT, 37},
    {SDL_SCANCODE_DOWN, 40},
    {SDL_SCANCODE_UP, 38},
    {SDL_SCANCODE_NUMLOCKCLEAR, 144},
    {SDL_SCANCODE_KP_DIVIDE, 111},
    {SDL_SCANCODE_KP_MULTIPLY, 106},
    {SDL_SCANCODE_KP_MINUS, 109},
    {SDL_SCANCODE_KP_PLUS, 107},
    {SDL_SCANCODE_KP_ENTER, 13},
    {SDL_SCANCODE_KP_0, 96},
    {SDL_SCANCODE_KP_PERIOD, 110},
    {SDL_SCANCODE_NONUSBACKSLASH, 226},
    {SDL_SCANCODE_APPLICATION, 93},
    {SDL_SCANCODE_LCTRL, 162},
    {SDL_SCANCODE_LSHIFT, 160},
    {SDL_SCANCODE_LALT, 164},
    {SDL_SCANCODE_LGUI, 91},
    {SDL_SCANCODE_RCTRL, 163},
    {SDL_SCANCODE_RSHIFT, 161},
    {SDL_SCANCODE_RALT, 165},
    {SDL_SCANCODE_RGUI, 92},
};

// Keypad keys not listed keep their usual code with Num Lock off: 5 still gives 97 + 4 = 101, and
// 0 gives 96.
constexpr Single kKeypadWithoutNumLock[] = {
    {SDL_SCANCODE_KP_4, 37}, {SDL_SCANCODE_KP_6, 39}, {SDL_SCANCODE_KP_8, 38},
    {SDL_SCANCODE_KP_2, 40}, {SDL_SCANCODE_KP_7, 36}, {SDL_SCANCODE_KP_1, 35},
    {SDL_SCANCODE_KP_9, 33}, {SDL_SCANCODE_KP_3, 34},
};

std::array<int, SDL_NUM_SCANCODES> BuildTable() {
  std::array<int, SDL_NUM_SCANCODES> table{};
  for (const Range& range : kRanges) {
    for (int s = range.firstScancode; s <= range.lastScancode; ++s) {
      table[s] = range.firstKey + (s - range.firstScancode);
    }
  }
  for (const Single& single : kSingles) table[single.scancode] = single.key;
  return table;
}

}  // namespace

int VirtualKeyFromScancode(int scancode, bool numLock) {
  static const std::array<int, SDL_NUM_SCANCODES> table = BuildTable();
  // The range check has to come before the array is indexed, as the scancode is the caller's plain
  // int.
  if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return 0;
  if (!numLock) {
    for (const Single& key : kKeypadWithoutNumLock) {
      if (key.scancode == scancode) return key.key;
    }
  }
  return table[static_cast<size_t>(scancode)];
}

}  // namespace platform
