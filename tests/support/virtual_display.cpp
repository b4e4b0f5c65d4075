/*
 * Runs programs against a private X server and looks at their windows from outside. VirtualDisplay
 * starts Xvfb and learns its number through a pipe; its methods then reach that display through
 * shell tools or a short Xlib connection. RunningProgram forks a program onto the display by name
 * and keeps its output in files, which are read afresh on each question. Both own a child process
 * that their destructors stop, so the display should be created before the program and outlive it.
 */
#include "support/virtual_display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "platform/png_io.h"
#include "support/canvas_difference.h"
#include "support/launcher.h"

namespace testing_support {
namespace {

using Clock = std::chrono::steady_clock;

// The text is whatever has been written so far, and empty when the file cannot be opened.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Ends the process: politely first, then for certain.
void Stop(pid_t pid) {
  // Zero or a negative pid would make kill signal a whole group of processes, the test's own among
  // them.
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  // 50 tries 20 ms apart give the process about a second to end by itself; waitpid also reaps it,
  // so no zombie stays.
  for (int i = 0; i < 50; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
  int fds[2];
  // Without a pipe nothing is forked: pid_ stays -1 and the name empty.
  if (pipe(fds) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);  // no display left behind by a test that crashed
    close(fds[0]);
    int null = open("/dev/null", O_RDWR);
    dup2(null, 0), dup2(null, 1), dup2(null, 2);
    // The pipe's write end stays open across exec under the same number, so the number can be
    // passed as an argument.
    std::string fd = std::to_string(fds[1]);
    // -displayfd: Xvfb picks a free display number and writes it once it accepts clients.
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
           "tcp", static_cast<char*>(nullptr));
    _exit(127);
  }
  // With the parent's copy of the write end closed, read reports end of file as soon as Xvfb dies,
  // and the loop ends without waiting out the deadline.
  close(fds[1]);
  std::string number;
  pollfd ready{fds[0], POLLIN, 0};
  auto deadline = Clock::now() + std::chrono::seconds(20);
  while (pid_ > 0 && Clock::now() < deadline) {
    // The short poll lets the loop look at the deadline again every 100 ms while Xvfb is silent.
    if (poll(&ready, 1, 100) <= 0) continue;
    char c;
    if (read(fds[0], &c, 1) != 1) break;
    // The newline marks the number as complete: "99" and a newline give the name ":99".
    if (c == '\n') break;
    number += c;
  }
  close(fds[0]);
  if (!number.empty()) name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
  Stop(pid_);
}

bool VirtualDisplay::Shell(const std::string& command, std::string* out) const {
  // The assignment sets DISPLAY for the command that follows it, leaving the test's own
  // environment alone.
  std::string line = "DISPLAY=" + name_ + " " + command;
  FILE* pipe = popen(line.c_str(), "r");
  if (!pipe) return false;
  std::string text;
  char buffer[256];
  // Output is drained to its end before pclose, since a command blocked on a full pipe would never
  // finish.
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
  int status = pclose(pipe);
  if (out) *out = text;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string VirtualDisplay::FindWindow(const std::string& captionPattern) const {
  std::string found;
  // --sync makes xdotool wait for a match, and timeout bounds that wait; its failing status then
  // gives "".
  if (!Shell("timeout 20 xdotool search --sync --name '" + captionPattern + "'", &found)) return "";
  return found.substr(0, found.find('\n'));
}

namespace {

// An Xlib connection to the display for the length of a call.
class XConnection {
 public:
  explicit XConnection(const std::string& name) : display_(XOpenDisplay(name.c_str())) {}
  ~XConnection() {
    if (display_) XCloseDisplay(display_);
  }
  XConnection(const XConnection&) = delete;
  XConnection& operator=(const XConnection&) = delete;
  Display* get() const { return display_; }

 private:
  Display* display_;
};

}  // namespace

std::vector<std::string> VirtualDisplay::TransientsOf(const std::string& window) const {
  std::vector<std::string> found;
  XConnection x(name_);
  if (!x.get()) return found;
  // Window ids travel as decimal text, as xdotool prints them. stoul throws on "", so check
  // FindWindow's result first.
  const ::Window owner = std::stoul(window);
  auto deadline = Clock::now() + std::chrono::seconds(20);
  while (found.empty() && Clock::now() < deadline) {
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    // The tree is asked for anew on each round, because a dialog may be created between two
    // rounds.
    if (XQueryTree(x.get(), DefaultRootWindow(x.get()), &root, &parent, &children, &count)) {
      for (unsigned i = 0; i < count; ++i) {
        ::Window for_ = 0;
        // The hint must name this very window; dialogs of other windows are passed over.
        if (XGetTransientForHint(x.get(), children[i], &for_) && for_ == owner) {
          found.push_back(std::to_string(children[i]));
        }
      }
      // Xlib allocates the list of children, and the caller has to free it.
      if (children) XFree(children);
    }
    if (found.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return found;
}

bool VirtualDisplay::CloseWindow(const std::string& window) const {
  if (!Launcher().empty()) {
    // Under wine, Alt+F4 on the program's window is its close request (WM_CLOSE).
    return Shell("xdotool windowfocus " + window + " key alt+F4");
  }
  XConnection x(name_);
  if (!x.get()) return false;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = std::stoul(window);
  event.xclient.message_type = XInternAtom(x.get(), "WM_PROTOCOLS", False);
  // Format 32 means the data is read as the longs of data.l: first the protocol's atom, then a
  // timestamp.
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(x.get(), "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the event goes to the client that created the window. Success means
  // only that it was sent; whether the program ends is for WaitForExit to tell.
  bool sent = XSendEvent(x.get(), event.xclient.window, False, NoEventMask, &event) != 0;
  XFlush(x.get());
  return sent;
}

std::optional<platform::Canvas> VirtualDisplay::Screenshot(const std::string& window,
                                                           const std::string& file) const {
  // The PNG24 prefix makes ImageMagick write plain RGB whatever colours the window shows.
  if (!Shell("import -window " + window + " PNG24:" + file)) return std::nullopt;
  std::optional<platform::PixelBuffer> picture = platform::DecodePng(file);
  if (!picture) return std::nullopt;
  platform::Canvas shown(picture->Width(), picture->Height(), 0);
  for (int y = 0; y < shown.Height(); ++y) {
    for (int x = 0; x < shown.Width(); ++x) shown.Plot(x, y, picture->Pixel(x, y));
  }
  return shown;
}

std::string VirtualDisplay::AwaitPicture(const std::string& window,
                                         const platform::Canvas& expected,
                                         const std::string& file) const {
  std::string difference = "no screenshot";
  // The first try comes at once and the other 99 after a pause of 100 ms each. A failed screenshot
  // keeps the difference found before it.
  for (int attempt = 0; attempt < 100 && !difference.empty(); ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (std::optional<platform::Canvas> shown = Screenshot(window, file)) {
      difference = FirstDifference(expected, *shown);
    }
  }
  return difference;
}

RunningProgram::RunningProgram(const std::string& exe, const std::vector<std::string>& args,
                               const VirtualDisplay& display, const std::string& logs)
    : out_(logs + ".out"), err_(logs + ".err"), display_(display.Name()) {
  // Under a launcher the program is its .exe, and the launcher is what runs.
  std::string launcher = Launcher(), program = exe;
  // A name that already ends in .exe is left as it is, so the suffix is not added twice.
  bool named = program.size() >= 4 && program.compare(program.size() - 4, 4, ".exe") == 0;
  if (!launcher.empty() && !named) program += ".exe";
  std::vector<char*> argv;
  if (!launcher.empty()) argv.push_back(const_cast<char*>(launcher.c_str()));
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_ = fork();
  if (pid_ == 0) {
    // The kernel ends the program if the test process dies before the destructor can run.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    int in = open("/dev/null", O_RDONLY);
    int out = open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(in, 0), dup2(out, 1), dup2(err, 2);
    setenv("DISPLAY", display.Name().c_str(), 1);
    // In a sanitizer build: SDL loads and unloads the X11 libraries itself, and D-Bus keeps
    // its connection past exit, so their leaks cannot be told apart; the headless tests check
    // our own code for leaks.
    const char* asan = std::getenv("ASAN_OPTIONS");
    // The setting goes last, after a colon if there are others, so that it overrides an earlier
    // one: "a=1" becomes "a=1:detect_leaks=0".
    std::string options = std::string(asan ? asan : "") + (asan && *asan ? ":" : "");
    setenv("ASAN_OPTIONS", (options + "detect_leaks=0").c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    // execvp searches PATH, so a launcher given as a bare command such as "wine" is found.
    execvp(argv[0], argv.data());
    _exit(127);
  }
}

RunningProgram::~RunningProgram() {
  Stop(pid_);
}

void RunningProgram::Signal(int signal) const {
  if (pid_ > 0) kill(pid_, signal);
}

std::vector<std::string> RunningProgram::OutLines() const {
  std::vector<std::string> lines;
  std::istringstream in(Slurp(out_));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Lines are counted from 1, so count must be at least 1: AwaitLine(2) returns lines[1].
std::string RunningProgram::AwaitLine(size_t count) const {
  for (auto end = Clock::now() + std::chrono::seconds(20); Clock::now() < end;
       std::this_thread::sleep_for(std::chrono::milliseconds(50))) {
    std::vector<std::string> lines = OutLines();
    if (lines.size() >= count) return lines[count - 1];
  }
  return "";
}

std::string RunningProgram::Err() const {
  return Slurp(err_);
}

int RunningProgram::WaitForExit(std::chrono::milliseconds limit) {
  auto deadline = Clock::now() + limit;
  while (pid_ > 0) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      // The pid is reaped and may be given to another process, so it is forgotten: Signal and the
      // destructor then do nothing, and a second wait returns -1 at once.
      pid_ = -1;
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // The deadline is checked after waitpid, so even a limit of zero notices a program that has
    // already ended.
    if (Clock::now() >= deadline) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return -1;
}

}  // namespace testing_support
