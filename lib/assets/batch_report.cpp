/*
 * Prints failures as they happen and keeps only their number, from which the closing line and exit
 * status follow.
 */
#include "assets/batch_report.h"

#include "platform/console.h"
#include "platform/program.h"
#include "platform/text.h"

namespace assets {

void BatchProblems::Report(const std::string& problem) {
  platform::PrintLine("Error: " + problem);
  ++count_;
}

// Goes through Report, so a failed write also counts towards the exit status.
void BatchProblems::ReportWriteFailure(const std::string& path) {
  Report("Could not write '" + path + "'.");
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
