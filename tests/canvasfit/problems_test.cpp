/*
 * Runs the canvas fitter on packs with bad or awkward sprites and compares its whole output, so
 * the order and number of lines matter as much as their wording. A problem with one sprite takes
 * the place of its success line and makes the status 1, while later sprites are still fitted. A
 * centred-sprite list that cannot be read is different: it ends the run before the picture is
 * touched.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "canvasfit_fixture.h"
#include "platform/pixels.h"

namespace canvasfit_test {
namespace {

using testing_support::RunResult;

TEST_F(CanvasFit, BadPicturesAndCanvasSizesAreProblemsAndTheBatchGoesOn) {
  // Three different failures: a canvas width of zero, a negative height and a picture that cannot
  // be decoded. D is sound and comes last, so its lines show that the batch went on.
  Sprite("A.TXT", "A", 2, 2, 0, 5);
  Sprite("B.TXT", "B", 2, 2, 4, -1);
  Sprite("C.TXT", "C", 2, 2, 4, 4);
  pack_.Write("decompile/png/SPRITE/C.X1.PNG", std::string("not a picture"));
  Sprite("D.TXT", "D", 2, 2, 4, 3);
  // Taken before the run, to show that refused sprites keep their pictures byte for byte.
  Bytes a = PictureBytes("A"), b = PictureBytes("B");
  auto failed = [](const std::string& name, int width, int height, const std::string& error) {
    Lines lines = Fitted(name, width, height, {"Error: " + error});
    lines.pop_back();  // in place of the success line
    return lines;
  };
  RunResult run = Run();
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.OutLines(),
            Join({{kBanner, kNoList},
                  failed("A", 0, 5,
                         "'" + HeaderPath("A") +
                             "' gives the canvas 0x5; a canvas needs a width and height of at "
                             "least 1."),
                  failed("B", 4, -1,
                         "'" + HeaderPath("B") +
                             "' gives the canvas 4x-1; a canvas needs a width and height of at "
                             "least 1."),
                  failed("C", 4, 4, "Could not read '" + PicturePath("C") + "'."),
                  Fitted("D", 4, 3, {"1.00000000", kBottom}),
                  {"Error: 3 problems, see above."}}));
  EXPECT_EQ(PictureBytes("A"), a);
  EXPECT_EQ(PictureBytes("B"), b);
  // Bottom-middle for 2x2 on 4x3: x is (4 - 2) / 2 = 1 and y is 3 - 2 = 1.
  ExpectCanvas("D", 4, 3, 2, 2, 1, 1);
}

TEST_F(CanvasFit, APictureWithANameNearTheFileSystemsLimitIsRefitted) {
  // The temporary file beside the picture has a short name of its own, so the longest names
  // the file system holds (255 bytes: the name and ".X1.PNG") are replaced like any other.
  const std::string name(248, 'L');
  // 248 letters and the 7 characters of ".X1.PNG" make 255; the header's name in bin, with ".TXT",
  // is 252 and fits as well.
  Sprite(name + ".TXT", name, 2, 2, 4, 4);
  Sprite("M.TXT", "M", 2, 2, 4, 3);
  RunResult run = Run();
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.OutLines(), Join({{kBanner, kNoList},
                                  Fitted(name, 4, 4, {"1.00000000", kBottom}),
                                  Fitted("M", 4, 3, {"1.00000000", kBottom}),
                                  {kDone}}));
  ExpectCanvas(name, 4, 4, 2, 2, 1, 2);
  ExpectCanvas("M", 4, 3, 2, 2, 1, 1);
  // A leftover from the replacement with any other extension would show up here.
  for (const auto& entry : std::filesystem::directory_iterator(pack_ / "decompile/png/SPRITE")) {
    EXPECT_EQ(entry.path().extension(), ".PNG") << entry.path();
  }
}

TEST_F(CanvasFit, AnAssetHeaderThatCannotBeReadIsAProblem) {
  // The walk goes by the name alone, so this folder is handed on and found out only when its
  // header is to be read.
  pack_.MakeFolder("bin/DIR.TXT");
  Sprite("E.TXT", "E", 2, 2, 4, 3);
  RunResult run = Run();
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.OutLines(),
            Join({{kBanner, kNoList, "Error: 'bin\\DIR.txt' is a folder, not an asset header."},
                  Fitted("E", 4, 3, {"1.00000000", kBottom}),
                  {"Error: 1 problem, see above."}}));
}

TEST_F(CanvasFit, FilesThatExistButCannotBeReadAreReported) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads files without read permission";
#ifdef _WIN32
  GTEST_SKIP() << "Windows permissions cannot hide a file from its owner";
#endif
  namespace fs = std::filesystem;
  Sprite("A.TXT", "A", 2, 2, 4, 4);
  Sprite("B.TXT", "B", 2, 2, 4, 3);
  // The picture is still there, so its opening line is printed before the header fails.
  fs::permissions(pack_ / "decompile/SPRITE/A.H", fs::perms::none);
  RunResult run = Run();
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(
      run.OutLines(),
      Join({{kBanner, kNoList, "PNG File: '" + PicturePath("A") + "' exists! Resizing canvas...",
             "Error: Level header '" + HeaderPath("A") + "' cannot be read."},
            Fitted("B", 4, 3, {"1.00000000", kBottom}),
            {"Error: 1 problem, see above."}}));

  // Without its list the program would stand centred sprites bottom-middle: it stops first.
  pack_.Write("CenteredSprites.txt", std::string("A\n"));
  fs::permissions(pack_ / "CenteredSprites.txt", fs::perms::none);
  // The first run left B at 4x3, the size of its canvas. Back at 2x2 it needs fitting again, so
  // unchanged bytes below show that the program stopped first.
  Picture("B", 2, 2);
  Bytes before = PictureBytes("B");
  RunResult noList = Run();
  EXPECT_EQ(noList.status, 1);
  EXPECT_EQ(noList.OutLines(), (Lines{kBanner, "Error: Could not read 'CenteredSprites.txt'."}));
  EXPECT_EQ(PictureBytes("B"), before);
}

}  // namespace
}  // namespace canvasfit_test
