// The pack folder of the canvas fitter's end-to-end tests: sprites laid out as the asset
// converter leaves them (header in `bin`, level-1 picture, level header) and the lines the
// program prints for them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pixels.h"
#include "support/pack_folder.h"

namespace canvasfit_test {

using Bytes = std::vector<uint8_t>;
using Lines = std::vector<std::string>;

inline constexpr const char* kBanner = "Marrowick - https://marrowick.example.org";
inline constexpr const char* kNoList =
    "WARNING! 'CenteredSprites.txt' is missing! Sprite canvases will be defaulted to "
    "bottom-middle.";
inline constexpr const char* kDone = "Successfully converted all files.";
inline constexpr const char* kBottom = "PNGResizeCanvas: Adjusting canvas to bottom-middle";
inline constexpr const char* kMiddle = "PNGResizeCanvas: Adjusting canvas to middle";
inline constexpr const char* kMirrored = "PNGResizeCanvas: Mirrored sprite detected, adjusting...";

std::string PicturePath(const std::string& name);  // as the program prints it
std::string HeaderPath(const std::string& name);

// The lines of one sprite that is fitted onto a new canvas: the three opening lines, `steps`
// and the success line.
Lines Fitted(const std::string& name, int width, int height, Lines steps);
Lines Join(std::initializer_list<Lines> parts);

class CanvasFit : public testing::Test {
 protected:
  void SetUp() override { pack_.MakeFolder("bin"); }

  // A sprite header in `bin`, its level-1 picture (numbered pixels) and its level header.
  void Sprite(const std::string& entry, const std::string& name, int pictureWidth,
              int pictureHeight, int canvasWidth, int canvasHeight);
  void Picture(const std::string& name, int width, int height,
               platform::PixelFormat format = platform::PixelFormat::kRgba);
  Bytes PictureBytes(const std::string& name) const;
  // The sprite's picture is a canvas of the size given holding the numbered picture at (dx, dy).
  void ExpectCanvas(const std::string& name, int width, int height, int pictureWidth,
                    int pictureHeight, int dx, int dy) const;
  testing_support::RunResult Run(const std::vector<std::string>& args = {}) const {
    return pack_.Run("canvasfit", args);
  }

  testing_support::PackFolder pack_{{"canvasfit"}};
};

}  // namespace canvasfit_test
