// The palette path and the single asset named on the command line.
#include <gtest/gtest.h>

#include "assetdump_fixture.h"

namespace assetdump_test {
namespace {

using Lines = std::vector<std::string>;

// The four spellings differ in folders, letter case and extension, yet each must come down to the
// name TROOA1, with a level suffix such as .x1 dropped along with .png. OTHER has complete files
// too, so its absent picture shows that a named asset keeps the run from converting the rest of
// bin.
TEST_F(AssetDump, SecondArgumentNamesOneAssetWhateverItsFoldersAndExtensions) {
  Graphic("SPRITE", "TROOA1", 4, 2);
  Graphic("SPRITE", "OTHER", 4, 2);
  for (const char* argument :
       {"C:\\work\\bin\\trooa1.txt", "trooa1", "trooa1.x1.png", "sub/trooa1.txt"}) {
    RunResult run = Run({kDefaultPalette, argument});
    Lines expected = {std::string("Loading Palette: ") + kDefaultPalette,
                      std::string("Converting with palette '") + kDefaultPalette + "'.",
                      "Loading: bin\\TROOA1.txt", "Converting 8: SPRITE"};
    for (const std::string& line : LevelLines("SPRITE", "TROOA1", 1)) expected.push_back(line);
    expected.push_back("Successfully converted all files.");
    EXPECT_EQ(AfterBanner(run), expected) << argument;
    EXPECT_EQ(run.status, 0) << argument;
  }
  // The four runs share one pack, so this picture may come from an earlier argument; the console
  // lines compared in the loop are what prove each run.
  EXPECT_TRUE(pack_.Exists("decompile/png/SPRITE/TROOA1.X1.PNG"));
  EXPECT_FALSE(pack_.Exists("decompile/png/SPRITE/OTHER.X1.PNG"));
}

TEST_F(AssetDump, FirstArgumentFixesThePaletteForTheRun) {
  std::vector<uint8_t> grey(768);
  // Bytes 3e, 3e + 1 and 3e + 2 all divide to e, so entry e is the grey (e, e, e) and pixel index
  // 200 must come out as 0xFFC8C8C8.
  for (int i = 0; i < 768; ++i) grey[i] = static_cast<uint8_t>(i / 3);
  pack_.Write("bin/grey.D2P", grey);  // beside the headers, but not one of them
  pack_.Write("decompile/IMAGE/P.D2I", std::vector<uint8_t>{0, 200});
  Header("p.txt", "TYPE: IMAGE\r\nWIDTH: 2\r\nHEIGHT: 1\r\n");

  RunResult run = Run({"bin\\grey.D2P"});
  EXPECT_EQ(AfterBanner(run),
            (Lines{"Loading Palette: bin\\grey.D2P", "Converting with palette 'bin\\grey.D2P'.",
                   "Loading: P.TXT", "Converting Image: decompile\\IMAGE\\P.D2I",
                   "Successfully converted to: decompile\\png\\IMAGE\\P.PNG",
                   "Successfully converted all files."}));
  EXPECT_EQ(run.status, 0);
  ExpectPicture("decompile/png/IMAGE/P.PNG", 2, 1,
                [](int x, int) { return x == 0 ? 0xFF000000u : 0xFFC8C8C8u; });
}

}  // namespace
}  // namespace assetdump_test
