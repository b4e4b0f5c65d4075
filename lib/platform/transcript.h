// What one step of a batch prints, shows and writes, kept while the step runs on a worker
// thread and played back later on the thread that owns the console and the files, so that a
// batch spread over many cores prints and writes exactly what a run of one step after another
// would. The console, the message box, the file writer and the process endings hand their
// calls to the transcript of their thread when there is one.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/bytes.h"
#include "platform/files.h"

namespace platform {

// Thrown out of a step by an ending of the process (the stream failure, ErrorExit, a warning
// box that ends the program), so that the batch can end it in order.
struct KeptEnding {
  int status;
};

class Transcript {
 public:
  // Runs `step` with this thread's lines, boxes, writes and ending kept here instead of done,
  // and every path it reads or looks up noted.
  void Record(const std::function<void()>& step);

  // True when the step read or looked up a path that `writes` (key -> the index of the step
  // that last wrote it) says a step numbered `since` or later wrote.
  bool ReadAnyWrittenSince(const std::unordered_map<std::string, size_t>& writes,
                           size_t since) const;

  enum class Replayed {
    kDone,         // everything is out
    kWriteFailed,  // a write failed; everything before it is out, nothing after it
    kEnds,         // everything is out but the ending, whose status EndingStatus() gives
  };
  // Prints, shows and writes what was kept, in order, adding the key of every path written to
  // `written`. An exception the step threw is thrown again at its place.
  Replayed Replay(std::vector<std::string>& written);
  int EndingStatus() const { return ending_; }
  // Memory ran short while the step was recorded: with other steps holding memory at the same
  // time, the step may have failed where it would not alone.
  bool RanOutOfMemory() const { return outOfMemory_; }

  // Runs `step` again on this thread, live, except that the lines and writes a replay already
  // did are not done twice, a read that a later write is checked against gives what the
  // recording read, and an ending is thrown as KeptEnding; written paths are noted in
  // `written`.
  void Resume(const std::function<void()>& step, std::vector<std::string>& written) const;

  // Runs `step` live on this thread, endings thrown as KeptEnding and written paths noted.
  static void RunLive(const std::function<void()>& step, std::vector<std::string>& written);

  // The key under which a path is compared: "/" separators, upper-cased as names are matched.
  static std::string Key(const std::string& path);

 private:
  struct Event {
    enum Kind { kLine, kErrorLine, kBox, kWrite } kind;
    std::string text;  // the line, the box's text, or the path written
    ByteBuffer bytes;
    std::optional<FileStamp> readAs;       // a write that replaces only the file that was read
    std::optional<FileStamp> unchangedAs;  // the file already held the bytes (kept as none)
  };
  friend class TranscriptSink;

  struct StampedRead {
    std::string key;
    ByteBuffer bytes;
    FileStamp stamp;
  };

  std::vector<Event> events_;
  std::vector<StampedRead> stampedReads_;
  std::vector<std::string> reads_;
  bool ended_ = false;
  bool outOfMemory_ = false;
  int ending_ = 0;
  std::exception_ptr thrown_;
  size_t outputsDone_ = 0;  // lines and boxes a stopped replay did
  size_t writesDone_ = 0;   // writes a stopped replay did
};

// The hooks the console, the message box, the files and the endings call. Each returns true
// when this thread's transcript took the call, which then must not be done.
namespace transcript {
bool TakeLine(const std::string& line, bool error);
bool TakeBox(const std::string& text);
bool TakeWrite(const std::string& path, const ByteBuffer& bytes, const FileStamp* readAs,
               WriteOutcome& outcome);
void NoteWritten(const std::string& path);  // after a write done live
void NoteRead(const std::string& path);
// A read that a later write checks against (a file replaced only while it is the one read): a
// recorded step keeps what it read, so that the step run again live after a failed play-back
// works from the same bytes and meets the same change.
void NoteStampedRead(const std::string& path, const ByteBuffer& bytes, const FileStamp& stamp);
bool TakeStampedRead(const std::string& path, std::optional<ByteBuffer>& bytes, FileStamp& stamp);
void NoteListed(const std::string& folder);
void TakeEnding(int status);  // throws KeptEnding when a transcript is active
// Called where running out of memory is handled (and reported): marks a recorded step.
void NoteOutOfMemory();
}  // namespace transcript

}  // namespace platform
