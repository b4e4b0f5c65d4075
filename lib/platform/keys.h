// Keys are named by Windows virtual-key codes, taken from where the key sits on a US keyboard
// (SDL scancodes), whatever layout the desktop uses.
#pragma once

namespace platform {

enum VirtualKey : int {
  kKeyEscape = 27,
  kKeySpace = 32,
  kKeyPageUp = 33,
  kKeyPageDown = 34,
  kKeyEnd = 35,
  kKeyHome = 36,
  kKeyLeft = 37,
  kKeyUp = 38,
  kKeyRight = 39,
  kKeyDown = 40,
  kKeyEquals = 187,
  kKeyMinus = 189,
  kKeyLeftBracket = 219,
  kKeyRightBracket = 221,
};

// 0 for a scancode that has no virtual-key code. With Num Lock off, the keypad's 4, 6, 8, 2, 7,
// 1, 9 and 3 are Left, Right, Up, Down, Home, End, Page Up and Page Down, as printed on them.
int VirtualKeyFromScancode(int scancode, bool numLock = true);

}  // namespace platform
