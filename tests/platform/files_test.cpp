/*
 * Checks how files are split into lines, read whole, written whole and built up line by line. Each
 * file test works in a temporary folder, hands bare names to the functions and looks at the result
 * through the folder object. A whole-file write goes to a temporary file that then takes the
 * target's place, so the tests count the folder's entries and compare file identities as well as
 * bytes. A stamp filled by a read and passed to a later write ties the two together: the write is
 * refused if the file has changed since.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef _WIN32
#include <windows.h>
#endif

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "support/temp_dir.h"

namespace platform {
namespace {

using testing_support::TempDir;

// A line feed ends a line and does not start another, so "\n\n" gives two empty lines, not three.
// Carriage returns vanish even inside a line. The text with a zero byte is built with its length,
// 4, since the string would otherwise stop at that byte.
TEST(TextLines, EndAtLineFeedZeroByteOrEndAndDropCarriageReturns) {
  auto lines = [](const std::string& s) { return SplitTextLines(ByteBuffer(s.begin(), s.end())); };
  using V = std::vector<std::string>;
  EXPECT_EQ(lines(""), V{});
  EXPECT_EQ(lines("TYPE: Sprite\r\nCOUNT: 3\r\n"), (V{"TYPE: Sprite", "COUNT: 3"}));
  EXPECT_EQ(lines("a\nb"), (V{"a", "b"}));
  EXPECT_EQ(lines("a\r\r\nb\rc\n"), (V{"a", "bc"}));
  EXPECT_EQ(lines(std::string("a\0b\n", 4)), (V{"a", "b"}));
  EXPECT_EQ(lines("\n\n"), (V{"", ""}));
  EXPECT_EQ(lines("\xE9t\xE9"), V{"\xC3\xA9t\xC3\xA9"});  // Latin-1 decoded
}

TEST(Files, WriteReplacesOnlyWhenCompleteAndReportsFailure) {
  TempDir dir(true);
  dir.Write("pic.png", std::string("old bytes"));
  EXPECT_TRUE(WriteWholeFile("pic.png", ByteBuffer{1, 2, 3}));
  EXPECT_EQ(dir.Read("pic.png"), (std::vector<uint8_t>{1, 2, 3}));

  EXPECT_FALSE(WriteWholeFile("missing\\pic.png", ByteBuffer{1}));  // no folder is created
  EXPECT_FALSE(dir.Exists("missing"));

  dir.MakeFolder("in_the_way.png");  // a folder where the file should go
  EXPECT_FALSE(WriteWholeFile("in_the_way.png", ByteBuffer{1}));
  EXPECT_EQ(GetPathKind("in_the_way.png"), PathKind::kFolder);

  // No temporary file is left behind by either outcome.
  size_t entries = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.Path())) ++entries, (void)e;
  // The two entries are "pic.png" and the folder "in_the_way.png".
  EXPECT_EQ(entries, 2u);
}

// Which file a path names: it changes when the file is replaced, not when it is rewritten.
uint64_t FileIdentity(const std::filesystem::path& path) {
#ifdef _WIN32
  // Access 0 is enough to query the file without reading it, and the share flags let others keep
  // it open, rename it or delete it.
  HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  BY_HANDLE_FILE_INFORMATION info{};
  bool ok = file != INVALID_HANDLE_VALUE && GetFileInformationByHandle(file, &info);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  // The two 32-bit halves form one 64-bit index; 0 stands for failure here and in the Linux
  // branch.
  return ok ? (uint64_t{info.nFileIndexHigh} << 32 | info.nFileIndexLow) : 0;
#else
  struct stat info;
  return stat(path.c_str(), &info) == 0 ? static_cast<uint64_t>(info.st_ino) : 0;
#endif
}

// A write to an existing file goes to a new file renamed over it: were the old one opened and
// truncated instead (a C runtime without the "x" mode does so), a failed write would lose it.
TEST(Files, AnExistingFileIsReplacedByANewOneNeverRewrittenInPlace) {
  TempDir dir(true);
  dir.Write("pic.png", std::string("old bytes"));
  uint64_t before = FileIdentity(dir / "pic.png");
  ASSERT_NE(before, 0u);
  ASSERT_TRUE(WriteWholeFile("pic.png", ByteBuffer{'n', 'e', 'w'}));
  EXPECT_EQ(dir.Read("pic.png"), (std::vector<uint8_t>{'n', 'e', 'w'}));
  // The new file is complete before it takes the old one's place, so both exist for a moment and
  // the new one cannot be given the old one's number.
  EXPECT_NE(FileIdentity(dir / "pic.png"), before);
}

TEST(Files, AFileThatWouldNotChangeIsLeftAsItIs) {
  TempDir dir(true);
  namespace fs = std::filesystem;
  std::map<std::string, fs::file_time_type> old;  // as the file system keeps it
  for (const char* name : {"same.png", "other.png", "empty.png"}) {
    dir.Write(name, std::string(name[0] == 'e' ? "" : "abc"));
    // A day back, so that a rewrite now gives a clearly different time even where the file system
    // keeps coarse times.
    fs::last_write_time(dir / name, fs::file_time_type::clock::now() - std::chrono::hours(24));
    old[name] = fs::last_write_time(dir / name);
  }
  const uint64_t before = FileIdentity(dir / "same.png");
  const struct Case {
    const char* name;
    ByteBuffer bytes;
    bool left;
  } cases[] = {
      {"same.png", {'a', 'b', 'c'}, true},
      {"other.png", {'a', 'b', 'd'}, false},  // same size, other bytes
      {"empty.png", {}, true},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(WriteWholeFile(c.name, c.bytes)) << c.name;
    EXPECT_EQ(dir.Read(c.name), c.bytes) << c.name;
    // Compared in both directions: an unchanged file must keep its old time, and a changed one
    // must not.
    EXPECT_EQ(fs::last_write_time(dir / c.name) == old[c.name], c.left) << c.name;
  }
  // The time alone could have been copied to a replacement; the identity shows that it is still
  // the same file.
  EXPECT_EQ(FileIdentity(dir / "same.png"), before);
}

// An edit saved between the read and the write is kept, on every system.
TEST(Files, AReplacementWaitsForNoEditMadeSinceTheRead) {
  namespace fs = std::filesystem;
  // `meanwhile` plays another program that acts between the read and the write.
  struct Case {
    const char* what;
    std::function<void(const TempDir&)> meanwhile;
    bool written;
    std::string left;  // the file's bytes afterwards; "<none>" when it is gone
  };
  auto saveInPlace = [](const TempDir& d) {
    // The stream is a temporary object, so the file is flushed and closed when this statement
    // ends, before the write under test begins.
    std::ofstream(d / "pic.png", std::ios::binary | std::ios::trunc) << "edited in place";
  };
  auto saveByRename = [](const TempDir& d) {
    // "saved" and "first" are both five bytes long, so a comparison of sizes would miss this
    // change.
    d.Write("saved.tmp", std::string("saved"));  // the same size as before
    fs::rename(d / "saved.tmp", d / "pic.png");
  };
  auto touch = [](const TempDir& d) {
    // The bytes stay the same and only the time moves, yet the write must still be refused.
    fs::last_write_time(d / "pic.png",
                        fs::last_write_time(d / "pic.png") + std::chrono::seconds(3));
  };
  const Case cases[] = {
      {"left alone", [](const TempDir&) {}, true, "new"},
      {"saved over in place", saveInPlace, false, "edited in place"},
      {"saved through a rename", saveByRename, false, "saved"},
      {"touched", touch, false, "first"},
      {"removed", [](const TempDir& d) { fs::remove(d / "pic.png"); }, false, "<none>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir(true);
    dir.Write("pic.png", std::string("first"));
    FileStamp stamp;
    ASSERT_TRUE(ReadWholeFile("pic.png", &stamp));
    // Must stay between the read that fills the stamp and the write that checks it.
    c.meanwhile(dir);
    WriteOutcome outcome = WriteWholeFile("pic.png", ByteBuffer{'n', 'e', 'w'}, &stamp);
    EXPECT_EQ(outcome.written, c.written);
    EXPECT_EQ(outcome.changedMeanwhile, !c.written);
    std::vector<uint8_t> left = dir.Read("pic.png");
    EXPECT_EQ(dir.Exists("pic.png") ? std::string(left.begin(), left.end()) : "<none>", c.left);
    size_t entries = 0;
    for (const auto& entry : fs::directory_iterator(dir.Path())) ++entries, (void)entry;
    // A file removed in the meantime is not created again, so that folder ends up empty.
    EXPECT_EQ(entries, c.left == "<none>" ? 0u : 1u);  // no temporary file is left
  }
}

TEST(Files, ReadOnlyFileIsNotReplaced) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
  TempDir dir(true);
  dir.Write("locked.png", std::string("keep"));
  // On Linux, renaming over a file needs write access to its folder only, so the refusal has to
  // come from a look at the file's own permissions.
  std::filesystem::permissions(dir / "locked.png", std::filesystem::perms::owner_read);
  EXPECT_FALSE(WriteWholeFile("locked.png", ByteBuffer{1}));
  EXPECT_EQ(dir.Read("locked.png"), (std::vector<uint8_t>{'k', 'e', 'e', 'p'}));
}

TEST(Files, ReadWholeFileGivesNothingForMissingFilesAndFolders) {
  TempDir dir(true);
  dir.Write("a.bin", std::vector<uint8_t>{});
  dir.MakeFolder("folder");
  // An empty file is read successfully and gives an empty buffer, which is distinct from the
  // missing result below.
  EXPECT_EQ(ReadWholeFile("a.bin"), ByteBuffer{});
  EXPECT_FALSE(ReadWholeFile("nothing.bin").has_value());
  EXPECT_FALSE(ReadWholeFile("folder").has_value());
  EXPECT_EQ(GetPathKind("a.bin"), PathKind::kFile);
  EXPECT_EQ(GetPathKind("nothing.bin"), PathKind::kMissing);
}

TEST(Files, FileWriterWritesLatin1LinesWithCrLf) {
  TempDir dir(true);
  FileWriter writer("out.txt");
  writer.PutLine("TYPE: Sprite");
  writer.PutLine("\xC3\xA9");  // U+00E9 is one byte
  writer.PutByte(0);
  ASSERT_TRUE(writer.Commit());
  std::string expected = "TYPE: Sprite\r\n\xE9\r\n";
  // Added on its own, because a zero byte inside the literal would end the string there. PutByte
  // adds no line end after it.
  expected += '\0';
  EXPECT_EQ(dir.Read("out.txt"), std::vector<uint8_t>(expected.begin(), expected.end()));
}

}  // namespace
}  // namespace platform
