/*
 * Forks a child that sets up its streams, folder, environment and limit and then becomes the
 * program, while the parent polls for its end until the deadline. Output goes to files in a
 * temporary folder, so a program that prints much cannot block on a full pipe while nobody reads.
 */
#include "launch.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <thread>

#include "support/temp_dir.h"

namespace faults_test {
namespace {

std::string Slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

testing_support::RunResult Start(const Launch& launch) {
  testing_support::TempDir capture;
  const std::string out = (capture / "out").string(), err = (capture / "err").string();
  std::vector<char*> argv{const_cast<char*>(launch.argv0.c_str())};
  for (const std::string& arg : launch.args) argv.push_back(const_cast<char*>(arg.c_str()));
  // execv needs a null pointer at the end. The other entries point into the strings of launch,
  // which outlive the call.
  argv.push_back(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    int in = open("/dev/null", O_RDONLY);
    int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(in, 0), dup2(outFd, 1), dup2(errFd, 2);
    if (chdir(launch.folder.empty() ? capture.Path().c_str() : launch.folder.c_str()) != 0) {
      _exit(126);
    }
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    if (launch.path) setenv("PATH", launch.path->c_str(), 1);
    if (launch.addressSpace) {
      rlimit limit{*launch.addressSpace, *launch.addressSpace};
      if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(125);
    }
    // execv does no PATH search, so argv0 and PATH affect only what the program sees.
    execv(launch.executable.c_str(), argv.data());
    _exit(127);
  }
  testing_support::RunResult result;
  const auto deadline = std::chrono::steady_clock::now() + launch.limit;
  int status = 0;
  bool ended = true;
  while (waitpid(pid, &status, WNOHANG) != pid) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      // Reaps the killed child, so that no zombie stays behind.
      waitpid(pid, nullptr, 0);
      ended = false;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // A program ended by SIGABRT, signal 6, gives 134.
  result.status = !ended ? -1 : WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.out = Slurp(out);
  result.err = Slurp(err);
  return result;
}

}  // namespace faults_test
