// Replacing a file on Linux: what it keeps (mode, owner, group), the names it can replace, the
// reason a failed write gives, and files that are not regular files.
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/files.h"
#include "platform/png_io.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// The word struct is needed in the return type because stat is also the name of a function. If the
// call fails, the test is marked as failed and a zeroed record is returned.
struct stat StatOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
  return info;
}

// Sorted, because a directory iterator gives its entries in no fixed order. Names that start with
// a dot are listed too, so a hidden temporary file would show.
std::vector<std::string> Entries(const TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.Path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(Replace, KeepsTheModeOfTheFileItReplaces) {
  TempDir dir(true);
  for (mode_t mode : {0600, 0664, 0640, 0604, 0660, 0755, 0700}) {
    SCOPED_TRACE(mode);
    dir.Write("pic.png", std::string("old"));
    // Set with chmod and not at creation, where the umask could clear bits: 0664 under a umask of
    // 022 would become 0644.
    ASSERT_EQ(chmod((dir / "pic.png").c_str(), mode), 0);
    ASSERT_TRUE(WriteWholeFile("pic.png", ByteBuffer{1, 2, 3}));
    // The mask drops the file type bits of st_mode and keeps the permissions with the set-id and
    // sticky bits.
    EXPECT_EQ(StatOf(dir / "pic.png").st_mode & 07777, mode);
    EXPECT_EQ(dir.Read("pic.png"), (std::vector<uint8_t>{1, 2, 3}));
  }
}

TEST(Replace, KeepsTheOwnerAndGroupWherePermitted) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  const passwd* nobody = getpwnam("nobody");
  if (!nobody) GTEST_SKIP() << "no user nobody";
  TempDir dir(true);
  dir.Write("pic.png", std::string("old"));
  ASSERT_EQ(chown((dir / "pic.png").c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  ASSERT_TRUE(WriteWholeFile("pic.png", ByteBuffer{7}));
  // The replacement is a new file made by root, so these ids match only if the writer hands it to
  // the old owner and group.
  struct stat info = StatOf(dir / "pic.png");
  EXPECT_EQ(info.st_uid, nobody->pw_uid);
  EXPECT_EQ(info.st_gid, nobody->pw_gid);
}

TEST(Replace, NamesUpToTheFileSystemsLimitAreReplacedThroughAShortTemporaryName) {
  TempDir dir(true);
  // Linux file systems commonly allow 255 bytes in a name. A temporary name made by adding to the
  // target's would break near the limit: 11 more characters fit at 244 but not at 245.
  for (size_t length : {200u, 244u, 245u, 250u, 254u, 255u}) {
    SCOPED_TRACE(length);
    const std::string name(length, 'n');
    dir.Write(name, std::string("old"));
    // Each round writes a different byte, since a write that changes nothing leaves the file alone
    // and would test no replacement.
    for (uint8_t round = 1; round <= 3; ++round) {  // a counter in the name would grow
      ASSERT_TRUE(WriteWholeFile(name, ByteBuffer{round}));
      EXPECT_EQ(dir.Read(name), std::vector<uint8_t>{round});
    }
    EXPECT_EQ(Entries(dir), std::vector<std::string>{name});  // no temporary file is left
    fs::remove(dir / name);
  }
}

TEST(Write, AFailureGivesTheSystemsReason) {
  TempDir dir(true);
  dir.Write("old.png", std::string("old"));
  dir.MakeFolder("folder.png");
  dir.Write("file", std::string("not a folder"));
  // The paths use a backslash between folder and file, which the writer must treat as a separator
  // on Linux too; as an ordinary character it would let "missing\pic.png" be created. The last
  // name is one byte over the limit of 255.
  struct Case {
    std::string path, reason;
  } cases[] = {
      {"missing\\pic.png", "no such file or directory"},
      {"file\\pic.png", "not a directory"},
      {"folder.png", "is a directory"},
      {std::string(256, 'x'), "file name too long"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    WriteOutcome outcome = WriteWholeFile(c.path, ByteBuffer{1});
    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(outcome.reason, c.reason);
    EXPECT_EQ(WriteFailureText(c.path, outcome.reason),
              "Could not write '" + c.path + "': " + c.reason + ".");
  }
}

// In a child whose files may not grow past 1 KiB: the write runs out of room, as on a full
// disk, and says so; the old file stays whole.
TEST(Write, AWriteThatRunsOutOfRoomSaysSoAndKeepsTheOldFile) {
  TempDir dir(true);
  dir.Write("old.png", std::string("old bytes"));
  // The size limit is set in a child because it holds for the whole process, and a lowered hard
  // limit cannot be raised again without privilege.
  pid_t pid = fork();
  if (pid == 0) {
    // By default this signal kills a process that writes past the limit. When it is ignored, the
    // write fails with an error that the writer can report.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{1024, 1024};
    // Status 2 tells a limit that could not be set from a wrong outcome, which is 1.
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
    WriteOutcome replaced = WriteWholeFile("old.png", ByteBuffer(4096, 1));
    WriteOutcome created = WriteWholeFile("new.png", ByteBuffer(4096, 1));
    bool ok = !replaced.written && replaced.reason == "file too large" && !created.written &&
              created.reason == "file too large";
    // _exit runs no destructors, so the child's copy of `dir` cannot act on the folder that the
    // parent still has to check.
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(dir.Read("old.png"),
            (std::vector<uint8_t>{'o', 'l', 'd', ' ', 'b', 'y', 't', 'e', 's'}));
  // Neither "new.png" nor a partly written temporary file may remain.
  EXPECT_EQ(Entries(dir), std::vector<std::string>{"old.png"});
}

// `read` runs in a child that must end within five seconds: a read that waits fails the test
// instead of hanging it.
bool EndsSoonWith(const std::function<bool()>& read) {
  // The child's exit status carries the result of `read`, so nothing else that `read` changes in
  // memory reaches the parent.
  pid_t pid = fork();
  if (pid == 0) _exit(read() ? 0 : 1);
  // 250 polls, 20 ms apart, make up the five seconds. A child that crashes counts as false,
  // because WIFEXITED does not hold for it.
  for (int i = 0; i < 250; ++i) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid, SIGKILL);
  // Collects the killed child, which would otherwise stay behind as a zombie.
  waitpid(pid, nullptr, 0);
  ADD_FAILURE() << "the read still waits after five seconds";
  return false;
}

// Each kind goes wrong differently if it is simply opened and read: a fifo without a writer
// blocks, /dev/zero never ends, and /dev/null looks like an empty file.
TEST(Read, WhatIsNotARegularFileIsRefusedAtOnce) {
  TempDir dir(true);
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir / "zero");
  fs::create_symlink("/dev/null", dir / "null");
  int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::string socketPath = (dir / "socket").string();
  // Strictly less, so that a zero byte from the zeroed `address` still ends the copied path.
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
  ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  for (const char* path : {"fifo", "zero", "null", "socket"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(GetPathKind(path), PathKind::kFile);  // there, and not a folder
    EXPECT_TRUE(EndsSoonWith([&] { return !ReadWholeFile(path).has_value(); }));
    EXPECT_TRUE(EndsSoonWith([&] { return !ReadTextLines(path).has_value(); }));
  }
  close(sock);
}

TEST(Png, PicturesBeyondAMillionPixelsASideAreWrittenAndRead) {
  for (auto [width, height] : {std::pair{1000001, 1}, std::pair{1, 1000001}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    PixelBuffer picture(width, height, PixelFormat::kGrey);
    // The last pixel is the one that a cut-off row or column would lose. Its three channels are
    // equal, so the grey format can hold it exactly.
    picture.SetPixel(width - 1, height - 1, 0xFFABABABu);
    std::string error;
    std::optional<ByteBuffer> bytes = EncodePngBytes(picture, &error);
    ASSERT_TRUE(bytes) << error;
    std::optional<PixelBuffer> back = DecodePngBytes(*bytes, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->Width(), width);
    EXPECT_EQ(back->Height(), height);
    EXPECT_EQ(back->Pixel(width - 1, height - 1), 0xFFABABABu);
  }
}

}  // namespace
}  // namespace platform
