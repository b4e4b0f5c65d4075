/*
 * Pins down how the text of an asset header becomes type, width, height and count. A table feeds
 * lines straight to ParseAssetHeader, a second test narrows the keys it looks for, and the last
 * goes through real files with ReadAssetHeader and UnreadableHeaderProblem. The odd-looking
 * results in the table are intended behaviour, so a tidier parser would break them.
 */
#include "assets/asset_header.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace assets {
namespace {

using testing_support::TempDir;

// Expected fields of keys that the lines do not give are an empty type or 0.
struct HeaderCase {
  const char* why;
  std::vector<std::string> lines;
  std::string type;
  int32_t width, height, count;
};

TEST(AssetHeader, ReadingRuleTakesEachLineApartInKeyOrder) {
  // Spaces go first, then each key found is cut out and the rest of the line is read. "WIDTH: 16
  // HEIGHT: 8" becomes "16HEIGHT:8", which reads as 16, and cutting HEIGHT: then leaves "168". In
  // "COUNT: 1 OFFSET: 7" the count would be 17 if OFFSET: were cut out first. 4294967297 is 2^32 +
  // 1 and wraps to 1.
  const HeaderCase cases[] = {
      {"plain sprite header", {"TYPE: Sprite", "OFFSET: 3080124", "COUNT: 3"}, "SPRITE", 0, 0, 3},
      {"key found after upper-casing, inner space goes", {"type: t image"}, "TIMAGE", 0, 0, 0},
      {"key inside a longer word", {"SUBTYPE: X"}, "SUBX", 0, 0, 0},
      {"later key reads what the earlier left", {"WIDTH: 16 HEIGHT: 8"}, "", 16, 168, 0},
      {"type swallows the rest of its line; the width then reads IMAGE5",
       {"TYPE: IMAGE WIDTH: 5"},
       "IMAGEWIDTH:5",
       0,
       0,
       0},
      {"hexadecimal", {"WIDTH: $40"}, "", 64, 0, 0},
      {"binary", {"WIDTH: %101"}, "", 5, 0, 0},
      {"reading stops at a letter", {"WIDTH: 12px"}, "", 12, 0, 0},
      {"no digits", {"WIDTH: px"}, "", 0, 0, 0},
      {"spaces go before the number is read", {"WIDTH: - 5"}, "", -5, 0, 0},
      {"negative count", {"COUNT: -2"}, "", 0, 0, -2},
      {"tab before digits is skipped", {"HEIGHT:\t7"}, "", 0, 7, 0},
      {"tab inside a type stays", {"TYPE: SPR\tITE"}, "SPR\tITE", 0, 0, 0},
      {"last occurrence wins",
       {"TYPE: FLAT", "WIDTH: 3", "type: texture", "WIDTH: 4"},
       "TEXTURE",
       4,
       0,
       0},
      {"offset is read and dropped", {"OFFSET: 99", "COUNT: 1 OFFSET: 7"}, "", 0, 0, 1},
      {"Latin-1 letters upper-case too", {"type: spr\xC3\xA9"}, "SPR\xC3\x89", 0, 0, 0},
      {"32-bit wrap", {"WIDTH: 4294967297"}, "", 1, 0, 0},
      {"empty header", {}, "", 0, 0, 0},
  };
  for (const HeaderCase& c : cases) {
    AssetHeader h = ParseAssetHeader(c.lines);
    EXPECT_EQ(h.type, c.type) << c.why;
    EXPECT_EQ(h.width, c.width) << c.why;
    EXPECT_EQ(h.height, c.height) << c.why;
    EXPECT_EQ(h.count, c.count) << c.why;
  }
}

TEST(AssetHeader, TypeAndOffsetReaderLeavesTheOtherKeysInTheLine) {
  // Without the WIDTH: test, the type line keeps its text and WIDTH: stays unread.
  AssetHeader h =
      ParseAssetHeader({"TYPE: SPRITE WIDTH: 5", "WIDTH: 9"}, HeaderKeys::kTypeAndOffset);
  EXPECT_EQ(h.type, "SPRITEWIDTH:5");
  EXPECT_EQ(h.width, 0);
  // The type takes the rest of its line before OFFSET: is looked for, so that key ends up in the
  // type here too.
  EXPECT_EQ(ParseAssetHeader({"type: flat OFFSET: 5"}, HeaderKeys::kTypeAndOffset).type,
            "FLATOFFSET:5");
}

TEST(AssetHeader, FileWithLfOrCrLfReadsTheSameAndUnreadableHeadersAreNamed) {
  TempDir dir(true);
  dir.Write("bin/crlf.txt", std::string("TYPE: IMAGE\r\nWIDTH: 8\r\nHEIGHT: 4\r\n"));
  dir.Write("bin/lf.txt", std::string("TYPE: IMAGE\nWIDTH: 8\nHEIGHT: 4"));
  dir.MakeFolder("bin/folder.TXT");
  // The backslash and the upper-case name must still find bin/crlf.txt. The LF file also lacks a
  // final line end, so its last line must count without one.
  for (const char* path : {"bin\\CRLF.TXT", "bin\\lf.txt"}) {
    std::optional<AssetHeader> h = ReadAssetHeader(path);
    ASSERT_TRUE(h) << path;
    EXPECT_EQ(h->type, "IMAGE") << path;
    EXPECT_EQ(h->width, 8) << path;
    EXPECT_EQ(h->height, 4) << path;
  }
  // A folder and a missing file both give an empty result; UnreadableHeaderProblem is what tells
  // them apart, and it repeats the path as the caller spelled it, not as it is on disk.
  EXPECT_FALSE(ReadAssetHeader("bin\\folder.txt"));
  EXPECT_FALSE(ReadAssetHeader("bin\\none.txt"));
  EXPECT_EQ(UnreadableHeaderProblem("bin\\folder.txt"),
            "'bin\\folder.txt' is a folder, not an asset header.");
  EXPECT_EQ(UnreadableHeaderProblem("bin\\none.txt"), "'bin\\none.txt' is missing.");
}

}  // namespace
}  // namespace assets
