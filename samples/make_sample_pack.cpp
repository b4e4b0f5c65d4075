// make_sample_pack <folder>: writes a small, complete sample pack into the folder: the working
// folders, palettes, an image and a transparent image, sprites, a texture and a flat with
// their level headers and all eight raw levels, edited sources under recompile, the strip file
// with the sprite headers it yields, the centred-sprite list and a small ROM image.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/level_header.h"
#include "rom_files.h"
#include "sample_art.h"
#include "sample_palette.h"

namespace {

namespace fs = std::filesystem;
using samples::Drawing;

struct Graphic {
  std::string type, name;  // name upper case, as the programs spell asset names
  int width, height;
  Drawing drawing, edited;
};

struct Sprite {
  Graphic graphic;
  std::string stored;  // the name as the strip holds it, mixed case
  std::vector<int> records;
  int32_t number;
};

void Write(const fs::path& file, const std::vector<uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

void Write(const fs::path& file, const std::string& text) {
  Write(file, std::vector<uint8_t>(text.begin(), text.end()));
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return s;
}

void WriteGraphic(const fs::path& root, const Graphic& g) {
  fs::path raw = root / "decompile" / g.type, edited = root / "recompile" / g.type;
  Write(raw / (g.name + ".H"), assets::LevelHeaderBytes(g.width, g.height));
  auto sizes = assets::LevelSizes(g.width, g.height);
  for (int k = 1; k <= assets::kLevelCount; ++k) {
    const assets::LevelSize& s = sizes[k - 1];
    Write(raw / (g.name + assets::LevelSuffix(k) + ".D2T"),
          samples::RenderColumns(g.drawing, s.width, s.height));
  }
  // The edited source the texture level downscaler starts from: X1, or X2 for a flat.
  int source = g.type == "FLAT" ? 2 : 1;
  const assets::LevelSize& s = sizes[source - 1];
  Write(edited / (g.name + assets::LevelSuffix(source) + ".D2T"),
        samples::RenderColumns(g.edited, s.width, s.height));
  if (source == 1) Write(edited / (g.name + ".H"), assets::LevelHeaderBytes(g.width, g.height));
}

void WriteImage(const fs::path& root, const std::string& type, const std::string& name, int width,
                int height, const Drawing& drawing) {
  Write(root / "decompile" / type / (name + ".D2I"), samples::RenderRows(drawing, width, height));
  Write(root / "bin" / (Lower(name) + ".txt"),
        "TYPE: " + type + "\r\nWIDTH: " + std::to_string(width) +
            "\r\nHEIGHT: " + std::to_string(height) + "\r\n");
}

void MakeFolders(const fs::path& root) {
  const char* types[] = {"IMAGE", "TIMAGE", "SPRITE", "TEXTURE", "FLAT", "PALETTE"};
  fs::create_directories(root / "bin");
  for (const char* t : types) {
    fs::create_directories(root / "decompile" / t);
    fs::create_directories(root / "decompile" / "png" / t);
  }
  for (const char* t : {"SPRITE", "TEXTURE", "FLAT"})
    fs::create_directories(root / "recompile" / t);
}

void WritePalettes(const fs::path& root) {
  fs::path dir = root / "decompile" / "PALETTE";
  std::vector<uint8_t> base = samples::BasePalette();
  // The game's palette set: normal, pain (red) and pickup (gold); file 1 is the default.
  Write(dir / "PLAYPAL.1.D2P", base);
  Write(dir / "PLAYPAL.2.D2P", samples::TintedPalette(255, 0, 0, 0.35));
  Write(dir / "PLAYPAL.3.D2P", samples::TintedPalette(215, 186, 69, 0.25));
  Write(root / "bin" / "playpal.txt", "TYPE: PALETTE\r\nCOUNT: 3\r\n");
  // A single palette file, unnumbered.
  Write(dir / "GBAPAL.D2P", samples::TintedPalette(0, 0, 64, 0.2));
  Write(root / "bin" / "gbapal.txt", "TYPE: 555PALETTE\r\nCOUNT: 1\r\n");
  Write(root / "bin" / "playpalgba.D2P", base);
}

void WriteSprites(const fs::path& root, const std::vector<Sprite>& sprites,
                  std::vector<samples::StripRecord>& records) {
  for (const Sprite& s : sprites) {
    WriteGraphic(root, s.graphic);
    for (int r : s.records) records.push_back({r, s.stored, s.number});
    Write(root / "bin" / (Lower(s.graphic.name) + ".TXT"),
          samples::SpriteHeader(s.records.front(), static_cast<int>(s.records.size())));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sample_pack <folder>\n");
    return 2;
  }
  fs::path root = argv[1];
  try {
    MakeFolders(root);
    WritePalettes(root);
    WriteImage(root, "IMAGE", "TITLEPIC", 120, 80, samples::TitleScreen());
    WriteImage(root, "TIMAGE", "STFST00", 24, 29, samples::StatusFace());

    using namespace samples;
    std::vector<Sprite> sprites = {
        {{"SPRITE", "TROOA1", 41, 57, Imp(false), Imp(true)}, "Trooa1", {8, 9, 600}, 3001},
        {{"SPRITE", "TROOA2-M", 45, 52, ImpSide(), ImpSide()}, "Trooa2-M", {10}, 3002},
        {{"SPRITE", "SOULA0", 24, 24, SoulSphere(), SoulSphere()}, "Soula0", {20, 21}, 3003},
        {{"SPRITE", "MEDIA0", 28, 19, Medikit(), Medikit()}, "Media0", {30}, 3004},
    };
    std::vector<StripRecord> records = {{0, "FLOOR4_8", 0}, {1, "STARTAN3", 7}, {2, "door1", 9}};
    WriteSprites(root, sprites, records);
    WriteGraphic(root, {"TEXTURE", "STARTAN3", 64, 128, TechWall(false), TechWall(true)});
    WriteGraphic(root, {"FLAT", "FLOOR4_8", 64, 64, FloorTiles(false), FloorTiles(true)});
    Write(root / "bin" / "startan3.txt", "TYPE: TEXTURE\r\n");
    Write(root / "bin" / "floor4_8.txt", "TYPE: FLAT\r\n");

    Write(root / "DoomIIstrip.GBA", BuildStrip(records));
    Write(root / "CenteredSprites.txt", "SOULA0\r\n");
    Write(root / "DoomII.gba", BuildRomImage(BasePalette()));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_sample_pack: %s\n", e.what());
    return 1;
  }
  std::printf("Sample pack written to %s\n", root.string().c_str());
  return 0;
}
