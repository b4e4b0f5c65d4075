/*
 * Lays out a pack folder for assetdump and writes raw assets whose pixels follow a formula, so a
 * test can work out any expected colour without a stored picture. Index gives the palette index
 * the raw level files hold, and Entry turns an index into the colour the decoded PNG must show.
 * Graphic builds a whole asset from the smaller writers; a test may then overwrite or remove
 * single files before it runs the tool and compares console lines and pictures.
 */
#include "assetdump_fixture.h"

#include <cctype>

#include "assets/level_header.h"
#include "platform/png_io.h"

namespace assetdump_test {

// Red rises, green falls and blue steps by 7, so swapped channels or a neighbouring entry show up:
// entry 40 is 0xFF28D718. i must lie in 0..255.
uint32_t Entry(int i) {
  return 0xFF000000u | uint32_t(i) << 16 | uint32_t(255 - i) << 8 | uint32_t(7 * i % 256);
}

uint8_t Index(int x, int y, int level) {
  if (x == 0 && y == 0) return 0;
  // The remainder plus 1 stays in 1..255, which leaves (0, 0) as the one pixel with index 0. Level
  // 1 holds 82 at (1, 0) but 58 at (0, 1), so swapped axes are noticed.
  return static_cast<uint8_t>((x * 31 + y * 7 + level * 50) % 255 + 1);
}

void LayOutWorkingFolders(const testing_support::PackFolder& pack) {
  for (const char* type : {"IMAGE", "TIMAGE", "SPRITE", "TEXTURE", "FLAT", "PALETTE"}) {
    pack.MakeFolder(std::string("decompile/") + type);
    pack.MakeFolder(std::string("decompile/png/") + type);
  }
  pack.MakeFolder("bin");
  pack.Write("decompile/PALETTE/PLAYPAL.1.D2P", testing_support::TestPalette());
}

void AssetDump::Header(const std::string& file, const std::string& text) const {
  pack_.Write("bin/" + file, text);
}

void AssetDump::LevelHeader(const std::string& type, const std::string& name, int32_t width,
                            int32_t height) const {
  pack_.Write("decompile/" + type + "/" + name + ".H", assets::LevelHeaderBytes(width, height));
}

void AssetDump::RawLevel(const std::string& type, const std::string& name, int level, int width,
                         int height, size_t cut) const {
  std::vector<uint8_t> bytes;
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) bytes.push_back(Index(x, y, level));
  }
  // cut must not exceed width * height, or the unsigned subtraction wraps to a huge size.
  bytes.resize(bytes.size() - cut);
  pack_.Write("decompile/" + type + "/" + name + assets::LevelSuffix(level) + ".D2T", bytes);
}

void AssetDump::Graphic(const std::string& type, const std::string& name, int32_t width,
                        int32_t height) const {
  std::string lower = name;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  Header(lower + ".txt", "TYPE: " + type + "\r\n");
  LevelHeader(type, name, width, height);
  auto sizes = assets::LevelSizes(width, height);
  for (int k = 1; k <= assets::kLevelCount; ++k) {
    // Levels count from 1 but sizes from 0. Flats get an X1 file here as well.
    RawLevel(type, name, k, sizes[k - 1].width, sizes[k - 1].height);
  }
}

void AssetDump::ExpectPicture(const std::string& relative, int width, int height,
                              const std::function<uint32_t(int x, int y)>& expected) const {
  std::string error;
  std::optional<platform::PixelBuffer> picture =
      platform::DecodePng((pack_ / relative).string(), &error);
  // A failed ASSERT leaves this helper but not the calling test. The size checks come first so
  // that the loop below reads no pixel outside the picture.
  ASSERT_TRUE(picture) << relative << ": " << error;
  ASSERT_EQ(picture->Width(), width) << relative;
  ASSERT_EQ(picture->Height(), height) << relative;
  EXPECT_EQ(picture->Format(), platform::PixelFormat::kRgba) << relative;
  int wrong = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint32_t want = expected(x, y);
      // Each mismatch is counted but only the first three are printed; the total is checked after
      // the loops.
      if (picture->Pixel(x, y) != want && ++wrong <= 3) {
        ADD_FAILURE() << relative << " pixel " << x << "," << y << ": " << std::hex
                      << picture->Pixel(x, y) << " instead of " << want;
      }
    }
  }
  EXPECT_EQ(wrong, 0) << relative;
}

std::vector<std::string> AssetDump::AfterBanner(const RunResult& run) {
  std::vector<std::string> lines = run.OutLines();
  EXPECT_FALSE(lines.empty());
  // EXPECT does not stop the function, so without this return front() would run on an empty
  // vector.
  if (lines.empty()) return lines;
  EXPECT_EQ(lines.front().rfind("Marrowick - ", 0), 0u) << lines.front();
  return std::vector<std::string>(lines.begin() + 1, lines.end());
}

std::vector<std::string> AssetDump::LevelLines(const std::string& type, const std::string& name,
                                               int first) {
  std::vector<std::string> lines;
  for (int k = first; k <= assets::kLevelCount; ++k) {
    lines.push_back("Successfully converted to: decompile\\png\\" + type + "\\" + name +
                    assets::LevelSuffix(k) + ".PNG");
  }
  return lines;
}

}  // namespace assetdump_test
