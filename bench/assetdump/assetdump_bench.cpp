// assetdump on a generated pack of about 18,000 pictures and on one four times larger:
// - on every core against MARROWICK_THREADS=1 (target: at least 4x on 8 cores);
// - on one thread against its floor, libpng writing the same pixel buffers to files in this
//   process (target: at most 1.1x);
// - a second run over its own pictures against the first (target: at most 0.5x);
// - the time per picture and the peak memory at 4x against 1x (targets: 1.1x, 1.5x).
//
// Usage: assetdump_bench [divisor]   (a divisor > 1 shrinks both packs, for a quick look)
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

void RunAssetdump(bench::Launcher& launcher, const bench::BenchPack& pack, Measured& m,
                  const std::string& threads = "") {
  auto start = Clock::now();
  bench::ChildRun run = launcher.Run((pack.root / "assetdump").string(), threads);
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (!WIFEXITED(run.status) || WEXITSTATUS(run.status) != 0) {
    std::fprintf(stderr, "assetdump failed (status %d)\n", run.status);
    std::exit(1);
  }
  m.seconds = std::min(m.seconds, seconds);
  m.peakKb = std::max(m.peakKb, run.peakKb);
}

void RunFloor(const bench::BenchPack& pack, Measured& m) {
  double seconds = 0;
  for (const bench::Picture& p : pack.pictures) {
    platform::PixelBuffer pixels = bench::PixelsOf(pack, p);  // not timed: the floor's input
    std::string path = (pack.root / "floor" / p.floorName).string();
    auto start = Clock::now();
    if (!bench::LibpngWrite(path, pixels)) {
      std::fprintf(stderr, "libpng could not write %s\n", path.c_str());
      std::exit(1);
    }
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
  }
  m.seconds = std::min(m.seconds, seconds);
}

struct Result {
  size_t pictures;
  Measured ours, single, again, floor;  // again: a second run over the pictures of the first
  double PerPicture() const { return ours.seconds / pictures; }
};

Result Measure(bench::Launcher& launcher, const fs::path& root, int sprites, int textures,
               int flats, int runs) {
  auto start = Clock::now();
  bench::BenchPack pack = bench::MakePack(root, ASSETDUMP_EXE, sprites, textures, flats);
  std::printf("  pack of %d sprites, %d textures, %d flats: %zu pictures (made in %.1f s)\n",
              sprites, textures, flats, pack.pictures.size(),
              std::chrono::duration<double>(Clock::now() - start).count());
  std::fflush(stdout);
  Result r{pack.pictures.size(), {}, {}, {}, {}};
  for (int i = 0; i < runs; ++i) {
    bench::ClearOutputs(pack);
    RunAssetdump(launcher, pack, r.single, "1");
    bench::ClearOutputs(pack);
    RunAssetdump(launcher, pack, r.ours);
    RunAssetdump(launcher, pack, r.again);
    bench::ClearOutputs(pack);
    RunFloor(pack, r.floor);
  }
  std::printf("  every core %.2f s, one thread %.2f s: %.2fx (target >= 4 on 8 cores)\n",
              r.ours.seconds, r.single.seconds, r.single.seconds / r.ours.seconds);
  std::printf("  one thread against the libpng floor %.2f s: %.3f (target <= 1.1)\n",
              r.floor.seconds, r.single.seconds / r.floor.seconds);
  std::printf(
      "  second run over its own pictures %.2f s, against the first: %.3f "
      "(target <= 0.5)\n",
      r.again.seconds, r.again.seconds / r.ours.seconds);
  std::printf("  %.1f us a picture, peak memory %ld KiB (one thread %ld KiB)\n",
              r.PerPicture() * 1e6, r.ours.peakKb, r.single.peakKb);
  std::fflush(stdout);
  fs::remove_all(root);
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  bench::Launcher launcher;  // first, while this process is small
  int divisor = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
  fs::path root =
      fs::temp_directory_path() / ("marrowick-assetdump-bench-" + std::to_string(getpid()));
  std::printf("assetdump over generated packs (best of the runs), %u cores\n",
              std::thread::hardware_concurrency());
  Result small = Measure(launcher, root, 2000 / divisor, 200 / divisor, 100 / divisor, 3);
  Result large = Measure(launcher, root, 8000 / divisor, 800 / divisor, 400 / divisor, 1);
  std::printf("time per picture, 4x pack / 1x pack: %.3f (target <= 1.1)\n",
              large.PerPicture() / small.PerPicture());
  std::printf("peak memory, 4x pack / 1x pack: %.3f (%ld KiB / %ld KiB) (target <= 1.5)\n",
              double(large.ours.peakKb) / small.ours.peakKb, large.ours.peakKb, small.ours.peakKb);
  return 0;
}
