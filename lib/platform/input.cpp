/*
 * Folds window events into the current state of keys, mouse and close request. Take returns true
 * only for a fresh key press; other events just update the state.
 */
#include "platform/input.h"

namespace platform {
namespace {

bool IsKeyCode(int key) {
  return key >= 1 && key <= 255;
}

}  // namespace

bool InputState::Take(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::kKeyPress:
      // Repeats are refused before the key is set, so a key still held after ForgetKeys stays up.
      if (!IsKeyCode(event.key) || event.repeat) return false;
      down_.set(static_cast<size_t>(event.key));
      return true;
    case InputEvent::Kind::kKeyRelease:
      if (IsKeyCode(event.key)) down_.reset(static_cast<size_t>(event.key));
      return false;
    case InputEvent::Kind::kButtonPress:
      ++buttons_;
      mouse_ = event.at;
      return false;
    case InputEvent::Kind::kButtonRelease:
      // A release without a counted press leaves the count at 0.
      if (buttons_ > 0) --buttons_;
      mouse_ = event.at;
      return false;
    case InputEvent::Kind::kMouseMove:
      mouse_ = event.at;
      return false;
    case InputEvent::Kind::kClose:
      close_ = true;
      return false;
  }
  return false;
}

bool InputState::KeyDown(int key) const {
  // Left and right variants of shift, control and alt.
  if (key >= 16 && key <= 18) {
    // 16 gives codes 160 and 161, 17 gives 162 and 163, 18 gives 164 and 165.
    size_t left = 160 + 2 * static_cast<size_t>(key - 16);
    return down_.test(left) || down_.test(left + 1);
  }
  // The range test goes first, because bitset::test throws for 256 and above.
  return IsKeyCode(key) && down_.test(static_cast<size_t>(key));
}

bool InputState::TakeCloseRequest() {
  bool requested = close_;
  close_ = false;
  return requested;
}

}  // namespace platform
