// The keypad with Num Lock off gives the keys printed under its digits; with Num Lock on, and
// for its other keys, nothing changes.
#include <gtest/gtest.h>

#include "platform/keys.h"

namespace {

// Scancodes are the USB keyboard usage numbers SDL uses: keypad 1 to 9 are 89 to 97, 0 is 98.
TEST(Keypad, WithoutNumLockItsDigitsAreTheKeysPrintedUnderThem) {
  struct Case {
    int scancode;
    int withNumLock, withoutNumLock;
  } cases[] = {
      {92, 100, 37},   // 4: Left
      {94, 102, 39},   // 6: Right
      {96, 104, 38},   // 8: Up
      {90, 98, 40},    // 2: Down
      {95, 103, 36},   // 7: Home
      {89, 97, 35},    // 1: End
      {97, 105, 33},   // 9: Page Up
      {91, 99, 34},    // 3: Page Down
      {93, 101, 101},  // 5: no arrow
      {80, 37, 37},    // the Left arrow itself
      {30, 49, 49},    // the digit 1 above the letters
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scancode);
    EXPECT_EQ(platform::VirtualKeyFromScancode(c.scancode, true), c.withNumLock);
    EXPECT_EQ(platform::VirtualKeyFromScancode(c.scancode, false), c.withoutNumLock);
  }
}

}  // namespace
