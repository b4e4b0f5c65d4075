// A temporary pack folder for end-to-end tests: the built programs are copied into it (they
// make their own folder the current directory, so a symlink would resolve to the build), the
// test lays out the working folders, runs a program and reads what it printed and wrote.
#pragma once

#include <string>
#include <vector>

#include "support/process.h"
#include "support/temp_dir.h"

namespace testing_support {

class PackFolder : public TempDir {
 public:
  // Copies each named program from the build's pack folder.
  explicit PackFolder(const std::vector<std::string>& programs);

  // Runs the program from another current directory, without a display, with no input.
  RunResult Run(const std::string& program, const std::vector<std::string>& args = {}) const;
};

// The file a program of the pack is built as ("romcarve.exe" on Windows, and under a launcher).
std::string ExecutableName(const std::string& program);

// What a window program says on standard error when it may not open its window: the tests give
// it no display.
extern const char* const kNoWindowLine;

// Writes the sample pack into `folder` with the build's generator (MAKE_SAMPLE_PACK names it).
RunResult MakeSamplePack(const std::string& generator, const std::filesystem::path& folder);

// The palette whose entry i is (i, 255 - i, (7 * i) mod 256): no two entries alike.
std::vector<uint8_t> TestPalette();

}  // namespace testing_support
