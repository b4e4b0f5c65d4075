// An argument's asset name names files under the working folders, so no byte sequence in it may
// become a folder separator or a dot once it is upper-cased.
#include <gtest/gtest.h>

#include "assets/asset_name.h"

namespace assets {
namespace {

TEST(AssetNameBytes, OverlongSeparatorsAndDotsStayInertBytes) {
  struct Case {
    std::string argument, name;
  };
  const Case cases[] = {
      {"bin\\a\xC0\xAF"
       "b.txt",
       "A\xC0\xAF"
       "B"},  // "/" in two bytes
      {"a\xC1\x9C"
       "b",
       "A\xC1\x9C"
       "B"},  // "\" in two bytes
      {"a\xE0\x80\xAE"
       "b.x1.png",
       "A\xE0\x80\xAE"
       "B"},  // "." in three bytes
  };
  for (const Case& c : cases) {
    std::string name = AssetNameFromArgument(c.argument);
    EXPECT_EQ(name, c.name) << c.argument;
    EXPECT_EQ(name.find_first_of("/\\."), std::string::npos) << c.argument;
  }
}

}  // namespace
}  // namespace assets
