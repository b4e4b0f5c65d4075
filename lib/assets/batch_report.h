// Failures inside a batch: each one prints one "Error: " line where it happens, the batch goes
// on, and the closing line tells how many there were.
#pragma once

#include <functional>
#include <string>

namespace assets {

// "'<folder>' cannot be read.", naming the folder on the way to `path` that stops its look-up
// (see platform::BlockedFolder).
std::string BlockedLookUpProblem(const std::string& path);

class BatchProblems {
 public:
  // Prints "Error: " + problem and counts it.
  void Report(const std::string& problem);
  // "Could not write '<path>': <reason>."
  void ReportWriteFailure(const std::string& path, const std::string& reason);
  // "Out of memory while working on '<path>'."
  void ReportOutOfMemory(const std::string& path);
  void ReportBlockedLookUp(const std::string& path);  // BlockedLookUpProblem(path)
  // Runs `step`; when memory runs out in it, that is reported as a problem of `path`, and the
  // batch goes on.
  void Guarded(const std::string& path, const std::function<void()>& step);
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
