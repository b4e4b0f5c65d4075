/*
 * Runs numbered steps through RunInOrder under several thread counts and expects the same console
 * text and files as a run on one thread. The count is passed through the environment variable
 * MARROWICK_THREADS, set before a run and removed after it so that it does not reach the next
 * test. Steps write with relative names, and the test reads the results back through a TempDir,
 * which therefore has to exist before the batch starts. Sleeps that shrink with the step number
 * push later steps to finish early, so that any order in the output comes from the play-back.
 */
#include "platform/ordered_batch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/text.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

using testing_support::TempDir;

ByteBuffer Bytes(const std::string& text) {
  return ByteBuffer(text.begin(), text.end());
}

// Runs `count` steps on `threads` threads and returns what they printed.
std::string Printed(const char* threads, size_t count, const std::function<void(size_t)>& step) {
  // The variable must be set before RunInOrder, and the capture must start before it too, since it
  // collects only what is printed from then on.
  setenv("MARROWICK_THREADS", threads, 1);
  testing::internal::CaptureStdout();
  RunInOrder(count, step, [](size_t) {});
  unsetenv("MARROWICK_THREADS");
  return testing::internal::GetCapturedStdout();
}

// Later steps finish first, so the play-back has to wait for the earlier ones.
void Stagger(size_t i, size_t count) {
  // Step 0 of 40 sleeps 2000 microseconds and step 39 only 50. The index must stay below the
  // count, because the unsigned subtraction would otherwise wrap to an enormous sleep.
  std::this_thread::sleep_for(std::chrono::microseconds(50 * (count - i)));
}

TEST(OrderedBatch, LinesAndFilesComeOutInStepOrder) {
  TempDir dir(true);
  std::string expected;
  for (size_t i = 0; i < 40; ++i) expected += "step " + std::to_string(i) + "\n";
  for (const char* threads : {"1", "3", "8"}) {
    SCOPED_TRACE(threads);
    // Filled by the third argument of RunInOrder without a lock, so the test relies on those calls
    // coming one at a time as well as in step order.
    std::vector<size_t> done;
    setenv("MARROWICK_THREADS", threads, 1);
    testing::internal::CaptureStdout();
    RunInOrder(
        40,
        [](size_t i) {
          Stagger(i, 40);
          PrintLine("step " + std::to_string(i));
          EXPECT_TRUE(WriteWholeFile("out" + std::to_string(i) + ".txt", Bytes(std::to_string(i))));
        },
        [&](size_t i) { done.push_back(i); });
    unsetenv("MARROWICK_THREADS");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), expected);
    ASSERT_EQ(done.size(), 40u);
    for (size_t i = 0; i < 40; ++i) EXPECT_EQ(done[i], i);
    for (size_t i = 0; i < 40; ++i) {
      EXPECT_EQ(dir.Read("out" + std::to_string(i) + ".txt"), Bytes(std::to_string(i)));
    }
  }
}

TEST(OrderedBatch, AFileThatWouldNotChangeIsLeftAsItIsOnEveryThreadCount) {
  TempDir dir(true);
  namespace fs = std::filesystem;
  for (const char* threads : {"1", "4"}) {
    SCOPED_TRACE(threads);
    // Written afresh for each thread count, because the pass before has changed the even files.
    for (int i = 0; i < 12; ++i) dir.Write("f" + std::to_string(i), std::to_string(i));
    std::vector<fs::file_time_type> before;
    for (int i = 0; i < 12; ++i) {
      // An hour in the past, so that a rewrite shows as a new time even where the file system
      // keeps coarse times. The time is then read back rather than reused, since storing it may
      // round it.
      fs::last_write_time(dir / ("f" + std::to_string(i)),
                          fs::file_time_type::clock::now() - std::chrono::hours(1));
      before.push_back(fs::last_write_time(dir / ("f" + std::to_string(i))));
    }
    // Odd steps write what their file holds, even ones something else.
    Printed(threads, 12, [](size_t i) {
      // Step 3 writes "3", which its file already holds, while step 4 replaces "4" with "new 4".
      // Both must report "written".
      const std::string text = i % 2 ? std::to_string(i) : "new " + std::to_string(i);
      PrintLine(WriteWholeFile("f" + std::to_string(i), Bytes(text)) ? "written" : "failed");
    });
    for (size_t i = 0; i < 12; ++i) {
      const std::string name = "f" + std::to_string(i);
      // The two sides must agree: the time is unchanged for odd files and changed for even ones.
      EXPECT_EQ(fs::last_write_time(dir / name) == before[i], i % 2 == 1) << name;
      EXPECT_EQ(dir.Read(name), Bytes(i % 2 ? std::to_string(i) : "new " + std::to_string(i)));
    }
  }
}

TEST(OrderedBatch, AStepThatReadsWhatAnEarlierOneWroteSeesIt) {
  TempDir dir(true);
  // Each step reads the count the step before it left, prints it and leaves the next one; a
  // step recorded before the earlier write is out has read a stale count and runs again.
  auto step = [](size_t) {
    // Read as COUNT but written as count, so noticing a stale read must not depend on how the name
    // is spelled. No file yet counts as 0, which is what step 0 prints.
    std::optional<ByteBuffer> bytes = ReadWholeFile("COUNT");
    const int count = bytes ? std::stoi(std::string(bytes->begin(), bytes->end())) : 0;
    PrintLine(std::to_string(count));
    WriteWholeFile("count", Bytes(std::to_string(count + 1)));
  };
  std::string expected;
  for (int i = 0; i < 40; ++i) expected += std::to_string(i) + "\n";
  for (const char* threads : {"2", "6"}) {  // with 2, steps fall out of the play-back's memory
    SCOPED_TRACE(threads);
    // Without this the second pass would start from the 40 left by the first.
    std::filesystem::remove(dir / "count");
    EXPECT_EQ(Printed(threads, 40, step), expected);
    EXPECT_EQ(dir.Read("count"), Bytes("40"));
  }
}

TEST(OrderedBatch, AWriteThatFailsOnPlayBackIsReportedAsInARunOneByOne) {
  TempDir dir(true);
  dir.MakeFolder("taken.txt");  // a folder where step 2's file goes
  auto step = [](size_t i) {
    PrintLine("before " + std::to_string(i));
    const std::string path = i == 2 ? "taken.txt" : "free" + std::to_string(i) + ".txt";
    PrintLine(WriteWholeFile(path, Bytes("x")) ? "written" : "not written");
  };
  // The run on one thread sets the standard for the threaded one. The second run finds the free
  // files already holding "x" and must still print "written" for them.
  const std::string one = Printed("1", 4, step);
  EXPECT_EQ(one,
            "before 0\nwritten\nbefore 1\nwritten\nbefore 2\nnot written\n"
            "before 3\nwritten\n");
  EXPECT_EQ(Printed("4", 4, step), one);
}

TEST(OrderedBatch, AnExceptionOfAStepComesOutAfterTheStepsBeforeIt) {
  auto step = [](size_t i) {
    // Step 6 sleeps 200 microseconds and step 0 sleeps 500, so the exception can be raised while
    // earlier steps are still busy. Their lines must come out all the same, and nothing from steps
    // 7 to 9 may follow.
    Stagger(i, 10);
    if (i == 6) throw std::runtime_error("step 6");
    PrintLine(std::to_string(i));
  };
  for (const char* threads : {"1", "4"}) {
    SCOPED_TRACE(threads);
    setenv("MARROWICK_THREADS", threads, 1);
    testing::internal::CaptureStdout();
    // The macro catches the exception, so the variable is still removed and the capture still
    // ended below.
    EXPECT_THROW(RunInOrder(10, step, [](size_t) {}), std::runtime_error);
    unsetenv("MARROWICK_THREADS");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "0\n1\n2\n3\n4\n5\n");
  }
}

TEST(OrderedBatchDeathTest, AnEndingInAStepEndsTheRunInOrder) {
  for (const char* threads : {"1", "4"}) {
    SCOPED_TRACE(threads);
    TempDir dir(true);
    // The block runs in a child process, and its text is matched on standard error, which is why
    // standard output is pointed there after a flush. Reaching exit(0) would mean the batch
    // survived step 5, and the expected status 255 would then not match.
    EXPECT_EXIT(
        {
          setenv("MARROWICK_THREADS", threads, 1);
          std::fflush(stdout);
          dup2(2, 1);
          RunInOrder(
              12,
              [](size_t i) {
                Stagger(i, 12);
                // Comes before the print and the write, so step 5 leaves neither a line nor a
                // file.
                if (i == 5) StreamFailure();
                PrintLine("step " + std::to_string(i));
                WriteWholeFile("f" + std::to_string(i), Bytes("x"));
              },
              [](size_t) {});
          std::exit(0);
        },
        testing::ExitedWithCode(255),
        "^step 0\nstep 1\nstep 2\nstep 3\nstep 4\nError reading from stream\n$");
#ifndef _WIN32  // a Windows death test runs the case again in a process with a folder of its own
    EXPECT_TRUE(dir.Exists("f4"));
    // Steps after the fifth may have finished their work by then, but none of it may reach the
    // disk.
    EXPECT_FALSE(dir.Exists("f5"));
    EXPECT_FALSE(dir.Exists("f6"));
#endif
  }
}

TEST(OrderedBatch, ThreadCountComesFromTheEnvironmentWhenItIsANumber) {
  // hardware_concurrency may return 0 when the number is unknown, hence the floor of 1.
  const size_t cores = std::max(1u, std::thread::hardware_concurrency());
  const std::pair<const char*, size_t> cases[] = {{"1", 1},      {"7", 7},       {"0", cores},
                                                  {"-2", cores}, {"two", cores}, {"3x", cores}};
  for (const auto& [text, threads] : cases) {
    setenv("MARROWICK_THREADS", text, 1);
    EXPECT_EQ(BatchThreads(), threads) << text;
  }
  unsetenv("MARROWICK_THREADS");
  EXPECT_EQ(BatchThreads(), cores);
}

}  // namespace
}  // namespace platform
