// The indexer and the asset converter together: on the sample pack, the indexer writes the
// sprite headers the pack ships, and the converter makes every level picture of each sprite.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "support/pack_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::PackFolder;

std::string Text(const std::vector<uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

TEST(RomcarveWithAssetdump, SampleSpritesGetTheirHeadersAndEveryLevelPicture) {
  PackFolder pack({"romcarve", "assetdump"});
  testing_support::RunResult made = testing_support::MakeSamplePack(MAKE_SAMPLE_PACK, pack.Path());
  ASSERT_EQ(made.status, 0) << made.err;

  // Take the shipped sprite headers away; the indexer must write them again.
  std::map<std::string, std::string> shipped;
  for (const auto& entry : fs::directory_iterator(pack / "bin")) {
    std::string text = Text(pack.Read("bin/" + entry.path().filename().string()));
    if (text.rfind("TYPE: Sprite\r\n", 0) != 0) continue;
    shipped[entry.path().filename().string()] = text;
    fs::remove(entry.path());
  }
  ASSERT_GE(shipped.size(), 3u);

  testing_support::RunResult carve = pack.Run("romcarve");
  EXPECT_EQ(carve.status, 0) << carve.err;
  EXPECT_EQ(carve.out + carve.err, "");
  for (const auto& [file, text] : shipped) {
    EXPECT_EQ(Text(pack.Read("bin/" + file)), text) << file;
  }

  testing_support::RunResult dump = pack.Run("assetdump");
  EXPECT_EQ(dump.status, 0) << dump.out << dump.err;
  for (const auto& [file, text] : shipped) {
    std::string name = file.substr(0, file.size() - 4);
    for (char& c : name) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    for (int level = 1; level <= 8; ++level) {
      std::string picture = "decompile/png/SPRITE/" + name + ".X" + std::to_string(level) + ".PNG";
      EXPECT_TRUE(pack.Exists(picture)) << picture;
    }
  }
}

}  // namespace
