/*
 * Keeps one helper process for the Launcher's lifetime and trades messages with it over two pipes.
 * Run sends a path and a thread count, each with its length in front, then blocks for one
 * ChildRun, so calls must not overlap. Serve forks, execs and waits for one request at a time,
 * until a zero length or a closed pipe ends it.
 */
#include "launcher.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace bench {
namespace {

bool ReadAll(int fd, void* data, size_t size) {
  auto* p = static_cast<char*>(data);
  while (size > 0) {
    // A pipe may hand over fewer bytes than asked for, hence the loop; 0 means the other end has
    // closed.
    ssize_t got = read(fd, p, size);
    if (got <= 0) return false;
    p += got, size -= static_cast<size_t>(got);
  }
  return true;
}

bool WriteAll(int fd, const void* data, size_t size) {
  const auto* p = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t put = write(fd, p, size);
    if (put <= 0) return false;
    p += put, size -= static_cast<size_t>(put);
  }
  return true;
}

bool WriteText(int fd, const std::string& text) {
  size_t length = text.size();
  return WriteAll(fd, &length, sizeof length) && WriteAll(fd, text.data(), length);
}

bool ReadText(int fd, size_t length, std::string& text) {
  text.assign(length, '\0');
  return ReadAll(fd, text.data(), length);
}

// The helper: reads a path and a thread count, runs the path, answers with its status and peak
// memory.
[[noreturn]] void Serve(int in, int out) {
  for (size_t length; ReadAll(in, &length, sizeof length) && length > 0;) {
    std::string path, threads;
    size_t threadsLength = 0;
    if (!ReadText(in, length, path) || !ReadAll(in, &threadsLength, sizeof threadsLength) ||
        !ReadText(in, threadsLength, threads)) {
      break;
    }
    pid_t pid = fork();
    if (pid == 0) {
      int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      if (threads.empty()) {
        // Without a count, a value inherited from the shell must not reach the program.
        unsetenv("MARROWICK_THREADS");
      } else {
        setenv("MARROWICK_THREADS", threads.c_str(), 1);
      }
      execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
      // Reached only if execl fails; _exit skips the exit handlers and stdio buffers copied by
      // fork.
      _exit(127);
    }
    ChildRun run;
    rusage usage{};
    // wait4 reports the usage of this child alone, not a maximum over all children so far.
    wait4(pid, &run.status, 0, &usage);
    run.peakKb = usage.ru_maxrss;
    if (!WriteAll(out, &run, sizeof run)) break;
  }
  _exit(0);
}

}  // namespace

Launcher::Launcher() {
  int down[2], up[2];
  if (pipe(down) != 0 || pipe(up) != 0) std::abort();
  helper_ = fork();
  if (helper_ == 0) {
    // The helper must drop its own copy of the write end, or it would never see the pipe close
    // when the benchmark leaves through std::exit.
    close(down[1]), close(up[0]);
    Serve(down[0], up[1]);
  }
  close(down[0]), close(up[1]);
  toHelper_ = down[1], fromHelper_ = up[0];
}

Launcher::~Launcher() {
  size_t stop = 0;
  WriteAll(toHelper_, &stop, sizeof stop);
  close(toHelper_), close(fromHelper_);
  waitpid(helper_, nullptr, 0);
}

ChildRun Launcher::Run(const std::string& program, const std::string& threads) {
  ChildRun run;
  // An empty path would read as the stop signal, so it is not sent and the default status -1 comes
  // back.
  if (!program.empty() && WriteText(toHelper_, program) && WriteText(toHelper_, threads)) {
    ReadAll(fromHelper_, &run, sizeof run);
  }
  return run;
}

}  // namespace bench
