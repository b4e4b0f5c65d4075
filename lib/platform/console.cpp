/*
 * Offers each line to the transcript first and writes it to its stream only when the transcript
 * does not take it.
 */
#include "platform/console.h"

#include <cstdio>

#include "platform/transcript.h"

namespace platform {

void PrintLine(const std::string& line) {
  if (transcript::TakeLine(line, false)) return;
  // Writing by length keeps a zero byte inside the line.
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void PrintErrorLine(const std::string& line) {
  if (transcript::TakeLine(line, true)) return;
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

void PrintBanner() {
  PrintLine("Marrowick - https://marrowick.example.org");
}

}  // namespace platform
