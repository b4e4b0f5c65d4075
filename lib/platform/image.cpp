/*
 * Keeps each image's back-end frames in step with one global stamp. Renewing the stamp makes every
 * built frame stale at once, and Frame rebuilds a stale one when it is next asked for.
 */
#include "platform/image.h"

namespace platform {
namespace {

int32_t& Stamp() {
  static int32_t stamp = 1;
  return stamp;
}

}  // namespace

int32_t GraphicsStamp() {
  return Stamp();
}

void RenewGraphicsStamp() {
  int32_t& stamp = Stamp();
  // Starts again at 1, since INT32_MAX + 1 would overflow and 0 marks a frame that is not built.
  stamp = stamp == INT32_MAX ? 1 : stamp + 1;
}

void Image::BuildFrame(size_t i) {
  const PixelBuffer& pixels = buffers[i];
  if (pixels.Width() < 1 || pixels.Height() < 1) {
    frames[i].reset();
    stamps[i] = 0;
    return;
  }
  auto frame = std::make_unique<BackEndFrame>();
  frame->width = pixels.Width();
  frame->height = pixels.Height();
  frame->words.reserve(static_cast<size_t>(frame->width) * frame->height);
  for (int y = 0; y < frame->height; ++y) {
    for (int x = 0; x < frame->width; ++x) {
      uint32_t word = pixels.Pixel(x, y);
      // Alpha becomes all or nothing: 0x00123456 turns into 0, and 0x80123456 into 0xFF123456.
      frame->words.push_back(word >> 24 == 0 ? 0 : word | 0xFF000000u);
    }
  }
  frames[i] = std::move(frame);
  stamps[i] = GraphicsStamp();
}

const BackEndFrame* Image::Frame(size_t i) {
  if (i >= frames.size()) return nullptr;
  if (!frames[i] || stamps[i] != GraphicsStamp()) BuildFrame(i);
  return frames[i].get();
}

std::unique_ptr<Image> MakeImage(PixelBuffer pixels, int32_t flags) {
  auto image = std::make_unique<Image>();
  // The size is read before `pixels` is moved into the image.
  image->width = pixels.Width();
  image->height = pixels.Height();
  image->flags = flags;
  image->buffers.push_back(std::move(pixels));
  image->frames.resize(1);
  image->stamps.resize(1, 0);
  return image;
}

}  // namespace platform
