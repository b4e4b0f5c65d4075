/*
 * Runs the built texshrink program in temporary pack folders and checks its exit status, its
 * output lines and the files it leaves. For each text file in bin, the program takes the type,
 * finds the source level under recompile, reads the size from a level header and writes the
 * smaller levels next to the source. Sprites and textures start from X1 and write X2 to X8; flats
 * start from X2 and write X3 to X8. Counted problems do not stop the run, but they turn the final
 * line into an error and the status into 1.
 */
#include <gtest/gtest.h>

#include "raw_level.h"
#include "support/pack_folder.h"

namespace {

using testing_support::PackFolder;
using testing_support::RunResult;
using texshrink_test::At;
using texshrink_test::Counting;
using Bytes = std::vector<uint8_t>;
using Lines = std::vector<std::string>;

const std::string kBanner = "Marrowick - https://marrowick.example.org";
const std::string kDone = "Successfully downscaled all X1 files.";

// Builds a 12 byte level header: height at bytes 4 to 7 and width at 8 to 11, both with the low
// byte first. For 64 x 128, byte 4 is 0x80, byte 8 is 0x40 and the rest of both fields is zero.
// The cast to unsigned keeps the shifts well defined for negative sizes.
Bytes LevelHeader(int32_t width, int32_t height) {
  Bytes bytes(12, 0xA5);  // bytes 0-3 are not read
  for (int i = 0; i < 4; ++i) {
    bytes[4 + i] = static_cast<uint8_t>(static_cast<uint32_t>(height) >> (8 * i));
    bytes[8 + i] = static_cast<uint8_t>(static_cast<uint32_t>(width) >> (8 * i));
  }
  return bytes;
}

// The lines for levels from up to 8, in the order they are written: seven for a sprite with from =
// 2, six for a flat with from = 3. The base uses backslashes, as the output does.
Lines Exported(const std::string& base, int from) {
  Lines lines;
  for (int k = from; k <= 8; ++k) {
    lines.push_back("Exported: recompile\\" + base + ".X" + std::to_string(k) + ".D2T");
  }
  return lines;
}

// Joins literal lines and the results of Exported in order, so an expected output reads from top
// to bottom.
Lines Concat(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Every test has its own pack folder with the program in it, so files from one test cannot reach
// another.
class Texshrink : public testing::Test {
 protected:
  void Asset(const std::string& entry, const std::string& headerText) {
    pack_.Write("bin/" + entry, headerText);
  }
  RunResult Run() const { return pack_.Run("texshrink"); }
  PackFolder pack_{{"texshrink"}};
};

TEST_F(Texshrink, RebuildsTheLevelsOfASpriteAndAFlat) {
  // The WIDTH of 3 must have no effect: the level sizes come from the 64 x 128 header. The lower
  // case file name is printed and looked up in capitals.
  Asset("boss.txt", "TYPE: Sprite\r\nWIDTH: 3\r\n");
  pack_.Write("decompile/SPRITE/BOSS.H", LevelHeader(64, 128));
  const Bytes sprite = Counting(64 * 128);
  pack_.Write("recompile/SPRITE/BOSS.X1.D2T", sprite);
  // Lower case key and value and a trailing blank are accepted; the type still counts as FLAT.
  Asset("floor.txt", "type: flat \r\n");
  pack_.Write("decompile/FLAT/FLOOR.H", LevelHeader(64, 64));
  // X1 is filled with ones, unlike X2, so a flat built from the wrong level would show in the
  // samples below.
  const Bytes flat = Counting(32 * 32), flatX1 = Bytes(4096, 1);
  pack_.Write("recompile/FLAT/FLOOR.X2.D2T", flat);
  pack_.Write("recompile/FLAT/FLOOR.X1.D2T", flatX1);
  // These 19 bytes are longer than the new X5 of 4 x 4 = 16, so a file that was overwritten but
  // not cut would show in its size.
  pack_.Write("recompile/FLAT/FLOOR.X5.D2T", std::string("old level, replaced"));

  RunResult run = Run();
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.OutLines(),
            Concat({{kBanner, "Checking: BOSS.TXT", "Downscaling: recompile\\SPRITE\\BOSS.X1.D2T"},
                    Exported("SPRITE\\BOSS", 2),
                    {"Checking: FLOOR.TXT", "Downscaling: recompile\\FLAT\\FLOOR.X2.D2T"},
                    Exported("FLAT\\FLOOR", 3),
                    {kDone}}));

  // X2 is 32 x 64 = 2048. X6 is 2 x 4 and X7 is 1 x 2; for X8 the width stays at 1 while the
  // height halves to 1.
  const size_t spriteLengths[] = {2048, 512, 128, 32, 8, 2, 1};
  for (int k = 2; k <= 8; ++k) {
    EXPECT_EQ(pack_.Read("recompile/SPRITE/BOSS.X" + std::to_string(k) + ".D2T").size(),
              spriteLengths[k - 2])
        << k;
  }
  const Bytes x2 = pack_.Read("recompile/SPRITE/BOSS.X2.D2T");
  // At does no bounds check, so the size has to hold before the pixels are compared.
  ASSERT_EQ(x2.size(), 2048u);
  for (int x = 0; x < 32; ++x) {
    for (int y = 0; y < 64; ++y) ASSERT_EQ(At(x2, 64, x, y), At(sprite, 128, 2 * x + 1, 2 * y + 1));
  }
  const Bytes x3 = pack_.Read("recompile/FLAT/FLOOR.X3.D2T");
  ASSERT_EQ(x3.size(), 256u);
  for (int x = 0; x < 16; ++x) {
    for (int y = 0; y < 16; ++y) ASSERT_EQ(At(x3, 16, x, y), At(flat, 32, 2 * x + 1, 2 * y + 1));
  }
  EXPECT_EQ(pack_.Read("recompile/FLAT/FLOOR.X5.D2T").size(), 16u);
  // 64 halved six times is 1, so X7 and X8 are both one pixel, and both are the last byte of the
  // source.
  EXPECT_EQ(pack_.Read("recompile/FLAT/FLOOR.X7.D2T"), Bytes{flat.back()});
  EXPECT_EQ(pack_.Read("recompile/FLAT/FLOOR.X8.D2T"), Bytes{flat.back()});
  // Both existing source levels must come through the run unchanged.
  EXPECT_EQ(pack_.Read("recompile/FLAT/FLOOR.X2.D2T"), flat);
  EXPECT_EQ(pack_.Read("recompile/FLAT/FLOOR.X1.D2T"), flatX1);
}

// Sizes tell which level header was read: 8 x 8 under recompile, 16 x 16 under decompile.
TEST(TexshrinkLevelHeader, SpritesPreferRecompileAndFlatsAlwaysReadDecompile) {
  struct Case {
    std::string type;
    bool inRecompile;
    size_t secondLevelLength;  // the first level written
  };
  // A sprite halves once to X2: 8 x 8 gives 16 bytes, 16 x 16 gives 64. A flat halves twice to X3,
  // so 16 x 16 gives 16 bytes, and the 8 x 8 header would have given 4.
  const Case cases[] = {
      {"SPRITE", true, 4 * 4}, {"TEXTURE", true, 4 * 4}, {"SPRITE", false, 8 * 8},
      {"FLAT", true, 4 * 4},  // X3 of 16 x 16: the decompile header, though one is in recompile
      {"FLAT", false, 4 * 4},
  };
  for (const Case& c : cases) {
    PackFolder pack({"texshrink"});
    pack.Write("bin/A.TXT", "TYPE: " + c.type + "\r\n");
    pack.Write("decompile/" + c.type + "/A.H", LevelHeader(16, 16));
    if (c.inRecompile) pack.Write("recompile/" + c.type + "/A.H", LevelHeader(8, 8));
    const bool flat = c.type == "FLAT";
    // 256 bytes cover the largest source, 16 x 16. Where the header asks for less, the extra bytes
    // at the start are passed over.
    pack.Write("recompile/" + c.type + (flat ? "/A.X2.D2T" : "/A.X1.D2T"), Counting(256));
    RunResult run = pack.Run("texshrink");
    EXPECT_EQ(run.status, 0) << c.type << run.out;
    EXPECT_EQ(pack.Read("recompile/" + c.type + (flat ? "/A.X3.D2T" : "/A.X2.D2T")).size(),
              c.secondLevelLength)
        << c.type << " in recompile " << c.inRecompile;
  }
}

TEST_F(Texshrink, AFolderAtTheRecompileHeaderIsStillTheOneChosen) {
  Asset("a.txt", "TYPE: SPRITE\r\n");
  pack_.MakeFolder("recompile/SPRITE/A.H");
  pack_.Write("decompile/SPRITE/A.H", LevelHeader(4, 4));
  pack_.Write("recompile/SPRITE/A.X1.D2T", Counting(16));
  RunResult run = Run();
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.OutLines(), (Lines{kBanner, "Checking: A.TXT",
                                   "Error: Level header 'recompile\\SPRITE\\A.H' cannot be read.",
                                   "Error: 1 problem, see above."}));
  EXPECT_FALSE(pack_.Exists("recompile/SPRITE/A.X2.D2T"));
}

TEST_F(Texshrink, MissingSourcesBadHeadersAndOtherEntriesEachGetTheirLine) {
  Asset("a.txt", "TYPE: SPRITE\r\n");  // no X1
  pack_.Write("decompile/SPRITE/A.H", LevelHeader(4, 4));
  Asset("b.txt", "TYPE: FLAT\r\n");  // X1 but no X2
  pack_.Write("decompile/FLAT/B.H", LevelHeader(4, 4));
  pack_.Write("recompile/FLAT/B.X1.D2T", Counting(16));
  Asset("c.txt", "TYPE: TEXTURE\r\n");  // X1 is a folder
  pack_.Write("decompile/TEXTURE/C.H", LevelHeader(4, 4));
  pack_.MakeFolder("recompile/TEXTURE/C.X1.D2T");
  Asset("d.txt", "TYPE: SPRITE\r\n");  // header too short, source there
  pack_.Write("decompile/SPRITE/D.H", Bytes(7, 1));
  pack_.Write("recompile/SPRITE/D.X1.D2T", Counting(16));
  // The source is looked for before the header, so with both absent only the missing source is
  // named.
  Asset("e.txt", "TYPE: FLAT\r\n");  // neither header nor source: the source is told
  Asset("f.txt", "TYPE: FLAT\r\n");  // source but no header
  pack_.Write("recompile/FLAT/F.X2.D2T", Counting(16));
  pack_.MakeFolder("bin/g.txt");
  // A text file without a type gets its Checking line and nothing more.
  Asset("notes.txt", "nothing to see\r\n");
  // Only the .txt entries are looked at, so this one leaves no line although its text names a
  // type.
  Asset("readme.md", "TYPE: SPRITE\r\n");

  RunResult run = Run();
  EXPECT_EQ(run.status, 1);
  // Missing sources are told but not counted. The 3 problems are the short header of D, the absent
  // header of F and the folder G.
  EXPECT_EQ(run.OutLines(),
            (Lines{kBanner, "Checking: A.TXT", "Missing: 'recompile\\SPRITE\\A.X1.D2T'. Ignoring.",
                   "Checking: B.TXT", "Missing: 'recompile\\FLAT\\B.X2.D2T'. Ignoring.",
                   "Checking: C.TXT", "Missing: 'recompile\\TEXTURE\\C.X1.D2T'. Ignoring.",
                   "Checking: D.TXT",
                   "Error: 'decompile\\SPRITE\\D.H' holds 7 bytes; a level header needs 12.",
                   "Checking: E.TXT", "Missing: 'recompile\\FLAT\\E.X2.D2T'. Ignoring.",
                   "Checking: F.TXT", "Error: Level header 'decompile\\FLAT\\F.H' is missing.",
                   "Checking: G.TXT", "Error: 'BIN\\G.TXT' is a folder, not an asset header.",
                   "Checking: NOTES.TXT", "Error: 3 problems, see above."}));
  // The errors of this program go to stdout along with the other lines, so stderr stays empty.
  EXPECT_TRUE(run.err.empty()) << run.err;
  EXPECT_FALSE(pack_.Exists("recompile/FLAT/B.X3.D2T"));
  EXPECT_FALSE(pack_.Exists("recompile/SPRITE/D.X2.D2T"));
  EXPECT_FALSE(pack_.Exists("recompile/FLAT/F.X3.D2T"));
}

TEST_F(Texshrink, ALevelThatCannotBeBuiltOrWrittenIsToldAndTheRestGoOn) {
  // From 10 bytes the reads would be 9, 7, then 7 - 2 - 4 = 1, then -1. X2 therefore needs 11
  // bytes, while the later levels are one pixel each and need only the last byte.
  Asset("s.txt", "TYPE: SPRITE\r\n");  // 4 x 4 from 10 bytes: X2 reaches back to byte -1
  pack_.Write("decompile/SPRITE/S.H", LevelHeader(4, 4));
  pack_.Write("recompile/SPRITE/S.X1.D2T", Counting(10));
  Asset("w.txt", "TYPE: SPRITE\r\n");
  pack_.Write("decompile/SPRITE/W.H", LevelHeader(8, 8));
  pack_.Write("recompile/SPRITE/W.X1.D2T", Counting(64));
  // A folder that already has the name of the output makes the write of X3 fail.
  pack_.MakeFolder("recompile/SPRITE/W.X3.D2T");

  RunResult run = Run();
  EXPECT_EQ(run.status, 1);
  Lines w = Exported("SPRITE\\W", 2);
  // The lines start at X2, so index 1 is the one for X3.
  w[1] = "Error: Could not write 'recompile\\SPRITE\\W.X3.D2T': is a directory.";
  EXPECT_EQ(run.OutLines(),
            Concat({{kBanner, "Checking: S.TXT", "Downscaling: recompile\\SPRITE\\S.X1.D2T",
                     "Error: 'recompile\\SPRITE\\S.X1.D2T' holds 10 bytes; level X2 needs 11."},
                    Exported("SPRITE\\S", 3),
                    {"Checking: W.TXT", "Downscaling: recompile\\SPRITE\\W.X1.D2T"},
                    w,
                    {"Error: 2 problems, see above."}}));
  EXPECT_FALSE(pack_.Exists("recompile/SPRITE/S.X2.D2T"));
  EXPECT_EQ(pack_.Read("recompile/SPRITE/S.X3.D2T"), Bytes{Counting(10).back()});
  // X4 is still written after X3 failed, because each level is built from the source and not from
  // the level before.
  EXPECT_EQ(pack_.Read("recompile/SPRITE/W.X4.D2T").size(), 1u);
}

TEST_F(Texshrink, HugeHeaderSizesAreToldWithTheLengthTheyNeed) {
  Asset("h.txt", "TYPE: TEXTURE\r\n");
  pack_.Write("decompile/TEXTURE/H.H", LevelHeader(2147483647, 2147483647));
  pack_.Write("recompile/TEXTURE/H.X1.D2T", Counting(16));
  RunResult run = Run();
  EXPECT_EQ(run.status, 1);
  const Lines lines = run.OutLines();
  // Banner, Checking and Downscaling lines, one error for each of X2 to X8, and the summary: 3 + 7
  // + 1 = 11. The check also guards the indexing below.
  ASSERT_EQ(lines.size(), 11u) << run.out;
  const std::string prefix = "Error: 'recompile\\TEXTURE\\H.X1.D2T' holds 16 bytes; level X";
  // Half of 2147483647 is 1073741823 a side, and the length follows as 2 * (1073741823 *
  // 1073741823 - 1) + 1073741822 * 2147483647 + 1. It fits 64 bits, so it can be printed in full.
  EXPECT_EQ(lines[3], prefix + "2 needs 4611686008763711491.");
  EXPECT_EQ(lines[9], prefix + "8 needs 4611685466540867839.");
  EXPECT_EQ(lines[10], "Error: 7 problems, see above.");
}

TEST(TexshrinkBin, AMissingBinEndsTheRunAndAnEmptyOneSucceeds) {
  PackFolder noBin({"texshrink"});
  RunResult missing = noBin.Run("texshrink");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.OutLines(), (Lines{kBanner, "Error: Missing 'bin' directory."}));

  // A bin folder with nothing in it is no error and ends with the usual success line; only its
  // absence fails the run.
  PackFolder emptyBin({"texshrink"});
  emptyBin.MakeFolder("bin");
  RunResult empty = emptyBin.Run("texshrink");
  EXPECT_EQ(empty.status, 0);
  EXPECT_EQ(empty.OutLines(), (Lines{kBanner, kDone}));
}

}  // namespace
