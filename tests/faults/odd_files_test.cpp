// FIFOs, devices and sockets where the pack has files: each is refused as a file that cannot be
// read, with the program's line for one, and never opened in a way that waits.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "fault_pack.h"
#include "launch.h"

namespace faults_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A plain open of a FIFO for reading waits until somebody opens it for writing, and here nobody
// does.
void Fifo(const FaultPack& pack, const std::string& relative) {
  // mkfifo fails when the path exists; remove merely returns false when nothing is there, so the
  // path may be new or taken.
  fs::remove(pack / relative);
  ASSERT_EQ(mkfifo((pack / relative).c_str(), 0644), 0);
}

// Reading /dev/zero never reaches an end, so a program that read it like a file, up to its end,
// would not finish.
void LinkToZero(const FaultPack& pack, const std::string& relative) {
  fs::remove(pack / relative);
  fs::create_symlink("/dev/zero", pack / relative);
}

// A socket bound at the path; it stays there after its descriptor is closed.
void Socket(const FaultPack& pack, const std::string& relative) {
  fs::remove(pack / relative);
  int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::string path = (pack / relative).string();
  // sun_path is a small fixed array. The strict comparison leaves room for a final zero byte,
  // which the zeroed address supplies.
  ASSERT_LT(path.size(), sizeof address.sun_path);
  std::copy(path.begin(), path.end(), address.sun_path);
  ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  close(sock);
}

// One odd file and the refusal it must cause; layout puts the file in place after the pack is
// built and before the program starts.
struct Case {
  const char* program;
  bool pictures;
  std::function<void(const FaultPack&)> layout;
  int status;
  std::string line;
};

TEST(OddFiles, AreRefusedAsFilesThatCannotBeReadWithoutWaiting) {
  // The lambdas hold this by reference, so it has to outlive the loop that calls them.
  const std::string zz = "bin/zz.txt";
  const Case cases[] = {
      {"assetdump", false, [&](const FaultPack& p) { Fifo(p, zz); }, 1,
       "Error: 'bin\\ZZ.txt' cannot be read."},
      {"pngshrink", true, [&](const FaultPack& p) { Fifo(p, zz); }, 1,
       "Error: 'bin\\ZZ.txt' cannot be read."},
      {"texshrink", false, [&](const FaultPack& p) { Fifo(p, zz); }, 1,
       "Error: 'BIN\\ZZ.TXT' cannot be read."},
      {"canvasfit", true, [&](const FaultPack& p) { Fifo(p, zz); }, 1,
       "Error: 'bin\\ZZ.txt' cannot be read."},
      {"assetdump", false, [&](const FaultPack& p) { LinkToZero(p, zz); }, 1,
       "Error: 'bin\\ZZ.txt' cannot be read."},
      {"assetdump", false, [&](const FaultPack& p) { Socket(p, zz); }, 1,
       "Error: 'bin\\ZZ.txt' cannot be read."},
      {"assetdump", false, [](const FaultPack& p) { LinkToZero(p, "decompile/SPRITE/TROOA1.H"); },
       1, "Error: Level header 'decompile\\SPRITE\\TROOA1.H' cannot be read."},
      {"texshrink", false, [](const FaultPack& p) { LinkToZero(p, "recompile/SPRITE/TROOA1.H"); },
       1, "Error: Level header 'recompile\\SPRITE\\TROOA1.H' cannot be read."},
      {"texshrink", false, [](const FaultPack& p) { Fifo(p, "recompile/SPRITE/TROOA1.X1.D2T"); }, 1,
       "Error: Source level 'recompile\\SPRITE\\TROOA1.X1.D2T' cannot be read."},
      {"canvasfit", true, [](const FaultPack& p) { LinkToZero(p, "decompile/SPRITE/TROOA1.H"); }, 1,
       "Error: Level header 'decompile\\SPRITE\\TROOA1.H' cannot be read."},
      {"pngshrink", true, [](const FaultPack& p) { Fifo(p, "decompile/png/SPRITE/TROOA1.X1.PNG"); },
       1,
       "Error: 'decompile\\PNG\\SPRITE\\TROOA1.X1.PNG' cannot be decoded as a PNG: cannot be "
       "read."},
      {"romcarve", false, [](const FaultPack& p) { Fifo(p, "DoomIIstrip.GBA"); }, 1,
       "Error: 'DoomIIstrip.GBA' cannot be read."},
  };
  for (const Case& c : cases) {
    // Several rows share a program, so the expected line is added to tell them apart.
    SCOPED_TRACE(std::string(c.program) + ": " + c.line);
    FaultPack pack(c.program, c.pictures);
    c.layout(pack);
    Launch launch;
    launch.executable = (pack / c.program).string();
    launch.argv0 = c.program;
    // A program that waits on a FIFO or reads without end is killed after ten seconds and reported
    // as -1. No row expects that, so waiting shows up as a wrong status instead of a hanging test.
    launch.limit = 10s;
    testing_support::RunResult run = Start(launch);
    EXPECT_EQ(run.status, c.status) << run.out << run.err;
    // Rows do not say which stream carries the line, so both are searched. The match is on the
    // whole line, including the case of the path: texshrink has to print 'BIN\ZZ.TXT' where the
    // others print 'bin\ZZ.txt'.
    std::vector<std::string> lines = run.OutLines(), err = run.ErrLines();
    lines.insert(lines.end(), err.begin(), err.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << run.out << run.err;
  }
}

}  // namespace
}  // namespace faults_test
