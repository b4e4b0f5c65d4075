// Failures inside a batch: each one prints one "Error: " line where it happens, the batch goes
// on, and the closing line tells how many there were.
#pragma once

#include <string>

namespace assets {

class BatchProblems {
 public:
  // Prints "Error: " + problem and counts it.
  void Report(const std::string& problem);
  void ReportWriteFailure(const std::string& path);  // "Could not write '<path>'."
  int Count() const { return count_; }
  // Counts the problems of one asset, found apart, with these.
  void Add(const BatchProblems& other) { count_ += other.count_; }

  // Prints `successLine` when nothing went wrong, else "Error: N problems, see above.";
  // returns the exit status (0 or 1).
  int Finish(const std::string& successLine) const;

 private:
  int count_ = 0;
};

}  // namespace assets
