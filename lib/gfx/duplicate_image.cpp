#include <algorithm>

#include "gfx/gfx.h"

std::unique_ptr<platform::Image> DuplicateImage(const platform::Image* image) {
  if (!image) return nullptr;
  auto copy = std::make_unique<platform::Image>();
  copy->width = image->width;
  copy->height = image->height;
  copy->flags = image->flags;
  copy->mask = image->mask;
  copy->handle = image->handle;
  copy->buffers.resize(image->buffers.size());
  copy->frames.resize(image->frames.size());
  copy->stamps.resize(image->stamps.size(), 0);
  for (size_t i = 0; i < copy->buffers.size(); ++i) {
    const platform::PixelBuffer& source = image->buffers[i];
    platform::PixelBuffer pixels(source.Width(), source.Height(), source.Format());
    size_t rowBytes = static_cast<size_t>(source.Width()) * source.Channels();
    for (int y = 0; y < source.Height(); ++y) {
      std::copy(source.Row(y), source.Row(y) + rowBytes, pixels.Row(y));
    }
    copy->buffers[i] = std::move(pixels);
  }
  // Arrays of unequal length (a malformed source): the frames without a buffer stay unbuilt.
  size_t buildable = std::min({copy->buffers.size(), copy->frames.size(), copy->stamps.size()});
  for (size_t i = 0; i < buildable; ++i) copy->BuildFrame(i);
  // The source's stamps win: a frame that was stale there is built again when next needed.
  for (size_t i = 0; i < copy->stamps.size(); ++i) copy->stamps[i] = image->stamps[i];
  return copy;
}
