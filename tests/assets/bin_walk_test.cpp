/*
 * Checks the walk over the asset headers in bin and the closing report of a batch. The walk tests
 * fill a scratch folder, list it with OpenBinOrExit and flatten what HeaderEntries yields into
 * strings, so one comparison covers order, filtering and case. The report test feeds BatchProblems
 * a known number of failures and compares the captured text, the status and the count.
 */
#include "assets/bin_walk.h"

#include <gtest/gtest.h>

#include "assets/batch_report.h"
#include "support/temp_dir.h"

namespace assets {
namespace {

using testing_support::TempDir;

std::vector<std::string> Walk(const BinListing& listing) {
  std::vector<std::string> seen;
  for (const HeaderEntry& header : HeaderEntries(listing)) {
    seen.push_back(header.upperEntry + " -> " + header.name);
  }
  return seen;
}

TEST(BinWalk, HandsOnEveryTxtEntryUpperCasedInByteOrder) {
  TempDir dir(true);
  // The ending decides, whatever its case, and is cut off once: "abc.txt.txt" becomes ABC.TXT,
  // while "notes.text" and the bare "TXT", which has no dot, are left out.
  for (const char* file : {"trooa1.TXT", "readme.txt", "notes.text", "abc.txt.txt", "Zed.Txt",
                           "playpalgba.D2P", "TXT"}) {
    dir.Write(std::string("bin/") + file, std::string("TYPE: SPRITE\r\n"));
  }
  dir.MakeFolder("bin/sub.txt");  // not tested for being a file here
  // Byte order of the names as listed: "Zed.Txt" sorts before the lower-case ones.
  EXPECT_EQ(
      Walk(OpenBinOrExit()),
      (std::vector<std::string>{"ZED.TXT -> ZED", "ABC.TXT.TXT -> ABC.TXT", "README.TXT -> README",
                                "SUB.TXT -> SUB", "TROOA1.TXT -> TROOA1"}));
  // The folder is found whatever the spelling.
  EXPECT_EQ(Walk(OpenBinOrExit("BIN\\")).size(), 5u);
  // A listing made by hand can hold the two dot entries; neither ends in ".txt", so they drop out.
  EXPECT_EQ(Walk(BinListing{{".", "..", "a.txt"}}), std::vector<std::string>{"A.TXT -> A"});
}

TEST(BinWalk, MissingBinEndsTheProgram) {
  // Forked without re-running the test, so the child leaves the parent's folder to clean up.
  GTEST_FLAG_SET(death_test_style, "fast");
  TempDir dir(true);
  EXPECT_EXIT(OpenBinOrExit(), testing::ExitedWithCode(1), "");
  // The exit above took place in the forked child, so the parent goes on and now puts a plain file
  // where the folder should be.
  dir.Write("bin", std::string("a file, not a folder"));
  EXPECT_EXIT(OpenBinOrExit(), testing::ExitedWithCode(1), "");
}

TEST(BatchProblems, ClosingLineCountsTheProblems) {
  struct Case {
    int problems;
    std::string closing;
    int status;
  };
  for (const Case& c : {Case{0, "All done.", 0}, Case{1, "Error: 1 problem, see above.", 1},
                        Case{2, "Error: 2 problems, see above.", 1}}) {
    BatchProblems problems;
    testing::internal::CaptureStdout();
    // Zero, one and two failures reach the caller's own closing, the singular and the plural. The
    // status stays 1 for two, so it is a flag and not the count.
    for (int i = 0; i < c.problems; ++i)
      problems.ReportWriteFailure("x\\" + std::to_string(i) + ".PNG", "no space left on device");
    int status = problems.Finish("All done.");
    std::string out = testing::internal::GetCapturedStdout();
    std::string expected;
    for (int i = 0; i < c.problems; ++i) {
      expected +=
          "Error: Could not write 'x\\" + std::to_string(i) + ".PNG': no space left on device.\n";
    }
    EXPECT_EQ(out, expected + c.closing + "\n");
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(problems.Count(), c.problems);
  }
}

}  // namespace
}  // namespace assets
