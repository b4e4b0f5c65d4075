// What ends the run, and what fails inside the batch while the run goes on.
#include <gtest/gtest.h>

#include "assetdump_fixture.h"

namespace assetdump_test {
namespace {

using Lines = std::vector<std::string>;

const std::string kPaletteLine = std::string("Converting with palette '") + kDefaultPalette + "'.";

// Each case alters a fresh, complete pack, then checks standard output, standard error and the
// status separately. The channel matters: the missing-palette warning is expected on standard
// error, the "Error:" lines on standard output, and the status is 1 either way.
TEST_F(AssetDump, FatalConditionsEndWithOneLineAndStatusOne) {
  struct Case {
    const char* why;
    std::function<void(const testing_support::PackFolder&)> layout;
    std::vector<std::string> args;
    Lines out;
    std::string err;
  };
  auto none = [](const testing_support::PackFolder&) {};
  const std::string warning = "Marrowick: Palette doesn't exist! Please decompile first!\n";
  const Case cases[] = {
      {"no bin folder, before the palette is looked at",
       [](const testing_support::PackFolder& p) {
         // Both are removed and the palette argument names nothing either, yet only the bin error
         // is expected, with no "Loading Palette:" line: that pins the order of the checks.
         std::filesystem::remove_all(p / "bin");
         std::filesystem::remove(p / "decompile/PALETTE/PLAYPAL.1.D2P");
       },
       {"nowhere.D2P"},
       {"Error: Missing 'bin' directory."},
       ""},
      {"palette path names nothing",
       none,
       {"decompile\\PALETTE\\NONE.D2P"},
       {"Loading Palette: decompile\\PALETTE\\NONE.D2P",
        "Error: Palette not found!: decompile\\PALETTE\\NONE.D2P"},
       ""},
      {"palette path is a folder",
       none,
       {"decompile\\PALETTE"},
       {"Loading Palette: decompile\\PALETTE"},
       warning},
      {"no default palette",
       [](const testing_support::PackFolder& p) {
         // With no arguments there is no "Loading Palette:" line, so standard output after the
         // banner stays empty.
         std::filesystem::remove(p / "decompile/PALETTE/PLAYPAL.1.D2P");
       },
       {},
       {},
       warning},
      {"header not found",
       none,
       {kDefaultPalette, "C:\\mods\\trooa2.x1.png"},
       {std::string("Loading Palette: ") + kDefaultPalette, kPaletteLine,
        "Error: Header not found!: bin\\TROOA2.txt"},
       ""},
  };
  for (const Case& c : cases) {
    // A pack for each case, apart from the fixture's own, keeps one layout's deletions from
    // reaching the next case.
    testing_support::PackFolder pack({"assetdump"});
    LayOutWorkingFolders(pack);
    c.layout(pack);
    RunResult run = pack.Run("assetdump", c.args);
    EXPECT_EQ(AfterBanner(run), c.out) << c.why;
    EXPECT_EQ(run.err, c.err) << c.why;
    EXPECT_EQ(run.status, 1) << c.why;
  }
}

TEST_F(AssetDump, ShortRawLevelIsTheStreamFailureAndKeepsEarlierPictures) {
  Graphic("SPRITE", "A", 8, 8);
  // Replaces the full level that Graphic has just written, so it must come second. Level 3 of an 8
  // x 8 graphic is 2 x 2, two halvings down.
  RawLevel("SPRITE", "A", 3, 2, 2, 1);  // 3 of its 4 bytes
  Graphic("SPRITE", "B", 1, 1);         // after A: never reached
  RunResult run = Run();
  Lines expected = {kPaletteLine, "Loading: A.TXT", "Converting 8: SPRITE"};
  Lines levels = LevelLines("SPRITE", "A", 1);
  // Two lines, X1 and X2: the read of level 3 fails before its success line, and no problem count
  // follows because the run ends there.
  expected.insert(expected.end(), levels.begin(), levels.begin() + 2);
  EXPECT_EQ(AfterBanner(run), expected);
  EXPECT_EQ(run.err, "Error reading from stream\n");
  EXPECT_EQ(run.status, 255);
  EXPECT_TRUE(pack_.Exists("decompile/png/SPRITE/A.X2.PNG"));
  EXPECT_FALSE(pack_.Exists("decompile/png/SPRITE/A.X3.PNG"));
  EXPECT_FALSE(pack_.Exists("decompile/png/SPRITE/B.X1.PNG"));
}

// The header promises two files but only SET.1 is there. The second "Converting Palette:" line is
// still expected, since it is printed before the failure ends the run.
TEST_F(AssetDump, MissingPaletteFileOfACountIsTheStreamFailure) {
  pack_.Write("decompile/PALETTE/SET.1.D2P", testing_support::TestPalette());
  Header("set.txt", "TYPE: PALETTE\r\nCOUNT: 2\r\n");
  RunResult run = Run();
  EXPECT_EQ(
      AfterBanner(run),
      (Lines{kPaletteLine, "Loading: SET.TXT", "Converting Palette: decompile\\PALETTE\\SET.1.D2P",
             "Successfully converted to: decompile\\png\\PALETTE\\SET.1.PNG",
             "Converting Palette: decompile\\PALETTE\\SET.2.D2P"}));
  EXPECT_EQ(run.err, "Error reading from stream\n");
  EXPECT_EQ(run.status, 255);
}

TEST_F(AssetDump, PictureThatCannotBeWrittenIsReportedAndTheRunGoesOn) {
  Graphic("SPRITE", "A", 2, 2);
  Graphic("TEXTURE", "B", 2, 2);
  pack_.MakeFolder("decompile/png/SPRITE/A.X3.PNG");             // a folder in the way
  std::filesystem::remove_all(pack_ / "decompile/png/TEXTURE");  // no folder at all
  RunResult run = Run();
  Lines expected = {kPaletteLine, "Loading: A.TXT", "Converting 8: SPRITE"};
  Lines a = LevelLines("SPRITE", "A", 1);
  // LevelLines starts at X1 here, so index 2 is the X3 line; the other seven stay successes.
  a[2] = "Error: Could not write 'decompile\\png\\SPRITE\\A.X3.PNG': is a directory.";
  expected.insert(expected.end(), a.begin(), a.end());
  expected.insert(expected.end(), {"Loading: B.TXT", "Converting 8: TEXTURE"});
  for (int k = 1; k <= 8; ++k) {
    expected.push_back("Error: Could not write 'decompile\\png\\TEXTURE\\B.X" + std::to_string(k) +
                       ".PNG': no such file or directory.");
  }
  // One failure for A.X3 and eight for B.X1 to B.X8.
  expected.push_back("Error: 9 problems, see above.");
  EXPECT_EQ(AfterBanner(run), expected);
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(pack_.Exists("decompile/png/SPRITE/A.X4.PNG"));
  EXPECT_FALSE(pack_.Exists("decompile/png/TEXTURE"));  // no folder is created
}

// The assets are expected in name order, FOLDER to ZFLAT, whatever order they are made in here.
// The first four count one problem each.
TEST_F(AssetDump, UnusableHeadersSkipTheirAssetWithOneLineEach) {
  Header("missing.txt", "TYPE: SPRITE\r\n");  // no level header
  Graphic("TEXTURE", "SHORT", 2, 2);
  // Overwrites the good level header from Graphic, so the order of these two calls matters. The
  // raw levels stay whole, which leaves the 7-byte header as the sole cause.
  pack_.Write("decompile/TEXTURE/SHORT.H", std::vector<uint8_t>(7, 1));
  pack_.MakeFolder("bin/folder.TXT");
  Header("image.txt", "TYPE: IMAGE\r\nHEIGHT: 4\r\n");  // no width
  // With the pixel file present, the absent width, taken as 0, is what stops the image: hence "0 x
  // 4" in the message.
  pack_.Write("decompile/IMAGE/IMAGE.D2I", std::vector<uint8_t>(16, 1));
  Graphic("FLAT", "ZFLAT", 2, 2);  // last: the run reaches it

  RunResult run = Run();
  Lines expected = {
      kPaletteLine,
      "Loading: FOLDER.TXT",
      "Error: 'bin\\FOLDER.txt' is a folder, not an asset header.",
      "Loading: IMAGE.TXT",
      "Converting Image: decompile\\IMAGE\\IMAGE.D2I",
      "Error: 'bin\\IMAGE.txt' gives the image size 0 x 4; a picture needs at least 1 x 1.",
      "Loading: MISSING.TXT",
      "Error: Level header 'decompile\\SPRITE\\MISSING.H' is missing.",
      "Loading: SHORT.TXT",
      "Error: 'decompile\\TEXTURE\\SHORT.H' holds 7 bytes; a level header needs 12.",
      "Loading: ZFLAT.TXT",
      "Converting 7: FLAT"};
  // A flat is converted from X2 to X8, seven pictures, matching "Converting 7".
  for (const std::string& line : LevelLines("FLAT", "ZFLAT", 2)) expected.push_back(line);
  expected.push_back("Error: 4 problems, see above.");
  EXPECT_EQ(AfterBanner(run), expected);
  EXPECT_EQ(run.status, 1);
  EXPECT_FALSE(pack_.Exists("decompile/png/TEXTURE/SHORT.X1.PNG"));
  EXPECT_FALSE(pack_.Exists("decompile/png/IMAGE/IMAGE.PNG"));
}

// Naming the asset on the command line limits the run to it, so its missing level header is the
// one problem; the "Loading:" line then gives the header's path under bin.
TEST_F(AssetDump, OneProblemIsCountedInTheSingular) {
  Header("a.txt", "TYPE: FLAT\r\n");
  RunResult run = Run({kDefaultPalette, "a"});
  EXPECT_EQ(AfterBanner(run),
            (Lines{std::string("Loading Palette: ") + kDefaultPalette, kPaletteLine,
                   "Loading: bin\\A.txt", "Error: Level header 'decompile\\FLAT\\A.H' is missing.",
                   "Error: 1 problem, see above."}));
  EXPECT_EQ(run.status, 1);
}

}  // namespace
}  // namespace assetdump_test
