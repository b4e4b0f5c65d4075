/*
 * Checks how an asset name is cut from a path-like argument and from an entry name, comparing each
 * result with the expected upper-case or shortened text.
 */
#include "assets/asset_name.h"

#include <gtest/gtest.h>

namespace assets {
namespace {

TEST(AssetName, FromArgumentTakesTheLastFolderFreePartUpToItsFirstDot) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\work\\bin\\trooa1.txt", "TROOA1"},
      {"trooa1", "TROOA1"},
      {"trooa1.x1.png", "TROOA1"},
      {"sub/trooa1.txt", "TROOA1"},  // "/" separates folders as well
      {"..\\../x/Pos\\ssa1.TXT", "SSA1"},
      {"caf\xC3\xA9.txt", "CAF\xC3\x89"},
      {"folder\\", ""},
      {".hidden", ""},
  };
  for (const auto& [argument, name] : cases)
    EXPECT_EQ(AssetNameFromArgument(argument), name) << argument;
}

// Only the last four characters go, so `ABC.TXT.TXT` keeps its inner `.TXT`, where a cut at the
// first dot would leave `ABC`.
TEST(AssetName, FromEntryDropsTheLastFourCharacters) {
  EXPECT_EQ(AssetNameFromEntry("TROOA1.TXT"), "TROOA1");
  EXPECT_EQ(AssetNameFromEntry("ABC.TXT.TXT"), "ABC.TXT");
  EXPECT_EQ(AssetNameFromEntry(".TXT"), "");
  // Characters, not bytes: "É" is two bytes of UTF-8.
  EXPECT_EQ(AssetNameFromEntry("\xC3\x89.TXT"), "\xC3\x89");
}

}  // namespace
}  // namespace assets
