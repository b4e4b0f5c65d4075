// The generated sample pack converts whole, and its pictures have the sizes of their headers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "assetdump_fixture.h"
#include "platform/png_io.h"

namespace assetdump_test {
namespace {

struct Record {
  std::string name;
  int32_t number;
};

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return s;
}

// Each sprite record of the strip (a number other than 0, a name with lower-case letters, not
// one of the few mixed-case textures) has its header in bin, naming its first record and the
// number of records of the same name and number.
void CheckSpriteHeadersMatchTheStrip(const testing_support::PackFolder& pack) {
  std::vector<uint8_t> strip = pack.Read("DoomIIstrip.GBA");
  // Also guards the loop below: a whole number of 64-byte records keeps every index inside the
  // strip.
  ASSERT_EQ(strip.size(), 3700u * 64);
  std::vector<Record> records;
  for (size_t at = 0; at < strip.size(); at += 64) {
    std::string name;
    for (int c = 56; c < 64; ++c) {
      if (strip[at + c] != 0) name += static_cast<char>(strip[at + c]);
    }
    uint32_t n = 0;
    // Low byte first: B9 0B 00 00 gives 0x0BB9, which is 3001. The cast to uint32_t keeps the
    // shift by 24 from overflowing a signed int.
    for (int b = 0; b < 4; ++b) n |= uint32_t(strip[at + 24 + b]) << (8 * b);
    records.push_back({name, static_cast<int32_t>(n)});
  }
  // The sample strip holds door1 with number 9 and lower-case letters, so without this list it
  // would pass for a sprite and be expected to have a sprite header.
  const std::set<std::string> mixedTextures = {"Bigdoor1", "door1",    "doorstop",
                                               "doortrak", "exitdoor", "plat1",
                                               "redwall",  "Step3",    "support2"};
  std::set<std::string> seen;
  for (size_t i = 0; i < records.size(); ++i) {
    const Record& r = records[i];
    if (r.number == 0 || r.name == Upper(r.name) || mixedTextures.count(r.name)) continue;
    if (!seen.insert(Upper(r.name)).second) continue;  // folded into the first record
    // The whole strip is scanned because a sprite's records need not be adjacent: Trooa1 sits at
    // 8, 9 and 600, so its count is 3 and its OFFSET is 3080124 + 64 * 8 = 3080636.
    int count = 0;
    for (const Record& other : records) {
      count += Upper(other.name) == Upper(r.name) && other.number == r.number;
    }
    std::string lower = r.name;
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    // The stem is lower case and the extension upper case, as in trooa2-m.TXT; where file names
    // are case-sensitive the path must match exactly.
    std::vector<uint8_t> header = pack.Read("bin/" + lower + ".TXT");
    EXPECT_EQ(std::string(header.begin(), header.end()),
              "TYPE: Sprite\r\nOFFSET: " + std::to_string(3080124 + 64 * i) +
                  "\r\nCOUNT: " + std::to_string(count) + "\r\n")
        << r.name;
    EXPECT_TRUE(pack.Exists("decompile/SPRITE/" + Upper(r.name) + ".H")) << r.name;
  }
  // With no sprite found, the loop would check nothing and still pass.
  EXPECT_FALSE(seen.empty());
  EXPECT_TRUE(seen.count("TROOA2-M"));  // the mirrored one
}

TEST(SamplePack, ConvertsWithoutAProblemAndItsSpriteHeadersMatchTheStrip) {
  testing_support::PackFolder pack({"assetdump"});
  RunResult made = testing_support::MakeSamplePack(MAKE_SAMPLE_PACK, pack.Path());
  ASSERT_EQ(made.status, 0) << made.err;

  RunResult run = pack.Run("assetdump");
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  // Calling back() on an empty vector is undefined, so empty output must stop the test here.
  ASSERT_FALSE(run.OutLines().empty());
  EXPECT_EQ(run.OutLines().back(), "Successfully converted all files.");
  struct Picture {
    const char* path;
    int width, height;
  };
  // Each level halves the size, but not below 1: STARTAN3, 64 x 128, is 32 x 64 at X2, and
  // TROOA2-M, 45 x 52, is down to 1 x 1 at X8. A palette's 256 entries make a 16 x 16 picture.
  for (const Picture& p : {Picture{"decompile/png/SPRITE/TROOA1.X1.PNG", 41, 57},
                           Picture{"decompile/png/SPRITE/TROOA2-M.X8.PNG", 1, 1},
                           Picture{"decompile/png/TEXTURE/STARTAN3.X2.PNG", 32, 64},
                           Picture{"decompile/png/FLAT/FLOOR4_8.X2.PNG", 32, 32},
                           Picture{"decompile/png/IMAGE/TITLEPIC.PNG", 120, 80},
                           Picture{"decompile/png/PALETTE/PLAYPAL.3.PNG", 16, 16}}) {
    std::optional<platform::PixelBuffer> picture =
        platform::DecodePng((pack.Path() / p.path).string());
    ASSERT_TRUE(picture) << p.path;
    EXPECT_EQ(picture->Width(), p.width) << p.path;
    EXPECT_EQ(picture->Height(), p.height) << p.path;
  }
  CheckSpriteHeadersMatchTheStrip(pack);
}

}  // namespace
}  // namespace assetdump_test
