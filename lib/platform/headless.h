// The headless screen: what a window shows and hears when no display is there. A test scripts
// the input as steps, each a batch of events that arrives during one wait of the program (a
// wait for a key or a timer tick), and reads back every picture the window presented.
#pragma once

#include <deque>
#include <vector>

#include "platform/canvas.h"
#include "platform/input.h"

namespace platform {

struct HeadlessScreen {
  // When the steps have run out, every further wait brings a close request instead, and a
  // wait for a key gives up with the key code 0.
  std::deque<std::vector<InputEvent>> steps;
  bool keepPresented = true;
  std::vector<Canvas> presented;
  int presentCount = 0;

  HeadlessScreen& Then(std::vector<InputEvent> events) {
    steps.push_back(std::move(events));
    return *this;
  }
  // A key pressed and held (released in a later step, if at all).
  HeadlessScreen& Press(int key) { return Then({InputEvent::KeyPress(key)}); }
};

}  // namespace platform
