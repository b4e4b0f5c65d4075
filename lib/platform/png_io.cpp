#include "platform/png_io.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <exception>
#include <utility>

#include "platform/files.h"
#include "platform/transcript.h"

namespace platform {
namespace {

// Deflate never packs more than about 1032 bytes into one, so a picture that declares more
// pixels than its file could carry is damaged; refusing it early spares a huge allocation.
constexpr uint64_t kMaxDeflateRatio = 1100;

struct Failure {
  std::jmp_buf jump;
  std::string message;
};

void OnError(png_structp png, png_const_charp message) {
  auto* failure = static_cast<Failure*>(png_get_error_ptr(png));
  failure->message = message ? message : "damaged PNG";
  std::longjmp(failure->jump, 1);
}

void OnWarning(png_structp, png_const_charp) {}

struct MemoryReader {
  const ByteBuffer* bytes;
  size_t pos;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
  auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
  if (reader->bytes->size() - reader->pos < length) png_error(png, "the file ends too early");
  std::memcpy(out, reader->bytes->data() + reader->pos, length);
  reader->pos += length;
}

// Makes room for `size` elements; false when memory runs out.
template <typename T>
bool Grow(std::vector<T>& items, size_t size) noexcept {
  try {
    items.resize(size);
    return true;
  } catch (const std::exception&) {
    transcript::NoteOutOfMemory();
    return false;
  }
}

void WriteToMemory(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<ByteBuffer*>(png_get_io_ptr(png));
  // No exception may pass through libpng: memory running out is an error of its own.
  const size_t at = out->size();
  if (!Grow(*out, at + length)) png_error(png, "out of memory");
  std::memcpy(out->data() + at, data, length);
}

void FlushMemory(png_structp) {}

// Samples taken up front for a picture before its rows arrive; a larger one grows as its data
// proves to be there, so a damaged file that declares gigabytes costs only the rows it holds.
constexpr size_t kUpFront = size_t{64} << 20;

// Runs `read` between png_read_info and png_read_end with the libpng structs owned here;
// setjmp stays in this frame. `read` keeps only plain values in its own frame, and whatever it
// changes lives with the caller, so a longjmp out of it leaves everything in a known state.
template <typename Read>
bool WithReader(const ByteBuffer& bytes, std::string& message, Read read) {
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
    message = "not a PNG file";
    return false;
  }
  Failure failure;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &failure, OnError, OnWarning);
  if (!png) return message = "out of memory", false;
  png_infop info = png_create_info_struct(png);
  MemoryReader reader{&bytes, 0};
  if (!info || setjmp(failure.jump)) {
    message = info ? failure.message : "out of memory";
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return false;
  }
  png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);  // what PNG allows
  png_set_read_fn(png, &reader, ReadFromMemory);
  png_read_info(png, info);
  read(png, info);
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

// Reads every row of every pass into one scratch row, keeping nothing: whether the data is all
// there, without holding the picture.
bool ReadThrough(const ByteBuffer& bytes, std::vector<uint8_t>& scratch, std::string& message) {
  return WithReader(bytes, message, [&scratch](png_structp png, png_infop info) {
    int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (!Grow(scratch, png_get_rowbytes(png, info))) png_error(png, "too large to hold");
    png_uint_32 height = png_get_image_height(png, info);
    for (int pass = 0; pass < passes; ++pass) {
      for (png_uint_32 y = 0; y < height; ++y) png_read_row(png, scratch.data(), nullptr);
    }
  });
}

// What a decode changes, kept outside the frames a longjmp leaves.
struct DecodeState {
  PixelBuffer result;
  std::vector<uint8_t> samples;
  std::vector<png_bytep> rows;
  std::string throughMessage;
};

bool Decode(const ByteBuffer& bytes, DecodeState& state, std::string& message) {
  return WithReader(bytes, message, [&bytes, &state](png_structp png, png_infop info) {
    png_uint_32 width = png_get_image_width(png, info);
    png_uint_32 height = png_get_image_height(png, info);
    int colour = png_get_color_type(png, info);
    // At least a filter byte a row and every pixel's bits, interlaced or not.
    uint64_t inflated = height + uint64_t{width} * height * png_get_channels(png, info) *
                                     png_get_bit_depth(png, info) / 8;
    if (inflated > uint64_t{bytes.size()} * kMaxDeflateRatio) {
      png_error(png, "its size is larger than its data can hold");
    }
    bool alpha = (colour & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
    png_set_expand(png);
    png_set_scale_16(png);
    if (!(colour & PNG_COLOR_MASK_COLOR) && alpha) png_set_gray_to_rgb(png);
    int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    int channels = png_get_channels(png, info);
    PixelFormat format = channels == 1   ? PixelFormat::kGrey
                         : channels == 3 ? PixelFormat::kRgb
                                         : PixelFormat::kRgba;
    if (channels != 1 && channels != 3 && channels != 4) png_error(png, "unexpected layout");
    const size_t rowBytes = size_t{width} * static_cast<size_t>(channels);
    const size_t total = rowBytes * height;
    std::vector<uint8_t>& samples = state.samples;
    if (passes == 1) {
      samples.reserve(std::min(total, kUpFront));
      for (png_uint_32 y = 0; y < height; ++y) {
        if (!Grow(samples, samples.size() + rowBytes)) png_error(png, "too large to hold");
        png_read_row(png, samples.data() + samples.size() - rowBytes, nullptr);
      }
    } else {
      // Every pass writes into rows all over the picture, so it is held whole from the start;
      // a large one is read through first, to learn that its data is there.
      if (total > kUpFront && !ReadThrough(bytes, samples, state.throughMessage)) {
        png_error(png, state.throughMessage.c_str());
      }
      if (!Grow(samples, total) || !Grow(state.rows, height)) png_error(png, "too large to hold");
      for (png_uint_32 y = 0; y < height; ++y) state.rows[y] = samples.data() + y * rowBytes;
      png_read_image(png, state.rows.data());
    }
    state.result =
        PixelBuffer(static_cast<int>(width), static_cast<int>(height), format, std::move(samples));
  });
}

// Samples of row `y` in `format`, pixel word by pixel word.
void ConvertRow(const PixelBuffer& pixels, int y, PixelFormat format, std::vector<uint8_t>& row) {
  int channels = ChannelCount(format);
  for (int x = 0; x < pixels.Width(); ++x) {
    uint32_t word = pixels.Pixel(x, y);
    uint8_t* p = row.data() + static_cast<size_t>(x) * channels;
    p[0] = static_cast<uint8_t>(word >> 16);
    if (channels == 1) continue;
    p[1] = static_cast<uint8_t>(word >> 8);
    p[2] = static_cast<uint8_t>(word);
    if (channels == 4) p[3] = static_cast<uint8_t>(word >> 24);
  }
}

// What an encode changes, kept outside the frame a longjmp leaves.
struct EncodeState {
  std::vector<png_const_bytep> rows;
  std::vector<uint8_t> converted;  // one row, when the file's layout is not the buffer's
};

bool Encode(const PixelBuffer& pixels, PixelFormat format, EncodeState& state, ByteBuffer& out,
            std::string& message) {
  Failure failure;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, OnError, OnWarning);
  if (!png) return message = "out of memory", false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(failure.jump)) {
    message = info ? failure.message : "out of memory";
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return false;
  }
  // Any size PNG allows; libpng's default stops at 1,000,000 pixels a side.
  png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
  png_set_write_fn(png, &out, WriteToMemory, FlushMemory);
  int colour = format == PixelFormat::kGrey  ? PNG_COLOR_TYPE_GRAY
               : format == PixelFormat::kRgb ? PNG_COLOR_TYPE_RGB
                                             : PNG_COLOR_TYPE_RGBA;
  png_set_IHDR(png, info, pixels.Width(), pixels.Height(), 8, colour, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 5);
  // Unfiltered rows: on palette-converted game art they are both smaller and faster than
  // libpng's adaptive filtering (bench/convert measures it).
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_write_info(png, info);
  if (format == pixels.Format()) {
    std::vector<png_const_bytep>& rows = state.rows;
    if (!Grow(rows, static_cast<size_t>(pixels.Height()))) png_error(png, "out of memory");
    for (int y = 0; y < pixels.Height(); ++y) rows[y] = pixels.Row(y);
    png_write_rows(png, const_cast<png_bytepp>(rows.data()), pixels.Height());
  } else {
    std::vector<uint8_t>& row = state.converted;
    if (!Grow(row, static_cast<size_t>(pixels.Width()) * ChannelCount(format))) {
      png_error(png, "out of memory");
    }
    for (int y = 0; y < pixels.Height(); ++y) {
      ConvertRow(pixels, y, format, row);
      png_write_row(png, row.data());
    }
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::optional<PixelBuffer> DecodePngBytes(const ByteBuffer& bytes, std::string* error) {
  DecodeState state;
  std::string message;
  if (Decode(bytes, state, message)) return std::move(state.result);
  if (error) *error = message;
  return std::nullopt;
}

std::optional<PixelBuffer> DecodePng(const std::string& path, std::string* error,
                                     FileStamp* stamp) {
  std::optional<ByteBuffer> bytes = ReadWholeFile(path, stamp);
  if (!bytes) {
    if (error) *error = "cannot be read";
    return std::nullopt;
  }
  return DecodePngBytes(*bytes, error);
}

std::optional<ByteBuffer> EncodePngBytes(const PixelBuffer& pixels, std::string* error,
                                         std::optional<PixelFormat> format) {
  if (pixels.Width() < 1 || pixels.Height() < 1) {
    if (error) *error = "a picture needs at least 1 x 1 pixels";
    return std::nullopt;
  }
  ByteBuffer out;
  EncodeState state;
  std::string message;
  if (!Encode(pixels, format.value_or(pixels.Format()), state, out, message)) {
    if (error) *error = message;
    return std::nullopt;
  }
  return out;
}

namespace {

WriteOutcome EncodeToFile(const std::string& path, const PixelBuffer& pixels,
                          std::optional<PixelFormat> format, const FileStamp* readAs) {
  std::string error;
  std::optional<ByteBuffer> bytes = EncodePngBytes(pixels, &error, format);
  if (!bytes) return WriteOutcome::Failed(error);
  return WriteWholeFile(path, *bytes, readAs);
}

}  // namespace

WriteOutcome EncodePng(const std::string& path, const PixelBuffer& pixels,
                       const FileStamp* readAs) {
  return EncodeToFile(path, pixels, std::nullopt, readAs);
}

WriteOutcome EncodePngAs(const std::string& path, const PixelBuffer& pixels, PixelFormat format) {
  return EncodeToFile(path, pixels, format, nullptr);
}

}  // namespace platform
