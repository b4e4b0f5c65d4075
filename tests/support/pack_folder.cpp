#include "support/pack_folder.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace testing_support {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

std::vector<std::string> RunResult::OutLines() const {
  return Lines(out);
}
std::vector<std::string> RunResult::ErrLines() const {
  return Lines(err);
}

PackFolder::PackFolder(const std::vector<std::string>& programs) {
  for (const std::string& program : programs) {
    fs::copy_file(fs::path(MARROWICK_PACK_DIR) / program, Path() / program,
                  fs::copy_options::overwrite_existing);
  }
}

RunResult PackFolder::Run(const std::string& program, const std::vector<std::string>& args) const {
  TempDir capture;
  fs::path outFile = capture / "out", errFile = capture / "err";
  std::string exe = (Path() / program).string();
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  pid_t pid = fork();
  if (pid == 0) {
    int in = open("/dev/null", O_RDONLY);
    int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(in, 0), dup2(out, 1), dup2(err, 2);
    // Another current directory shows that the program finds its own folder.
    if (chdir(capture.Path().c_str()) != 0) _exit(126);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    execv(exe.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  RunResult result;
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.out = Slurp(outFile);
  result.err = Slurp(errFile);
  return result;
}

std::vector<uint8_t> TestPalette() {
  std::vector<uint8_t> palette;
  for (int i = 0; i < 256; ++i) {
    palette.push_back(static_cast<uint8_t>(i));
    palette.push_back(static_cast<uint8_t>(255 - i));
    palette.push_back(static_cast<uint8_t>((7 * i) % 256));
  }
  return palette;
}

}  // namespace testing_support
