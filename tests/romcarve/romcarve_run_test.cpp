// The program on whole strips: what it reads, what it refuses, and the headers it leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "strip_fixture.h"

namespace romcarve_test {
namespace {

using Files = std::map<std::string, std::string>;
using Lines = std::vector<std::string>;
using testing_support::RunResult;

// Names that differ only in case form one sprite: the first record sets the offset, 3080124 + 2 *
// 64 = 3080252, and the three records make the count. The header is spelled out here, so this
// check does not lean on SpriteHeader.
TEST(Romcarve, SilentRunWritesTheExactHeaderBytes) {
  StripPack p;
  p.strip.Record(2, "abc", 7).Record(5, "Abc", 7).Record(9, "aBC", 7);
  p.pack.Write("bin/ABC.TXT", std::string("TYPE: Texture\r\n"));  // replaced, whatever its case
  RunResult run = p.Run();
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(p.BinFiles(), (Files{{"ABC.TXT", "TYPE: Sprite\r\nOFFSET: 3080252\r\nCOUNT: 3\r\n"}}));
}

TEST(Romcarve, EveryRecordUpToTheLastIsRead) {
  StripPack p;
  // Fills records 0 to 3698 under one name and leaves 3699 for the other, so a loop that stops one
  // short loses end.TXT. Its offset is 3080124 + 3699 * 64 = 3316860.
  for (int i = 0; i < kRecords - 1; ++i) p.strip.Record(i, "rep", 1);
  // A negative number still marks a sprite; of the numbers used here only 0 does not.
  p.strip.Record(kRecords - 1, "end", -1);
  RunResult run = p.Run();
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(p.BinFiles(), (Files{{"end.TXT", "TYPE: Sprite\r\nOFFSET: 3316860\r\nCOUNT: 1\r\n"},
                                 {"rep.TXT", SpriteHeader(0, kRecords - 1)}}));
}

TEST(Romcarve, StripOfExactlyTheTableOrLongerGivesTheSameHeaders) {
  // Bytes after the table that would make a sprite record 3700 if they were read.
  StripFixture tailRecord;
  tailRecord.Record(0, "zzz", 3);
  // Takes just the first record, 64 bytes, to lie where record 3700 would begin.
  std::vector<uint8_t> tail(tailRecord.Bytes().begin(), tailRecord.Bytes().begin() + 64);
  // One more byte makes the length no multiple of 64, so the size cannot be required to fit whole
  // records.
  tail.push_back(1);

  for (bool longer : {false, true}) {
    SCOPED_TRACE(longer);
    StripPack p;
    p.strip.Record(0, "abc", 3).Record(kRecords - 1, "last", 4);
    if (longer) p.strip.Tail(tail);
    RunResult run = p.Run();
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(p.BinFiles(), (Files{{"abc.TXT", SpriteHeader(0, 1)},
                                   {"last.TXT", SpriteHeader(kRecords - 1, 1)}}));
  }
}

TEST(Romcarve, ShortStripStopsBeforeAnyHeader) {
  // The last size is one byte short of the 3700 * 64 = 236800 needed. At 1000 bytes record 0 is
  // complete, yet it must not be written: the size is checked before any header is touched.
  for (size_t size : {size_t{0}, size_t{1000}, kTableBytes - 1}) {
    SCOPED_TRACE(size);
    StripPack p;
    p.strip.Record(0, "abc", 3);
    p.pack.Write("bin/abc.TXT", std::string("old"));
    RunResult run = p.Run(size);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.ErrLines(), Lines{"Error: 'DoomIIstrip.GBA' holds " + std::to_string(size) +
                                    " bytes; the record table needs 236800."});
    EXPECT_EQ(p.BinFiles(), (Files{{"abc.TXT", "old"}}));
  }
}

TEST(Romcarve, MissingOrUnreadableStripIsNamed) {
  StripPack p;
  p.pack.Write("bin/abc.TXT", std::string("old"));
  for (bool asFolder : {false, true}) {
    SCOPED_TRACE(asFolder);
    // The first pass has no strip at all and the second has a folder of that name; both must give
    // the same message. The pack is run directly because StripPack::Run would write a strip first.
    if (asFolder) p.pack.MakeFolder("DoomIIstrip.GBA");
    RunResult run = p.pack.Run("romcarve");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.ErrLines(), Lines{"Error: 'DoomIIstrip.GBA' cannot be read."});
    EXPECT_EQ(p.BinFiles(), (Files{{"abc.TXT", "old"}}));
  }
}

TEST(Romcarve, StripWithoutSpritesWritesNothingWithOrWithoutBin) {
  for (bool withBin : {true, false}) {
    SCOPED_TRACE(withBin);
    StripPack p;
    // Number 0 makes the first record a flat, and DOOR1 gets no header in either case despite its
    // number 5.
    p.strip.Record(0, "abc", 0).Record(1, "DOOR1", 5).Record(2, "door1", 5);
    RunResult run = p.Run(SIZE_MAX, withBin);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out + run.err, "");
    // BinFiles is empty both for an empty bin and for a missing one, so this check tells whether
    // the program created the folder.
    EXPECT_EQ(p.pack.Exists("bin"), withBin);
    EXPECT_TRUE(p.BinFiles().empty());
  }
}

TEST(Romcarve, StemsWithFolderSeparatorsGetNoFile) {
  StripPack p;
  p.strip.Record(0, "a\\b", 1).Record(1, "c/d", 1).Record(2, "ok", 1);
  // Folders that the names would lead into, were they taken as paths.
  p.pack.MakeFolder("bin/a");
  p.pack.MakeFolder("bin/c");
  RunResult run = p.Run();
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  // The path keeps the name as stored, while the quoted sprite name is in capitals.
  EXPECT_EQ(run.ErrLines(),
            (Lines{"Error: Could not write 'bin\\a\\b.TXT': the sprite name 'A\\B' holds a folder "
                   "separator.",
                   "Error: Could not write 'bin\\c/d.TXT': the sprite name 'C/D' holds a folder "
                   "separator."}));
  EXPECT_EQ(p.BinFiles(),
            (Files{{"a", "<folder>"}, {"c", "<folder>"}, {"ok.TXT", SpriteHeader(2, 1)}}));
  // BinFiles does not look inside folders, so a file that slipped into one shows only here.
  EXPECT_TRUE(std::filesystem::is_empty(p.pack / "bin/a"));
  EXPECT_TRUE(std::filesystem::is_empty(p.pack / "bin/c"));
}

TEST(Romcarve, HeaderThatCannotBeCreatedIsReportedAndTheNextOneWritten) {
  StripPack p;
  p.strip.Record(0, "abc", 1).Record(1, "def", 1);
  p.pack.MakeFolder("bin/abc.TXT");  // in the way of the first header
  RunResult run = p.Run();
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.ErrLines(), Lines{"Error: Could not write 'bin\\abc.TXT': is a directory."});
  // The folder in the way must survive, and the second sprite must still get its header.
  EXPECT_EQ(p.BinFiles(), (Files{{"abc.TXT", "<folder>"}, {"def.TXT", SpriteHeader(1, 1)}}));
}

TEST(Romcarve, NoBinFolderReportsEverySpriteAndCreatesNothing) {
  StripPack p;
  p.strip.Record(0, "abc", 1).Record(1, "ABC", 1).Record(2, "def", 2);
  RunResult run = p.Run(SIZE_MAX, false);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  // Two lines for three records: abc and ABC are one sprite, reported once under its first
  // spelling.
  EXPECT_EQ(run.ErrLines(),
            (Lines{"Error: Could not write 'bin\\abc.TXT': no such file or directory.",
                   "Error: Could not write 'bin\\def.TXT': no such file or directory."}));
  Lines left;
  for (const auto& e : std::filesystem::directory_iterator(p.pack.Path())) {
    left.push_back(e.path().filename().string());
  }
  // Directory iteration has no set order, so the names are sorted before comparing.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (Lines{"DoomIIstrip.GBA", testing_support::ExecutableName("romcarve")}));
}

}  // namespace
}  // namespace romcarve_test
