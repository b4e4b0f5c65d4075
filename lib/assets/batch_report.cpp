/*
 * Prints and counts the failures of a batch. Every kind of failure ends in Report, which prints
 * its line and then raises the one counter; Finish turns that counter into the closing line and
 * the exit status.
 */
#include "assets/batch_report.h"

#include <new>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/text.h"
#include "platform/transcript.h"

namespace assets {

void BatchProblems::Report(const std::string& problem) {
  platform::PrintLine("Error: " + problem);
  ++count_;
}

void BatchProblems::ReportWriteFailure(const std::string& path, const std::string& reason) {
  Report(platform::WriteFailureText(path, reason));
}

void BatchProblems::ReportOutOfMemory(const std::string& path) {
  Report("Out of memory while working on '" + path + "'.");
}

std::string BlockedLookUpProblem(const std::string& path) {
  return "'" + platform::BlockedFolder(path) + "' cannot be read.";
}

void BatchProblems::ReportBlockedLookUp(const std::string& path) {
  Report(BlockedLookUpProblem(path));
}

// Only std::bad_alloc is caught; any other exception leaves through here. Problems the step
// reported before memory ran out stay counted, so one path can add two or more.
void BatchProblems::Guarded(const std::string& path, const std::function<void()>& step) {
  try {
    step();
  } catch (const std::bad_alloc&) {
    platform::transcript::NoteOutOfMemory();
    ReportOutOfMemory(path);
  }
}

int BatchProblems::Finish(const std::string& successLine) const {
  if (count_ == 0) {
    platform::PrintLine(successLine);
    return platform::kExitOk;
  }
  platform::PrintLine("Error: " + platform::IntToText(count_) +
                      (count_ == 1 ? " problem, see above." : " problems, see above."));
  return platform::kExitError;
}

}  // namespace assets
