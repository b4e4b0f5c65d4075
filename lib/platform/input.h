// Window input in the programs' terms: keys by Windows virtual-key code (see keys.h), the mouse
// in window pixels, the close request. The window feeds events in; the programs read state.
#pragma once

#include <bitset>

namespace platform {

struct Point {
  int x = 0;
  int y = 0;
};

struct InputEvent {
  enum class Kind { kKeyPress, kKeyRelease, kMouseMove, kButtonPress, kButtonRelease, kClose };
  Kind kind = Kind::kClose;
  int key = 0;          // virtual-key code of a key event; 0 for a key without one
  bool repeat = false;  // a press the keyboard repeats while the key is held
  Point at;             // mouse position of a mouse event

  static InputEvent KeyPress(int key) { return {Kind::kKeyPress, key, false, {}}; }
  static InputEvent KeyRelease(int key) { return {Kind::kKeyRelease, key, false, {}}; }
  static InputEvent MouseMove(int x, int y) { return {Kind::kMouseMove, 0, false, {x, y}}; }
  static InputEvent ButtonPress(int x, int y) { return {Kind::kButtonPress, 0, false, {x, y}}; }
  static InputEvent ButtonRelease(int x, int y) { return {Kind::kButtonRelease, 0, false, {x, y}}; }
  static InputEvent Close() { return {Kind::kClose, 0, false, {}}; }
};

class InputState {
 public:
  // True when the event is a fresh press of a keyboard key (codes 1 to 255, not a repeat).
  bool Take(const InputEvent& event);

  // 16, 17 and 18 (shift, control, alt) are down while either of their two keys is.
  bool KeyDown(int key) const;
  // Every key counts as up until it is pressed again.
  void ForgetKeys() { down_.reset(); }
  Point Mouse() const { return mouse_; }
  int ButtonsHeld() const { return buttons_; }
  void RequestClose() { close_ = true; }
  // Returned once, then cleared.
  bool TakeCloseRequest();

 private:
  std::bitset<256> down_;
  Point mouse_;
  int buttons_ = 0;
  bool close_ = false;
};

}  // namespace platform
