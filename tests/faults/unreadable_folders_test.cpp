// Folders the user may not read, run as a user that permissions stop (nobody, when the tests
// run as root): a `bin` that cannot be listed is no `bin`, and a look-up that a folder on the
// way stops is a problem that names the folder, never a missing file.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "fault_pack.h"

namespace faults_test {
namespace {

struct Case {
  const char* program;
  std::vector<std::string> args;
  bool pictures;
  const char* folder;  // what is made unreadable
  mode_t mode;
  int status;
  std::string line;
};

bool HasLine(const testing_support::RunResult& run, const std::string& line) {
  std::vector<std::string> lines = run.OutLines(), err = run.ErrLines();
  lines.insert(lines.end(), err.begin(), err.end());
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

void RunCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " with " + c.folder + " at mode " +
                 std::to_string(c.mode));
    FaultPack pack(c.program, c.pictures);
    ASSERT_EQ(chmod((pack / c.folder).c_str(), c.mode), 0);
    std::optional<testing_support::RunResult> run =
        RunWith(Runner::kUnprivileged, pack, c.program, c.args);
    chmod((pack / c.folder).c_str(), 0755);  // so that the folder can be removed
    if (!run) GTEST_SKIP() << "cannot run as a user that permissions stop";
    EXPECT_EQ(run->status, c.status) << run->out << run->err;
    EXPECT_TRUE(HasLine(*run, c.line)) << "no line \"" << c.line << "\" in:\n"
                                       << run->out << run->err;
  }
}

const std::string kMissingBin = "Error: Missing 'bin' directory.";
const std::string kPalette = "decompile\\PALETTE\\PLAYPAL.1.D2P";

TEST(UnreadableFolders, ABinThatCannotBeListedIsMissing) {
  std::vector<Case> cases;
  for (mode_t mode : {0300, 0}) {  // searchable but not listable, and neither
    cases.push_back({"assetdump", {}, false, "bin", mode, 1, kMissingBin});
    cases.push_back({"assetdump", {kPalette, "trooa1"}, false, "bin", mode, 1, kMissingBin});
    cases.push_back({"pngshrink", {}, true, "bin", mode, 1, kMissingBin});
    cases.push_back({"texshrink", {}, false, "bin", mode, 1, kMissingBin});
    cases.push_back({"canvasfit", {}, true, "bin", mode, 1, kMissingBin});
    cases.push_back({"canvasfit", {kPalette, "trooa1"}, true, "bin", mode, 1, kMissingBin});
  }
  RunCases(cases);
}

TEST(UnreadableFolders, ALookUpAFolderStopsNamesTheFolder) {
  RunCases({
      {"canvasfit",
       {},
       true,
       "decompile/png/SPRITE",
       0,
       1,
       "Error: 'decompile\\png\\SPRITE' cannot be read."},
      {"pngshrink",
       {},
       true,
       "decompile/png/SPRITE",
       0,
       1,
       "Error: 'decompile\\PNG\\SPRITE' cannot be read."},
      // Searchable but not listable: the exact spelling is found, another one cannot be.
      {"pngshrink", {}, true, "decompile", 0100, 1, "Error: 'decompile' cannot be read."},
      {"texshrink", {}, false, "recompile/FLAT", 0, 1, "Error: 'recompile\\FLAT' cannot be read."},
      {"texshrink",
       {},
       false,
       "recompile/SPRITE",
       0,
       1,
       "Error: 'recompile\\SPRITE' cannot be read."},
      {"assetdump",
       {},
       false,
       "decompile/SPRITE",
       0,
       1,
       "Error: 'decompile\\SPRITE' cannot be read."},
  });
}

}  // namespace
}  // namespace faults_test
