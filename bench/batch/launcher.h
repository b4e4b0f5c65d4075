// Runs a program as the child of a small helper process forked at start-up. A child forked
// from the benchmark itself would inherit its memory high-water mark (the kernel carries it
// over exec), which grows with the generated pack and would hide the program's own peak.
#pragma once

#include <sys/types.h>

#include <string>

namespace bench {

struct ChildRun {
  int status = -1;  // wait status
  long peakKb = 0;  // the child's own peak resident memory
};

class Launcher {
 public:
  Launcher();  // forks the helper: call it before the benchmark grows
  ~Launcher();
  Launcher(const Launcher&) = delete;
  Launcher& operator=(const Launcher&) = delete;

  // Runs `program` without arguments, standard output to /dev/null, and waits for it; with
  // `threads`, MARROWICK_THREADS is set to it.
  ChildRun Run(const std::string& program, const std::string& threads = "");

 private:
  pid_t helper_ = -1;
  int toHelper_ = -1, fromHelper_ = -1;
};

}  // namespace bench
