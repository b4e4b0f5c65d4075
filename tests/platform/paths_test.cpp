#include <gtest/gtest.h>

#include <filesystem>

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
#ifndef _WIN32  // the spelling found by the Linux seam; Windows resolves case and "\\" itself
  EXPECT_EQ(NativePath("BIN\\TROO.TXT"), "bin/troo.txt");
  EXPECT_EQ(NativePath("bin\\troo.txt"), "bin/troo.txt");
  EXPECT_EQ(NativePath("decompile\\PNG\\sprite\\trooa1.x1.png"),
            "decompile/png/SPRITE/TROOA1.X1.PNG");
#endif
  EXPECT_EQ(GetPathKind("Bin\\Troo.Txt"), PathKind::kFile);
  EXPECT_EQ(GetPathKind("DECOMPILE\\png"), PathKind::kFolder);
  EXPECT_EQ(GetPathKind("bin\\none.txt"), PathKind::kMissing);
#ifndef _WIN32
  EXPECT_EQ(NativePath((dir.Path() / "BIN").string()), (dir.Path() / "bin").string());
#endif
}

// Case-variants of one name cannot both exist on Windows.
#ifndef _WIN32
TEST(Paths, ExactSpellingWinsElseTheFirstVariantInByteOrder) {
  TempDir dir(true);
  dir.Write("x/abc", std::string("lower"));
  dir.Write("x/Abc", std::string("mixed"));
  dir.Write("x/ABc", std::string("other"));
  EXPECT_EQ(NativePath("x\\abc"), "x/abc");
  EXPECT_EQ(NativePath("x\\Abc"), "x/Abc");
  EXPECT_EQ(NativePath("x\\ABC"), "x/ABc");  // "ABc" < "Abc" < "abc"
}
#endif

TEST(Paths, LatinOneLettersMatchWithoutRegardToCase) {
  TempDir dir(true);
  dir.Write("bin/\xC3\xA9t\xC3\xA9.txt", std::string("x"));  // été.txt
  // The capital É (C3 89 in UTF-8) must find the small é (C3 A9), so folding only A to Z is not
  // enough.
  EXPECT_EQ(GetPathKind("BIN\\\xC3\x89T\xC3\x89.TXT"), PathKind::kFile);
}

TEST(Paths, WritingReplacesTheCaseVariantOrCreatesTheGivenSpelling) {
  TempDir dir(true);
  dir.Write("bin/x.txt", std::string("old"));
  ASSERT_TRUE(WriteWholeFile("BIN\\X.TXT", ByteBuffer{'n'}));
  EXPECT_EQ(dir.Read("bin/x.txt"), std::vector<uint8_t>{'n'});
#ifndef _WIN32  // there the file system answers for every case-variant
  EXPECT_FALSE(dir.Exists("bin/X.TXT"));
#endif

  ASSERT_TRUE(WriteWholeFile("bin\\New.TXT", ByteBuffer{'y'}));
  EXPECT_TRUE(dir.Exists("bin/New.TXT"));
  // The listing read before the write knows the new file.
  EXPECT_EQ(*ListFolder("bin\\"), (std::vector<std::string>{"New.TXT", "x.txt"}));
#ifndef _WIN32
  EXPECT_EQ(NativePath("bin\\new.txt"), "bin/New.TXT");
#endif
}

TEST(Paths, AFolderWithOrWithoutItsLastSeparatorIsOneListing) {
  TempDir dir(true);
  dir.Write("bin/a.txt", std::string("a"));
  ASSERT_EQ(*ListFolder("bin\\"), std::vector<std::string>{"a.txt"});
  ASSERT_TRUE(WriteWholeFile("bin\\b.txt", ByteBuffer{'b'}));
  // The file written after the first listing is in every later one, however it is spelled.
  for (const char* folder : {"bin\\", "bin", "bin/", "BIN\\"}) {
    SCOPED_TRACE(folder);
    EXPECT_EQ(*ListFolder(folder), (std::vector<std::string>{"a.txt", "b.txt"}));
  }
}

TEST(Paths, NamesOutsideAsciiAreWrittenListedAndReadAsUtf8) {
  TempDir dir(true);
  dir.MakeFolder("bin");
  // "Été Фото.txt": Latin-1 and Cyrillic, in UTF-8.
  const std::string name = "\xC3\x89t\xC3\xA9 \xD0\xA4\xD0\xBE\xD1\x82\xD0\xBE.txt";
  ASSERT_TRUE(WriteWholeFile("bin\\" + name, ByteBuffer{'u'}));
  // The file system holds that very name, not its bytes taken in another code page.
  std::vector<std::string> onDisk;
  for (const auto& entry : std::filesystem::directory_iterator(dir / "bin")) {
    onDisk.push_back(entry.path().filename().u8string());
  }
  EXPECT_EQ(onDisk, std::vector<std::string>{name});
  EXPECT_EQ(*ListFolder("bin"), std::vector<std::string>{name});
  EXPECT_EQ(GetPathKind("bin\\" + name), PathKind::kFile);
  EXPECT_EQ(ReadWholeFile("bin\\" + name), ByteBuffer{'u'});
  // Latin-1 letters match without regard to case here too.
  EXPECT_EQ(ReadWholeFile("BIN\\\xC3\x89T\xC3\x89 \xD0\xA4\xD0\xBE\xD1\x82\xD0\xBE.TXT"),
            ByteBuffer{'u'});
}

// Case-variants of one name cannot both exist on Windows.
#ifndef _WIN32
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
#endif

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
