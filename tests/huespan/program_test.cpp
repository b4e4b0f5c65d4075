// The built program in a pack folder, run without a display: it prints nothing, and writes no
// "convert.pal" when it cannot open its window.
#include <gtest/gtest.h>

#include "support/pack_folder.h"

namespace {

TEST(PaletteConverterProgram, SaysWhatIsWrongAndEndsWithStatus1) {
  testing_support::PackFolder pack({"huespan"});
  pack.Write("short.pal", std::vector<uint8_t>(700, 1));
  pack.Write("good.pal", testing_support::TestPalette());
  struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{}, "Palette Viewer: ERROR: Missing command line! Nothing to open!"},
      {{"short.pal"}, "Palette Viewer: ERROR: Palette 'short.pal' holds 700 bytes; it needs 768."},
      {{"good.pal"}, testing_support::kNoWindowLine},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.err);
    testing_support::RunResult run = pack.Run("huespan", c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.ErrLines(), std::vector<std::string>{c.err});
    EXPECT_FALSE(pack.Exists("convert.pal"));
  }
}

}  // namespace
