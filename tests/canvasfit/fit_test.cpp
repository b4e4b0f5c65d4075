/*
 * Runs the canvas fitter on small packs of sprites and checks the normal paths through it: whole
 * folder, single sprite, centred and mirrored placement, skipped sprites and a canvas that already
 * fits. The shared `CanvasFit` fixture writes the files and starts the program; the tests then
 * compare the exit status and the printed lines and check the resulting pixels or bytes. Setup has
 * to be complete before `Run`, because the program reads its input from disk.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "canvasfit_fixture.h"
#include "platform/pixels.h"

namespace canvasfit_test {
namespace {

using platform::PixelFormat;
using testing_support::RunResult;

// The order follows the spelling on disk, where `D` sorts before `d`, so the second sprite by
// letter is fitted first. The three other files in `bin` produce no output at all.
TEST_F(CanvasFit, FolderModeFitsEverySpriteHeaderInByteOrder) {
  Sprite("DEMOB1.TXT", "DEMOB1", 10, 8, 13, 12);
  Sprite("demoa1.txt", "DEMOA1", 6, 4, 4, 4);  // lower case in the file system
  pack_.Write("bin/WALL.TXT", std::string("TYPE: Texture\r\n"));
  pack_.Write("bin/NOTES.MD", std::string("TYPE: Sprite\r\n"));
  pack_.Write("bin/EMPTY.TXT", std::string(""));
  RunResult run = Run({"only one argument"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.OutLines(), Join({{kBanner, kNoList},
                                  Fitted("DEMOB1", 13, 12, {"1.00000000", kBottom}),
                                  Fitted("DEMOA1", 4, 4, {"-1.00000000", kBottom}),
                                  {kDone}}));
  ExpectCanvas("DEMOB1", 13, 12, 10, 8, 1, 4);
  // Half of 4 - 6 is -1: the picture starts one column left of the canvas and loses its outer
  // columns.
  ExpectCanvas("DEMOA1", 4, 4, 6, 4, -1, 0);
}

TEST_F(CanvasFit, ListedNamesAreCentredWhenWrittenExactlyAsAssetNames) {
  // Only the first line matches an asset name: the second differs in case, and the third ends in a
  // space that is kept.
  pack_.Write("CenteredSprites.txt", std::string("DEMOA1\r\ndemoa2\n\nDEMOA3 \n"));
  Sprite("DEMOA1.TXT", "DEMOA1", 10, 8, 13, 11);
  Sprite("DEMOA2.TXT", "DEMOA2", 10, 8, 13, 11);
  Sprite("DEMOA3.TXT", "DEMOA3", 10, 8, 13, 11);
  RunResult run = Run();
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.OutLines(), Join({{kBanner},
                                  Fitted("DEMOA1", 13, 11, {"1.00000000", kMiddle}),
                                  Fitted("DEMOA2", 13, 11, {"1.00000000", kBottom}),
                                  Fitted("DEMOA3", 13, 11, {"1.00000000", kBottom}),
                                  {kDone}}));
  ExpectCanvas("DEMOA1", 13, 11, 10, 8, 1, 1);
  // The unlisted sprite stands on the bottom edge, 11 - 8 = 3 rows down, while the centred one
  // above starts at row 1.
  ExpectCanvas("DEMOA2", 13, 11, 10, 8, 1, 3);
}

TEST_F(CanvasFit, NamesEndingInMinusMAreMirrored) {
  pack_.Write("CenteredSprites.txt", std::string("DEMOA5-M\n"));
  Sprite("DEMOA3-M.TXT", "DEMOA3-M", 10, 8, 13, 12);
  Sprite("DEMO-MA4.TXT", "DEMO-MA4", 10, 8, 13, 12);
  Sprite("demoa5-m.txt", "demoa5-m", 10, 8, 13, 11);  // upper-cased to DEMOA5-M
  RunResult run = Run();
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.OutLines(), Join({{kBanner},
                                  Fitted("DEMO-MA4", 13, 12, {"1.00000000", kBottom}),
                                  Fitted("DEMOA3-M", 13, 12, {kMirrored, "2.00000000", kBottom}),
                                  Fitted("DEMOA5-M", 13, 11, {kMirrored, "2.00000000", kMiddle}),
                                  {kDone}}));
  // The spare width is 13 - 10 = 3: a mirrored sprite gets 2 of those columns on its left, an
  // ordinary one gets 1.
  ExpectCanvas("DEMOA3-M", 13, 12, 10, 8, 2, 4);
  ExpectCanvas("DEMO-MA4", 13, 12, 10, 8, 1, 4);
  ExpectCanvas("demoa5-m", 13, 11, 10, 8, 2, 2);
}

TEST_F(CanvasFit, SingleSpriteModeTakesTheNameFromTheSecondArgument) {
  Sprite("DEMOA1.TXT", "DEMOA1", 2, 2, 4, 3);
  Sprite("DEMOA2.TXT", "DEMOA2", 2, 2, 4, 3);
  Bytes untouched = PictureBytes("DEMOA2");
  for (const char* argument :
       {"C:\\work\\decompile\\png\\SPRITE\\demoa1.x1.png", "elsewhere/demoa1.h", "DemoA1"}) {
    SCOPED_TRACE(argument);
    // Each pass fits the picture to 4x3, so the 2x2 one is written again; otherwise the next pass
    // would find nothing to resize.
    Picture("DEMOA1", 2, 2);
    RunResult run = Run({"anything", argument, "ignored"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.OutLines(),
              Join({{kBanner, kNoList}, Fitted("DEMOA1", 4, 3, {"1.00000000", kBottom}), {kDone}}));
    ExpectCanvas("DEMOA1", 4, 3, 2, 2, 1, 1);
  }
  EXPECT_EQ(PictureBytes("DEMOA2"), untouched);
}

TEST_F(CanvasFit, EndsAtAMissingBinOrAMissingHeader) {
  RunResult noHeader = Run({"x", "NOPE.X1.PNG"});
  EXPECT_EQ(noHeader.status, 1);
  EXPECT_EQ(noHeader.OutLines(),
            (Lines{kBanner, kNoList, "Error: Header not found!: bin\\NOPE.txt"}));

  // Works because `bin` is still empty; removing a filled folder this way fails.
  std::filesystem::remove(pack_ / "bin");
  pack_.Write("CenteredSprites.txt", std::string("DEMOA1\n"));
  RunResult noBin = Run();
  EXPECT_EQ(noBin.status, 1);
  EXPECT_EQ(noBin.OutLines(), (Lines{kBanner, "Error: Missing 'bin' directory."}));
}

TEST_F(CanvasFit, MissingPicturesAndMissingOrShortLevelHeadersAreSkippedWithWarnings) {
  Sprite("A.TXT", "A", 2, 2, 4, 4);
  std::filesystem::remove(pack_ / "decompile/png/SPRITE/A.X1.PNG");
  Sprite("B.TXT", "B", 2, 2, 4, 4);
  std::filesystem::remove(pack_ / "decompile/SPRITE/B.H");
  Sprite("C.TXT", "C", 2, 2, 4, 4);
  // Eleven bytes are one short of the 12 that height and width need.
  pack_.Write("decompile/SPRITE/C.H", Bytes(11, 4));
  Sprite("D.TXT", "D", 2, 2, 4, 4);
  // Clears the name so that a folder can be made under it in the next step.
  std::filesystem::remove(pack_ / "decompile/SPRITE/D.H");
  pack_.MakeFolder("decompile/SPRITE/D.H");
  Bytes b = PictureBytes("B"), c = PictureBytes("C"), d = PictureBytes("D");
  auto warned = [](const std::string& name) {
    return Lines{"PNG File: '" + PicturePath(name) + "' exists! Resizing canvas...",
                 "WARNING! Missing Sprite Header '" + HeaderPath(name) + "'. Have you decompiled?",
                 "Ignoring canvas resize for: " + name};
  };
  RunResult run = Run();
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.OutLines(), Join({{kBanner, kNoList},
                                  {"'" + PicturePath("A") + "' is missing! Ignoring..."},
                                  warned("B"),
                                  warned("C"),
                                  warned("D"),
                                  {kDone}}));
  // A skipped sprite keeps its picture exactly as it was.
  EXPECT_EQ(PictureBytes("B"), b);
  EXPECT_EQ(PictureBytes("C"), c);
  EXPECT_EQ(PictureBytes("D"), d);
}

TEST_F(CanvasFit, SameSizePictureIsLeftByteForByte) {
  Sprite("DEMOA1.TXT", "DEMOA1", 4, 3, 4, 3);
  Picture("DEMOA1", 4, 3, PixelFormat::kRgb);  // a rewrite would make it RGBA
  // Taken after the RGB picture has replaced the one from `Sprite`, so it is the state the run
  // starts from.
  Bytes before = PictureBytes("DEMOA1");
  RunResult run = Run();
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(
      run.OutLines(),
      Join({{kBanner, kNoList},
            Fitted("DEMOA1", 4, 3, {"PNGResizeCanvas: No need to resize, canvas is the same."}),
            {kDone}}));
  EXPECT_EQ(PictureBytes("DEMOA1"), before);
}

}  // namespace
}  // namespace canvasfit_test
