// The image and palette library: one type of static functions over the process-wide current
// palette, plus the fatal-error helper.
#pragma once

#include <cstdint>
#include <string>

namespace gfx {

// What a conversion to a picture gives back. With `save` non-zero: whether the PNG file was
// written whole (a missing folder, a folder in the way or an empty picture leave it unwritten).
struct ConvertResult {
  bool written = false;
};

}  // namespace gfx

struct GFX {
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
                                              int opaqueZero, int save,
                                              const std::string& pngPath);
  static gfx::ConvertResult TavConvertPalette(const std::string& palettePath, int save,
                                              const std::string& pngPath);

  // Pixel words: alpha in bits 24-31, red 16-23, green 8-15, blue 0-7 (pixel_word.cpp).
  static int RGBA_GetRed(int word);
  static int RGBA_GetGreen(int word);
  static int RGBA_GetBlue(int word);
  static int RGBA_GetAlpha(int word);
  static int RGBA_GetRGB(int red, int green, int blue, int alpha);
};

// "Error: " + text as one console line, then the end of the program with status 1.
[[noreturn]] void ErrorExit(const std::string& text);
