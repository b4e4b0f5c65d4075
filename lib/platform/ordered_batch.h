// A batch whose steps run on every core but come out one after another: each step runs on a
// worker thread into a transcript, and the calling thread plays the transcripts back in the
// steps' order, so that lines, files and the exit status are those of a run of one step after
// another, whatever the number of threads.
#pragma once

#include <cstddef>
#include <functional>

namespace platform {

// MARROWICK_THREADS when it holds a number from 1 up, else the machine's cores.
size_t BatchThreads();

// Runs step(0) ... step(count - 1) as if one after another in that order, and done(i) on the
// calling thread once step i is out. With one thread the steps simply run here. With more, a
// step that read or looked up a path an earlier step wrote while it ran, or one whose write
// fails on play-back, runs again here, live, where the run one after another would have run
// it. An ending of the process inside a step ends it in order: the steps before it out, none
// after it. A step may run more than once, so it must start from its own fresh state.
void RunInOrder(size_t count, const std::function<void(size_t index)>& step,
                const std::function<void(size_t index)>& done);

}  // namespace platform
