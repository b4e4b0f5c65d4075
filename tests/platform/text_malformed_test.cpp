// Bytes that are not UTF-8 (names on disk, arguments) pass through the text rules one byte at a
// time; in particular an overlong form must never turn into the character it spells.
#include <gtest/gtest.h>

#include "platform/text.h"

namespace platform {
namespace {

TEST(TextMalformed, OverlongFormsStayBytesThroughCasingAndCounting) {
  struct Case {
    std::string text;
    size_t chars;
  };
  const Case cases[] = {
      {"\xC0\xAF", 2},             // "/" in two bytes
      {"\xC1\xA1", 2},             // "a" in two bytes: no upper-case "A" may appear
      {"\xE0\x80\xAE", 3},         // "." in three bytes
      {"\xF0\x80\x80\xAF", 4},     // "/" in four bytes
      {"\xE0\x9F\xBF", 3},         // U+07FF in three bytes
      {"\xF0\x8F\xBF\xBF", 4},     // U+FFFF in four bytes
      {"x\xC0\xAFy\xC1\x81z", 7},  // among letters, which are still cased
  };
  for (const Case& c : cases) {
    std::string upper = Upper(c.text), lower = Lower(c.text);
    EXPECT_EQ(upper.size(), c.text.size()) << c.text;
    EXPECT_EQ(upper.find_first_of("/.Aa"), std::string::npos) << c.text;
    EXPECT_EQ(lower.find_first_of("/.Aa"), std::string::npos) << c.text;
    EXPECT_EQ(CharCount(c.text), c.chars) << c.text;
  }
  EXPECT_EQ(Upper("x\xC0\xAFy\xC1\x81z"), "X\xC0\xAFY\xC1\x81Z");
  EXPECT_EQ(Left("\xC0\xAF"
                 "ab",
                 1),
            "\xC0");
  EXPECT_EQ(Right("ab\xC0\xAF", 1), "\xAF");
}

TEST(TextMalformed, ShortestFormsOfEachLengthStayCharacters) {
  const std::string shortest[] = {"\xC2\x80", "\xE0\xA0\x80", "\xF0\x90\x80\x80"};
  for (const std::string& text : shortest) {
    EXPECT_EQ(CharCount(text), 1u) << text;
    EXPECT_EQ(Upper(text), text);
  }
  EXPECT_EQ(Upper(DecodeLatin1("\xE0")), DecodeLatin1("\xC0"));  // "\xC3\xA0" is still a letter
}

}  // namespace
}  // namespace platform
