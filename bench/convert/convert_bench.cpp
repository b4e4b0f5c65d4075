// TavConvertTexture writing a few thousand small pictures (64 x 64 levels and their halvings)
// against its floor: libpng encoding the same pixel buffers into the same files. Also compares
// row filters on the same pictures, which decides the filter the encoder uses.
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "gfx/gfx.h"
#include "platform/png_io.h"
#include "support/libpng_floor.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// At eight levels a set this makes 3,200 pictures.
constexpr int kSets = 400;  // eight levels each

// raw and png are relative paths with backslashes, passed as they are to TavConvertTexture; the
// floor loops build a native path from png instead.
struct Level {
  std::string raw, png;
  int width, height;
  platform::PixelBuffer pixels;  // what the conversion makes, for the floor
};

// Sprite-like art: a filled blob of a few palette ramps on a transparent ground.
std::vector<uint8_t> Art(int w, int h, std::mt19937& rng) {
  std::vector<uint8_t> column_major(static_cast<size_t>(w) * h);
  int base = 16 * (rng() % 14 + 1);
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) {
      double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
      // At 1 x 1 both dx and dy are -1 and their squares add up to 2, so the smallest levels are a
      // single transparent pixel.
      bool inside = dx * dx + dy * dy < 0.8;
      int shade = std::clamp(static_cast<int>((1 - dy) * 6 + rng() % 2), 0, 15);
      // base is 16 to 224 and shade at most 15, so the blob never takes index 0.
      column_major[static_cast<size_t>(x) * h + y] = inside ? base + shade : 0;
    }
  }
  return column_major;
}

void Write(const fs::path& file, const std::vector<uint8_t>& bytes) {
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// Each run starts from an empty picture folder, so every run creates its files anew.
template <typename F>
double BestOf(int runs, F&& f) {
  // The minimum is kept because other load on the machine tends only to lengthen a run.
  double best = 1e30;
  for (int i = 0; i < runs; ++i) {
    // Clearing stays outside the timed part. It comes before a run, not after, so the last run's
    // files remain for FolderBytes to measure. The path is relative, so main must already have
    // changed into root.
    fs::remove_all("png");
    fs::create_directories("png");
    auto start = Clock::now();
    f();
    best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
  }
  return best;
}

uintmax_t FolderBytes(const fs::path& folder) {
  uintmax_t total = 0;
  // Only direct entries are counted, which is enough because the pictures lie flat in one folder.
  for (auto& e : fs::directory_iterator(folder)) total += e.file_size();
  return total;
}

}  // namespace

int main() {
  fs::path root = fs::temp_directory_path() / ("marrowick-bench-" + std::to_string(getpid()));
  fs::create_directories(root / "raw");
  fs::create_directories(root / "png");
  // The palette load and the folder clearing in BestOf use relative paths, so this has to come
  // before both.
  fs::current_path(root);
  std::vector<uint8_t> palette;
  for (int i = 0; i < 256; ++i)
    palette.insert(palette.end(), {uint8_t(i), uint8_t(i * 3), uint8_t(255 - i)});
  Write(root / "palette.D2P", palette);
  // The conversion calls take no palette argument, so it is loaded once here, outside the timing.
  GFX::TavLoadPalette("palette.D2P");

  std::mt19937 rng(7);
  std::vector<Level> levels;
  for (int s = 0; s < kSets; ++s) {
    int w = 64, h = 64;
    for (int k = 1; k <= 8; ++k) {
      std::string name = "S" + std::to_string(s) + ".X" + std::to_string(k);
      std::vector<uint8_t> art = Art(w, h, rng);
      Write(root / "raw" / (name + ".D2T"), art);
      platform::PixelBuffer pixels(w, h, platform::PixelFormat::kRgba);
      for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
          uint8_t i = art[static_cast<size_t>(x) * h + y];
          // Index 200 has the entry 200, 88, 55 (600 wraps to 88 in a byte) and becomes
          // 0xFFC85837; index 0 becomes 0, fully transparent.
          pixels.SetPixel(x, y,
                          i == 0 ? 0
                                 : 0xFF000000u | uint32_t(palette[3 * i]) << 16 |
                                       uint32_t(palette[3 * i + 1]) << 8 | palette[3 * i + 2]);
        }
      }
      levels.push_back({"raw\\" + name + ".D2T", "png\\" + name + ".PNG", w, h, std::move(pixels)});
      // The sides go 64, 32, 16, 8, 4, 2, 1, 1; without the max the eighth level would have size
      // 0.
      w = std::max(w / 2, 1), h = std::max(h / 2, 1);
    }
  }

  const int runs = 5;
  double ours = BestOf(runs, [&] {
    for (const Level& l : levels)
      GFX::TavConvertTexture(l.raw, l.width, l.height, gfx::kZeroTransparent, gfx::kSaveFile,
                             l.png);
  });
  double floor = BestOf(runs, [&] {
    for (const Level& l : levels) {
      // substr(4) drops the folder and its backslash, leaving a name such as S0.X1.PNG to join to
      // root with native separators.
      std::string path = (root / "png" / fs::path(l.png.substr(4))).string();
      bench::LibpngWrite(path, l.pixels, PNG_FILTER_NONE);
    }
  });
  std::printf(
      "TavConvertTexture: %zu pictures, ours %.3f s, libpng floor %.3f s, ratio %.3f (target <= "
      "1.15)\n",
      levels.size(), ours, floor, ours / floor);

  // The first four force one filter on every row, while PNG_ALL_FILTERS lets libpng choose row by
  // row, which costs extra work in the encoder.
  struct Filter {
    const char* name;
    int flags;
  } filters[] = {{"none", PNG_FILTER_NONE},
                 {"sub", PNG_FILTER_SUB},
                 {"up", PNG_FILTER_UP},
                 {"paeth", PNG_FILTER_PAETH},
                 {"adaptive (all)", PNG_ALL_FILTERS}};
  for (const Filter& filter : filters) {
    double t = BestOf(3, [&] {
      for (const Level& l : levels) {
        bench::LibpngWrite((root / "png" / fs::path(l.png.substr(4))).string(), l.pixels,
                           filter.flags);
      }
    });
    // The byte count covers the files of the third run, still on disk after BestOf, so each line
    // sets a filter's time against its size.
    std::printf("filter %-15s %.3f s, %ju bytes\n", filter.name, t, FolderBytes(root / "png"));
  }
  // Step out of root first, so the working folder is not inside the tree being deleted.
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(root);
  return 0;
}
