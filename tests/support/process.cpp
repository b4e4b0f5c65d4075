/*
 * Turns a run's captured bytes into strings and lines.
 */
#include "support/process.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace testing_support {
namespace {

// A final newline adds no empty line: "a\nb\n" and "a\nb" both give two, and empty text gives
// none.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

std::vector<std::string> RunResult::OutLines() const {
  return Lines(out);
}
std::vector<std::string> RunResult::ErrLines() const {
  return Lines(err);
}

std::string ReadCapture(const std::filesystem::path& file) {
  // A file that cannot be opened reads as empty.
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace testing_support
