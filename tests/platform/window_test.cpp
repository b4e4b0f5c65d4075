// The drawing window run headless: what it draws, what it presents, and how it hears input.
#include "platform/window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/font.h"
#include "platform/keys.h"
#include "platform/program.h"
#include "platform/timer.h"

namespace {

using platform::Canvas;
using platform::HeadlessScreen;
using platform::InputEvent;
using platform::OpaqueWord;
using platform::Window;

constexpr uint32_t kBlack = OpaqueWord(0, 0, 0);
constexpr uint32_t kWhite = OpaqueWord(255, 255, 255);

class HeadlessWindow : public testing::Test {
 protected:
  // A test scripts its input on screen_ and reads the presented frames back from it. The high
  // default rate keeps the pacing of Present short where a test does not measure it.
  std::unique_ptr<Window> Open(int width = 32, int height = 24, int rate = 1000) {
    return Window::OpenHeadless(width, height, rate, screen_);
  }
  std::shared_ptr<HeadlessScreen> screen_ = std::make_shared<HeadlessScreen>();
};

TEST_F(HeadlessWindow, OpensBlackWithWhiteInkAndPresentsWithoutClearing) {
  auto window = Open();
  EXPECT_EQ(window->Pixels().Pixel(5, 5), kBlack);
  window->Plot(1, 2);
  window->Present();
  window->SetColour(10, 20, 30);
  window->Rect(4, 4, 2, 2);
  window->Present();
  ASSERT_EQ(screen_->presented.size(), 2u);
  EXPECT_EQ(screen_->presented[0].Pixel(1, 2), kWhite);
  // Each presented frame is a copy taken at that moment, so the rectangle drawn afterwards must
  // not show up in the first one.
  EXPECT_EQ(screen_->presented[0].Pixel(4, 4), kBlack);
  // The second frame started from the first.
  EXPECT_EQ(screen_->presented[1].Pixel(1, 2), kWhite);
  // (5, 5) is the far corner of the 2 x 2 rectangle at (4, 4).
  EXPECT_EQ(screen_->presented[1].Pixel(5, 5), OpaqueWord(10, 20, 30));

  window->SetClearColour(1, 2, 3);
  window->Clear();
  EXPECT_EQ(window->Pixels().Pixel(1, 2), OpaqueWord(1, 2, 3));
  EXPECT_EQ(window->Colour(), OpaqueWord(10, 20, 30));
}

TEST_F(HeadlessWindow, PresentsArePacedToTheRefreshRate) {
  auto window = Open(4, 4, 50);
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 4; ++i) window->Present();
  // At 50 a second a frame lasts 20 ms, and four presents span at least three intervals, 60 ms;
  // the bound gives one millisecond of slack. There is no upper bound, since a busy machine may
  // run late.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(59));
}

TEST_F(HeadlessWindow, TextFitsTwelvePixelLinesInTheDrawingColour) {
  // The row check below rests on this height: text placed at y = 10 may ink rows 10 to 21 only.
  ASSERT_EQ(platform::TextLineHeight(), 12);
  auto window = Open(200, 40);
  window->SetColour(200, 100, 50);
  window->Text(3, 10, "Offset: 0 Endwidth: 256");
  int inked = 0, left = 200, right = -1;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 200; ++x) {
      uint32_t word = window->Pixels().Pixel(x, y);
      if (word == kBlack) continue;
      // A pixel is either background or exactly the drawing colour, so any blend of the two from
      // anti-aliasing fails here.
      ASSERT_EQ(word, OpaqueWord(200, 100, 50)) << "smoothed pixel at " << x << "," << y;
      ASSERT_TRUE(y >= 10 && y < 22) << "outside the line at " << x << "," << y;
      ++inked, left = std::min(left, x), right = std::max(right, x);
    }
  }
  EXPECT_GT(inked, 50);
  EXPECT_GE(left, 3);
  EXPECT_GT(right, 100);  // 23 characters of a monospace font, wider than 4 pixels each

  Canvas other(200, 40, kBlack), same(200, 40, kBlack);
  platform::DrawText(other, 3, 10, "Offset: 1 Endwidth: 256", OpaqueWord(200, 100, 50));
  platform::DrawText(same, 3, 10, "Offset: 0 Endwidth: 256", OpaqueWord(200, 100, 50));
  // 8000 is 200 x 40, the whole canvas. One changed digit must change the picture, which shows
  // that the equality below is not met merely because all digits look alike.
  EXPECT_NE(std::vector<uint32_t>(other.Words(), other.Words() + 8000),
            std::vector<uint32_t>(window->Pixels().Words(), window->Pixels().Words() + 8000));
  EXPECT_EQ(std::vector<uint32_t>(same.Words(), same.Words() + 8000),
            std::vector<uint32_t>(window->Pixels().Words(), window->Pixels().Words() + 8000));
}

TEST_F(HeadlessWindow, WaitingForAKeyForgetsEarlierPressesAndIgnoresRepeats) {
  // Press and each Then add one step to the script, and the steps are taken in order. The event
  // spelled out in braces is a key press with its repeat flag set.
  screen_->Press(65)
      .Then({InputEvent::KeyPress(66)})
      .Then({InputEvent::ButtonPress(1, 1), InputEvent::Close()})
      .Then({{InputEvent::Kind::kKeyPress, 66, true, {}}, InputEvent::KeyPress(67)});
  auto window = Open();
  EXPECT_EQ(window->WaitKey(), 65);
  EXPECT_TRUE(window->KeyDown(65));
  EXPECT_EQ(window->WaitKey(), 66);
  EXPECT_FALSE(window->KeyDown(65));  // still held, but pressed before the wait
  EXPECT_TRUE(window->KeyDown(66));
  // A mouse button and a close request do not end the wait; a repeat is no fresh press.
  EXPECT_EQ(window->WaitKey(), 67);
  EXPECT_FALSE(window->KeyDown(66));
  // The close request arrived during the last wait and is kept until asked for. Asking also uses
  // it up, so the second call gives false.
  EXPECT_TRUE(window->CloseRequested());
  EXPECT_FALSE(window->CloseRequested());
}

TEST_F(HeadlessWindow, EventsAfterThePressArriveAtTheNextRead) {
  screen_->Then({InputEvent::KeyPress(39), InputEvent::KeyPress(40)})
      .Then({InputEvent::KeyPress(27), InputEvent::KeyRelease(27)})
      .Then({InputEvent::KeyPress(161)});
  auto window = Open();
  EXPECT_EQ(window->WaitKey(), 39);
  EXPECT_TRUE(window->KeyDown(39));
  // Key 40 follows 39 in the same step. The wait ends at 39, and a later KeyDown takes in what is
  // left of the step.
  EXPECT_TRUE(window->KeyDown(40));
  EXPECT_EQ(window->WaitKey(), 27);
  EXPECT_FALSE(window->KeyDown(27));  // released before anyone looked
  EXPECT_EQ(window->WaitKey(), 161);
  EXPECT_TRUE(window->KeyDown(161));
  EXPECT_TRUE(window->KeyDown(16));  // either shift key is shift
  // 161 is the right shift key, so it sets the general shift code 16 but not 17, the general
  // control code.
  EXPECT_FALSE(window->KeyDown(17));
}

TEST_F(HeadlessWindow, AScriptThatRunsOutClosesTheWindow) {
  auto window = Open();
  EXPECT_FALSE(window->CloseRequested());
  // With no script left, WaitKey returns 0 instead of blocking and leaves a close request behind,
  // so a loop that waits for keys can end. The check before it shows that the request is not there
  // from the start.
  EXPECT_EQ(window->WaitKey(), 0);
  EXPECT_TRUE(window->CloseRequested());
}

TEST_F(HeadlessWindow, TheMouseIsAtTheOriginUntilItMovesAndFollowsOutsideWhileHeld) {
  screen_->Then({InputEvent::MouseMove(5, 7)})
      .Then({InputEvent::ButtonPress(6, 7), InputEvent::MouseMove(-3, 700)});
  auto window = Open();
  EXPECT_EQ(window->Mouse().x, 0);
  EXPECT_EQ(window->Mouse().y, 0);
  platform::Timer timer(200);
  // Waiting on a timer also takes in the next step of the script, so a program that never waits
  // for a key still sees the mouse. Reading Mouse alone does not move the script on.
  timer.Wait();
  EXPECT_EQ(window->Mouse().x, 5);
  EXPECT_EQ(window->Mouse().y, 7);
  timer.Wait();
  // The button pressed at (6, 7) is still held, so a position outside the 32 x 24 window is
  // reported as it is and not clamped to the edge.
  EXPECT_EQ(window->Mouse().x, -3);
  EXPECT_EQ(window->Mouse().y, 700);
  timer.Wait();  // the script has run out
  EXPECT_TRUE(window->CloseRequested());
}

TEST_F(HeadlessWindow, TheTimerTicksAtItsRate) {
  platform::Timer timer(100);
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 5; ++i) timer.Wait();
  // Five ticks of 10 ms, less one millisecond of slack. The first wait has to last a full tick
  // too, or the total would be only 40 ms.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(49));
}

TEST_F(HeadlessWindow, IsTheCurrentWindowWhileOpenAndRenewsTheGraphicsStamp) {
  int32_t before = platform::GraphicsStamp();
  {
    auto window = Open();
    EXPECT_EQ(platform::CurrentWindow(), window.get());
    EXPECT_NE(platform::GraphicsStamp(), before);
    // Opening and closing must each change the stamp, so the value to compare with is taken again
    // while the window is open. The closing happens when `window` leaves this scope.
    before = platform::GraphicsStamp();
  }
  EXPECT_EQ(platform::CurrentWindow(), nullptr);
  EXPECT_NE(platform::GraphicsStamp(), before);
  EXPECT_NE(platform::GraphicsStamp(), 0);
}

TEST(DesktopWindow, FailsCleanlyWithoutADisplay) {
  // DISPLAY is copied into a string before it is removed, because the pointer from getenv need not
  // stay valid after unsetenv. The test on null is needed since a std::string cannot be built from
  // a null pointer.
  std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  std::string error;
  EXPECT_EQ(Window::Open(640, 492, 32, error), nullptr);
  EXPECT_NE(error, "");
  testing::internal::CaptureStderr();
  EXPECT_EQ(platform::OpenDesktopWindow(640, 492, 32), nullptr);
  // The expected line is built from the error of the first attempt, so both attempts must fail for
  // the same reason.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Error: Could not open the window: " + error + ".\n");
  if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
}

struct KeyCase {
  int scancode, key;
};

// Scancodes are the USB keyboard usage numbers SDL uses.
TEST(Keys, ScancodesMapToTheirUsKeyboardVirtualKeys) {
  // Many rows are the ends of a run: scancodes 4 to 29 are the letters, keys 65 to 90. The digit 0
  // breaks the pattern, as scancode 39 comes after 9 but key 48 comes before 1. A scancode without
  // a key, negative or far too large, gives 0.
  const KeyCase cases[] = {
      {41, 27},   {44, 32},   {75, 33},  {78, 34},  {77, 35},  {74, 36}, {80, 37},    {82, 38},
      {79, 39},   {81, 40},   {39, 48},  {30, 49},  {38, 57},  {4, 65},  {29, 90},    {46, 187},
      {45, 189},  {47, 219},  {48, 221}, {58, 112}, {69, 123}, {98, 96}, {89, 97},    {40, 13},
      {225, 160}, {229, 161}, {54, 188}, {56, 191}, {0, 0},    {-1, 0},  {100000, 0},
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(platform::VirtualKeyFromScancode(c.scancode), c.key) << "scancode " << c.scancode;
  }
}

}  // namespace
