// A temporary pack folder for end-to-end tests: the built programs are copied into it (they
// make their own folder the current directory, so a symlink would resolve to the build), the
// test lays out the working folders, runs a program and reads what it printed and wrote.
#pragma once

#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace testing_support {

struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
  std::vector<std::string> OutLines() const;
  std::vector<std::string> ErrLines() const;
};

class PackFolder : public TempDir {
 public:
  // Copies each named program from the build's pack folder.
  explicit PackFolder(const std::vector<std::string>& programs);

  // Runs the program from another current directory, without a display, with no input.
  RunResult Run(const std::string& program, const std::vector<std::string>& args = {}) const;
};

// The palette whose entry i is (i, 255 - i, (7 * i) mod 256): no two entries alike.
std::vector<uint8_t> TestPalette();

}  // namespace testing_support
