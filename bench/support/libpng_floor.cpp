/*
 * Writes a pixel buffer to a file row by row through libpng, returning false if the file cannot be
 * opened, libpng reports an error or closing fails.
 */
#include "support/libpng_floor.h"

#include <csetjmp>
#include <cstdio>

namespace bench {

bool LibpngWrite(const std::string& path, const platform::PixelBuffer& pixels, int filters) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // With no error handler given, libpng jumps back here on an error, and this branch frees its
  // structures and closes the file.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, pixels.Width(), pixels.Height(), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 5);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
  png_write_info(png, info);
  for (int y = 0; y < pixels.Height(); ++y) png_write_row(png, pixels.Row(y));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  // Closing flushes the last buffered bytes, so a late write error shows up here.
  return std::fclose(f) == 0;
}

}  // namespace bench
