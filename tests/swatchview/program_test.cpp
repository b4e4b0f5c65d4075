// The built program in a pack folder, run without a display.
#include <gtest/gtest.h>

#include "support/pack_folder.h"

namespace {

const char kBanner[] = "Marrowick - https://marrowick.example.org";

TEST(PaletteViewerProgram, SaysWhatIsWrongAndEndsWithStatus1) {
  testing_support::PackFolder pack({"swatchview"});
  // 700 bytes are 68 short of 256 entries of three bytes each, so the size check fails before a
  // window is tried.
  pack.Write("short.d2p", std::vector<uint8_t>(700, 1));
  // A complete palette passes the file checks, so without a display the run gets as far as opening
  // the window and fails there.
  pack.Write("good.d2p", testing_support::TestPalette());
  struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{}, "Palette Viewer: ERROR: Missing command line! Nothing to open!"},
      {{"short.d2p"}, "Palette Viewer: ERROR: Palette 'short.d2p' holds 700 bytes; it needs 768."},
      {{"good.d2p"}, testing_support::kNoWindowLine},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.err);
    testing_support::RunResult run = pack.Run("swatchview", c.args);
    EXPECT_EQ(run.status, 1);
    // The banner goes to stdout even when the run fails, and the error stands alone on stderr.
    EXPECT_EQ(run.OutLines(), std::vector<std::string>{kBanner});
    EXPECT_EQ(run.ErrLines(), std::vector<std::string>{c.err});
  }
}

}  // namespace
