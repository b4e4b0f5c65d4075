// A program's real window on a virtual X display (Xvfb) for smoke tests: the display starts on
// a free number and stops with this object, and the program is ended if a test leaves it
// running.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace hexpeek_test {

class VirtualDisplay {
 public:
  VirtualDisplay();  // Name() is empty when Xvfb could not be started
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  const std::string& Name() const { return name_; }
  // A shell command run with DISPLAY set to this display: its standard output, and whether it
  // ended with status 0.
  bool Shell(const std::string& command, std::string* out = nullptr) const;

 private:
  pid_t pid_ = -1;
  std::string name_;
};

class RunningProgram {
 public:
  // Starts `exe` on the display, its standard output and error kept in files beside `logs`.
  RunningProgram(const std::string& exe, const std::vector<std::string>& args,
                 const VirtualDisplay& display, const std::string& logs);
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  std::vector<std::string> OutLines() const;
  std::string Err() const;
  // Waits up to `limit` for the program to end: its exit status, or -1 while it runs on.
  int WaitForExit(std::chrono::milliseconds limit);

 private:
  pid_t pid_ = -1;
  std::string out_, err_;
};

}  // namespace hexpeek_test
