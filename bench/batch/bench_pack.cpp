/*
 * Generates the pack on disk that the batch benchmarks run on, and clears what a round wrote so
 * the next one starts even. MakePack writes raw palette-index art for the levels of each asset and
 * records two lists: pictures, which RawOf and PixelsOf turn back into pixels for the libpng
 * floor, and builtLevels, which ClearBuiltLevels deletes. Raw files are stored column by column,
 * so Art and PixelsOf must agree on the index x * height + y.
 */
#include "bench_pack.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>

#include "assets/level_header.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

const char* const kTypes[] = {"SPRITE", "TEXTURE", "FLAT"};

void Write(const fs::path& file, const std::vector<uint8_t>& bytes) {
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

void Write(const fs::path& file, const std::string& text) {
  Write(file, std::vector<uint8_t>(text.begin(), text.end()));
}

// A filled blob of one palette ramp with a little noise on a transparent ground (sprites), or
// a full tile of ramps (textures and flats), column by column.
std::vector<uint8_t> Art(int w, int h, bool opaque, std::mt19937& rng) {
  std::vector<uint8_t> bytes(static_cast<size_t>(w) * h);
  // The ramp starts at 16 to 224 in steps of 16 and shade adds at most 15, so painted pixels use
  // indices 16 to 239, never the transparent 0.
  int base = 16 * static_cast<int>(rng() % 14 + 1);
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) {
      double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
      bool inside = opaque || dx * dx + dy * dy < 0.8;
      // Shade falls from top to bottom: with h = 64, row 0 has dy = -1 and gives 12 or 13, row 32
      // gives 6 or 7.
      int shade = std::clamp(static_cast<int>((1 - dy) * 6 + rng() % 2), 0, 15);
      bytes[static_cast<size_t>(x) * h + y] = inside ? static_cast<uint8_t>(base + shade) : 0;
    }
  }
  return bytes;
}

}  // namespace

BenchPack MakePack(const fs::path& root, const std::string& packDir,
                   const std::vector<std::string>& programs, int sprites, int textures, int flats) {
  BenchPack pack{root, {}, {}, {}};
  fs::create_directories(root / "bin");
  fs::create_directories(root / "floor");
  fs::create_directories(root / "decompile" / "PALETTE");
  for (const char* t : kTypes) {
    fs::create_directories(root / "decompile" / t);
    fs::create_directories(root / "decompile" / "png" / t);
    fs::create_directories(root / "recompile" / t);
  }
  for (const std::string& program : programs) {
    fs::copy_file(fs::path(packDir) / program, root / program,
                  fs::copy_options::overwrite_existing);
  }
  for (int i = 0; i < 256; ++i) {
    // The cast wraps green at 256: entry 100 is 100, 44, 155, since 300 - 256 = 44.
    pack.palette.insert(pack.palette.end(), {uint8_t(i), uint8_t(i * 3), uint8_t(255 - i)});
  }
  Write(root / "decompile" / "PALETTE" / "PLAYPAL.1.D2P", pack.palette);

  std::mt19937 rng(11);
  struct Kind {
    const char* type;
    int count, first;
  };
  // The last number is the lowest level written: flats start at 2, so they have no level 1 on disk
  // or in the lists.
  for (const Kind& kind :
       {Kind{"SPRITE", sprites, 1}, Kind{"TEXTURE", textures, 1}, Kind{"FLAT", flats, 2}}) {
    fs::path raw = root / "decompile" / kind.type;
    for (int i = 0; i < kind.count; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "%c%06d", kind.type[0], i);
      int w = 64, h = 64;
      // Sprites are 20 to 64 wide and 30 to 69 high: i = 10 gives 20 + 70 % 45 = 45 by 30 + 110 %
      // 40 = 60.
      if (kind.type[0] == 'S') w = 20 + i * 7 % 45, h = 30 + i * 11 % 40;
      if (kind.type[0] == 'T') h = i % 2 ? 128 : 64;
      std::string lower = name;
      lower[0] = static_cast<char>(lower[0] + 32);
      Write(root / "bin" / (lower + ".txt"), std::string("TYPE: ") + kind.type + "\r\n");
      Write(raw / (std::string(name) + ".H"), assets::LevelHeaderBytes(w, h));
      auto sizes = assets::LevelSizes(w, h);
      for (int k = kind.first; k <= assets::kLevelCount; ++k) {
        std::string level = std::string(name) + assets::LevelSuffix(k);
        const assets::LevelSize& s = sizes[k - 1];
        Write(raw / (level + ".D2T"), Art(s.width, s.height, kind.type[0] != 'S', rng));
        pack.pictures.push_back({raw / (level + ".D2T"), level + ".PNG", s.width, s.height});
        const fs::path edited = root / "recompile" / kind.type / (level + ".D2T");
        if (k == kind.first) {
          // copy_file throws if the target exists, so a root can be used again only after it has
          // been removed.
          fs::copy_file(raw / (level + ".D2T"), edited);
        } else {
          pack.builtLevels.push_back(edited);
        }
      }
    }
  }
  return pack;
}

std::vector<uint8_t> RawOf(const Picture& p) {
  std::ifstream in(p.raw, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {});
}

platform::PixelBuffer PixelsOf(const BenchPack& pack, const Picture& p,
                               const std::vector<uint8_t>& raw) {
  platform::PixelBuffer pixels(p.width, p.height, platform::PixelFormat::kRgba);
  for (int x = 0; x < p.width; ++x) {
    for (int y = 0; y < p.height; ++y) {
      // raw must hold width * height bytes.
      uint8_t i = raw[static_cast<size_t>(x) * p.height + y];
      const uint8_t* c = &pack.palette[3 * i];
      // Alpha, red, green and blue are packed from the top byte down: index 100 becomes
      // 0xFF642C9B.
      pixels.SetPixel(x, y,
                      i == 0 ? 0 : 0xFF000000u | uint32_t(c[0]) << 16 | uint32_t(c[1]) << 8 | c[2]);
    }
  }
  return pixels;
}

void ClearOutputs(const BenchPack& pack) {
  std::vector<fs::path> folders = {pack.root / "floor"};
  for (const char* t : kTypes) folders.push_back(pack.root / "decompile" / "png" / t);
  for (const fs::path& folder : folders) {
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
}

void ClearBuiltLevels(const BenchPack& pack) {
  // fs::remove returns false for a missing file instead of throwing, so this also works before
  // texshrink has written anything.
  for (const fs::path& level : pack.builtLevels) fs::remove(level);
}

}  // namespace bench
