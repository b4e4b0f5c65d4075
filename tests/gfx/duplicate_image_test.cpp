// Images of the drawing layer: deep copies, and the image form of a converted picture.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "gfx/gfx.h"
#include "platform/window.h"
#include "support/pack_folder.h"
#include "support/temp_dir.h"

namespace {

using platform::HeadlessScreen;
using platform::Image;
using platform::OpaqueWord;
using platform::PixelBuffer;
using platform::PixelFormat;
using platform::Window;

// Each window gets a screen of its own, so nothing drawn in one test shows in another. At 8 x 8,
// only part of a larger picture can be read back.
std::unique_ptr<Window> OpenWindow() {
  return Window::OpenHeadless(8, 8, 1000, std::make_shared<HeadlessScreen>());
}

// Three 3 x 2 frames of different formats, each pixel telling its frame and place; frame 0
// built, frame 1 built under a stamp that is no longer current, frame 2 never built.
std::unique_ptr<Image> ThreeFrames() {
  auto image = std::make_unique<Image>();
  image->width = 3, image->height = 2, image->flags = 8;
  // Three different values, so that a copy which mixes up the channels is noticed.
  image->mask = {1, 2, 3};
  image->handle = {1.5f, 0.5f};
  const PixelFormat formats[] = {PixelFormat::kRgba, PixelFormat::kRgb, PixelFormat::kGrey};
  // Pixel (2, 1) of frame 1 is given (40 * 1 + 2, 10 * 1 + 1, 9) = (42, 11, 9), a value the
  // drawing test below looks for.
  for (int f = 0; f < 3; ++f) {
    PixelBuffer pixels(3, 2, formats[f]);
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 3; ++x) pixels.SetPixel(x, y, OpaqueWord(40 * f + x, 10 * y + 1, 9));
    }
    image->buffers.push_back(pixels);
  }
  // Frames and stamps run parallel to the buffers, one slot for each. Frame 2 keeps its null frame
  // and its stamp of 0.
  image->frames.resize(3);
  image->stamps.resize(3, 0);
  image->BuildFrame(0);
  image->BuildFrame(1);
  // One less than the current stamp marks frame 1 as stale although its built frame is still in
  // place.
  image->stamps[1] = platform::GraphicsStamp() - 1;
  return image;
}

TEST(DuplicateImage, NoImageGivesNoImage) {
  EXPECT_EQ(DuplicateImage(nullptr), nullptr);
}

// The source has a current, a stale and an unbuilt frame, so the three states a frame can be
// copied from are all covered.
TEST(DuplicateImage, CopiesSettingsPixelsAndStampsAndBuildsEveryFrame) {
  std::unique_ptr<Image> source = ThreeFrames();
  std::unique_ptr<Image> copy = DuplicateImage(source.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->width, 3);
  EXPECT_EQ(copy->height, 2);
  EXPECT_EQ(copy->flags, 8);
  EXPECT_EQ(copy->mask.red, 1);
  EXPECT_EQ(copy->mask.green, 2);
  EXPECT_EQ(copy->mask.blue, 3);
  EXPECT_EQ(copy->handle.x, 1.5f);
  EXPECT_EQ(copy->handle.y, 0.5f);
  ASSERT_EQ(copy->buffers.size(), 3u);
  ASSERT_EQ(copy->frames.size(), 3u);
  // Stamps are carried over unchanged, the stale one included, even though the copy has a frame in
  // each slot.
  EXPECT_EQ(copy->stamps, source->stamps);
  for (size_t f = 0; f < 3; ++f) {
    EXPECT_EQ(copy->buffers[f].Format(), source->buffers[f].Format());
    EXPECT_EQ(copy->buffers[f].Width(), 3);
    EXPECT_EQ(copy->buffers[f].Height(), 2);
    EXPECT_EQ(copy->buffers[f].Samples(), source->buffers[f].Samples());
    ASSERT_NE(copy->frames[f], nullptr) << f;
    // For frames 0 and 1 this shows that the built frame is not shared. The source's frame 2 is
    // null, so there the check above carries the weight.
    EXPECT_NE(copy->frames[f].get(), source->frames[f].get());
  }
}

// Tried in both directions, a change to the copy and then one to the source, on two different
// frames.
TEST(DuplicateImage, CopyAndSourceChangeIndependently) {
  std::unique_ptr<Image> source = ThreeFrames();
  std::unique_ptr<Image> copy = DuplicateImage(source.get());
  uint32_t before = source->buffers[0].Pixel(1, 1);
  copy->buffers[0].SetPixel(1, 1, OpaqueWord(255, 0, 0));
  EXPECT_EQ(source->buffers[0].Pixel(1, 1), before);
  // Frame 2 is grey, so the new colour has equal channels and survives being stored.
  source->buffers[2].SetPixel(0, 0, OpaqueWord(7, 7, 7));
  EXPECT_NE(copy->buffers[2].Pixel(0, 0), OpaqueWord(7, 7, 7));
}

TEST(DuplicateImage, EachDrawsWithoutTheOther) {
  auto window = OpenWindow();
  std::unique_ptr<Image> source = ThreeFrames();
  std::unique_ptr<Image> copy = DuplicateImage(source.get());
  window->DrawImage(*source, 1, 0, 0);  // handle (1.5, 0.5): top-left at (0, 0)
  EXPECT_EQ(window->Pixels().Pixel(2, 1), OpaqueWord(2, 11, 9));
  // The source is gone before the copy is drawn, so the copy must own its pixels and its frames.
  source.reset();
  // Frame 1 carried a stale stamp over: it is built again, from the copy's own pixels.
  copy->buffers[1].SetPixel(0, 0, OpaqueWord(50, 60, 70));
  // The handle moves the corner to (4 - 1.5, 5 - 0.5) = (2.5, 4.5), which lands on pixel (3, 5).
  // Window pixel (5, 6) is therefore pixel (2, 1) of the frame.
  window->DrawImage(*copy, 4, 5, 1);
  EXPECT_EQ(window->Pixels().Pixel(3, 5), OpaqueWord(50, 60, 70));
  EXPECT_EQ(window->Pixels().Pixel(5, 6), OpaqueWord(42, 11, 9));
  // Drawing built the stale frame again and brought its stamp up to date.
  EXPECT_EQ(copy->stamps[1], platform::GraphicsStamp());
}

TEST(IndexedToImage, GivesTheImageAndSetsTheDrawingColourToWhite) {
  testing_support::TempDir dir(true);
  dir.Write("p.D2P", testing_support::TestPalette());
  auto window = OpenWindow();
  // Any colour but white, so that the white found afterwards must come from the conversion.
  window->SetColour(1, 2, 3);
  // With kKeepImage the picture comes back in the result and the file name is not used.
  gfx::ConvertResult result = GFX::TavConvertPalette("p.D2P", gfx::kKeepImage, "unused.png");
  EXPECT_FALSE(result.written);
  EXPECT_FALSE(dir.Exists("unused.png"));
  EXPECT_EQ(window->Colour(), OpaqueWord(255, 255, 255));
  ASSERT_NE(result.image, nullptr);
  const Image& image = *result.image;
  EXPECT_EQ(image.width, 16);
  EXPECT_EQ(image.height, 16);
  EXPECT_EQ(image.flags, 8);
  ASSERT_EQ(image.buffers.size(), 1u);
  EXPECT_EQ(image.frames.size(), 1u);
  EXPECT_EQ(image.stamps.size(), 1u);
  // Column 1 of row 1 is entry 16 + 1 = 17, and its blue is 7 * 17 = 119.
  EXPECT_EQ(image.buffers[0].Pixel(1, 1), OpaqueWord(17, 238, 119));
  window->DrawImage(*result.image, 0, 0);
  // Column 7 is the last one the window shows of the 16 x 16 picture; it holds entry 7.
  EXPECT_EQ(window->Pixels().Pixel(7, 0), OpaqueWord(7, 248, 49));
}

TEST(IndexedToImage, TransparentIndexZeroIsSkippedWhenDrawn) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  testing_support::TempDir dir(true);
  dir.Write("decompile/PALETTE/PLAYPAL.1.D2P", testing_support::TestPalette());
  dir.Write("two.D2I", std::vector<uint8_t>{0, 5});
  // Runs in a process of its own because the conversion loads the process-wide palette. Status 2
  // means no image or a wrong drawing colour, 3 a wrong pixel. Index 0 must leave the grey
  // background (9, 9, 9) showing, while index 5 covers it with its palette colour.
  EXPECT_EXIT(
      {
        auto window = OpenWindow();
        window->SetColour(9, 9, 9);
        window->Rect(0, 0, 8, 8);
        gfx::ConvertResult result =
            GFX::TavConvertImage("two.D2I", 2, 1, gfx::kZeroTransparent, gfx::kKeepImage, "");
        if (!result.image || window->Colour() != OpaqueWord(255, 255, 255)) std::_Exit(2);
        window->DrawImage(*result.image, 0, 0);
        bool kept = window->Pixels().Pixel(0, 0) == OpaqueWord(9, 9, 9);
        bool drawn = window->Pixels().Pixel(1, 0) == OpaqueWord(5, 250, 35);
        std::exit(kept && drawn ? 0 : 3);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
