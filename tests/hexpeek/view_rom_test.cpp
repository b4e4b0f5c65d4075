// The raw ROM viewer on a headless window: the screens it presents, the console lines it
// prints, and how the keys move it. The palette is the test palette throughout; cases that
// need another palette, or none, run in a fresh process.
#include "hexpeek/view_rom.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "gfx/gfx.h"
#include "hexpeek/screen_loop.h"
#include "platform/keys.h"
#include "platform/program.h"
#include "platform/window.h"
#include "screen_model.h"
#include "support/canvas_difference.h"
#include "support/pack_folder.h"
#include "support/temp_dir.h"

namespace {

using hexpeek::RomView;
using hexpeek_test::ExpectedScreen;
using hexpeek_test::PatternRom;
using platform::HeadlessScreen;
using platform::InputEvent;
using platform::Window;
using testing_support::FirstDifference;
namespace keys = platform;

// A final newline adds no empty line, and empty text gives an empty list.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// One line is printed per screen, so comparing with this list checks the number of screens as well
// as their offsets.
std::vector<std::string> OffsetLines(std::initializer_list<int64_t> offsets) {
  std::vector<std::string> lines;
  for (int64_t offset : offsets) lines.push_back("done, OFFSET = " + std::to_string(offset));
  return lines;
}

// A test scripts input steps on screen_, runs the viewer over them and reads the pictures back
// from screen_->presented. The run ends when the script is used up, so one scripted key gives two
// screens. The fixture shares ownership of screen_ with the window, so pictures and unused steps
// can still be read once the window is gone.
class RomViewer : public testing::Test {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // With no display, messages meant for a box come out on standard error, where the tests read
    // them.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // This is the palette ViewRom takes when no argument names one.
    dir_.Write("bin/playpalgba.D2P", testing_support::TestPalette());
  }

  // The screens from `view` on, over the scripted keys; the console lines they printed.
  std::vector<std::string> Run(RomView& view) {
    // RunScreens is handed no palette, so the one for the process must be current before it
    // starts.
    GFX::TavLoadPalette("bin\\playpalgba.D2P");
    auto window = Window::OpenHeadless(640, 492, 32, screen_);
    testing::internal::CaptureStdout();
    EXPECT_EQ(hexpeek::RunScreens(view, *window), 0);
    return Lines(testing::internal::GetCapturedStdout());
  }

  // 400000 bytes fill the first screen at every width used: the widest, 640, takes 481 * 640 =
  // 307840.
  RomView Large(int width = 256) {
    RomView view;
    view.RomBank = PatternRom(400000);
    view.RowWidth = width;
    return view;
  }

  // Screen i as presented, against the screen that starts at `start` with rows of `width`.
  void ExpectScreen(size_t i, const RomView& view, int64_t start, int width) {
    // Leaves this helper before it indexes a screen that was not presented; the calling test still
    // goes on.
    ASSERT_LT(i, screen_->presented.size());
    EXPECT_EQ(FirstDifference(ExpectedScreen(view.RomBank, start, width), screen_->presented[i]),
              "")
        << "screen " << i << " from " << start << " in rows of " << width;
  }

  // The title is read while the window is being opened, so ViewRom must have set it by then.
  // screen_ is looked up at each call, so a test may replace it between runs.
  platform::WindowOpener Headless() {
    return [this](int width, int height, int rate) {
      opened_ = {width, height, rate};
      title_ = platform::AppTitle();
      return Window::OpenHeadless(width, height, rate, screen_);
    };
  }

  testing_support::TempDir dir_{true};
  std::shared_ptr<HeadlessScreen> screen_ = std::make_shared<HeadlessScreen>();
  std::vector<int> opened_;
  std::string title_;
};

struct KeyCase {
  const char* name;
  int startWidth;
  std::vector<int> keys;  // pressed together
  int64_t nextOffset;
  int nextWidth;
};

// After a full first screen from 0: where the next one starts, and its row width.
TEST_F(RomViewer, KeysMoveBackOneScreenThenApplyTheirChange) {
  // Showing a full screen leaves the offset 481 rows further on, here at 123136. A key that moves
  // the view first takes that back, then adds its change: Down gives 123136 - 123136 + 256 = 256.
  // A key without a meaning takes nothing back, so the next screen follows.
  const int64_t screen = 481 * 256;
  // Two keys in one step each take a screen back: Right and Down give 123136 - 2 * 123136 + 1 +
  // 256 = -122879. Up and Home may go below 0, while Page Up stops there. At width 0 a screen
  // still advances the offset by 481 but the way back is 481 * 0, hence 481 and 482.
  const KeyCase cases[] = {
      {"Right", 256, {keys::kKeyRight}, 1, 256},
      {"Left", 256, {keys::kKeyLeft}, -1, 256},
      {"minus", 256, {keys::kKeyMinus}, 0, 255},
      {"equals", 256, {keys::kKeyEquals}, 0, 257},
      {"[", 256, {keys::kKeyLeftBracket}, 0, 252},
      {"]", 256, {keys::kKeyRightBracket}, 0, 260},
      {"Up", 256, {keys::kKeyUp}, -256, 256},
      {"Down", 256, {keys::kKeyDown}, 256, 256},
      {"Home", 256, {keys::kKeyHome}, -1024, 256},
      {"End", 256, {keys::kKeyEnd}, 1024, 256},
      {"Page Up clamps at 0", 256, {keys::kKeyPageUp}, 0, 256},
      {"space bar", 256, {keys::kKeySpace}, screen, 256},
      {"Page Down", 256, {keys::kKeyPageDown}, screen, 256},
      {"a letter", 256, {'Q'}, screen, 256},
      {"Right and Down", 256, {keys::kKeyRight, keys::kKeyDown}, 1 - 480 * 256, 256},
      {"Left and Right", 256, {keys::kKeyLeft, keys::kKeyRight}, -screen, 256},
      {"] at 638", 638, {keys::kKeyRightBracket}, 0, 640},
      {"] at 640", 640, {keys::kKeyRightBracket}, 0, 640},
      {"minus at 0", 0, {keys::kKeyMinus}, 481, 0},
      {"[ at 2", 2, {keys::kKeyLeftBracket}, 0, 0},
      {"Right at width 0", 0, {keys::kKeyRight}, 482, 0},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A screen kept from the last case would still hold its pictures, and ExpectScreen(0, ...)
    // would compare the wrong one.
    screen_ = std::make_shared<HeadlessScreen>();
    std::vector<InputEvent> step;
    for (int key : c.keys) step.push_back(InputEvent::KeyPress(key));
    screen_->Then(step);
    RomView view = Large(c.startWidth);
    EXPECT_EQ(Run(view), OffsetLines({0, c.nextOffset}));
    EXPECT_EQ(view.RowWidth, c.nextWidth);
    // Run has changed view.RowWidth by now, so the first screen's width comes from the case.
    ExpectScreen(0, view, 0, c.startWidth);
    ExpectScreen(1, view, c.nextOffset, c.nextWidth);
  }
}

TEST_F(RomViewer, AScreenThatReachesTheEndStopsFourBytesShort) {
  RomView view;
  view.RomBank = PatternRom(1000);
  screen_->Press(keys::kKeyRight);
  // The offset stops at 996, yet Right takes back a whole screen: 996 - 123136 + 1 = -122139.
  EXPECT_EQ(Run(view), OffsetLines({0, 996 - 481 * 256 + 1}));
  ExpectScreen(0, view, 0, 256);
  // Byte 995 is the last one shown, in row 3 at 995 - 3 * 256 = 227.
  EXPECT_EQ(screen_->presented[0].Pixel(227, 3), hexpeek_test::PaletteWord(view.RomBank[995]));
  EXPECT_EQ(screen_->presented[0].Pixel(228, 3), platform::OpaqueWord(0, 0, 0));
  ExpectScreen(1, view, 996 - 481 * 256 + 1, 256);
}

TEST_F(RomViewer, TinyFilesShowNoneOrOnlyTheirFirstByte) {
  struct {
    size_t size;
    // A screen leaves the offset at the size less 4, but not below 0: 0 for sizes 0 and 4, 1 for
    // size 5. Right then subtracts 123136 and adds 1.
    int64_t afterRight;
  } cases[] = {{4, 1 - 481 * 256}, {5, 2 - 481 * 256}, {0, 1 - 481 * 256}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    screen_ = std::make_shared<HeadlessScreen>();
    screen_->Press(keys::kKeyRight);
    RomView view;
    view.RomBank = PatternRom(c.size);
    EXPECT_EQ(Run(view), OffsetLines({0, c.afterRight}));
    ExpectScreen(0, view, 0, 256);
    ExpectScreen(1, view, c.afterRight, 256);
  }
}

TEST_F(RomViewer, AHeldKeyActsOnce) {
  RomView view = Large();
  // The second step reports the same key again while it is held. It gives no screen, or a line
  // with offset 2 would appear; after the release, Down moves from 1 to 257.
  screen_->Press(keys::kKeyRight)
      .Then({{InputEvent::Kind::kKeyPress, keys::kKeyRight, true, {}}})
      .Then({InputEvent::KeyRelease(keys::kKeyRight), InputEvent::KeyPress(keys::kKeyDown)});
  EXPECT_EQ(Run(view), OffsetLines({0, 1, 257}));
}

TEST_F(RomViewer, EscapeEndsAtOnce) {
  RomView view = Large();
  screen_->Press(keys::kKeyEscape).Press(keys::kKeyRight);
  EXPECT_EQ(Run(view), OffsetLines({0}));
  // Steps are removed as they are used; the one left is the Right press.
  EXPECT_EQ(screen_->steps.size(), 1u);
}

TEST_F(RomViewer, ACloseRequestActsAfterTheNextKey) {
  RomView view = Large();
  // The close request alone does not end the wait. The first Right moves the offset to 1, then the
  // loop stops without another screen and the second Right stays unused.
  screen_->Then({InputEvent::Close()}).Press(keys::kKeyRight).Press(keys::kKeyRight);
  EXPECT_EQ(Run(view), OffsetLines({0}));
  EXPECT_EQ(view.ViewOffset, 1);  // the key acted first
  EXPECT_EQ(screen_->steps.size(), 1u);
}

TEST_F(RomViewer, ShowsDoomIIgbaByDefaultOrTheFileNamed) {
  std::vector<uint8_t> rom = PatternRom(300000), other = PatternRom(200000);
  std::reverse(other.begin(), other.end());
  dir_.Write("DoomII.gba", rom);
  dir_.Write("sub/Other.bin", other);
  struct {
    std::vector<std::string> args;
    const std::vector<uint8_t>& shown;
  } cases[] = {{{"hexpeek"}, rom}, {{"hexpeek", "SUB\\other.BIN", "ignored.D2P", "x"}, other}};
  // The order matters: the first case makes the default palette current for the process, and the
  // second keeps it although it names another file.
  for (const auto& c : cases) {
    screen_ = std::make_shared<HeadlessScreen>();
    testing::internal::CaptureStdout();
    EXPECT_EQ(hexpeek::ViewRom(c.args, Headless()), 0);
    EXPECT_EQ(Lines(testing::internal::GetCapturedStdout()), OffsetLines({0}));
    EXPECT_EQ(opened_, (std::vector<int>{640, 492, 32}));
    EXPECT_EQ(title_, "Raw Rom Viewer");
    ASSERT_EQ(screen_->presented.size(), 1u);
    EXPECT_EQ(FirstDifference(ExpectedScreen(c.shown, 0, 256), screen_->presented[0]), "");
  }
}

TEST_F(RomViewer, AFileThatCannotBeReadIsSaidInABox) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(hexpeek::ViewRom({"hexpeek", "missing.gba"}, Headless()), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Raw Rom Viewer: Can't open 'missing.gba'!\n");
  EXPECT_EQ(screen_->presentCount, 0);
}

TEST_F(RomViewer, TheSecondArgumentNamesThePalette) {
  std::vector<uint8_t> palette(768, 0);
  // Entry 9 takes bytes 27 to 29. Of the ten nines in the file 10 - 4 = 6 are shown, so pixel 5
  // has this colour and pixel 6 is black.
  palette[3 * 9] = 90, palette[3 * 9 + 1] = 91, palette[3 * 9 + 2] = 92;
  dir_.Write("own.D2P", palette);
  dir_.Write("nines.bin", std::vector<uint8_t>(10, 9));
  EXPECT_EXIT(
      {
        int status = hexpeek::ViewRom({"hexpeek", "nines.bin", "own.D2P"}, Headless());
        bool shown = screen_->presented.size() == 1 &&
                     screen_->presented[0].Pixel(5, 0) == platform::OpaqueWord(90, 91, 92) &&
                     screen_->presented[0].Pixel(6, 0) == platform::OpaqueWord(0, 0, 0);
        std::exit(status == 0 && shown ? 0 : 2);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(RomViewer, APaletteThatIsMissingOrShortEndsBeforeAnyDrawing) {
  dir_.Write("DoomII.gba", PatternRom(1000));
  dir_.Write("short.D2P", std::vector<uint8_t>(700, 1));
  // A short palette makes ViewRom return 1; status 2 would mean that a screen was presented all
  // the same.
  EXPECT_EXIT(
      {
        int status = hexpeek::ViewRom({"hexpeek", "DoomII.gba", "short.D2P"}, Headless());
        std::exit(screen_->presentCount == 0 ? status : 2);
      },
      testing::ExitedWithCode(1),
      "^Raw Rom Viewer: Palette 'short.D2P' holds 700 bytes; it needs 768.\n$");
  // Here ViewRom itself ends the process, so no std::exit stands around it; a plain return would
  // fail the check.
  EXPECT_EXIT(hexpeek::ViewRom({"hexpeek", "DoomII.gba", "none.D2P"}, Headless()),
              testing::ExitedWithCode(1),
              "^Raw Rom Viewer: Palette doesn't exist! Please decompile first!\n$");
}

TEST(RomViewerProgram, WithoutADisplaySaysSoAndEndsWithStatus1) {
  testing_support::PackFolder pack({"hexpeek"});
  pack.Write("DoomII.gba", PatternRom(100));
  pack.Write("bin/playpalgba.D2P", testing_support::TestPalette());
  testing_support::RunResult run = pack.Run("hexpeek");
  EXPECT_EQ(run.status, 1);
  // No offset line means that the program ended before its first screen.
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.ErrLines(), std::vector<std::string>{testing_support::kNoWindowLine});
}

}  // namespace
