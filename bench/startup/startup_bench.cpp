// The start-up of every console program on an empty pack (an empty `bin`) against a C++
// hello-world linked to libpng: the best of many starts of each (target: at most 2x). A
// modder's script that calls a program once per picture pays this every time.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kStarts = 200;

// The best of kStarts runs of `exe` with `args`, its output thrown away, in seconds.
double BestStart(const std::string& exe, const std::vector<std::string>& args) {
  std::vector<char*> argv = {const_cast<char*>(exe.c_str())};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  double best = 1e30;
  for (int i = 0; i < kStarts; ++i) {
    auto start = Clock::now();
    pid_t pid;
    if (posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
      std::fprintf(stderr, "cannot start %s\n", exe.c_str());
      std::exit(1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
  }
  posix_spawn_file_actions_destroy(&actions);
  return best;
}

}  // namespace

int main() {
  const fs::path pack =
      fs::temp_directory_path() / ("marrowick-startup-" + std::to_string(getpid()));
  fs::create_directories(pack / "bin");
  struct Program {
    const char* name;
    std::vector<std::string> args;
  };
  const Program programs[] = {
      {"assetdump", {}}, {"pngshrink", {}}, {"texshrink", {}},
      {"canvasfit", {}}, {"romcarve", {}},  {"pngflip", {"missing.png"}},
  };
  for (const Program& p : programs) fs::copy_file(fs::path(PACK_DIR) / p.name, pack / p.name);
  const double floor = BestStart(FLOOR_EXE, {});
  std::printf("start-up on an empty pack, best of %d starts; hello-world with libpng %.2f ms\n",
              kStarts, floor * 1e3);
  for (const Program& p : programs) {
    const double ours = BestStart((pack / p.name).string(), p.args);
    std::printf("  %-10s %.2f ms: %.2fx the floor (target <= 2)\n", p.name, ours * 1e3,
                ours / floor);
  }
  fs::remove_all(pack);
  return 0;
}
