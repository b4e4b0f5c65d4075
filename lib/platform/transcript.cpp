/*
 * Captures what a step does on one thread so that it can be carried out later on another. The
 * hooks at the end look up their thread's TranscriptSink, which either appends to a Transcript or
 * swallows the calls already done and lets the rest through; without a sink they have no effect.
 * Record comes first, then Replay, and Resume after a failed write, starting from the counts
 * Replay left behind. Read and written paths are compared as strings, so both must pass through
 * Transcript::Key.
 */
#include "platform/transcript.h"

#include <new>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/text.h"

namespace platform {

namespace {

// A write changes the file and, when it creates one, its folder's listing.
void AddWrittenKeys(const std::string& path, std::vector<std::string>& keys) {
  std::string key = Transcript::Key(path);
  size_t slash = key.rfind('/');
  // "maps/a.txt" adds "MAPS/" and "MAPS/A.TXT". The trailing slash matches the form NoteRead gives
  // a listed folder.
  keys.push_back(slash == std::string::npos ? "./" : key.substr(0, slash + 1));
  keys.push_back(std::move(key));
}

}  // namespace

// What this thread's console, box, file and ending calls go to while a transcript is active:
// kept in `transcript`, or done live after the first `skipOutputs` lines and boxes and the
// first `skipWrites` writes, which a replay already did.
class TranscriptSink {
 public:
  Transcript* transcript = nullptr;
  const Transcript* resumed = nullptr;  // the recording a live run after a play-back repeats
  // Lines and boxes share this one count, as they do in Replay.
  size_t skipOutputs = 0;
  size_t skipWrites = 0;
  // Null while recording, since nothing has reached the disk yet.
  std::vector<std::string>* written = nullptr;

  static TranscriptSink*& Current() {
    // One pointer per thread, so steps recorded at the same time on different workers do not mix.
    thread_local TranscriptSink* current = nullptr;
    return current;
  }

  // Makes this the thread's sink for as long as it lives.
  class Scope {
   public:
    explicit Scope(TranscriptSink& sink) : previous_(Current()) { Current() = &sink; }
    // Putting back the previous sink lets scopes nest, and it also happens when the step throws.
    ~Scope() { Current() = previous_; }

   private:
    TranscriptSink* previous_;
  };

  bool TakeLine(const std::string& line, bool error) {
    return TakeOutput(error ? Transcript::Event::kErrorLine : Transcript::Event::kLine, line);
  }
  bool TakeBox(const std::string& text) { return TakeOutput(Transcript::Event::kBox, text); }

  bool TakeWrite(const std::string& path, const ByteBuffer& bytes, const FileStamp* readAs,
                 WriteOutcome& done) {
    if (transcript) {
      // Kept as it will be written: the step goes on as after a write that worked, and a
      // play-back that finds otherwise runs the step again live.
      Transcript::Event event{Transcript::Event::kWrite, path, {}, std::nullopt, std::nullopt};
      if (readAs) event.readAs = *readAs;
      // Compared here, on the worker: the play-back then only checks that the file is untouched.
      event.unchangedAs = StampIfUnchangedBy(path, bytes);
      // The bytes are kept only when the file has to be written; otherwise the stamp alone is
      // enough for Replay.
      if (!event.unchangedAs) event.bytes = bytes;
      transcript->events_.push_back(std::move(event));
      done = {true, false, ""};
      return true;
    }
    // False tells the caller to do the write itself, live.
    if (skipWrites == 0) return false;
    --skipWrites;
    done = {true, false, ""};
    return true;
  }

  void NoteStampedRead(const std::string& path, const ByteBuffer& bytes, const FileStamp& stamp) {
    if (transcript) transcript->stampedReads_.push_back({Transcript::Key(path), bytes, stamp});
  }

  bool TakeStampedRead(const std::string& path, std::optional<ByteBuffer>& bytes,
                       FileStamp& stamp) {
    // Set only by Resume; while recording, the caller reads the real file.
    if (!resumed) return false;
    const std::string key = Transcript::Key(path);
    for (const Transcript::StampedRead& read : resumed->stampedReads_) {
      if (read.key != key) continue;
      bytes = read.bytes;
      stamp = read.stamp;
      return true;
    }
    return false;
  }

  void NoteOutOfMemory() {
    if (transcript) transcript->outOfMemory_ = true;
  }

  // Only a recorded step's reads are compared with the writes of the steps before it.
  void NoteRead(const std::string& path, bool listing) {
    if (!transcript) return;
    std::string key = Transcript::Key(path);
    // A listing of "maps" is noted as "MAPS/", and one of the current folder as "./", so it cannot
    // be taken for a read of a file of that name.
    if (listing) key = key.empty() || key == "." ? "./" : key + "/";
    transcript->reads_.push_back(std::move(key));
  }

 private:
  bool TakeOutput(Transcript::Event::Kind kind, const std::string& text) {
    if (transcript) {
      transcript->events_.push_back({kind, text, {}, std::nullopt, std::nullopt});
      return true;
    }
    if (skipOutputs == 0) return false;
    --skipOutputs;
    return true;
  }
};

std::string Transcript::Key(const std::string& path) {
  // "Maps\a.txt" and "maps/A.TXT" both become "MAPS/A.TXT".
  std::string key = Upper(ReplaceAll(path, "\\", "/"));
  while (key.size() > 1 && key.back() == '/') key.pop_back();
  return key;
}

void Transcript::Record(const std::function<void()>& step) {
  TranscriptSink sink;
  sink.transcript = this;
  TranscriptSink::Scope scope(sink);
  try {
    step();
  } catch (const KeptEnding& ending) {
    // An ending is kept as a status, apart from other exceptions, so that Replay can report it
    // instead of throwing.
    ended_ = true;
    ending_ = ending.status;
  } catch (const std::bad_alloc&) {
    outOfMemory_ = true;
    // Kept as well as marked, so Replay throws it again unless the caller acts on RanOutOfMemory
    // first.
    thrown_ = std::current_exception();
  } catch (...) {
    thrown_ = std::current_exception();
  }
}

bool Transcript::ReadAnyWrittenSince(const std::unordered_map<std::string, size_t>& writes,
                                     size_t since) const {
  for (const std::string& key : reads_) {
    auto it = writes.find(key);
    // With since = 3, a path last written by step 5 counts and one last written by step 2 does
    // not.
    if (it != writes.end() && it->second >= since) return true;
  }
  return false;
}

Transcript::Replayed Transcript::Replay(std::vector<std::string>& written) {
  for (const Event& event : events_) {
    switch (event.kind) {
      case Event::kLine:
        PrintLine(event.text);
        ++outputsDone_;
        break;
      case Event::kErrorLine:
        PrintErrorLine(event.text);
        ++outputsDone_;
        break;
      case Event::kBox:
        ShowWarningBox(event.text);
        ++outputsDone_;
        break;
      case Event::kWrite:
        // A file that already held the bytes is only checked for being untouched; any other is
        // written now, under the readAs condition if there is one.
        if (event.unchangedAs ? !StillUnchanged(event.text, *event.unchangedAs)
                              : !WriteWholeFile(event.text, event.bytes,
                                                event.readAs ? &*event.readAs : nullptr)) {
          // Leaves before the write is counted, so Resume carries out this very write live.
          return Replayed::kWriteFailed;
        }
        AddWrittenKeys(event.text, written);
        ++writesDone_;
        break;
    }
  }
  // Comes after the loop because the step threw only after making all the calls kept here.
  if (thrown_) std::rethrow_exception(thrown_);
  return ended_ ? Replayed::kEnds : Replayed::kDone;
}

void Transcript::Resume(const std::function<void()>& step,
                        std::vector<std::string>& written) const {
  TranscriptSink sink;
  // If Replay did three lines and one write before failing, the step runs from its beginning with
  // its first three lines or boxes and its first write swallowed. This relies on the step
  // repeating its calls in the same order.
  sink.skipOutputs = outputsDone_;
  sink.skipWrites = writesDone_;
  sink.written = &written;
  sink.resumed = this;
  TranscriptSink::Scope scope(sink);
  step();
}

void Transcript::RunLive(const std::function<void()>& step, std::vector<std::string>& written) {
  // A new transcript has zero counts and no stamped reads, so Resume skips nothing.
  Transcript fresh;
  fresh.Resume(step, written);
}

namespace transcript {

bool TakeLine(const std::string& line, bool error) {
  TranscriptSink* sink = TranscriptSink::Current();
  return sink && sink->TakeLine(line, error);
}

bool TakeBox(const std::string& text) {
  TranscriptSink* sink = TranscriptSink::Current();
  return sink && sink->TakeBox(text);
}

bool TakeWrite(const std::string& path, const ByteBuffer& bytes, const FileStamp* readAs,
               WriteOutcome& outcome) {
  TranscriptSink* sink = TranscriptSink::Current();
  return sink && sink->TakeWrite(path, bytes, readAs, outcome);
}

void NoteWritten(const std::string& path) {
  TranscriptSink* sink = TranscriptSink::Current();
  // Does nothing while recording; Replay adds the keys of those writes itself.
  if (sink && sink->written) AddWrittenKeys(path, *sink->written);
}

void NoteRead(const std::string& path) {
  if (TranscriptSink* sink = TranscriptSink::Current()) sink->NoteRead(path, false);
}

void NoteListed(const std::string& folder) {
  if (TranscriptSink* sink = TranscriptSink::Current()) sink->NoteRead(folder, true);
}

void NoteStampedRead(const std::string& path, const ByteBuffer& bytes, const FileStamp& stamp) {
  if (TranscriptSink* sink = TranscriptSink::Current()) sink->NoteStampedRead(path, bytes, stamp);
}

bool TakeStampedRead(const std::string& path, std::optional<ByteBuffer>& bytes, FileStamp& stamp) {
  TranscriptSink* sink = TranscriptSink::Current();
  return sink && sink->TakeStampedRead(path, bytes, stamp);
}

void NoteOutOfMemory() {
  if (TranscriptSink* sink = TranscriptSink::Current()) sink->NoteOutOfMemory();
}

void TakeEnding(int status) {
  // The exception unwinds the step up to Record, or out of Resume to its caller. Without a sink
  // this returns and the caller goes on with the ending.
  if (TranscriptSink::Current()) throw KeptEnding{status};
}

}  // namespace transcript

}  // namespace platform
