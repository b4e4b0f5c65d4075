// assetdump on a generated pack of about 18,000 pictures and on one ten times larger: the time
// per picture at both sizes (it should grow no faster than the number of pictures), the whole
// run against its floor (libpng writing the same pixel buffers to files in this process), and
// the child's peak memory at both sizes, for a first run into empty picture folders and for a
// second run that replaces the pictures.
//
// Usage: assetdump_bench [divisor]   (a divisor > 1 shrinks both packs, for a quick look)
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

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

void RunAssetdump(bench::Launcher& launcher, const bench::BenchPack& pack, Measured& m) {
  auto start = Clock::now();
  bench::ChildRun run = launcher.Run((pack.root / "assetdump").string());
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
  Measured ours, again, floor;  // again: a second run replacing the pictures of the first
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
  Result r{pack.pictures.size(), {}, {}, {}};
  for (int i = 0; i < runs; ++i) {
    bench::ClearOutputs(pack);
    RunAssetdump(launcher, pack, r.ours);
    RunAssetdump(launcher, pack, r.again);
    bench::ClearOutputs(pack);
    RunFloor(pack, r.floor);
  }
  std::printf(
      "  assetdump %.2f s (%.1f us a picture), libpng floor %.2f s, ratio %.3f "
      "(target <= 1.25), peak memory %ld KiB\n",
      r.ours.seconds, r.PerPicture() * 1e6, r.floor.seconds, r.ours.seconds / r.floor.seconds,
      r.ours.peakKb);
  std::printf("  run again, replacing its own pictures: %.2f s, peak memory %ld KiB\n",
              r.again.seconds, r.again.peakKb);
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
  std::printf("assetdump over generated packs (best of the runs)\n");
  Result small = Measure(launcher, root, 2000 / divisor, 200 / divisor, 100 / divisor, 3);
  Result large = Measure(launcher, root, 20000 / divisor, 2000 / divisor, 1000 / divisor, 1);
  std::printf("growth of the time per picture, 10x pack / 1x pack: %.3f (target <= 1.15)\n",
              large.PerPicture() / small.PerPicture());
  std::printf("peak memory, 10x pack / 1x pack: %.3f (%ld KiB / %ld KiB); run again: %.3f\n",
              double(large.ours.peakKb) / small.ours.peakKb, large.ours.peakKb, small.ours.peakKb,
              double(large.again.peakKb) / small.again.peakKb);
  return 0;
}
