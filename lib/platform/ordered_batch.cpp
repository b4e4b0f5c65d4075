#include "platform/ordered_batch.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/program.h"
#include "platform/text.h"
#include "platform/transcript.h"

namespace platform {
namespace {

// Steps may run this far ahead of the play-back; their transcripts hold their files' bytes.
constexpr size_t kStepsAheadPerThread = 4;

// The workers and the steps they have recorded, in a ring of `window_` slots: step i lies in
// slot i mod window_, and a step is begun only once the one a window before it is out.
class Pool {
 public:
  // Starts as many of `threads` workers as the system lets it (an address-space limit may
  // leave no room for their stacks).
  Pool(size_t count, size_t threads, const std::function<void(size_t)>& step)
      : step_(step), count_(count), window_(threads * kStepsAheadPerThread), slots_(window_) {
    for (size_t t = 0; t < threads; ++t) {
      try {
        workers_.emplace_back([this] { Work(); });
      } catch (const std::system_error&) {
        break;
      }
    }
  }
  bool Started() const { return !workers_.empty(); }
  size_t Window() const { return window_; }
  ~Pool() { Stop(); }

  // The transcript of step `index` once it is recorded, and how many steps were out when it
  // began.
  Transcript& Wait(size_t index, size_t& since) {
    std::unique_lock<std::mutex> lock(mutex_);
    std::optional<Slot>& slot = slots_[index % window_];
    waiting_ = true;
    recorded_.wait(lock, [&] { return slot.has_value(); });
    waiting_ = false;
    since = slot->since;
    return slot->transcript;
  }

  void Out(size_t index) {
    bool wake;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      slots_[index % window_].reset();
      out_ = index + 1;
      wake = idle_ > 0;
    }
    if (wake) room_.notify_one();  // one step more may begin
  }

  void Stop() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    room_.notify_all();
    for (std::thread& worker : workers_) worker.join();
    workers_.clear();
  }

 private:
  struct Slot {
    Transcript transcript;
    size_t since = 0;
  };

  void Work() {
    for (;;) {
      size_t index, since;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        ++idle_;
        room_.wait(lock, [&] { return stopping_ || next_ >= count_ || next_ < out_ + window_; });
        --idle_;
        if (stopping_ || next_ >= count_) return;
        index = next_++;
        since = out_;
      }
      Slot slot;
      slot.since = since;
      slot.transcript.Record([&] { step_(index); });
      bool wake;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        slots_[index % window_] = std::move(slot);
        wake = waiting_;
      }
      if (wake) recorded_.notify_one();  // only the play-back waits here
    }
  }

  const std::function<void(size_t)>& step_;
  const size_t count_;
  const size_t window_;
  std::mutex mutex_;
  std::condition_variable recorded_, room_;
  std::vector<std::optional<Slot>> slots_;
  size_t next_ = 0, out_ = 0, idle_ = 0;
  bool waiting_ = false, stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace

size_t BatchThreads() {
  if (const char* text = std::getenv("MARROWICK_THREADS")) {
    char* end = nullptr;
    long threads = std::strtol(text, &end, 10);
    if (end != text && *end == '\0' && threads >= 1) return static_cast<size_t>(threads);
  }
  return std::max(1u, std::thread::hardware_concurrency());
}

void RunInOrder(size_t count, const std::function<void(size_t)>& step,
                const std::function<void(size_t)>& done) {
  auto oneAfterAnother = [&](size_t from) {
    for (size_t i = from; i < count; ++i) {
      step(i);
      done(i);
    }
  };
  const size_t threads = std::min(BatchThreads(), count);
  if (threads <= 1) return oneAfterAnother(0);
  Pool pool(count, threads, step);
  if (!pool.Started()) return oneAfterAnother(0);
  const size_t window = pool.Window();
  // Key -> the last step that wrote it. A step starts at most `window` steps ahead of the
  // play-back, so what a step wrote stops mattering `window` + 1 steps later.
  std::unordered_map<std::string, size_t> writes;
  std::deque<std::vector<std::string>> recent;  // the keys of the last `window` steps out
  try {
    for (size_t i = 0; i < count; ++i) {
      size_t since = 0;
      Transcript& transcript = pool.Wait(i, since);
      if (transcript.RanOutOfMemory()) {
        // Memory is short: the rest runs one step at a time, as it would on one thread.
        pool.Stop();
        return oneAfterAnother(i);
      }
      std::vector<std::string> written;
      if (transcript.ReadAnyWrittenSince(writes, since)) {
        Transcript::RunLive([&] { step(i); }, written);
      } else {
        switch (transcript.Replay(written)) {
          case Transcript::Replayed::kDone:
            break;
          case Transcript::Replayed::kWriteFailed:
            transcript.Resume([&] { step(i); }, written);
            break;
          case Transcript::Replayed::kEnds:
            throw KeptEnding{transcript.EndingStatus()};
        }
      }
      for (const std::string& key : written) writes[key] = i;
      recent.push_back(std::move(written));
      if (recent.size() > window + 1) {
        const size_t oldest = i + 1 - recent.size();
        for (const std::string& key : recent.front()) {
          auto it = writes.find(key);
          if (it != writes.end() && it->second == oldest) writes.erase(it);
        }
        recent.pop_front();
      }
      pool.Out(i);
      done(i);
    }
  } catch (const KeptEnding& ending) {
    pool.Stop();
    EndProgram(ending.status);
  }
}

}  // namespace platform
