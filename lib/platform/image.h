// Images of the drawing layer: frames of one size, each a pixel buffer plus the back-end frame
// the canvas draws from. A back-end frame is built from its buffer when first needed and built
// again whenever the layer's graphics stamp has moved on since (a window opened or closed).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/pixels.h"

namespace platform {

// Renewed whenever a window (the back end) opens or closes; never 0.
int32_t GraphicsStamp();
void RenewGraphicsStamp();

// Canvas words of one frame: 0 where the picture is fully transparent, else 0xFFRRGGBB.
struct BackEndFrame {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> words;
};

struct MaskColour {
  int32_t red = 0, green = 0, blue = 0;
};

struct Handle {
  float x = 0, y = 0;
};

// The three arrays hold one entry a frame.
struct Image {
  int32_t width = 0;
  int32_t height = 0;
  int32_t flags = 0;
  MaskColour mask;
  Handle handle;
  std::vector<PixelBuffer> buffers;
  std::vector<std::unique_ptr<BackEndFrame>> frames;
  std::vector<int32_t> stamps;  // the stamp each frame was built under; 0 when not built

  // Builds frame i from buffer i under the current stamp; a buffer without pixels gives no
  // frame and the stamp 0.
  void BuildFrame(size_t i);
  // Frame i, built first when it is missing or stale; null when it cannot be made.
  const BackEndFrame* Frame(size_t i);
};

// A one-frame image of the picture with the layer's settings: black mask colour, the handle
// at the top-left corner. Its frame is built when first drawn.
std::unique_ptr<Image> MakeImage(PixelBuffer pixels, int32_t flags);

}  // namespace platform
