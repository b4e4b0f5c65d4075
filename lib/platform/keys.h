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

// 0 for a scancode that has no virtual-key code.
int VirtualKeyFromScancode(int scancode);

}  // namespace platform
