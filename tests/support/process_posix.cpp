/*
 * Forks a child, points its standard streams at /dev/null and two files in a temporary folder, and
 * executes the program from the given directory. The parent waits for its end before reading the
 * files, which go with the folder on return.
 */
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/process.h"
#include "support/temp_dir.h"

namespace testing_support {

namespace fs = std::filesystem;

RunResult RunProcess(const fs::path& exe, const std::string& argv0,
                     const std::vector<std::string>& args, const fs::path& cwd) {
  TempDir capture;
  fs::path outFile = capture / "out", errFile = capture / "err";
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(argv0.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  pid_t pid = fork();
  if (pid == 0) {
    int in = open("/dev/null", O_RDONLY);
    int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(in, 0), dup2(out, 1), dup2(err, 2);
    // _exit ends the child without running the exit handlers it copied from the test process.
    if (chdir(cwd.c_str()) != 0) _exit(126);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    execv(exe.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  RunResult result;
  // Death by a signal is reported as shells do, 128 plus its number: SIGKILL (9) gives 137.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.out = ReadCapture(outFile);
  result.err = ReadCapture(errFile);
  return result;
}

}  // namespace testing_support
