// The batch programs on a generated pack of about 18,000 pictures and on one four times
// larger, each figure a ratio measured in this run:
// - assetdump on every core against MARROWICK_THREADS=1 (target: at least 4x on 8 cores);
// - assetdump on one thread against its floor, reading the same raw files and writing the same
//   pixels through libpng in this process (target: at most 1.1x);
// - assetdump, pngshrink and texshrink over their own earlier output against their first run
//   (target: at most 0.5x);
// - assetdump and texshrink at 4x against 1x: the time per file (target: at most 1.1x) and the
//   peak memory (target: at most 1.5x).
//
// Usage: batch_bench [divisor]   (a divisor > 1 shrinks both packs, for a quick look)
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "bench_pack.h"
#include "launcher.h"
#include "support/libpng_floor.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Measured {
  double seconds = 1e30;  // best of the runs
  long peakKb = 0;        // largest of the runs
};

void RunProgram(bench::Launcher& launcher, const bench::BenchPack& pack, const std::string& program,
                Measured& m, const std::string& threads = "") {
  auto start = Clock::now();
  bench::ChildRun run = launcher.Run((pack.root / program).string(), threads);
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (!WIFEXITED(run.status) || WEXITSTATUS(run.status) != 0) {
    std::fprintf(stderr, "%s failed (status %d)\n", program.c_str(), run.status);
    std::exit(1);
  }
  m.seconds = std::min(m.seconds, seconds);
  m.peakKb = std::max(m.peakKb, run.peakKb);
}

// Reading the raw files and writing the same pixels through libpng, timed; the palette
// mapping in between is not.
void RunFloor(const bench::BenchPack& pack, Measured& m) {
  double seconds = 0;
  for (const bench::Picture& p : pack.pictures) {
    auto start = Clock::now();
    std::vector<uint8_t> raw = bench::RawOf(p);
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
    platform::PixelBuffer pixels = bench::PixelsOf(pack, p, raw);
    std::string path = (pack.root / "floor" / p.floorName).string();
    start = Clock::now();
    if (!bench::LibpngWrite(path, pixels)) {
      std::fprintf(stderr, "libpng could not write %s\n", path.c_str());
      std::exit(1);
    }
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
  }
  m.seconds = std::min(m.seconds, seconds);
}

struct Result {
  size_t pictures, levels;
  Measured dump, dumpOneThread, dumpAgain, floor;
  Measured shrink, shrinkAgain;  // pngshrink over assetdump's pictures, then over its own
  Measured tex, texAgain;        // texshrink into empty levels, then over its own
};

void PrintAgain(const char* program, const Measured& first, const Measured& again) {
  std::printf("  %s: first run %.2f s, second over its own output %.2f s: %.3f (target <= 0.5)\n",
              program, first.seconds, again.seconds, again.seconds / first.seconds);
}

Result Measure(bench::Launcher& launcher, const fs::path& root, int sprites, int textures,
               int flats, int runs) {
  auto start = Clock::now();
  bench::BenchPack pack = bench::MakePack(root, PACK_DIR, {"assetdump", "pngshrink", "texshrink"},
                                          sprites, textures, flats);
  std::printf("  pack of %d sprites, %d textures, %d flats: %zu pictures (made in %.1f s)\n",
              sprites, textures, flats, pack.pictures.size(),
              std::chrono::duration<double>(Clock::now() - start).count());
  std::fflush(stdout);
  Result r{pack.pictures.size(), pack.builtLevels.size(), {}, {}, {}, {}, {}, {}, {}, {}};
  for (int i = 0; i < runs; ++i) {
    bench::ClearOutputs(pack);
    RunProgram(launcher, pack, "assetdump", r.dumpOneThread, "1");
    bench::ClearOutputs(pack);
    RunProgram(launcher, pack, "assetdump", r.dump);
    RunProgram(launcher, pack, "assetdump", r.dumpAgain);
    RunProgram(launcher, pack, "pngshrink", r.shrink);
    RunProgram(launcher, pack, "pngshrink", r.shrinkAgain);
    bench::ClearBuiltLevels(pack);
    RunProgram(launcher, pack, "texshrink", r.tex);
    RunProgram(launcher, pack, "texshrink", r.texAgain);
    bench::ClearOutputs(pack);
    RunFloor(pack, r.floor);
  }
  std::printf("  assetdump: every core %.2f s, one thread %.2f s: %.2fx (target >= 4 on 8 cores)\n",
              r.dump.seconds, r.dumpOneThread.seconds, r.dumpOneThread.seconds / r.dump.seconds);
  std::printf("  assetdump: one thread against the libpng floor %.2f s: %.3f (target <= 1.1)\n",
              r.floor.seconds, r.dumpOneThread.seconds / r.floor.seconds);
  PrintAgain("assetdump", r.dump, r.dumpAgain);
  PrintAgain("pngshrink", r.shrink, r.shrinkAgain);
  PrintAgain("texshrink", r.tex, r.texAgain);
  std::printf("  peak memory: assetdump %ld KiB (one thread %ld KiB), texshrink %ld KiB\n",
              r.dump.peakKb, r.dumpOneThread.peakKb, r.tex.peakKb);
  std::fflush(stdout);
  fs::remove_all(root);
  return r;
}

void PrintGrowth(const char* program, double perFileSmall, double perFileLarge, long peakSmall,
                 long peakLarge) {
  std::printf(
      "%s, 4x pack / 1x pack: time per file %.3f (target <= 1.1), peak memory %.3f "
      "(target <= 1.5)\n",
      program, perFileLarge / perFileSmall, double(peakLarge) / peakSmall);
}

}  // namespace

int main(int argc, char** argv) {
  bench::Launcher launcher;  // first, while this process is small
  int divisor = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
  fs::path root = fs::temp_directory_path() / ("marrowick-batch-bench-" + std::to_string(getpid()));
  std::printf("batch programs over generated packs (best of the runs), %u cores\n",
              std::thread::hardware_concurrency());
  Result small = Measure(launcher, root, 2000 / divisor, 200 / divisor, 100 / divisor, 3);
  Result large = Measure(launcher, root, 8000 / divisor, 800 / divisor, 400 / divisor, 1);
  PrintGrowth("assetdump", small.dump.seconds / small.pictures, large.dump.seconds / large.pictures,
              small.dump.peakKb, large.dump.peakKb);
  PrintGrowth("texshrink", small.tex.seconds / small.levels, large.tex.seconds / large.levels,
              small.tex.peakKb, large.tex.peakKb);
  return 0;
}
