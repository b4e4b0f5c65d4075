// Folder mode over each asset type: console lines, exit status and every pixel written.
#include <gtest/gtest.h>

#include "assetdump_fixture.h"

namespace assetdump_test {
namespace {

using Lines = std::vector<std::string>;

const std::string kPaletteLine = std::string("Converting with palette '") + kDefaultPalette + "'.";

// Glues fixed lines and LevelLines results into one list, in the order given, so a whole run can
// be compared at once.
Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// With no argument there is no "Loading Palette" line, yet the default palette is still announced,
// and an empty bin counts as success.
TEST_F(AssetDump, EmptyBinConvertsNothing) {
  RunResult run = Run();
  EXPECT_EQ(AfterBanner(run), (Lines{kPaletteLine, "Successfully converted all files."}));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
}

TEST_F(AssetDump, ImageIndexZeroIsOpaqueAndTransparentImageIndexZeroIsClear) {
  // Row by row, 3 x 2: index 0 at (0, 0) and (2, 1).
  const std::vector<uint8_t> raw = {0, 40, 41, 42, 43, 0};
  for (const char* type : {"IMAGE", "TIMAGE"}) {
    pack_.Write(std::string("decompile/") + type + "/PIC.D2I", raw);
  }
  Header("pic.txt", "TYPE: IMAGE\r\nWIDTH: 3\r\nHEIGHT: 2\r\n");
  // This header also exercises the reading rule: lower-case keys, a space inside the type that is
  // dropped to give TIMAGE, $3 as hexadecimal 3 and %10 as binary 2, with bare LF line ends.
  Header("tpic.txt", "type: t image\nwidth: $3\nheight: %10\n");
  pack_.Write("decompile/TIMAGE/TPIC.D2I", raw);

  RunResult run = Run();
  EXPECT_EQ(AfterBanner(run),
            (Lines{kPaletteLine, "Loading: PIC.TXT", "Converting Image: decompile\\IMAGE\\PIC.D2I",
                   "Successfully converted to: decompile\\png\\IMAGE\\PIC.PNG", "Loading: TPIC.TXT",
                   "Converting Image: decompile\\TIMAGE\\TPIC.D2I",
                   "Successfully converted to: decompile\\png\\TIMAGE\\TPIC.PNG",
                   "Successfully converted all files."}));
  EXPECT_EQ(run.status, 0);
  // Images are stored row by row, unlike the raw levels of sprites, textures and flats, which run
  // column by column. Pixel (2, 1) is byte 1 * 3 + 2 = 5, the second zero.
  ExpectPicture("decompile/png/IMAGE/PIC.PNG", 3, 2,
                [&](int x, int y) { return Entry(raw[y * 3 + x]); });
  ExpectPicture("decompile/png/TIMAGE/TPIC.PNG", 3, 2, [&](int x, int y) {
    uint8_t i = raw[y * 3 + x];
    // A clear pixel must be the word 0, so its colour channels are zero as well as its alpha.
    return i == 0 ? 0u : Entry(i);
  });
}

TEST_F(AssetDump, SpriteTextureAndFlatLevelsHalveFromTheLevelHeader) {
  // Odd sizes round down when halved: 37 x 20 gives 18 x 10, 9 x 5, 4 x 2, 2 x 1 and then stays at
  // 1 x 1.
  Graphic("SPRITE", "TROOA1", 37, 20);
  // The level header stores 0 and -4 unchanged, so the tool itself has to raise them to 1 when it
  // reads them.
  Graphic("TEXTURE", "WALL", 0, -4);  // sizes below 1 count as 1
  Graphic("FLAT", "FLOOR", 64, 64);
  std::filesystem::remove(pack_ / "decompile/FLAT/FLOOR.X1.D2T");  // a flat's X1 is not read

  RunResult run = Run();
  // Assets come out in name order, not in the order they were written above. A flat announces 7
  // levels and starts at X2, while the other two types announce 8.
  EXPECT_EQ(AfterBanner(run), Join({{kPaletteLine, "Loading: FLOOR.TXT", "Converting 7: FLAT"},
                                    LevelLines("FLAT", "FLOOR", 2),
                                    {"Loading: TROOA1.TXT", "Converting 8: SPRITE"},
                                    LevelLines("SPRITE", "TROOA1", 1),
                                    {"Loading: WALL.TXT", "Converting 8: TEXTURE"},
                                    LevelLines("TEXTURE", "WALL", 1),
                                    {"Successfully converted all files."}}));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");

  struct Level {
    const char* type;
    const char* name;
    int level, width, height;
  };
  // The sizes are spelled out by hand because the raw files were sized by LevelSizes; taking the
  // expected values from there too would hide a mistake in the halving.
  const Level levels[] = {
      {"SPRITE", "TROOA1", 1, 37, 20}, {"SPRITE", "TROOA1", 2, 18, 10},
      {"SPRITE", "TROOA1", 3, 9, 5},   {"SPRITE", "TROOA1", 4, 4, 2},
      {"SPRITE", "TROOA1", 5, 2, 1},   {"SPRITE", "TROOA1", 6, 1, 1},
      {"SPRITE", "TROOA1", 8, 1, 1},   {"TEXTURE", "WALL", 1, 1, 1},
      {"FLAT", "FLOOR", 2, 32, 32},    {"FLAT", "FLOOR", 3, 16, 16},
      {"FLAT", "FLOOR", 6, 2, 2},      {"FLAT", "FLOOR", 7, 1, 1},
  };
  for (const Level& l : levels) {
    ExpectPicture(std::string("decompile/png/") + l.type + "/" + l.name + ".X" +
                      std::to_string(l.level) + ".PNG",
                  l.width, l.height, [&](int x, int y) {
                    uint8_t i = Index(x, y, l.level);
                    return i == 0 ? 0u : Entry(i);
                  });
  }
  EXPECT_FALSE(pack_.Exists("decompile/png/FLAT/FLOOR.X1.PNG"));
}

// The count decides the file names: a count of 1 reads the plain NAME.D2P, a count of 3 reads
// NAME.1 to NAME.3, and a count of 0 prints the loading line and converts nothing without being a
// problem.
TEST_F(AssetDump, PalettesOfCountOneAndThreeBecomeSwatchPictures) {
  std::vector<uint8_t> single(768), numbered(768 + 32, 0xAB);  // bytes after 768 are not read
  // The three bytes of an entry differ, 255, 254 and 253 for entry 0, so a wrong channel order
  // would fail. The numbered palettes are plain greys and could not show that.
  for (int i = 0; i < 768; ++i) single[i] = static_cast<uint8_t>(255 - i % 256);
  for (int i = 0; i < 768; ++i) numbered[i] = static_cast<uint8_t>(i / 3);
  pack_.Write("decompile/PALETTE/GBA.D2P", single);
  for (int n = 1; n <= 3; ++n) {
    pack_.Write("decompile/PALETTE/SET." + std::to_string(n) + ".D2P", numbered);
  }
  Header("gba.txt", "TYPE: 555PALETTE\r\nCOUNT: 1\r\n");
  Header("set.txt", "TYPE: PALETTE\r\nCOUNT: 3\r\n");
  Header("zero.txt", "TYPE: PALETTE\r\nCOUNT: 0\r\n");

  RunResult run = Run();
  Lines expected = {
      kPaletteLine, "Loading: GBA.TXT", "Converting Palette: decompile\\PALETTE\\GBA.D2P",
      "Successfully converted to: decompile\\png\\PALETTE\\GBA.PNG", "Loading: SET.TXT"};
  for (int n = 1; n <= 3; ++n) {
    std::string i = std::to_string(n);
    expected.push_back("Converting Palette: decompile\\PALETTE\\SET." + i + ".D2P");
    expected.push_back("Successfully converted to: decompile\\png\\PALETTE\\SET." + i + ".PNG");
  }
  expected.insert(expected.end(), {"Loading: ZERO.TXT", "Successfully converted all files."});
  EXPECT_EQ(AfterBanner(run), expected);
  EXPECT_EQ(run.status, 0);

  // The swatch has one pixel for each of the 256 entries, sixteen to a row, so entry 18 sits at
  // (2, 1).
  ExpectPicture("decompile/png/PALETTE/GBA.PNG", 16, 16, [&](int x, int y) {
    int e = y * 16 + x;
    return 0xFF000000u | uint32_t(single[3 * e]) << 16 | uint32_t(single[3 * e + 1]) << 8 |
           single[3 * e + 2];
  });
  for (int n = 1; n <= 3; ++n) {
    ExpectPicture("decompile/png/PALETTE/SET." + std::to_string(n) + ".PNG", 16, 16,
                  [](int x, int y) {
                    uint32_t e = uint32_t(y * 16 + x);
                    return 0xFF000000u | e << 16 | e << 8 | e;
                  });
  }
  // A count above 1 must not leave an unnumbered picture as well.
  EXPECT_FALSE(pack_.Exists("decompile/png/PALETTE/SET.PNG"));
}

TEST_F(AssetDump, HeaderLinesAreReadByTheSharedRuleAndOnlyTxtEntriesAreAssets) {
  Graphic("SPRITE", "S", 1, 1);
  // Replaces the header Graphic just wrote but keeps its level files. Had "flat" won, the run
  // would announce 7 levels and skip X1.
  Header("s.txt", "OFFSET: 5\r\ntype: flat\r\nType: Sprite\r\n");  // the later type wins
  Header("t.txt", "TYPE: TIMAGE\nwidth: 2px\nHEIGHT:\t1");         // LF alone, no last line end
  pack_.Write("decompile/TIMAGE/T.D2I", std::vector<uint8_t>{0, 9});
  Header("readme.txt", "Read me first.\r\n");
  Header("sub.txt", "SUBTYPE: SPRITE\r\n");  // the type is SUBSPRITE
  // Only the last extension decides whether an entry is a header, so this one is listed under its
  // full name.
  Header("abc.txt.txt", "TYPE: ABC\r\n");
  Header("notes.text", "TYPE: SPRITE\r\n");  // not a header

  RunResult run = Run();
  // ABC, SUBSPRITE and the empty type of README are not asset types the tool converts. Each gives
  // its loading line and nothing more, and the exit status stays 0.
  EXPECT_EQ(AfterBanner(run), Join({{kPaletteLine, "Loading: ABC.TXT.TXT", "Loading: README.TXT",
                                     "Loading: S.TXT", "Converting 8: SPRITE"},
                                    LevelLines("SPRITE", "S", 1),
                                    {"Loading: SUB.TXT", "Loading: T.TXT",
                                     "Converting Image: decompile\\TIMAGE\\T.D2I",
                                     "Successfully converted to: decompile\\png\\TIMAGE\\T.PNG",
                                     "Successfully converted all files."}}));
  EXPECT_EQ(run.status, 0);
  ExpectPicture("decompile/png/TIMAGE/T.PNG", 2, 1,
                [](int x, int) { return x == 0 ? 0u : Entry(9); });
}

}  // namespace
}  // namespace assetdump_test
