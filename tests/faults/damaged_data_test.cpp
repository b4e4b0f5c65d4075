// Level headers too short to hold a size, sizes of gigabytes in headers, and a picture that
// declares 20,000 x 20,000 pixels but whose data ends early. The sized runs have an address
// space of 1 GiB, so an attempt to take gigabytes fails them.
#include <zlib.h>

#include <random>

#include "assets/level_header.h"
#include "fault_pack.h"

namespace faults_test {
namespace {

const char* const kTrooHeader = "decompile/SPRITE/TROOA1.H";
const char* const kTrooRecompileHeader = "recompile/SPRITE/TROOA1.H";
const char* const kTrooPng = "decompile/png/SPRITE/TROOA1.X1.PNG";

TEST(DamagedData, LevelHeadersOfEveryLengthBelowTwelve) {
  for (size_t length = 0; length < 12; ++length) {
    const std::string bytes =
        " holds " + std::to_string(length) + " bytes; a level header needs 12.";
    const Fault faults[] = {
        Fault("short header")
            .Runs("assetdump")
            .Breaks([&](const FaultPack& p) { p.Cut(kTrooHeader, length); })
            .Expects(1)
            .Prints("Error: 'decompile\\SPRITE\\TROOA1.H'" + bytes),
        Fault("short header")
            .Runs("texshrink")
            .Breaks([&](const FaultPack& p) { p.Cut(kTrooRecompileHeader, length); })
            .Expects(1)
            .Prints("Error: 'recompile\\SPRITE\\TROOA1.H'" + bytes),
        // Too short to hold a size is as good as no header for the canvas fitter.
        Fault("short header")
            .Runs("canvasfit")
            .OnPictures()
            .Breaks([&](const FaultPack& p) {
              p.SmallPicture(kTrooPng);
              p.Cut(kTrooHeader, length);
            })
            .Expects(0)
            .Prints("WARNING! Missing Sprite Header 'decompile\\SPRITE\\TROOA1.H'. Have you "
                    "decompiled?")
            .Keeps(kTrooPng),
    };
    for (const Fault& fault : faults) {
      SCOPED_TRACE(length);
      Check(fault);
    }
  }
}

TEST(DamagedData, SizesOfGigabytesInHeadersAreRefusedWithoutTakingThem) {
  struct Size {
    int32_t width, height;
  };
  const Size sizes[] = {{2147483647, 2147483647}, {65536, 65536}, {2147483647, 1}, {1, 2147483647}};
  for (const Size& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    auto header = [size](const FaultPack& p, const char* path) {
      p.Write(path, assets::LevelHeaderBytes(size.width, size.height));
    };
    const std::string canvas = std::to_string(size.width) + "x" + std::to_string(size.height);
    const Fault faults[] = {
        // The raw data is far too short for that size: the stream failure ends the run.
        Fault("huge level header")
            .Runs("assetdump")
            .Breaks([&](const FaultPack& p) { header(p, kTrooHeader); })
            .Expects(255)
            .Prints("Error reading from stream"),
        Fault("huge image header")
            .Runs("assetdump")
            .Breaks([&](const FaultPack& p) {
              p.Write("bin/titlepic.txt", "TYPE: IMAGE\r\nWIDTH: " + std::to_string(size.width) +
                                              "\r\nHEIGHT: " + std::to_string(size.height) +
                                              "\r\n");
            })
            .Expects(255)
            .Prints("Error reading from stream"),
        Fault("huge canvas")
            .Runs("canvasfit")
            .OnPictures()
            .Breaks([&](const FaultPack& p) { header(p, kTrooHeader); })
            .Expects(1)
            .Prints("Error: 'decompile\\SPRITE\\TROOA1.H' gives the canvas " + canvas +
                    "; a canvas may hold at most 67108864 pixels.")
            .Keeps(kTrooPng),
    };
    for (const Fault& fault : faults) Check(fault, Runner::kLimited);
  }
  // X2 of each size from an X1 source of 2,337 bytes, by the decimation's farthest read.
  const std::pair<Size, const char*> needs[] = {{{65536, 65536}, "4294901759"},
                                                {{2147483647, 2147483647}, "4611686008763711491"}};
  for (const auto& [size, needed] : needs) {
    Check(
        Fault("huge level header")
            .Runs("texshrink")
            .Breaks([size = size](const FaultPack& p) {
              p.Write(kTrooRecompileHeader, assets::LevelHeaderBytes(size.width, size.height));
            })
            .Expects(1)
            .Prints(
                std::string(
                    "Error: 'recompile\\SPRITE\\TROOA1.X1.D2T' holds 2337 bytes; level X2 needs ") +
                needed + "."),
        Runner::kLimited);
  }
}

std::string Chunk(const char* type, const std::string& data) {
  auto be = [](uint32_t v) {
    return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
  };
  std::string body = type + data;
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
  return be(static_cast<uint32_t>(data.size())) + body + be(static_cast<uint32_t>(crc));
}

// An RGBA picture of 20,000 x 20,000 whose image data holds `rows` rows of noise, then ends;
// interlaced, they are rows of its first pass, an eighth as wide. Noise does not compress, so
// many rows make a file big enough to hold the whole picture.
std::vector<uint8_t> TruncatedPng(int rows, bool interlaced) {
  const uint32_t side = 20000;
  std::string header;
  for (uint32_t v : {side, side}) {
    header += {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
  }
  header += {8, 6, 0, 0, static_cast<char>(interlaced)};
  const uint32_t rowWidth = interlaced ? side / 8 : side;
  std::mt19937 noise(7);
  std::string raw;
  for (int y = 0; y < rows; ++y) {
    raw += '\0';
    for (uint32_t x = 0; x < rowWidth * 4; ++x) raw += static_cast<char>(noise());
  }
  std::string packed(compressBound(raw.size()), '\0');
  uLongf packedSize = packed.size();
  compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
            reinterpret_cast<const Bytef*>(raw.data()), raw.size(), 1);
  packed.resize(packedSize);
  std::string file =
      "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header) + Chunk("IDAT", packed) + Chunk("IEND", "");
  return std::vector<uint8_t>(file.begin(), file.end());
}

TEST(DamagedData, AHugeTruncatedPictureIsRefusedAndKeptWhole) {
  struct Picture {
    const char* what;
    int rows;
    bool interlaced;
    const char* reason;  // the decoder's
  };
  const Picture pictures[] = {
      {"a small file", 2, false, "its size is larger than its data can hold"},
      {"a file that could hold the picture", 19, false, "Not enough image data"},
      {"an interlaced file that could hold the picture", 152, true, "Not enough image data"},
  };
  for (const Picture& picture : pictures) {
    const std::vector<uint8_t> png = TruncatedPng(picture.rows, picture.interlaced);
    auto replace = [&png](const FaultPack& p) { p.Write(kTrooPng, png); };
    const std::string cannotRead = std::string("Error: Could not read '") + kTrooPicture + "'.";
    const Fault faults[] = {
        Fault(picture.what)
            .Runs("pngshrink")
            .OnPictures()
            .Breaks(replace)
            .Expects(1)
            .Prints("Error: 'decompile\\PNG\\SPRITE\\TROOA1.X1.PNG' cannot be decoded as a PNG: " +
                    std::string(picture.reason) + "."),
        Fault(picture.what)
            .Runs("canvasfit")
            .OnPictures()
            .Breaks(replace)
            .Expects(1)
            .Prints(cannotRead)
            .Keeps(kTrooPng),
        Fault(picture.what)
            .Runs("pngflip", {kTrooPicture})
            .OnPictures()
            .Breaks(replace)
            .Expects(1)
            .Prints(cannotRead),
    };
    for (const Fault& fault : faults) Check(fault, Runner::kLimited);
  }
}

}  // namespace
}  // namespace faults_test
