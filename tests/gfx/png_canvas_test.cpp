/*
 * Canvas resizing and mirroring are checked on pictures whose pixels spell out their own
 * coordinates, so a shifted, lost or swapped pixel shows where it came from. A resize case saves a
 * source picture, runs the resize with standard output captured, and then compares the result
 * code, the printed lines and the decoded output. The expected offset depends on the difference in
 * size, on whether the sprite is mirrored and, for the vertical one, on whether it is centred or
 * stands on the bottom edge. The mirror cases reuse the same fixture for saving and loading.
 */
#include <gtest/gtest.h>

#include <optional>

#include "gfx/gfx.h"
#include "platform/png_io.h"
#include "support/temp_dir.h"

namespace {

using gfx::PictureResult;
using platform::PixelBuffer;
using platform::PixelFormat;
using testing_support::TempDir;
using Lines = std::vector<std::string>;

// Differs from a word of 0, so the tests can tell added canvas from pixels that were transparent
// in the source.
constexpr uint32_t kFill = 0x00FFFFFFu;  // transparent white
// A resize that goes ahead prints the mirrored notice, if there is one, then the offset across,
// then one of the two placement lines.
constexpr const char* kBottom = "PNGResizeCanvas: Adjusting canvas to bottom-middle";
constexpr const char* kMiddle = "PNGResizeCanvas: Adjusting canvas to middle";
constexpr const char* kMirrored = "PNGResizeCanvas: Mirrored sprite detected, adjusting...";
constexpr const char* kSame = "PNGResizeCanvas: No need to resize, canvas is the same.";

// Opaque, and different for every pixel of a picture up to 256 x 256.
uint32_t Word(int x, int y) {
  // Red holds the column and green the row: pixel (3, 2) is 0xFF03025A. From 256 on, a coordinate
  // would run into the next channel.
  return 0xFF000000u | uint32_t(x) << 16 | uint32_t(y) << 8 | 0x5A;
}

// A grey or RGB buffer may not hold the word as given, so tests with those formats compare with
// the source's own pixels instead of Word.
PixelBuffer Numbered(int width, int height, PixelFormat format = PixelFormat::kRgba) {
  PixelBuffer picture(width, height, format);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.SetPixel(x, y, Word(x, y));
  }
  return picture;
}

// Only text that ends in a newline counts as a line: "a\nb" gives just "a", so a last line printed
// without its newline is noticed as missing. Empty text gives no lines.
Lines SplitLines(const std::string& text) {
  Lines lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

class PngResizeCanvas : public testing::Test {
 protected:
  // A failed ASSERT leaves only this helper; the calling test goes on.
  void Save(const std::string& path, const PixelBuffer& picture) {
    ASSERT_TRUE(platform::EncodePng(path, picture)) << path;
  }
  // ASSERT cannot be used in a function that returns a value, so a failure is recorded and an
  // empty buffer returned.
  PixelBuffer Load(const std::string& path) {
    std::optional<PixelBuffer> picture = platform::DecodePng(path);
    EXPECT_TRUE(picture) << path;
    return picture.value_or(PixelBuffer());
  }
  // Runs PNGResizeCanvas from in.png to out.png and keeps what it printed.
  PictureResult Resize(int width, int height, int centred, int mirrored,
                       const std::string& in = "in.png", const std::string& out = "out.png") {
    // The capture encloses just this one call and is closed before returning, since only one can
    // be open at a time. It replaces what the previous call left in printed_.
    testing::internal::CaptureStdout();
    PictureResult result = GFX::PNGResizeCanvas(in, out, width, height, centred, mirrored);
    printed_ = SplitLines(testing::internal::GetCapturedStdout());
    return result;
  }
  // Checks that the canvas holds the numbered picture shifted by (dx, dy), fill elsewhere.
  void ExpectPlaced(const PixelBuffer& canvas, int pictureWidth, int pictureHeight, int dx,
                    int dy) {
    // Walks the canvas and maps each pixel back to the picture, so that the fill is checked as
    // well as the picture. Negative offsets crop: with dy = -2, canvas row 0 must show picture row
    // 2.
    for (int y = 0; y < canvas.Height(); ++y) {
      for (int x = 0; x < canvas.Width(); ++x) {
        int sx = x - dx, sy = y - dy;
        bool inside = sx >= 0 && sx < pictureWidth && sy >= 0 && sy < pictureHeight;
        ASSERT_EQ(canvas.Pixel(x, y), inside ? Word(sx, sy) : kFill) << x << "," << y;
      }
    }
  }
  TempDir dir_{true};
  Lines printed_;
};

TEST_F(PngResizeCanvas, OffsetsFollowTheTableAcrossAndDownPlainAndMirrored) {
  // `d` is the canvas size minus the picture size along one axis. The numbers are the expected
  // offsets, and the texts are how the offset across is printed.
  struct Row {
    int d, plain, mirrored;
    const char *plainText, *mirroredText;
  };
  // The plain offset is d / 2 and the mirrored one (d + 1) / 2, both cut towards zero. For d = 3
  // that gives 1 and 2; for d = -2 it gives -1 and 0, as -1 / 2 is cut to 0. The printed text
  // holds nine digits, so 12 has one decimal fewer than 1.
  const Row rows[] = {
      {3, 1, 2, "1.00000000", "2.00000000"},      {2, 1, 1, "1.00000000", "1.00000000"},
      {1, 0, 1, "0.00000000", "1.00000000"},      {0, 0, 0, "0.00000000", "0.00000000"},
      {-1, 0, 0, "0.00000000", "0.00000000"},     {-2, -1, 0, "-1.00000000", "0.00000000"},
      {-3, -1, -1, "-1.00000000", "-1.00000000"}, {-4, -2, -1, "-2.00000000", "-1.00000000"},
      {-5, -2, -2, "-2.00000000", "-2.00000000"}, {24, 12, 12, "12.0000000", "12.0000000"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("d = " + std::to_string(row.d));
    // Across: a 6 x 1 picture on a canvas 6 + d wide and 2 high, so the picture sits on row 1.
    Save("in.png", Numbered(6, 1));
    for (int mirrored : {gfx::kUnmirrored, gfx::kMirrored}) {
      // The canvas is one row higher than the picture, so even d = 0 is a real resize and not the
      // same-size case. With d = -5 the canvas is down to a single column.
      ASSERT_EQ(Resize(6 + row.d, 2, gfx::kBottomMiddle, mirrored), PictureResult::kWritten);
      Lines expected = {mirrored ? row.mirroredText : row.plainText, kBottom};
      if (mirrored) expected.insert(expected.begin(), kMirrored);
      EXPECT_EQ(printed_, expected);
      ExpectPlaced(Load("out.png"), 6, 1, mirrored ? row.mirrored : row.plain, 1);
    }
    // Down, centred: a 2 x 6 picture on a canvas 4 wide (offset 1 across) and 6 + d high.
    Save("in.png", Numbered(2, 6));
    for (int mirrored : {gfx::kUnmirrored, gfx::kMirrored}) {
      ASSERT_EQ(Resize(4, 6 + row.d, gfx::kCentred, mirrored), PictureResult::kWritten);
      // The printed number is the offset across, here 4 - 2 = 2 and so 1 both plain and mirrored.
      // The offset down is not printed and shows only in the pixels.
      Lines expected = {"1.00000000", kMiddle};
      if (mirrored) expected.insert(expected.begin(), kMirrored);
      EXPECT_EQ(printed_, expected);
      ExpectPlaced(Load("out.png"), 2, 6, 1, mirrored ? row.mirrored : row.plain);
    }
  }
}

TEST_F(PngResizeCanvas, TenByEightOnThirteenByTwelveAndThirteenByEleven) {
  struct Case {
    int height, centred, mirrored, dx, dy;
    Lines printed;
  };
  // Across, 13 - 10 = 3 gives 1, or 2 when mirrored. Down, the bottom placement uses the full 12 -
  // 8 = 4 whether mirrored or not, while the centred one halves 11 - 8 = 3 and so also depends on
  // mirroring.
  const Case cases[] = {
      {12, 0, 0, 1, 4, {"1.00000000", kBottom}},
      {12, 0, 1, 2, 4, {kMirrored, "2.00000000", kBottom}},
      {11, 1, 0, 1, 1, {"1.00000000", kMiddle}},
      {11, 1, 1, 2, 2, {kMirrored, "2.00000000", kMiddle}},
  };
  Save("in.png", Numbered(10, 8));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "13x" << c.height << " centred " << c.centred << " mirrored " << c.mirrored);
    ASSERT_EQ(Resize(13, c.height, c.centred, c.mirrored), PictureResult::kWritten);
    EXPECT_EQ(printed_, c.printed);
    PixelBuffer canvas = Load("out.png");
    ASSERT_EQ(canvas.Width(), 13);
    ASSERT_EQ(canvas.Height(), c.height);
    ExpectPlaced(canvas, 10, 8, c.dx, c.dy);
  }
}

TEST_F(PngResizeCanvas, TallerPictureLosesItsTopRowsAndKeepsItsBottomRow) {
  Save("in.png", Numbered(3, 5));
  ASSERT_EQ(Resize(5, 3, gfx::kBottomMiddle, gfx::kUnmirrored), PictureResult::kWritten);
  // The offset down is 3 - 5 = -2: rows 0 and 1 fall off the top, and row 4 lands on the last
  // canvas row.
  ExpectPlaced(Load("out.png"), 3, 5, 1, -2);
}

TEST_F(PngResizeCanvas, TransparentSourcePixelsStayTransparentBlack) {
  PixelBuffer picture = Numbered(2, 2);
  picture.SetPixel(1, 0, 0);
  Save("in.png", picture);
  ASSERT_EQ(Resize(4, 3, gfx::kBottomMiddle, gfx::kUnmirrored), PictureResult::kWritten);
  PixelBuffer canvas = Load("out.png");
  // The picture sits at (1, 1), so its pixel (1, 0) arrives at (2, 1). It stays 0 and does not
  // take the fill colour, which means pixels are copied and not blended over the fill.
  EXPECT_EQ(canvas.Pixel(2, 1), 0u);
  EXPECT_EQ(canvas.Pixel(1, 1), Word(0, 0));
  EXPECT_EQ(canvas.Pixel(0, 0), kFill);
  EXPECT_EQ(canvas.Pixel(3, 2), kFill);
}

TEST_F(PngResizeCanvas, GreyAndRgbSourcesAreWrittenAsRgba) {
  for (PixelFormat format : {PixelFormat::kGrey, PixelFormat::kRgb}) {
    PixelBuffer source = Numbered(2, 1, format);
    Save("in.png", source);
    // One extra column gives an offset of 1 / 2 = 0 across, and one extra row puts the picture on
    // row 1.
    ASSERT_EQ(Resize(3, 2, gfx::kBottomMiddle, gfx::kUnmirrored), PictureResult::kWritten);
    PixelBuffer canvas = Load("out.png");
    EXPECT_EQ(canvas.Format(), PixelFormat::kRgba);
    EXPECT_EQ(canvas.Pixel(0, 1), source.Pixel(0, 0));
    EXPECT_EQ(canvas.Pixel(1, 1), source.Pixel(1, 0));
    EXPECT_EQ(canvas.Pixel(1, 1) >> 24, 255u);
    EXPECT_EQ(canvas.Pixel(2, 1), kFill);
  }
}

TEST_F(PngResizeCanvas, SameSizeLeavesTheFileUntouchedAndWritesNothing) {
  Save("in.png", Numbered(4, 3, PixelFormat::kGrey));  // a rewrite would turn it into RGBA
  std::vector<uint8_t> before = dir_.Read("in.png");
  for (int mirrored : {gfx::kUnmirrored, gfx::kMirrored}) {
    // The size check comes before anything else is printed: even a mirrored sprite gets only the
    // one line.
    EXPECT_EQ(Resize(4, 3, gfx::kCentred, mirrored, "in.png", "in.png"), PictureResult::kSameSize);
    EXPECT_EQ(printed_, Lines{kSame});
    EXPECT_EQ(Resize(4, 3, gfx::kBottomMiddle, mirrored, "in.png", "out.png"),
              PictureResult::kSameSize);
  }
  EXPECT_EQ(dir_.Read("in.png"), before);
  // No copy is made either, so a caller that passes another output path must not count on finding
  // a file there.
  EXPECT_FALSE(dir_.Exists("out.png"));
}

// The source has to be read completely before the output is opened, because both are the same
// file.
TEST_F(PngResizeCanvas, SamePathIsRefittedInPlace) {
  Save("sprite.png", Numbered(2, 2));
  ASSERT_EQ(Resize(4, 4, gfx::kBottomMiddle, gfx::kUnmirrored, "sprite.png", "sprite.png"),
            PictureResult::kWritten);
  ExpectPlaced(Load("sprite.png"), 2, 2, 1, 2);
}

TEST_F(PngResizeCanvas, FailuresAreReportedAndWriteNothing) {
  dir_.Write("text.png", std::string("not a picture"));
  Save("in.png", Numbered(2, 2));
  dir_.MakeFolder("folder.png");
  EXPECT_EQ(Resize(4, 4, gfx::kBottomMiddle, gfx::kUnmirrored, "missing.png"),
            PictureResult::kCannotRead);
  EXPECT_EQ(Resize(4, 4, gfx::kBottomMiddle, gfx::kUnmirrored, "text.png"),
            PictureResult::kCannotRead);
  EXPECT_TRUE(printed_.empty());
  // A width or height of 0 or less is refused before any line is printed.
  EXPECT_EQ(Resize(0, 4, gfx::kBottomMiddle, gfx::kUnmirrored), PictureResult::kNoCanvas);
  EXPECT_EQ(Resize(4, -3, gfx::kCentred, gfx::kMirrored), PictureResult::kNoCanvas);
  EXPECT_TRUE(printed_.empty());
  EXPECT_FALSE(dir_.Exists("out.png"));
  EXPECT_EQ(Resize(4, 4, gfx::kBottomMiddle, gfx::kUnmirrored, "in.png", "nowhere\\out.png"),
            PictureResult::kCannotWrite);
  EXPECT_EQ(Resize(4, 4, gfx::kBottomMiddle, gfx::kUnmirrored, "in.png", "folder.png"),
            PictureResult::kCannotWrite);
  // The write comes last, so the offset and placement lines are already out when it fails.
  EXPECT_EQ(printed_, (Lines{"1.00000000", kBottom}));
}

// Gives the mirror tests a suite name of their own while keeping the helpers and the temporary
// folder.
class PngMirror : public PngResizeCanvas {};

TEST_F(PngMirror, ColumnsAreReversedOnEveryRow) {
  Save("abc.png", Numbered(3, 2));
  ASSERT_EQ(GFX::PNGMirror("abc.png", "cba.png"), PictureResult::kWritten);
  PixelBuffer mirror = Load("cba.png");
  ASSERT_EQ(mirror.Width(), 3);
  ASSERT_EQ(mirror.Height(), 2);
  for (int y = 0; y < 2; ++y) {
    // In a width of 3, columns 0 and 2 change places and column 1 stays. Word also carries the
    // row, so a picture flipped top to bottom would fail.
    for (int x = 0; x < 3; ++x) EXPECT_EQ(mirror.Pixel(x, y), Word(2 - x, y)) << x << "," << y;
  }
}

TEST_F(PngMirror, OneColumnStaysAndIsWrittenAsRgba) {
  PixelBuffer column = Numbered(1, 3, PixelFormat::kRgb);
  column.SetPixel(0, 1, 0xFF102030u);
  Save("one.png", column);
  // Mirrored onto its own path, which works only if the source is read before it is overwritten.
  ASSERT_EQ(GFX::PNGMirror("one.png", "one.png"), PictureResult::kWritten);
  PixelBuffer mirror = Load("one.png");
  EXPECT_EQ(mirror.Format(), PixelFormat::kRgba);
  for (int y = 0; y < 3; ++y) EXPECT_EQ(mirror.Pixel(0, y), column.Pixel(0, y));
}

TEST_F(PngMirror, FailuresAreReported) {
  dir_.Write("text.png", std::string("not a picture"));
  Save("in.png", Numbered(2, 1));
  dir_.MakeFolder("folder.png");
  EXPECT_EQ(GFX::PNGMirror("missing.png", "out.png"), PictureResult::kCannotRead);
  EXPECT_EQ(GFX::PNGMirror("text.png", "out.png"), PictureResult::kCannotRead);
  // Neither unreadable source left an output file behind.
  EXPECT_FALSE(dir_.Exists("out.png"));
  EXPECT_EQ(GFX::PNGMirror("in.png", "nowhere\\out.png"), PictureResult::kCannotWrite);
  EXPECT_EQ(GFX::PNGMirror("in.png", "folder.png"), PictureResult::kCannotWrite);
}

}  // namespace
