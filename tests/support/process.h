// Runs a program to its end, as the end-to-end tests need it: standard input empty, standard
// output and error captured, without a display, from a given current directory.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
  std::vector<std::string> OutLines() const;
  std::vector<std::string> ErrLines() const;
};

// `args` are the arguments after the program's name, which is `argv0`. (process_posix.cpp or
// process_windows.cpp)
RunResult RunProcess(const std::filesystem::path& exe, const std::string& argv0,
                     const std::vector<std::string>& args, const std::filesystem::path& cwd);

// A captured output file's bytes, for the runners.
std::string ReadCapture(const std::filesystem::path& file);

}  // namespace testing_support
