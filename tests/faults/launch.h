// A program of a fault pack started the way a case needs: by another path (a link, a PATH
// search), from another folder, under an address-space limit, and ended when it runs too long.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "support/pack_folder.h"

namespace faults_test {

struct Launch {
  std::string executable;              // the file to run
  std::string argv0;                   // what the program is told it was started as
  std::vector<std::string> args;       // after argv0
  std::string folder;                  // the current directory it starts in
  std::optional<std::string> path;     // PATH, when it is set
  std::optional<size_t> addressSpace;  // bytes
  std::chrono::seconds limit{20};      // then it is killed, and the status says so
};

// The status is the exit status, 128 + the signal for a program ended by one, or -1 for one
// that was still running at the limit.
testing_support::RunResult Start(const Launch& launch);

}  // namespace faults_test
