// The raw ROM viewer's screen on the headless window: a full screen of 640 x 481 plots through
// the palette drawing call against plain loops writing the same colours into the same canvas
// (straight into its words from a colour table, or through its clipped plot), and the time
// from a key press to the next presented screen against one frame at 32 Hz.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "gfx/gfx.h"
#include "hexpeek/draw_rom.h"
#include "hexpeek/screen_loop.h"
#include "platform/keys.h"
#include "platform/window.h"

namespace {

constexpr int kWidth = 640;
constexpr int kPlots = kWidth * hexpeek::kScreenRows;  // 307,840

std::vector<uint8_t> Palette() {
  std::vector<uint8_t> palette;
  for (int i = 0; i < 256; ++i) {
    palette.insert(palette.end(), {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i),
                                   static_cast<uint8_t>(7 * i)});
  }
  return palette;
}

hexpeek::RomView FullScreenView() {
  hexpeek::RomView view;
  view.RowWidth = kWidth;
  view.RomBank.resize(2 * kPlots);
  for (size_t k = 0; k < view.RomBank.size(); ++k) view.RomBank[k] = uint8_t(k * 7 + k / 251);
  return view;
}

std::unique_ptr<platform::Window> HeadlessWindow(std::shared_ptr<platform::HeadlessScreen> s) {
  s->keepPresented = false;
  return platform::Window::OpenHeadless(kWidth, hexpeek::kWindowHeight, hexpeek::kRefreshRate, s);
}

void DrawRomThroughPalettePlots(benchmark::State& state) {
  auto window = HeadlessWindow(std::make_shared<platform::HeadlessScreen>());
  hexpeek::RomView view = FullScreenView();
  for (auto _ : state) {
    view.ViewOffset = 0;
    hexpeek::DrawRom(view);
    benchmark::DoNotOptimize(window->Pixels().Words());
  }
  if (view.ViewOffset != kPlots) state.SkipWithError("not a full screen");
}

void PlainLoopIntoTheCanvas(benchmark::State& state) {
  auto window = HeadlessWindow(std::make_shared<platform::HeadlessScreen>());
  hexpeek::RomView view = FullScreenView();
  std::vector<uint8_t> palette = Palette();
  uint32_t colours[256];
  for (int i = 0; i < 256; ++i) {
    colours[i] = platform::OpaqueWord(palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]);
  }
  for (auto _ : state) {
    uint32_t* words = window->Pixels().Words();
    const uint8_t* bytes = view.RomBank.data();
    for (int y = 0, k = 0; y < hexpeek::kScreenRows; ++y) {
      for (int x = 0; x < kWidth; ++x, ++k) words[y * kWidth + x] = colours[bytes[k]];
    }
    benchmark::DoNotOptimize(words);
  }
}

// The same loop through the canvas's clipped plot, the colour read from the palette's bytes.
void PlainLoopThroughCanvasPlots(benchmark::State& state) {
  auto window = HeadlessWindow(std::make_shared<platform::HeadlessScreen>());
  hexpeek::RomView view = FullScreenView();
  std::vector<uint8_t> palette = Palette();
  for (auto _ : state) {
    platform::Canvas& canvas = window->Pixels();
    const uint8_t* bytes = view.RomBank.data();
    for (int y = 0, k = 0; y < hexpeek::kScreenRows; ++y) {
      for (int x = 0; x < kWidth; ++x, ++k) {
        const uint8_t* entry = &palette[3 * size_t{bytes[k]}];
        canvas.Plot(x, y, platform::OpaqueWord(entry[0], entry[1], entry[2]));
      }
    }
    benchmark::DoNotOptimize(canvas.Words());
  }
}

// Each press comes after a frame's rest, as a modder's would, so pacing holds nothing back.
void KeyPressToPresentedScreen(benchmark::State& state) {
  auto screen = std::make_shared<platform::HeadlessScreen>();
  auto window = HeadlessWindow(screen);
  hexpeek::RomView view = FullScreenView();
  view.ViewOffset = kPlots;  // as after the full screen from 0: each Right moves on by one
  std::fflush(stdout);
  int console = dup(1), null = open("/dev/null", O_WRONLY);
  dup2(null, 1);  // the screens' console lines
  for (auto _ : state) {
    std::this_thread::sleep_for(std::chrono::milliseconds(35));
    screen->Press(platform::kKeyRight);
    auto start = std::chrono::steady_clock::now();
    window->WaitKey();
    hexpeek::ActOnKeys(view, *window);
    hexpeek::ShowScreen(view, *window);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::fflush(stdout);
  dup2(console, 1);
  close(console), close(null);
  if (screen->presentCount != static_cast<int>(state.iterations())) {
    state.SkipWithError("a press did not present a screen");
  }
}

BENCHMARK(DrawRomThroughPalettePlots)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(PlainLoopIntoTheCanvas)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(PlainLoopThroughCanvasPlots)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(KeyPressToPresentedScreen)
    ->UseManualTime()
    ->Iterations(40)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

// Keeps each benchmark's best repetition, in seconds a run, for the ratios printed at the end:
// on a shared machine the best one is the least disturbed.
class Collector : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
      double time = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      auto [at, added] = seconds.emplace(run.run_name.function_name, time);
      if (!added) at->second = std::min(at->second, time);
    }
  }
  std::map<std::string, double> seconds;
};

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  fs::path folder =
      fs::temp_directory_path() / ("marrowick-window-bench-" + std::to_string(getpid()));
  fs::create_directories(folder);
  std::vector<uint8_t> palette = Palette();
  std::ofstream((folder / "palette.D2P").string(), std::ios::binary)
      .write(reinterpret_cast<const char*>(palette.data()), std::streamsize(palette.size()));
  GFX::TavLoadPalette((folder / "palette.D2P").string());

  benchmark::Initialize(&argc, argv);
  Collector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  fs::remove_all(folder);

  const auto& s = collector.seconds;
  auto drawn = s.find("DrawRomThroughPalettePlots");
  for (const char* floor : {"PlainLoopIntoTheCanvas", "PlainLoopThroughCanvasPlots"}) {
    auto plain = s.find(floor);
    if (drawn == s.end() || plain == s.end()) continue;
    std::printf("full screen through TavDrawPlot / %s: %.2f (target at most 3)\n", floor,
                drawn->second / plain->second);
  }
  auto key = s.find("KeyPressToPresentedScreen");
  if (key != s.end()) {
    std::printf(
        "key press to presented screen: %.2f ms, %.2f of a frame at 32 Hz (target at most 1)\n",
        key->second * 1e3, key->second * 32);
  }
  benchmark::Shutdown();
  return 0;
}
