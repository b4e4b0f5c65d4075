// The classing and the folding on their own, where the headers cannot show them: the kind
// texts of flats and textures, and what a folded entry keeps.
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <utility>

#include "romcarve/gorvane_trans.h"
#include "romcarve/sprite_headers.h"
#include "romcarve/strip_records.h"

namespace romcarve {
namespace {

// Number 0 makes a flat whatever the name. Any other number makes a texture when upper-casing
// leaves the name as it is, or when the name is exactly door1 or support2; the remaining rows are
// sprites, and they alone keep their number as identifier.
TEST(ClassRecord, GivesKindTextAndIdentifier) {
  struct Row {
    int32_t number;
    std::string oldName;
    std::string kind;
    int32_t identifier;
  };
  // Door1 is a sprite because the two lower-case exceptions are matched by exact case. The last
  // three names end in ß, ª and é: the first two have no single upper-case letter and so count as
  // unchanged, while é has one and makes a sprite.
  const Row rows[] = {
      {0, "abc", "Flat", 0},          {0, "ABC", "Flat", 0},          {0, "", "Flat", 0},
      {5, "ABC", "Texture", 0},       {5, "", "Texture", 0},          {5, "door1", "Texture", 0},
      {5, "support2", "Texture", 0},  {5, "Door1", "Sprite", 5},      {-3, "abc", "Sprite", -3},
      {9, "A\xC3\x9F", "Texture", 0}, {9, "A\xC2\xAA", "Texture", 0}, {9, "A\xC3\xA9", "Sprite", 9},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.oldName + " " + std::to_string(row.number));
    RecordClass got = ClassRecord(row.number, row.oldName);
    EXPECT_EQ(got.kind, row.kind);
    EXPECT_EQ(got.identifier, row.identifier);
  }
}

TEST(PlainName, DropsAsterisksSpacesAndNulsWherever) {
  using namespace std::string_literals;
  // The s suffix keeps the NULs inside the string; a plain literal would end at the first one and
  // the case would test nothing.
  EXPECT_EQ(PlainName("AB*C D\0\0"s), "ABCD");
  EXPECT_EQ(PlainName("A\0B\0\0\0\0\0"s), "AB");
  EXPECT_EQ(PlainName("** \0 \0**"s), "");
  EXPECT_EQ(PlainName("a\tb"), "a\tb");  // other blanks stay
}

// GorvaneList lives as long as the process; each test folds names of its own.
const GorvaneTrans& Entry(const std::string& name, int32_t identifier) {
  // as_const makes the lookup go through a const list, so it cannot add or change an entry.
  const GorvaneTrans* entry = std::as_const(GorvaneTrans::GorvaneList).Find(name, identifier);
  // Throwing fails the calling test with the name in the message, where a null entry would crash
  // the whole run.
  if (!entry) throw std::runtime_error("no entry " + name);
  return *entry;
}

// Flats and textures both carry identifier 0, so under one name they share an entry. The later one
// only raises the count: FT stays a Flat at 64 with count 2.
TEST(GorvaneTrans, FlatAndTextureFoldIntoTheFirstOnesKindAndPosition) {
  EXPECT_EQ(GorvaneTrans::add("FT", 64, "Flat", 0), 0);
  EXPECT_EQ(GorvaneTrans::add("FT", 128, "Texture", 0), 0);
  GorvaneTrans::add("TF", 192, "Texture", 0);
  GorvaneTrans::add("TF", 256, "Flat", 0);
  // Identifier 4 differs from the 0 already listed under TF, so this makes a second entry, whose
  // id 1 is the number of TF entries before it.
  GorvaneTrans::add("TF", 320, "Sprite", 4);

  const GorvaneTrans& ft = Entry("FT", 0);
  EXPECT_EQ(ft.typey, "Flat");
  EXPECT_EQ(ft.offset, 64);
  EXPECT_EQ(ft.count, 2);
  EXPECT_EQ(ft.id, 0);
  const GorvaneTrans& tf = Entry("TF", 0);
  EXPECT_EQ(tf.typey, "Texture");
  EXPECT_EQ(tf.offset, 192);
  EXPECT_EQ(tf.count, 2);
  EXPECT_EQ(Entry("TF", 4).id, 1);
  EXPECT_EQ(Entry("TF", 4).typey, "Sprite");
}

// The whole-list walk that the indexes stand in for, on a list of its own.
void WalkAdd(std::vector<GorvaneTrans>& list, const std::string& name, int32_t offset,
             const std::string& kind, int32_t identifier) {
  // Counts the entries of this name with another identifier, which becomes the id of a new entry:
  // with WALK/0 and WALK/3 listed, WALK/-2 gets id 2.
  int32_t collisions = 0;
  bool fresh = true;
  for (GorvaneTrans& entry : list) {
    if (entry.Name != name) continue;
    if (entry.identifyier == identifier) {
      ++entry.count;
      fresh = false;
    } else {
      ++collisions;
    }
  }
  // Offset and kind are stored only here, so a repeated key keeps those of its first record.
  if (fresh) list.push_back({name, collisions, offset, kind, 1, identifier});
}

TEST(GorvaneTrans, AddGivesWhatTheWholeWalkGives) {
  // A fixed seed gives the same sequence on each run, so a failure can be repeated.
  std::mt19937 random(7);
  const std::string names[] = {"WALK", "WALKA", "WALKB", "WALK_0", "WALKÀ"};
  const std::string kinds[] = {"Flat", "Texture", "Sprite"};
  std::vector<GorvaneTrans> walked;
  // The shared list may already hold entries of other tests, so the comparison starts after them.
  size_t before = GorvaneTrans::GorvaneList.Entries().size();
  for (int32_t i = 0; i < 3700; ++i) {
    const std::string& name = names[random() % 5];
    const std::string& kind = kinds[random() % 3];
    // The remainder 0 to 8 less 4 gives -4 to 4, and the next line turns 0 into 5, since 0 would
    // fold a sprite into the flats and textures of its name.
    int32_t identifier = kind == "Sprite" ? static_cast<int32_t>(random() % 9) - 4 : 0;
    if (kind == "Sprite" && identifier == 0) identifier = 5;
    GorvaneTrans::add(name, i * 64, kind, identifier);
    WalkAdd(walked, name, i * 64, kind, identifier);
  }
  const std::vector<GorvaneTrans>& listed = GorvaneTrans::GorvaneList.Entries();
  // This must stop the test on a mismatch, because the loop below indexes both lists by the same
  // k.
  ASSERT_EQ(listed.size() - before, walked.size());
  int32_t total = 0;
  for (size_t k = 0; k < walked.size(); ++k) {
    const GorvaneTrans& got = listed[before + k];
    const GorvaneTrans& want = walked[k];
    SCOPED_TRACE(want.Name + " " + std::to_string(want.identifyier));
    EXPECT_EQ(got.Name, want.Name);
    EXPECT_EQ(got.id, want.id);
    EXPECT_EQ(got.offset, want.offset);
    EXPECT_EQ(got.typey, want.typey);
    EXPECT_EQ(got.count, want.count);
    EXPECT_EQ(got.identifyier, want.identifyier);
    total += got.count;
  }
  // Each add either starts an entry at 1 or raises one count, so the counts sum to the number of
  // adds.
  EXPECT_EQ(total, 3700);
}

TEST(HeaderStem, NumbersCollisionsFromZeroAndLowerCases) {
  struct Row {
    std::string name;
    int32_t id;
    std::string stem;
  };
  // Id 0 gives the bare lower-cased name and id n gives the suffix n - 1, so 11 ends in _10. The
  // last row shows that letters beyond ASCII are lowered too: É to é, and Ÿ to ÿ.
  const Row rows[] = {{"TROOA1", 0, "trooa1"}, {"ABC", 1, "abc_0"},
                      {"ABC", 2, "abc_1"},     {"ABC", 11, "abc_10"},
                      {"AB_0", 0, "ab_0"},     {"\xC3\x89T\xC5\xB8", 0, "\xC3\xA9t\xC3\xBF"}};
  for (const Row& row : rows) {
    GorvaneTrans entry;
    entry.Name = row.name;
    entry.id = row.id;
    EXPECT_EQ(HeaderStem(entry), row.stem) << row.name << " " << row.id;
  }
}

}  // namespace
}  // namespace romcarve
