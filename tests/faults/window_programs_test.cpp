// The three window programs in real windows on a virtual display: a signal from the terminal
// ends them at once, and a message box opens above the program's window.
#include <gtest/gtest.h>
#include <signal.h>

#include "support/pack_folder.h"
#include "support/virtual_display.h"

namespace faults_test {
namespace {

using testing_support::PackFolder;
using testing_support::RunningProgram;
using testing_support::VirtualDisplay;
using namespace std::chrono_literals;

// One window program with its arguments. The pack holds the program file under the same name, so
// `program` serves both to copy it in and to start it.
struct WindowProgram {
  const char* program;
  std::vector<std::string> args;
  const char* caption;  // xdotool's pattern
};

// The anchors and the escaped dot make each pattern fit the whole caption, so a window that merely
// contains the text does not count. The two palette programs show the path they were given, so
// their pattern repeats the argument.
const WindowProgram kPrograms[] = {
    {"hexpeek", {}, "^Raw Rom Viewer$"},
    {"swatchview", {"pal/Smoke.d2p"}, "^pal/Smoke\\.d2p$"},
    {"huespan", {"pal/Smoke.d2p"}, "^pal/Smoke\\.d2p$"},
};

// Holds the files for all three programs at once. A case that needs something broken calls this
// first and then replaces or adds an entry, before the program starts.
void LayOut(const PackFolder& pack) {
  pack.Write("DoomII.gba", std::vector<uint8_t>(400000, 9));
  pack.Write("bin/playpalgba.D2P", testing_support::TestPalette());
  pack.Write("pal/Smoke.d2p", testing_support::TestPalette());
}

TEST(WindowPrograms, ASignalFromTheTerminalEndsThemAtOnce) {
  VirtualDisplay display;
  ASSERT_NE(display.Name(), "") << "Xvfb did not start";
  for (const WindowProgram& p : kPrograms) {
    for (int signal : {SIGTERM, SIGINT}) {
      SCOPED_TRACE(std::string(p.program) + " and signal " + std::to_string(signal));
      // The signal ends the program, so each signal gets a new pack and a new process.
      PackFolder pack({p.program});
      LayOut(pack);
      RunningProgram program((pack / p.program).string(), p.args, display, (pack / "log").string());
      // The window has to be there before the signal goes out; otherwise the case would test a
      // program that is still starting.
      ASSERT_NE(display.FindWindow(p.caption), "") << program.Err();
      program.Signal(signal);
      // A shell reports a program ended by a signal in the same way: SIGTERM (15) gives 143 and
      // SIGINT (2) gives 130.
      EXPECT_EQ(program.WaitForExit(5s), 128 + signal) << program.Err();
    }
  }
}

// The box names itself transient for the program's window, which keeps it above that window.
TEST(WindowPrograms, AMessageBoxOpensAboveTheProgramsWindow) {
  VirtualDisplay display;
  ASSERT_NE(display.Name(), "") << "Xvfb did not start";
  {
    SCOPED_TRACE("hexpeek with a short palette");
    PackFolder pack({"hexpeek"});
    LayOut(pack);
    // Replaces the full palette from LayOut with 30 bytes, ten entries of three bytes where a full
    // one has 256.
    pack.Write("bin/playpalgba.D2P", std::vector<uint8_t>(30, 1));
    RunningProgram program((pack / "hexpeek").string(), {}, display, (pack / "log").string());
    std::string main = display.FindWindow("^Raw Rom Viewer$");
    ASSERT_NE(main, "") << program.Err();
    EXPECT_EQ(display.TransientsOf(main).size(), 1u);
  }
  {
    SCOPED_TRACE("huespan that cannot write convert.pal");
    PackFolder pack({"huespan"});
    LayOut(pack);
    // A folder under the output's name makes the write fail even for root, which permission bits
    // would not stop.
    pack.MakeFolder("convert.pal");
    RunningProgram program((pack / "huespan").string(), {"pal/Smoke.d2p"}, display,
                           (pack / "log").string());
    std::string main = display.FindWindow("^pal/Smoke\\.d2p$");
    ASSERT_NE(main, "") << program.Err();
    EXPECT_EQ(display.TransientsOf(main).size(), 1u);
  }
}

}  // namespace
}  // namespace faults_test
