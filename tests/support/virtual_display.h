// A program's real window on a virtual X display (Xvfb) for smoke tests: the display starts on
// a free number and stops with this object, and the program is ended if a test leaves it
// running.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace testing_support {

class VirtualDisplay {
 public:
  VirtualDisplay();  // Name() is empty when Xvfb could not be started
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  const std::string& Name() const { return name_; }
  // A shell command run with DISPLAY set to this display: its standard output, and whether it
  // ended with status 0.
  bool Shell(const std::string& command, std::string* out = nullptr) const;
  // The id of the first window whose caption matches the pattern (xdotool's regular
  // expression), waiting for up to 20 seconds; "" when none appears.
  std::string FindWindow(const std::string& captionPattern) const;
  // The top-level windows that declare themselves transient for `window` (its dialogs, which
  // xdotool's search does not always find), waiting for up to 20 seconds for the first.
  std::vector<std::string> TransientsOf(const std::string& window) const;
  // Asks the window to close, as its close button does (WM_DELETE_WINDOW; under a launcher,
  // wine, Alt+F4).
  bool CloseWindow(const std::string& window) const;
  // The window's picture as it is on the screen, through a PNG file at `file`; nothing when the
  // screenshot fails.
  std::optional<platform::Canvas> Screenshot(const std::string& window,
                                             const std::string& file) const;
  // Screenshots for up to ten seconds until one shows `expected`: empty then, else the last
  // difference (see FirstDifference).
  std::string AwaitPicture(const std::string& window, const platform::Canvas& expected,
                           const std::string& file) const;

 private:
  pid_t pid_ = -1;
  std::string name_;
};

class RunningProgram {
 public:
  // Starts `exe` on the display, its standard output and error kept in files beside `logs`.
  RunningProgram(const std::string& exe, const std::vector<std::string>& args,
                 const VirtualDisplay& display, const std::string& logs);
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  std::vector<std::string> OutLines() const;
  // Polls for up to 20 seconds until standard output holds `count` lines: the last of them, or
  // "" when it never does.
  std::string AwaitLine(size_t count) const;
  std::string Err() const;
  // Waits up to `limit` for the program to end: its exit status, or -1 while it runs on.
  int WaitForExit(std::chrono::milliseconds limit);
  void Signal(int signal) const;

 private:
  pid_t pid_ = -1;
  std::string out_, err_, display_;
};

}  // namespace testing_support
