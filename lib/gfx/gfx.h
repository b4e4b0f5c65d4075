// The image and palette library: one type of static functions over the process-wide current
// palette, plus the fatal-error helper.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/image.h"
#include "platform/program.h"  // ErrorExit, which callers of the library use

namespace gfx {

// The library's default palette, loaded when a colour is wanted before any palette.
inline constexpr const char* kDefaultPalettePath = "decompile\\PALETTE\\PLAYPAL.1.D2P";

// The flags of the conversions and the canvas placement, named at every call site.
inline constexpr int kZeroTransparent = 0;  // `opaqueZero`: index 0 becomes a transparent pixel
inline constexpr int kZeroOpaque = 1;       // `opaqueZero`: index 0 keeps its palette colour
inline constexpr int kKeepImage = 0;        // `save`: hand the picture back, write nothing
inline constexpr int kSaveFile = 1;         // `save`: write the PNG file
inline constexpr int kBottomMiddle = 0;     // `centred`: stand the picture bottom-middle
inline constexpr int kCentred = 1;          // `centred`: centre the picture
inline constexpr int kUnmirrored = 0;       // `mirrored`: the sprite's own rounding
inline constexpr int kMirrored = 1;         // `mirrored`: the rounding of a mirrored sprite

// What a conversion to a picture gives back. With `save` non-zero: whether the PNG file was
// written whole (a missing folder, a folder in the way or an empty picture leave it unwritten).
// With `save` 0: the picture as an image of the drawing layer (none when it has no pixels).
struct ConvertResult {
  bool written = false;
  std::string failure;  // why the file was not written, when it was not
  std::unique_ptr<platform::Image> image;
};

// What PNGMirror and PNGResizeCanvas did. Only kWritten touched the output file.
enum class PictureResult {
  kWritten,      // the result replaced or created the output file
  kSameSize,     // the picture already had the canvas size; the file is left as it was
  kCannotRead,   // the input is missing or not a decodable PNG
  kCannotWrite,  // the result could not be written whole; an old file keeps its bytes
  kNoCanvas,     // a canvas width or height below 1
  kHugeCanvas,   // a canvas of more than kMaxCanvasPixels
  kChanged,      // in place: the file changed after it was read, and the newer file was kept
  kNoMemory,     // the result could not be held
};

// Sprite canvases are a few hundred pixels a side; a size far beyond that comes from a damaged
// level header, and building it would take gigabytes.
inline constexpr int64_t kMaxCanvasPixels = int64_t{1} << 26;

}  // namespace gfx

struct GFX {
  // Drawing in palette colours on the current window (palette_drawing.cpp); each loads the
  // default palette when none is loaded. A point leaves the drawing colour at its palette
  // colour, a rectangle or a line sets it back to white. Nothing is drawn while no window is
  // open.
  static int TavDrawPlot(int x, int y, int index);
  static int TavDrawRect(int x, int y, int width, int height, int index, int unused);
  static int TavDrawLine(int x1, int y1, int x2, int y2, int index);

  // Current palette (current_palette.cpp).
  static int TavLoadPalette(const std::string& path);
  static int TavGetRed(int index);
  static int TavGetGreen(int index);
  static int TavGetBlue(int index);
  static std::string TavGetColour(int index);

  // Indexed files to pictures (indexed_to_png.cpp). `opaqueZero` 0 makes index 0 transparent.
  static gfx::ConvertResult TavConvertImage(const std::string& rawPath, int width, int height,
                                            int opaqueZero, int save, const std::string& pngPath);
  static gfx::ConvertResult TavConvertTexture(const std::string& rawPath, int width, int height,
                                              int opaqueZero, int save, const std::string& pngPath);
  static gfx::ConvertResult TavConvertPalette(const std::string& palettePath, int save,
                                              const std::string& pngPath);

  // Pictures back to indexed files (png_to_indexed.cpp); true when the file was written whole.
  // False, and nothing written, for a missing or undecodable picture, a palette picture below
  // 16 x 16, or a failed write. Image and texture match each pixel to the nearest current-palette
  // entry among 1 to N - 1; index 0 is for transparent pixels (image: alpha <= 127, texture: 0).
  static bool PNG2Palette(const std::string& picturePath, const std::string& palettePath);
  static bool PNG2Image(const std::string& picturePath, const std::string& outputPath);
  static bool PNG2Texture(const std::string& picturePath, const std::string& outputPath);

  // Left-right mirror (png_mirror.cpp) and unscaled placement on a canvas of transparent
  // white, bottom-middle or centred, printing its steps (png_canvas.cpp). Input and output
  // may be the same file; then the file is replaced only while it is still the one read.
  // `writeFailure`, when given, receives why kCannotWrite.
  static gfx::PictureResult PNGMirror(const std::string& inputPath, const std::string& outputPath,
                                      std::string* writeFailure = nullptr);
  static gfx::PictureResult PNGResizeCanvas(const std::string& inputPath,
                                            const std::string& outputPath, int width, int height,
                                            int centred, int mirrored,
                                            std::string* writeFailure = nullptr);

  // 15-bit colour words: red in bits 0-4, green 5-9, blue 10-14, bit 15 unused
  // (colour_words.cpp). BinToDec reads binary digits, with "%" put in front when missing.
  static uint16_t Convert8888to555(int red, int green, int blue);
  static int Convert555to8888_Red(uint16_t word);
  static int Convert555to8888_Green(uint16_t word);
  static int Convert555to8888_Blue(uint16_t word);
  static int BinToDec(const std::string& text);

  // Pixel words: alpha in bits 24-31, red 16-23, green 8-15, blue 0-7 (pixel_word.cpp).
  static int RGBA_GetRed(int word);
  static int RGBA_GetGreen(int word);
  static int RGBA_GetBlue(int word);
  static int RGBA_GetAlpha(int word);
  static int RGBA_GetRGB(int red, int green, int blue, int alpha);
};

// A deep copy with its own pixel buffers and back-end frames, carrying the source's frame
// stamps; none when given none (duplicate_image.cpp).
std::unique_ptr<platform::Image> DuplicateImage(const platform::Image* image);
