/*
 * Builds the input files for the canvas fitter's tests and checks the pictures it leaves. `Sprite`
 * writes a header, a picture and a level header; `Picture` colours each pixel by its position
 * through `Word`, and `ExpectCanvas` later recomputes those colours to find where the picture
 * landed. `Fitted` and `Join` put together the expected output.
 */
#include "canvasfit_fixture.h"

#include <optional>

#include "platform/png_io.h"

namespace canvasfit_test {
namespace {

constexpr uint32_t kFill = 0x00FFFFFFu;  // transparent white

// Column in bits 16-23, row in bits 8-15: `Word(3, 2)` is 0xFF030207. Coordinates must stay below
// 256, or they run into the neighbouring byte.
uint32_t Word(int x, int y) {
  return 0xFF000000u | uint32_t(x) << 16 | uint32_t(y) << 8 | 7;
}

// Height at bytes 4-7, width at 8-11, little-endian; the bytes around them are not read.
Bytes LevelHeader(int32_t width, int32_t height) {
  Bytes bytes(16, 0xEE);
  for (int i = 0; i < 4; ++i) {
    bytes[4 + i] = uint8_t(uint32_t(height) >> (8 * i));
    bytes[8 + i] = uint8_t(uint32_t(width) >> (8 * i));
  }
  return bytes;
}

}  // namespace

std::string PicturePath(const std::string& name) {
  return "decompile\\png\\SPRITE\\" + name + ".X1.PNG";
}
std::string HeaderPath(const std::string& name) {
  return "decompile\\SPRITE\\" + name + ".H";
}

Lines Fitted(const std::string& name, int width, int height, Lines steps) {
  Lines lines = {
      "PNG File: '" + PicturePath(name) + "' exists! Resizing canvas...",
      "Loading header: '" + HeaderPath(name) + "'.",
      "Modifiying PNG canvas size to: " + std::to_string(width) + "x" + std::to_string(height)};
  // The steps go before the success line, which stays last.
  lines.insert(lines.end(), steps.begin(), steps.end());
  lines.push_back("Successfully resized PNG canvas.");
  return lines;
}

Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

void CanvasFit::Sprite(const std::string& entry, const std::string& name, int pictureWidth,
                       int pictureHeight, int canvasWidth, int canvasHeight) {
  // `entry` and `name` are separate so that the file in `bin` can be spelled in a different case
  // from the picture.
  pack_.Write("bin/" + entry, std::string("TYPE: Sprite\r\nOFFSET: 3080124\r\nCOUNT: 3\r\n"));
  Picture(name, pictureWidth, pictureHeight);
  pack_.Write("decompile/SPRITE/" + name + ".H", LevelHeader(canvasWidth, canvasHeight));
}

void CanvasFit::Picture(const std::string& name, int width, int height,
                        platform::PixelFormat format) {
  platform::PixelBuffer picture(width, height, format);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.SetPixel(x, y, Word(x, y));
  }
  std::optional<platform::ByteBuffer> bytes = platform::EncodePngBytes(picture);
  // A failed assertion leaves only this helper: no file is written, and the calling test goes on.
  ASSERT_TRUE(bytes);
  pack_.Write("decompile/png/SPRITE/" + name + ".X1.PNG", *bytes);
}

Bytes CanvasFit::PictureBytes(const std::string& name) const {
  return pack_.Read("decompile/png/SPRITE/" + name + ".X1.PNG");
}

void CanvasFit::ExpectCanvas(const std::string& name, int width, int height, int pictureWidth,
                             int pictureHeight, int dx, int dy) const {
  std::optional<platform::PixelBuffer> canvas = platform::DecodePngBytes(PictureBytes(name));
  ASSERT_TRUE(canvas) << name;
  ASSERT_EQ(canvas->Width(), width) << name;
  ASSERT_EQ(canvas->Height(), height) << name;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Maps the canvas pixel back to the picture. With `dx` = -1, canvas column 0 shows picture
      // column 1, so the picture's first column is cut off.
      int sx = x - dx, sy = y - dy;
      bool inside = sx >= 0 && sx < pictureWidth && sy >= 0 && sy < pictureHeight;
      ASSERT_EQ(canvas->Pixel(x, y), inside ? Word(sx, sy) : kFill) << name << " " << x << "," << y;
    }
  }
}

}  // namespace canvasfit_test
