/*
 * Runs the `canvasfit` program in a pack folder made for each test and checks its exit status, its
 * printed lines and, where it matters, the pictures on disk. A test lays out its files with the
 * fixture's helpers, calls `Run`, and compares the output with lines built by `Fitted` and `Join`.
 * Pixels carry their own coordinates, so `ExpectCanvas` notices a shift of a single row or column.
 * A successful run rewrites the picture in place, so a second run in the same test needs a fresh
 * picture.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>

#include "platform/png_io.h"
#include "support/pack_folder.h"

namespace {

using platform::PixelBuffer;
using platform::PixelFormat;
using testing_support::PackFolder;
using testing_support::RunResult;
using Bytes = std::vector<uint8_t>;
using Lines = std::vector<std::string>;

constexpr const char* kBanner = "Marrowick - https://marrowick.example.org";
// Printed right after the banner when the list file does not exist; tests that write the list
// expect the output without it.
constexpr const char* kNoList =
    "WARNING! 'CenteredSprites.txt' is missing! Sprite canvases will be defaulted to "
    "bottom-middle.";
constexpr const char* kDone = "Successfully converted all files.";
constexpr const char* kResized = "Successfully resized PNG canvas.";
constexpr const char* kBottom = "PNGResizeCanvas: Adjusting canvas to bottom-middle";
constexpr const char* kMiddle = "PNGResizeCanvas: Adjusting canvas to middle";
constexpr const char* kMirrored = "PNGResizeCanvas: Mirrored sprite detected, adjusting...";
// Alpha is 0 here and 255 in each `Word`, so fill and picture pixels cannot be mistaken for each
// other.
constexpr uint32_t kFill = 0x00FFFFFFu;

// Holds the column in bits 16-23 and the row in bits 8-15, so `Word(9, 7)` is 0xFF090707. This
// works for coordinates up to 255.
uint32_t Word(int x, int y) {
  return 0xFF000000u | uint32_t(x) << 16 | uint32_t(y) << 8 | 7;
}

std::string PicturePath(const std::string& name) {
  return "decompile\\png\\SPRITE\\" + name + ".X1.PNG";
}
std::string HeaderPath(const std::string& name) {
  return "decompile\\SPRITE\\" + name + ".H";
}

// Height at bytes 4-7, width at 8-11, little-endian; the bytes around them are not read.
Bytes LevelHeader(int32_t width, int32_t height) {
  // The filler is not zero, so a size read from a wrong offset comes out as an odd number and not
  // as a plausible 0.
  Bytes bytes(16, 0xEE);
  for (int i = 0; i < 4; ++i) {
    // Going through unsigned stores a negative size as its bit pattern; a height of -1 becomes
    // four 0xFF bytes.
    bytes[4 + i] = uint8_t(uint32_t(height) >> (8 * i));
    bytes[8 + i] = uint8_t(uint32_t(width) >> (8 * i));
  }
  return bytes;
}

// The lines of one sprite that is fitted onto a new canvas.
Lines Fitted(const std::string& name, int width, int height, Lines steps) {
  Lines lines = {
      "PNG File: '" + PicturePath(name) + "' exists! Resizing canvas...",
      "Loading header: '" + HeaderPath(name) + "'.",
      "Modifiying PNG canvas size to: " + std::to_string(width) + "x" + std::to_string(height)};
  lines.insert(lines.end(), steps.begin(), steps.end());
  // Has to stay the last line: the tests of failing sprites remove or replace it to get their own
  // expected output.
  lines.push_back(kResized);
  return lines;
}

Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The test framework makes a new fixture object for each test, so files left by one test are not
// in the `pack_` of another.
class CanvasFit : public testing::Test {
 protected:
  // Without `bin` the program stops with an error, so the folder exists from the start, even for
  // tests that put nothing in it.
  void SetUp() override { pack_.MakeFolder("bin"); }

  // A sprite header in `bin`, its level-1 picture (numbered pixels) and its level header.
  void Sprite(const std::string& entry, const std::string& name, int pictureWidth,
              int pictureHeight, int canvasWidth, int canvasHeight) {
    // The entry name is given apart from the asset name, so a test can have `demoa1.txt` in `bin`
    // beside a picture named `DEMOA1`.
    pack_.Write("bin/" + entry, std::string("TYPE: Sprite\r\nOFFSET: 3080124\r\nCOUNT: 3\r\n"));
    Picture(name, pictureWidth, pictureHeight);
    pack_.Write("decompile/SPRITE/" + name + ".H", LevelHeader(canvasWidth, canvasHeight));
  }
  // Replaces a picture that `Sprite` or an earlier run left, which lets a test restore the
  // unfitted state or choose another pixel format.
  void Picture(const std::string& name, int width, int height,
               PixelFormat format = PixelFormat::kRgba) {
    PixelBuffer picture(width, height, format);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) picture.SetPixel(x, y, Word(x, y));
    }
    std::optional<platform::ByteBuffer> bytes = platform::EncodePngBytes(picture);
    // On failure this returns from the helper only; the test itself carries on without the picture
    // being written.
    ASSERT_TRUE(bytes);
    pack_.Write("decompile/png/SPRITE/" + name + ".X1.PNG", *bytes);
  }
  Bytes PictureBytes(const std::string& name) {
    return pack_.Read("decompile/png/SPRITE/" + name + ".X1.PNG");
  }
  // The sprite's picture is a canvas of the size given holding the numbered picture at (dx, dy).
  void ExpectCanvas(const std::string& name, int width, int height, int pictureWidth,
                    int pictureHeight, int dx, int dy) {
    std::optional<PixelBuffer> canvas = platform::DecodePngBytes(PictureBytes(name));
    ASSERT_TRUE(canvas) << name;
    ASSERT_EQ(canvas->Width(), width) << name;
    ASSERT_EQ(canvas->Height(), height) << name;
    // Walks the canvas, not the picture, so the border must be fill everywhere, and picture parts
    // outside the canvas are simply not looked at.
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // Undoes the offset: with `dx` = 1, canvas column 0 maps to -1, outside the picture, and
        // must be fill; with `dx` = -1 it maps to picture column 1.
        int sx = x - dx, sy = y - dy;
        bool inside = sx >= 0 && sx < pictureWidth && sy >= 0 && sy < pictureHeight;
        ASSERT_EQ(canvas->Pixel(x, y), inside ? Word(sx, sy) : kFill)
            << name << " " << x << "," << y;
      }
    }
  }
  RunResult Run(const std::vector<std::string>& args = {}) { return pack_.Run("canvasfit", args); }

  PackFolder pack_{{"canvasfit"}};
};

// Entries are sorted as spelled on disk, so `DEMOB1.TXT` comes before `demoa1.txt`: capital
// letters have lower byte values. A texture header, a file with another ending and an empty header
// leave no trace in the output or the status.
TEST_F(CanvasFit, FolderModeFitsEverySpriteHeaderInByteOrder) {
  Sprite("DEMOB1.TXT", "DEMOB1", 10, 8, 13, 12);
  Sprite("demoa1.txt", "DEMOA1", 6, 4, 4, 4);  // lower case in the file system
  pack_.Write("bin/WALL.TXT", std::string("TYPE: Texture\r\n"));
  pack_.Write("bin/NOTES.MD", std::string("TYPE: Sprite\r\n"));
  pack_.Write("bin/EMPTY.TXT", std::string(""));
  // One argument is not enough to pick a single sprite, so the whole folder is still processed.
  RunResult run = Run({"only one argument"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.OutLines(), Join({{kBanner, kNoList},
                                  Fitted("DEMOB1", 13, 12, {"1.00000000", kBottom}),
                                  Fitted("DEMOA1", 4, 4, {"-1.00000000", kBottom}),
                                  {kDone}}));
  // Across, (13 - 10) / 2 = 1.5 becomes 1; down, the picture stands on the bottom edge at 12 - 8 =
  // 4.
  ExpectCanvas("DEMOB1", 13, 12, 10, 8, 1, 4);
  // The picture is wider than its canvas: (4 - 6) / 2 = -1, so one column is lost on each side.
  ExpectCanvas("DEMOA1", 4, 4, 6, 4, -1, 0);
}

TEST_F(CanvasFit, ListedNamesAreCentredWhenWrittenExactlyAsAssetNames) {
  // The carriage return after `DEMOA1` is not part of the name. `demoa2` fails on its case and
  // `DEMOA3 ` on its trailing space, so both are treated as unlisted.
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
  // In the middle, the row offset is (11 - 8) / 2 = 1.5, cut to 1; at the bottom, as for `DEMOA2`
  // below, it is 11 - 8 = 3.
  ExpectCanvas("DEMOA1", 13, 11, 10, 8, 1, 1);
  ExpectCanvas("DEMOA2", 13, 11, 10, 8, 1, 3);
}

// The ending decides: `DEMO-MA4` has the same two characters inside its name and is fitted as
// usual. It also comes first in the output, since `-` sorts before `A`.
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
  // Mirroring moves the picture from column 1 to column 2 but leaves the bottom row offset at 12 -
  // 8 = 4.
  ExpectCanvas("DEMOA3-M", 13, 12, 10, 8, 2, 4);
  ExpectCanvas("DEMO-MA4", 13, 12, 10, 8, 1, 4);
  // When centred as well, both offsets are 2, where the unmirrored `DEMOA1` of the same sizes in
  // the test above lands at (1, 1).
  ExpectCanvas("demoa5-m", 13, 11, 10, 8, 2, 2);
}

TEST_F(CanvasFit, SingleSpriteModeTakesTheNameFromTheSecondArgument) {
  Sprite("DEMOA1.TXT", "DEMOA1", 2, 2, 4, 3);
  Sprite("DEMOA2.TXT", "DEMOA2", 2, 2, 4, 3);
  Bytes untouched = PictureBytes("DEMOA2");
  // A full path, a path with `/` and a different ending, and a bare name in mixed case must all
  // lead to `DEMOA1`.
  for (const char* argument :
       {"C:\\work\\decompile\\png\\SPRITE\\demoa1.x1.png", "elsewhere/demoa1.h", "DemoA1"}) {
    SCOPED_TRACE(argument);
    // The previous pass left a 4x3 picture, which already matches the canvas and would end in the
    // no-resize branch; it has to be 2x2 again.
    Picture("DEMOA1", 2, 2);
    RunResult run = Run({"anything", argument, "ignored"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.OutLines(),
              Join({{kBanner, kNoList}, Fitted("DEMOA1", 4, 3, {"1.00000000", kBottom}), {kDone}}));
    ExpectCanvas("DEMOA1", 4, 3, 2, 2, 1, 1);
  }
  // The other sprite has a header in `bin` too, so unchanged bytes show that the folder was not
  // walked.
  EXPECT_EQ(PictureBytes("DEMOA2"), untouched);
}

// Both cases stop the program with status 1 and without the closing line of a batch.
TEST_F(CanvasFit, EndsAtAMissingBinOrAMissingHeader) {
  RunResult noHeader = Run({"x", "NOPE.X1.PNG"});
  EXPECT_EQ(noHeader.status, 1);
  EXPECT_EQ(noHeader.OutLines(),
            (Lines{kBanner, kNoList, "Error: Header not found!: bin\\NOPE.txt"}));

  // This call removes a folder only when it is empty, which holds because nothing was put into
  // `bin` in this test.
  std::filesystem::remove(pack_ / "bin");
  pack_.Write("CenteredSprites.txt", std::string("DEMOA1\n"));
  RunResult noBin = Run();
  EXPECT_EQ(noBin.status, 1);
  EXPECT_EQ(noBin.OutLines(), (Lines{kBanner, "Error: Missing 'bin' directory."}));
}

// The picture is looked for before the level header, so `A` gets one line while the others get
// three. An absent header, one of 11 bytes and a folder in its place all give the same warning,
// and none of them changes the exit status.
TEST_F(CanvasFit, MissingPicturesAndMissingOrShortLevelHeadersAreSkippedWithWarnings) {
  Sprite("A.TXT", "A", 2, 2, 4, 4);
  std::filesystem::remove(pack_ / "decompile/png/SPRITE/A.X1.PNG");
  Sprite("B.TXT", "B", 2, 2, 4, 4);
  std::filesystem::remove(pack_ / "decompile/SPRITE/B.H");
  Sprite("C.TXT", "C", 2, 2, 4, 4);
  pack_.Write("decompile/SPRITE/C.H", Bytes(11, 4));
  Sprite("D.TXT", "D", 2, 2, 4, 4);
  // The file written by `Sprite` must go first, so that a folder can take its name.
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
  EXPECT_EQ(PictureBytes("B"), b);
  EXPECT_EQ(PictureBytes("C"), c);
  EXPECT_EQ(PictureBytes("D"), d);
}

// The size lines and the success line are still printed; only the step between them says that
// nothing was done.
TEST_F(CanvasFit, SameSizePictureIsLeftByteForByte) {
  Sprite("DEMOA1.TXT", "DEMOA1", 4, 3, 4, 3);
  Picture("DEMOA1", 4, 3, PixelFormat::kRgb);  // a rewrite would make it RGBA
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

// `A` has only a bad width and `B` only a bad height, so each side is checked by itself. The size
// line is printed before the check, and the fourth sprite shows that work goes on after three
// problems.
TEST_F(CanvasFit, BadPicturesAndCanvasSizesAreProblemsAndTheBatchGoesOn) {
  Sprite("A.TXT", "A", 2, 2, 0, 5);
  Sprite("B.TXT", "B", 2, 2, 4, -1);
  Sprite("C.TXT", "C", 2, 2, 4, 4);
  pack_.Write("decompile/png/SPRITE/C.X1.PNG", std::string("not a picture"));
  Sprite("D.TXT", "D", 2, 2, 4, 3);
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
  // The 2x2 picture on 4x3 lands at (4 - 2) / 2 = 1 across and 3 - 2 = 1 down.
  ExpectCanvas("D", 4, 3, 2, 2, 1, 1);
}

TEST_F(CanvasFit, AFailedWriteLeavesTheOldPictureByteForByte) {
  // The file system holds the picture's name but not the name of a temporary file beside it,
  // so the rewrite cannot even start; this holds for every user, root included.
  const std::string name(246, 'L');
  // With `.X1.PNG` the picture's name has 246 + 7 = 253 characters, just within the common limit
  // of 255; a suffix of three or more characters no longer fits.
  Sprite(name + ".TXT", name, 2, 2, 4, 4);
  Sprite("M.TXT", "M", 2, 2, 4, 3);
  Bytes before = PictureBytes(name);
  // Guards the comparison at the end, which would also succeed if both reads came back empty.
  ASSERT_FALSE(before.empty());
  RunResult run = Run();
  EXPECT_EQ(run.status, 1);
  Lines failed = Fitted(name, 4, 4, {"1.00000000", kBottom});
  // The offset and placement lines still appear, because the failure comes only when the finished
  // canvas is written.
  failed.back() = "Error: Could not write '" + PicturePath(name) + "'.";
  EXPECT_EQ(run.OutLines(), Join({{kBanner, kNoList},
                                  failed,
                                  Fitted("M", 4, 3, {"1.00000000", kBottom}),
                                  {"Error: 1 problem, see above."}}));
  EXPECT_EQ(PictureBytes(name), before);
  ExpectCanvas("M", 4, 3, 2, 2, 1, 1);
  // No temporary file may be left behind, neither by the failed write nor by the successful one.
  for (const auto& entry : std::filesystem::directory_iterator(pack_ / "decompile/png/SPRITE")) {
    EXPECT_EQ(entry.path().filename().string().find(".~tmp"), std::string::npos);
  }
}

// The walk hands on a folder named like a header, so the failure shows up when its content is
// read. It counts as a problem, and the next sprite is still fitted.
TEST_F(CanvasFit, AnAssetHeaderThatCannotBeReadIsAProblem) {
  pack_.MakeFolder("bin/DIR.TXT");
  Sprite("E.TXT", "E", 2, 2, 4, 3);
  RunResult run = Run();
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.OutLines(), Join({{kBanner, kNoList, "Error: Could not read 'bin\\DIR.txt'."},
                                  Fitted("E", 4, 3, {"1.00000000", kBottom}),
                                  {"Error: 1 problem, see above."}}));
}

TEST_F(CanvasFit, FilesThatExistButCannotBeReadAreReported) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads files without read permission";
  namespace fs = std::filesystem;
  Sprite("A.TXT", "A", 2, 2, 4, 4);
  Sprite("B.TXT", "B", 2, 2, 4, 3);
  // Unlike an absent level header, which gives a warning and status 0, one that exists but cannot
  // be opened counts as a problem and gives status 1.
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
  // Permissions are taken away only after the content is written, since the write itself needs
  // them.
  fs::permissions(pack_ / "CenteredSprites.txt", fs::perms::none);
  // The first run already fitted `B` to 4x3. Back at 2x2, it would be changed by a run that went
  // on, so equal bytes prove the early stop.
  Picture("B", 2, 2);
  Bytes before = PictureBytes("B");
  RunResult noList = Run();
  EXPECT_EQ(noList.status, 1);
  EXPECT_EQ(noList.OutLines(), (Lines{kBanner, "Error: Could not read 'CenteredSprites.txt'."}));
  EXPECT_EQ(PictureBytes("B"), before);
}

}  // namespace
