/*
 * Runs the pngflip program inside a pack folder and checks its exit status, its printed lines and
 * the files it leaves. The fixture writes a small picture whose pixels encode their own position,
 * a test runs the program on it, and the fixture decodes the result to see where each pixel went.
 * A run that succeeds exits with 0. A refused command line exits with 1 and reports on standard
 * error, while a failed read or write exits with 1 and reports on standard output.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/png_io.h"
#include "support/pack_folder.h"

namespace {

using platform::PixelBuffer;
using platform::PixelFormat;
using testing_support::PackFolder;
using testing_support::RunResult;
using Lines = std::vector<std::string>;

constexpr const char* kBanner = "Marrowick - https://marrowick.example.org";

// Red carries the column and green the row, so a misplaced pixel shows in its value: Word(2, 1) is
// 0xFF500100, from 2 * 40 = 0x50 and row 1.
uint32_t Word(int x, int y) {
  return 0xFF000000u | uint32_t(x * 40) << 16 | uint32_t(y) << 8;
}

class PngFlip : public testing::Test {
 protected:
  // A 3 x 2 RGB picture whose pixels all differ.
  void Picture(const std::string& relative) {
    PixelBuffer picture(3, 2, PixelFormat::kRgb);
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 3; ++x) picture.SetPixel(x, y, Word(x, y));
    }
    std::optional<platform::ByteBuffer> bytes = platform::EncodePngBytes(picture);
    // A fatal failure returns from this helper alone; the calling test still goes on, without its
    // picture.
    ASSERT_TRUE(bytes);
    pack_.Write(relative, *bytes);
  }
  // The picture at `relative` is the left-right mirror of Picture() (`times` mirrors over).
  void ExpectMirrored(const std::string& relative, int times = 1) {
    std::optional<PixelBuffer> mirror = platform::DecodePngBytes(pack_.Read(relative));
    ASSERT_TRUE(mirror) << relative;
    // The source is encoded as RGB, yet the mirror must decode with an alpha channel.
    EXPECT_EQ(mirror->Format(), PixelFormat::kRgba);
    ASSERT_EQ(mirror->Width(), 3);
    ASSERT_EQ(mirror->Height(), 2);
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 3; ++x) {
        // An odd count reverses the columns, so x = 0 must hold Word(2, y); an even count puts
        // each column back.
        EXPECT_EQ(mirror->Pixel(x, y), Word(times % 2 ? 2 - x : x, y)) << relative << " " << x;
      }
    }
  }
  PackFolder pack_{{"pngflip"}};
};

TEST_F(PngFlip, WritesTheMirrorUnderTheNameWithMinusMPng) {
  struct Case {
    std::string file;      // where the picture lies in the pack folder
    std::string argument;  // as typed
    std::string output;    // as printed
    std::string written;   // where the mirror lands
  };
  // The output line keeps the separator as typed, and the extension, in whatever case, gives way
  // to -M.PNG. A bare ".png" has an empty stem and so yields "-M.PNG".
  const Case cases[] = {
      {"pic.png", "pic.png", "pic-M.PNG", "pic-M.PNG"},
      {"art/Walker.PnG", "art\\Walker.PnG", "art\\Walker-M.PNG", "art/Walker-M.PNG"},
      {".png", ".png", "-M.PNG", "-M.PNG"},
      {"sub/x.PNG", "sub/x.PNG", "sub/x-M.PNG", "sub/x-M.PNG"},
      // "été\Фото.png": an argument outside ASCII and outside Latin-1.
      {"\xC3\xA9t\xC3\xA9/\xD0\xA4\xD0\xBE\xD1\x82\xD0\xBE.png",
       "\xC3\xA9t\xC3\xA9\\\xD0\xA4\xD0\xBE\xD1\x82\xD0\xBE.png",
       "\xC3\xA9t\xC3\xA9\\\xD0\xA4\xD0\xBE\xD1\x82\xD0\xBE-M.PNG",
       "\xC3\xA9t\xC3\xA9/\xD0\xA4\xD0\xBE\xD1\x82\xD0\xBE-M.PNG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    Picture(c.file);
    // Arguments after the first must change neither the output nor the status.
    RunResult run = pack_.Run("pngflip", {c.argument, "ignored", "too"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.OutLines(), (Lines{kBanner, "Mirroring: '" + c.argument + "'",
                                     "Exported as: '" + c.output + "'"}));
    ExpectMirrored(c.written);
  }
}

// The console gets the very bytes of a Linux run: UTF-8 names, lines ending in a line feed alone.
TEST_F(PngFlip, ConsoleBytesAreUtf8LinesEndingInALineFeed) {
  Picture("\xD0\xA4.png");  // "Ф.png"
  RunResult run = pack_.Run("pngflip", {"\xD0\xA4.png"});
  EXPECT_EQ(run.status, 0) << run.err;
  // Compares the raw output, not split lines, so that a stray carriage return would show.
  EXPECT_EQ(run.out,
            std::string(kBanner) + "\nMirroring: '\xD0\xA4.png'\nExported as: '\xD0\xA4-M.PNG'\n");
  ExpectMirrored("\xD0\xA4-M.PNG");
}

TEST_F(PngFlip, MirrorOfTheMirrorIsTheOriginal) {
  Picture("pic.png");
  // The second run reads the file this one makes, so a failure here has to end the test.
  ASSERT_EQ(pack_.Run("pngflip", {"pic.png"}).status, 0);
  RunResult run = pack_.Run("pngflip", {"pic-M.PNG"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.OutLines().back(), "Exported as: 'pic-M-M.PNG'");
  ExpectMirrored("pic-M-M.PNG", 2);
}

TEST_F(PngFlip, RefusesWithAMessageBoxAndWritesNothing) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{}, "Missing command line! PNG File not specified!"},
      {{"pic.png.bak"}, "Not a PNG extension!"},
      {{"png"}, "Not a PNG extension!"},
  };
  // Both refused names exist as files, so the refusal must come from the name and not from a
  // failed read.
  pack_.Write("pic.png.bak", std::string("x"));
  Picture("png");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    RunResult run = pack_.Run("pngflip", c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.OutLines(), Lines{kBanner});
    EXPECT_EQ(run.ErrLines(), Lines{"PNG Mirrorer: ERROR: " + c.message});
  }
  // These are the names that cutting four characters, or the whole of "png", and adding -M.PNG
  // would give.
  EXPECT_FALSE(pack_.Exists("pic.png-M.PNG"));
  EXPECT_FALSE(pack_.Exists("-M.PNG"));
}

TEST_F(PngFlip, ReportsAPictureItCannotReadOrAMirrorItCannotWrite) {
  pack_.Write("text.png", std::string("not a picture"));
  Picture("pic.png");
  // A folder under the output name makes the write fail after pic.png itself has been read without
  // trouble.
  pack_.MakeFolder("pic-M.PNG");
  struct Case {
    std::string argument, error;
  };
  const Case cases[] = {
      {"gone.png", "Error: Could not read 'gone.png'."},
      {"text.png", "Error: Could not read 'text.png'."},
      {"pic.png", "Error: Could not write 'pic-M.PNG': is a directory."},
      {"nowhere\\pic.png", "Error: Could not read 'nowhere\\pic.png'."},
  };
  for (const Case& c : cases) {
    RunResult run = pack_.Run("pngflip", {c.argument});
    EXPECT_EQ(run.status, 1) << c.argument;
    EXPECT_EQ(run.OutLines(), (Lines{kBanner, "Mirroring: '" + c.argument + "'", c.error}));
  }
  EXPECT_FALSE(pack_.Exists("gone-M.PNG"));
  EXPECT_FALSE(pack_.Exists("text-M.PNG"));
}

}  // namespace
