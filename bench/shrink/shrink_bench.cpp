// The two downscalers against the floor they stand on, over one generated pack:
// - pngshrink: decode, resize and encode timed as separate stages over the same pictures; the
//   resize should take at most half the time of the PNG work (decode + encode).
// - texshrink: a whole run against a plain copy of the same bytes (read the files it reads,
//   write files of the lengths it writes, through the same file layer); it should stay within
//   3 times the copy.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>

#include "assets/level_header.h"
#include "platform/files.h"
#include "platform/png_io.h"
#include "platform/resize.h"
#include "shrink_pack.h"

namespace {

using platform::PixelBuffer;
using shrink_bench::PackAsset;

constexpr int kSprites = 2000, kTextures = 200, kFlats = 100;

struct Pack {
  testing_support::PackFolder folder{{"pngshrink", "texshrink"}};
  std::vector<PackAsset> assets;
  std::vector<platform::ByteBuffer> pngFiles;  // each asset's source picture
  std::vector<PixelBuffer> pictures;           // decoded
  std::vector<PixelBuffer> levels;             // every level of every picture, resized
};

std::vector<assets::LevelSize> PictureLevels(const PixelBuffer& picture, int sourceLevel) {
  const auto sizes = assets::LevelSizes(picture.Width(), picture.Height());
  return std::vector<assets::LevelSize>(sizes.begin() + 1, sizes.end() - (sourceLevel - 1));
}

std::string Base(const PackAsset& asset) {
  return asset.type + "\\" + asset.name;
}

void Decode(benchmark::State& state, Pack& pack) {
  for (auto _ : state) {
    for (const platform::ByteBuffer& file : pack.pngFiles) {
      benchmark::DoNotOptimize(platform::DecodePngBytes(file));
    }
  }
}

void Resize(benchmark::State& state, Pack& pack) {
  for (auto _ : state) {
    for (size_t i = 0; i < pack.pictures.size(); ++i) {
      for (const assets::LevelSize& size :
           PictureLevels(pack.pictures[i], pack.assets[i].sourceLevel)) {
        benchmark::DoNotOptimize(
            platform::ResizeBilinear(pack.pictures[i], size.width, size.height));
      }
    }
  }
}

void Encode(benchmark::State& state, Pack& pack) {
  for (auto _ : state) {
    for (const PixelBuffer& level : pack.levels) {
      benchmark::DoNotOptimize(platform::EncodePngBytes(level));
    }
  }
}

void RunProgram(benchmark::State& state, Pack& pack, const std::string& program) {
  for (auto _ : state) {
    testing_support::RunResult run = pack.folder.Run(program);
    if (run.status != 0) state.SkipWithError((program + " failed: " + run.out).c_str());
  }
}

// What texshrink reads and writes, with nothing worked out in between.
void PlainCopy(benchmark::State& state, Pack& pack) {
  for (auto _ : state) {
    for (const PackAsset& asset : pack.assets) {
      const std::string recompile = "recompile\\" + Base(asset);
      benchmark::DoNotOptimize(platform::ReadWholeFile("BIN\\" + asset.name + ".TXT"));
      benchmark::DoNotOptimize(platform::ReadWholeFile("decompile\\" + Base(asset) + ".H"));
      std::optional<platform::ByteBuffer> source =
          platform::ReadWholeFile(recompile + assets::LevelSuffix(asset.sourceLevel) + ".D2T");
      const auto sizes = assets::LevelSizes(asset.width, asset.height);
      for (int level = asset.sourceLevel + 1; level <= assets::kLevelCount; ++level) {
        const size_t length = static_cast<size_t>(sizes[level - 1].width) * sizes[level - 1].height;
        platform::ByteBuffer bytes(source->begin(), source->begin() + length);
        if (!platform::WriteWholeFile(recompile + assets::LevelSuffix(level) + ".D2T", bytes)) {
          state.SkipWithError("plain copy could not write");
        }
      }
    }
  }
}

// Keeps each benchmark's real time per iteration, in milliseconds.
class Collector : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (!run.error_occurred) times[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Pack pack;
  std::printf("Generating %d sprites, %d textures and %d flats in %s\n", kSprites, kTextures,
              kFlats, pack.folder.Path().c_str());
  pack.assets = shrink_bench::LayOutPack(pack.folder, kSprites, kTextures, kFlats);
  // The stages read the same pictures the program reads.
  for (const PackAsset& asset : pack.assets) {
    pack.pngFiles.push_back(pack.folder.Read("decompile/png/" + asset.type + "/" + asset.name +
                                             ".X" + std::to_string(asset.sourceLevel) + ".PNG"));
    pack.pictures.push_back(platform::DecodePngBytes(pack.pngFiles.back()).value());
    for (const assets::LevelSize& size : PictureLevels(pack.pictures.back(), asset.sourceLevel)) {
      pack.levels.push_back(
          platform::ResizeBilinear(pack.pictures.back(), size.width, size.height));
    }
  }
  // The plain copy resolves its paths against the pack, as the program does.
  std::filesystem::current_path(pack.folder.Path());

  const auto ms = benchmark::kMillisecond;
  benchmark::RegisterBenchmark("png/decode", Decode, std::ref(pack))->Unit(ms)->UseRealTime();
  benchmark::RegisterBenchmark("png/resize", Resize, std::ref(pack))->Unit(ms)->UseRealTime();
  benchmark::RegisterBenchmark("png/encode", Encode, std::ref(pack))->Unit(ms)->UseRealTime();
  // Whole runs take seconds; a few of each smooth out the file system's moods.
  const double seconds = 3.0;
  benchmark::RegisterBenchmark("pngshrink/run", RunProgram, std::ref(pack), "pngshrink")
      ->Unit(ms)
      ->UseRealTime();
  benchmark::RegisterBenchmark("texshrink/run", RunProgram, std::ref(pack), "texshrink")
      ->Unit(ms)
      ->UseRealTime()
      ->MinTime(seconds);
  benchmark::RegisterBenchmark("texshrink/plain_copy", PlainCopy, std::ref(pack))
      ->Unit(ms)
      ->UseRealTime()
      ->MinTime(seconds);

  Collector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  benchmark::Shutdown();

  auto& t = collector.times;
  if (t.count("png/decode") && t.count("png/resize") && t.count("png/encode")) {
    const double work = t["png/decode"] + t["png/encode"];
    std::printf(
        "pngshrink: resize %.1f ms against decode %.1f ms + encode %.1f ms: %.2f of the "
        "PNG work (target: at most 0.50)\n",
        t["png/resize"], t["png/decode"], t["png/encode"], t["png/resize"] / work);
  }
  if (t.count("texshrink/run") && t.count("texshrink/plain_copy")) {
    std::printf(
        "texshrink: run %.1f ms against a plain copy %.1f ms: %.2f times the copy "
        "(target: at most 3)\n",
        t["texshrink/run"], t["texshrink/plain_copy"],
        t["texshrink/run"] / t["texshrink/plain_copy"]);
  }
  return 0;
}
