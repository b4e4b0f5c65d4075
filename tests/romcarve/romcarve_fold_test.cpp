// Naming, classing and folding as the headers in bin show them: each case is a few records of
// an otherwise empty strip and the files they must leave.
#include <gtest/gtest.h>

#include "strip_fixture.h"

namespace romcarve_test {
namespace {

using namespace std::string_literals;
using Files = std::map<std::string, std::string>;

// A number of 0 makes the record a flat; with any other number the name decides. For a sprite, the
// index of its first record is what SpriteHeader expects as its first argument.
struct Rec {
  int index;
  std::string name;  // raw name bytes
  int32_t number;
};

// `headers` maps each file name in bin to its full contents. Flats and textures leave no header
// here, so an empty map means that no record became a sprite.
struct Case {
  const char* what;
  std::vector<Rec> records;
  Files headers;
};

// GoogleTest finds this overload through the namespace of Case and shows the label for a failing
// parameter instead of its raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.what;
}

class Headers : public ::testing::TestWithParam<Case> {};

TEST_P(Headers, AreTheOnesExpected) {
  StripPack p;
  for (const Rec& r : GetParam().records) p.strip.Record(r.index, r.name, r.number);
  testing_support::RunResult run = p.Run();
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out + run.err, "");
  // Whole maps are compared, so an extra file fails the test just as a missing one does.
  EXPECT_EQ(p.BinFiles(), GetParam().headers);
}

// The `s` suffix keeps the NULs inside a name, where a plain literal would end at the first.
// Asterisks, spaces and NULs are dropped wherever they stand, and the rest is lower-cased for the
// file name.
const Case kNames[] = {
    {"asterisks and spaces go", {{4, "ab*c d\0\0"s, 1}}, {{"abcd.TXT", SpriteHeader(4, 1)}}},
    {"a NUL between letters closes up", {{4, "a\0b"s, 1}}, {{"ab.TXT", SpriteHeader(4, 1)}}},
    {"NULs first and mixed", {{4, "\0\0* a\0*b"s, 1}}, {{"ab.TXT", SpriteHeader(4, 1)}}},
    {"eight characters", {{4, "aBcDeFgH", 1}}, {{"abcdefgh.TXT", SpriteHeader(4, 1)}}},
    {"upper-cased then lower-cased Latin-1",
     {{4, "\xE9\xFF\xB5", 1}},
     {{"\xC3\xA9\xC3\xBF\xC2\xB5.TXT", SpriteHeader(4, 1)}}},
};
// Each table runs through the same test body under its own prefix, here as Names/Headers.
INSTANTIATE_TEST_SUITE_P(Names, Headers, ::testing::ValuesIn(kNames));

// Apart from number 0, a name is a texture if it is on the list, matched by exact case, or has no
// lower-case letter; otherwise it is a sprite. So "door1" is a texture, but "Door1" misses the
// list and its small letters make it a sprite.
const Case kClassing[] = {
    {"number 0 is a flat whatever its name", {{0, "abc", 0}}, {}},
    {"door1 is a texture", {{0, "door1", 5}}, {}},
    {"every listed texture name",
     {{0, "Bigdoor1", 1},
      {1, "door1", 2},
      {2, "doorstop", 3},
      {3, "doortrak", 4},
      {4, "exitdoor", 5},
      {5, "plat1", 6},
      {6, "redwall", 7},
      {7, "Step3", 8},
      {8, "support2", 9}},
     {}},
    {"the list matches in its own case only",
     {{0, "Door1", 5}, {1, "step3", 6}, {2, "Plat1", 7}},
     {{"door1.TXT", SpriteHeader(0, 1)},
      {"step3.TXT", SpriteHeader(1, 1)},
      {"plat1.TXT", SpriteHeader(2, 1)}}},
    {"capitals, digits and signs are a texture", {{0, "DOOR1", 5}, {1, "A-1_!", 5}}, {}},
    {"sharp s and the ordinal stay, so a texture", {{0, "A\xDF", 5}, {1, "A\xAA", 5}}, {}},
    {"e acute is a lower-case letter", {{0, "A\xE9", 5}}, {{"a\xC3\xA9.TXT", SpriteHeader(0, 1)}}},
    {"an empty name is never a sprite", {{0, "* \0*"s, 5}, {1, "", 6}}, {}},
    {"negative numbers are identifiers",
     {{0, "abc", -7}, {1, "abc", -7}, {2, "abc", 7}, {3, "xy", INT32_MIN}},
     {{"abc.TXT", SpriteHeader(0, 2)},
      {"abc_0.TXT", SpriteHeader(2, 1)},
      {"xy.TXT", SpriteHeader(3, 1)}}},
};
INSTANTIATE_TEST_SUITE_P(Classing, Headers, ::testing::ValuesIn(kClassing));

// Names are compared without regard to case. Records that share name and identifier become one
// header with the first index and a count: 7 at 10 and 30 gives SpriteHeader(10, 2). Each further
// identifier takes _0, _1 and so on in order of first appearance. Flats and textures together take
// up one entry under their name, so a sprite after them starts at _0.
const Case kFolding[] = {
    {"identifiers 7, 9, 7, 4",
     {{10, "abc", 7}, {20, "abc", 9}, {30, "abc", 7}, {40, "abc", 4}},
     {{"abc.TXT", SpriteHeader(10, 2)},
      {"abc_0.TXT", SpriteHeader(20, 1)},
      {"abc_1.TXT", SpriteHeader(40, 1)}}},
    {"a texture before a sprite of one name",
     {{0, "ABC", 5}, {1, "abc", 7}},
     {{"abc_0.TXT", SpriteHeader(1, 1)}}},
    {"door1 folds as DOOR1",
     {{0, "door1", 5}, {1, "Door1", 5}},
     {{"door1_0.TXT", SpriteHeader(1, 1)}}},
    {"a flat before a sprite of one name",
     {{0, "abc", 0}, {1, "abc", 4}},
     {{"abc_0.TXT", SpriteHeader(1, 1)}}},
    {"Abc and aBC fold", {{2, "Abc", 3}, {9, "aBC", 3}}, {{"abc.TXT", SpriteHeader(2, 2)}}},
    {"a flat and a texture fold into one entry",
     {{0, "xy", 0}, {1, "XY", 5}, {2, "xy", 7}},
     {{"xy_0.TXT", SpriteHeader(2, 1)}}},
    {"AB_0 and the second AB share a stem, the later wins",
     {{0, "ab_0", 1}, {1, "ab", 1}, {2, "ab", 2}},
     {{"ab.TXT", SpriteHeader(1, 1)}, {"ab_0.TXT", SpriteHeader(2, 1)}}},
    {"collision indexes past 9",
     {{0, "q", 1},
      {1, "q", 2},
      {2, "q", 3},
      {3, "q", 4},
      {4, "q", 5},
      {5, "q", 6},
      {6, "q", 7},
      {7, "q", 8},
      {8, "q", 9},
      {9, "q", 10},
      {10, "q", 11},
      {11, "q", 12},
      {12, "q", 1}},
     {{"q.TXT", SpriteHeader(0, 2)},
      {"q_0.TXT", SpriteHeader(1, 1)},
      {"q_1.TXT", SpriteHeader(2, 1)},
      {"q_2.TXT", SpriteHeader(3, 1)},
      {"q_3.TXT", SpriteHeader(4, 1)},
      {"q_4.TXT", SpriteHeader(5, 1)},
      {"q_5.TXT", SpriteHeader(6, 1)},
      {"q_6.TXT", SpriteHeader(7, 1)},
      {"q_7.TXT", SpriteHeader(8, 1)},
      {"q_8.TXT", SpriteHeader(9, 1)},
      {"q_9.TXT", SpriteHeader(10, 1)},
      {"q_10.TXT", SpriteHeader(11, 1)}}},
};
INSTANTIATE_TEST_SUITE_P(Folding, Headers, ::testing::ValuesIn(kFolding));

}  // namespace
}  // namespace romcarve_test
