#include "shrink_pack.h"

#include <random>

#include "platform/png_io.h"
#include "platform/text.h"

namespace shrink_bench {
namespace {

std::vector<uint8_t> LevelHeader(int width, int height) {
  std::vector<uint8_t> bytes(12, 0);
  // Both sizes are stored lowest byte first after four zero bytes: for 64 x 128, byte 4 is 128 and
  // byte 8 is 64.
  for (int i = 0; i < 4; ++i) {
    bytes[4 + i] = static_cast<uint8_t>(height >> (8 * i));
    bytes[8 + i] = static_cast<uint8_t>(width >> (8 * i));
  }
  return bytes;
}

// Palette indices as the game's graphics have them: a transparent surround (index 0) for
// sprites, and runs of a few shades rather than noise.
std::vector<uint8_t> Indices(int width, int height, bool surround, std::mt19937& random) {
  std::vector<uint8_t> indices(static_cast<size_t>(width) * height);
  // From 16 to 215; with a shade of at most 11 the index peaks at 226, so it fits a byte and is
  // never 0.
  const int base = static_cast<int>(random() % 200) + 16;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const double dx = (x - width / 2.0) / (width / 2.0), dy = (y - height / 2.0) / (height / 2.0);
      const bool inside = !surround || dx * dx + dy * dy < 0.8;
      // Bands three pixels wide and five high, plus noise of 0 to 2: x = 7, y = 11 gives 4, 5 or
      // 6.
      const int shade = (x / 3 + y / 5 + static_cast<int>(random() % 3)) % 12;
      indices[static_cast<size_t>(y) * width + x] = inside ? static_cast<uint8_t>(base + shade) : 0;
    }
  }
  return indices;
}

platform::PixelBuffer Picture(const std::vector<uint8_t>& indices, int width, int height) {
  platform::PixelBuffer picture(width, height, platform::PixelFormat::kRgba);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t i = indices[static_cast<size_t>(y) * width + x];
      // Index 100 gives 0xFF649BBC, since 700 wraps to 188.
      const uint32_t word = 0xFF000000u | i << 16 | (255 - i) << 8 | (7 * i) % 256;
      picture.SetPixel(x, y, i == 0 ? 0u : word);
    }
  }
  return picture;
}

// Column by column, as raw levels are stored.
std::vector<uint8_t> RawLevel(const std::vector<uint8_t>& indices, int width, int height) {
  std::vector<uint8_t> raw(indices.size());
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      raw[static_cast<size_t>(x) * height + y] = indices[static_cast<size_t>(y) * width + x];
    }
  }
  return raw;
}

}  // namespace

std::vector<PackAsset> LayOutPack(const testing_support::PackFolder& pack, int sprites,
                                  int textures, int flats) {
  std::vector<PackAsset> assets;
  for (int i = 0; i < sprites; ++i) assets.push_back({"SPRITE", "S", 64, i % 2 ? 128 : 64, 1});
  for (int i = 0; i < textures; ++i) assets.push_back({"TEXTURE", "T", 64, 128, 1});
  for (int i = 0; i < flats; ++i) assets.push_back({"FLAT", "F", 64, 64, 2});
  std::mt19937 random(2026);
  for (size_t i = 0; i < assets.size(); ++i) {
    PackAsset& asset = assets[i];
    // The number counts through the whole list, so with 2000 sprites the first texture is T2000.
    asset.name += platform::IntToText(static_cast<int64_t>(i));
    const std::string folder = asset.type + "/" + asset.name;
    const int shift = asset.sourceLevel - 1;
    // The picture has the source level's size while the header keeps level 1's: a 64 x 64 flat is
    // drawn at 32 x 32.
    const int width = asset.width >> shift, height = asset.height >> shift;
    const std::vector<uint8_t> indices = Indices(width, height, asset.type == "SPRITE", random);
    const std::string level = ".X" + platform::IntToText(asset.sourceLevel);
    pack.Write("bin/" + asset.name + ".TXT", "TYPE: " + asset.type + "\r\n");
    pack.Write("decompile/" + folder + ".H", LevelHeader(asset.width, asset.height));
    pack.Write("decompile/png/" + folder + level + ".PNG",
               platform::EncodePngBytes(Picture(indices, width, height)).value());
    pack.Write("recompile/" + folder + level + ".D2T", RawLevel(indices, width, height));
  }
  return assets;
}

}  // namespace shrink_bench
