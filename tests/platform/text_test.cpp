/*
 * Checks the text helpers against tables of literal results: letter case, reading and writing
 * numbers, cutting, splitting and replacing. Strings hold UTF-8, and DecodeLatin1 builds the
 * accented samples from single Latin-1 codes. The tests share no state and can run in any order.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Text, UpperAndLowerCaseLatin1AsTheProgramsNeed) {
  struct Case {
    std::string in, upper, lower;
  };
  const Case cases[] = {
      {"troo.txt", "TROO.TXT", "troo.txt"},
      {DecodeLatin1("\xE0\xE9\xFE"), DecodeLatin1("\xC0\xC9\xDE"), DecodeLatin1("\xE0\xE9\xFE")},
      {DecodeLatin1("\xF7"), DecodeLatin1("\xF7"), DecodeLatin1("\xF7")},  // division sign
      {DecodeLatin1("\xD7"), DecodeLatin1("\xD7"), DecodeLatin1("\xD7")},  // multiplication sign
      {DecodeLatin1("\xDF\xAA"), DecodeLatin1("\xDF\xAA"), DecodeLatin1("\xDF\xAA")},  // stay
      {DecodeLatin1("\xFF"), "\xC5\xB8", DecodeLatin1("\xFF")},  // y diaeresis to U+0178
      {DecodeLatin1("\xB5"), "\xCE\x9C", DecodeLatin1("\xB5")},  // micro sign to U+039C
      {"AbC_0-M", "ABC_0-M", "abc_0-m"},
      {std::string("a\0b", 3), std::string("A\0B", 3), std::string("a\0b", 3)},
      {"\xFF\xFE", "\xFF\xFE", "\xFF\xFE"},  // not UTF-8: passed through
  };
  // Lower is given the expected upper form, not the input, so a row also checks the way back:
  // U+0178 must return to y diaeresis and U+039C to the micro sign.
  for (const Case& c : cases) {
    EXPECT_EQ(Upper(c.in), c.upper) << c.in;
    EXPECT_EQ(Lower(c.upper), c.lower) << c.in;
  }
}

// Leading white space and one sign are accepted, then "$" starts hexadecimal and "%" binary.
// Reading stops at the first character that is no digit of that base, so "%102" reads "10" and
// gives 2, and "- 5" gives 0. Large values wrap to 32 bits: 4294967297 is 2^32 + 1 and gives 1.
TEST(Text, ReadIntFollowsTheHeaderNumberRule) {
  struct Case {
    const char* text;
    int32_t value;
  };
  const Case cases[] = {
      {"64", 64},        {"$40", 64},
      {"$ff", 255},      {"$FF", 255},
      {"%101", 5},       {"%102", 2},
      {"%2", 0},         {"%", 0},
      {"$", 0},          {"$g", 0},
      {"12px", 12},      {"px", 0},
      {"", 0},           {"-5", -5},
      {"+7", 7},         {"- 5", 0},
      {"-", 0},          {"\t 42", 42},
      {"\r\n\v\f9", 9},  {"-$10", -16},
      {"4294967297", 1}, {"2147483648", INT32_MIN},
      {"-%11", -3},      {"%11111111111111111111111111111111", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(Text, LeftRightMidAtTheirEdges) {
  EXPECT_EQ(Left("abcdef", 0), "");
  EXPECT_EQ(Left("abcdef", -3), "");
  EXPECT_EQ(Left("abcdef", 2), "ab");
  EXPECT_EQ(Left("ab", 5), "ab");
  EXPECT_EQ(Right("abcdef", 4), "cdef");
  EXPECT_EQ(Right("ab", 4), "ab");
  EXPECT_EQ(Right("ab", 0), "");
  // Mid counts positions from 1, and a length past the end is cut short.
  EXPECT_EQ(Mid("abcdef", 1, 2), "ab");
  EXPECT_EQ(Mid("abcdef", 5, 9), "ef");
  EXPECT_EQ(Mid("abcdef", 7, 1), "");
  // Counts are characters: a Latin-1 letter is two bytes of UTF-8.
  std::string e = DecodeLatin1("\xE9");
  // Five characters but six bytes, so counting bytes would cut the letter off.
  EXPECT_EQ(Right("x" + e + ".png", 5), e + ".png");
  EXPECT_EQ(Left(e + e + "ab", 2), e + e);
  EXPECT_EQ(CharCount(e + "a"), 2u);
}

TEST(Text, SplitKeepsEmptyPiecesAndReplaceAllReplacesEveryOccurrence) {
  // Three separators always make four pieces, including the empty ones between neighbours and
  // after the last.
  EXPECT_EQ(Split("a\\\\b\\", "\\"), (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(Split("", "\\"), (std::vector<std::string>{""}));
  EXPECT_EQ(ReplaceAll("TYPE:TYPE: X", "TYPE:", ""), " X");
  // Matches are taken from the left without overlap: the first two letters become "b" and the
  // third stays.
  EXPECT_EQ(ReplaceAll("aaa", "aa", "b"), "ba");
  EXPECT_TRUE(EndsWith("A.TXT", ".TXT"));
  EXPECT_FALSE(EndsWith("A.txt", ".TXT"));
  EXPECT_FALSE(EndsWith("TXT", ".TXT"));
}

TEST(Text, NumberForms) {
  EXPECT_EQ(Hex8(10), "0000000A");
  // Negative numbers are shown as their 32-bit two's complement pattern.
  EXPECT_EQ(Hex8(-1), "FFFFFFFF");
  EXPECT_EQ(Bin32(5), "00000000000000000000000000000101");
  EXPECT_EQ(Bin32(-1), std::string(32, '1'));
  EXPECT_EQ(Bin32(INT32_MIN), "1" + std::string(31, '0'));
  EXPECT_EQ(IntToText(-42), "-42");
  EXPECT_EQ(IntToText(3080124), "3080124");
}

TEST(Text, Latin1DecodingAndCharFromCode) {
  EXPECT_EQ(DecodeLatin1("A\xE9"), "A\xC3\xA9");
  EXPECT_EQ(CharFromCode(0xE9), "\xC3\xA9");
  // Code 0 must give a string of length 1, not an empty one.
  EXPECT_EQ(CharFromCode(0), std::string(1, '\0'));
}

}  // namespace
}  // namespace platform
