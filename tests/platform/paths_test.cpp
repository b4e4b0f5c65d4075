#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/native_path.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

using testing_support::TempDir;

TEST(Paths, BackslashesAndLetterCaseResolveToTheFileThatIsThere) {
  TempDir dir(true);
  dir.Write("bin/troo.txt", std::string("TYPE: Sprite"));
  dir.Write("decompile/png/SPRITE/TROOA1.X1.PNG", std::string("p"));
  EXPECT_EQ(NativePath("BIN\\TROO.TXT"), "bin/troo.txt");
  EXPECT_EQ(NativePath("bin\\troo.txt"), "bin/troo.txt");
  EXPECT_EQ(NativePath("decompile\\PNG\\sprite\\trooa1.x1.png"),
            "decompile/png/SPRITE/TROOA1.X1.PNG");
  EXPECT_EQ(GetPathKind("Bin\\Troo.Txt"), PathKind::kFile);
  EXPECT_EQ(GetPathKind("DECOMPILE\\png"), PathKind::kFolder);
  EXPECT_EQ(GetPathKind("bin\\none.txt"), PathKind::kMissing);
  EXPECT_EQ(NativePath((dir.Path() / "BIN").string()), (dir.Path() / "bin").string());
}

TEST(Paths, ExactSpellingWinsElseTheFirstVariantInByteOrder) {
  TempDir dir(true);
  dir.Write("x/abc", std::string("lower"));
  dir.Write("x/Abc", std::string("mixed"));
  dir.Write("x/ABc", std::string("other"));
  EXPECT_EQ(NativePath("x\\abc"), "x/abc");
  EXPECT_EQ(NativePath("x\\Abc"), "x/Abc");
  EXPECT_EQ(NativePath("x\\ABC"), "x/ABc");  // "ABc" < "Abc" < "abc"
}

TEST(Paths, LatinOneLettersMatchWithoutRegardToCase) {
  TempDir dir(true);
  dir.Write("bin/\xC3\xA9t\xC3\xA9.txt", std::string("x"));  // été.txt
  EXPECT_EQ(GetPathKind("BIN\\\xC3\x89T\xC3\x89.TXT"), PathKind::kFile);
}

TEST(Paths, WritingReplacesTheCaseVariantOrCreatesTheGivenSpelling) {
  TempDir dir(true);
  dir.Write("bin/x.txt", std::string("old"));
  ASSERT_TRUE(WriteWholeFile("BIN\\X.TXT", ByteBuffer{'n'}));
  EXPECT_EQ(dir.Read("bin/x.txt"), std::vector<uint8_t>{'n'});
  EXPECT_FALSE(dir.Exists("bin/X.TXT"));

  ASSERT_TRUE(WriteWholeFile("bin\\New.TXT", ByteBuffer{'y'}));
  EXPECT_TRUE(dir.Exists("bin/New.TXT"));
  // The listing read before the write knows the new file.
  EXPECT_EQ(*ListFolder("bin\\"), (std::vector<std::string>{"New.TXT", "x.txt"}));
  EXPECT_EQ(NativePath("bin\\new.txt"), "bin/New.TXT");
}

TEST(Paths, FilesCreatedThroughAnotherSpellingOfTheFolderAreSeenAndListedInOrder) {
  TempDir dir(true);
  dir.Write("pics/b.png", std::string("listed"));
  ASSERT_TRUE(ListFolder("pics\\"));  // read before the program creates anything
  for (const char* name : {"D.PNG", "a.png", "C.png", "e.PNG"}) {
    ASSERT_TRUE(WriteWholeFile(std::string("PICS\\") + name, ByteBuffer{'n'})) << name;
  }
  EXPECT_EQ(*ListFolder("PICS\\"),
            (std::vector<std::string>{"C.png", "D.PNG", "a.png", "b.png", "e.PNG"}));
  EXPECT_EQ(NativePath("pics\\c.PNG"), "pics/C.png");
  EXPECT_EQ(NativePath("Pics\\E.png"), "pics/e.PNG");
  // A later variant of a created name replaces it rather than making a second file.
  ASSERT_TRUE(WriteWholeFile("pics\\d.png", ByteBuffer{'m'}));
  EXPECT_EQ(dir.Read("pics/D.PNG"), std::vector<uint8_t>{'m'});
  EXPECT_FALSE(dir.Exists("pics/d.png"));
}

TEST(Paths, ListingIsInAscendingByteOrder) {
  TempDir dir(true);
  for (const char* name : {"b.txt", "B.TXT", "a.txt", "_z", "\xC3\xA9.txt"}) {
    dir.Write(std::string("bin/") + name, std::string(""));
  }
  dir.MakeFolder("bin/FOLDER.TXT");
  EXPECT_EQ(*ListFolder("BIN\\"), (std::vector<std::string>{"B.TXT", "FOLDER.TXT", "_z", "a.txt",
                                                            "b.txt", "\xC3\xA9.txt"}));
  EXPECT_FALSE(ListFolder("nothing\\").has_value());
  EXPECT_FALSE(ListFolder("BIN\\b.txt").has_value());
}

TEST(Paths, ThousandsOfCaseVariantLookupsReadTheFolderOnce) {
  TempDir dir(true);
  const int kCount = 20000;
  for (int i = 0; i < kCount; ++i)
    dir.Write("pics/pic" + std::to_string(i) + ".png", std::string());
  size_t before = FolderScanCount();
  for (int i = 0; i < kCount; ++i) {
    ASSERT_EQ(GetPathKind("PICS\\PIC" + std::to_string(i) + ".PNG"), PathKind::kFile);
  }
  // The working folder and pics, each read once.
  EXPECT_LE(FolderScanCount() - before, 2u);
}

}  // namespace
}  // namespace platform
