/*
 * Sets the working folder and arguments at start-up, holds the application title, and ends the
 * process: the failure exits print or show their message first, then go through EndProgram.
 */
#include "platform/program.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/console.h"
#include "platform/message_box.h"
#include "platform/native_path.h"
#include "platform/program_folder.h"
#include "platform/transcript.h"

#ifdef _WIN32
#include "platform/start_windows.h"
#endif

namespace platform {
namespace {

// Built on the first call, so it can be used even while other globals are still being initialised.
std::string& Title() {
  static std::string title = "Marrowick";
  return title;
}

[[maybe_unused]] bool d3d7_selected = false;

}  // namespace

std::vector<std::string> StartUp(int argc, char** argv) {
  std::string folder = ProgramFolder(argc > 0 ? argv[0] : "");
  if (!folder.empty()) {
    // A failed change of folder is not reported; the program runs on in the folder it was started
    // from.
    std::error_code ignored;
    std::filesystem::current_path(OsPath(folder), ignored);
  }
#ifdef _WIN32
  PrepareWindowsConsole();
  std::vector<std::string> args = WindowsArguments();
  if (!args.empty()) return args;
#endif
  return std::vector<std::string>(argv, argv + argc);
}

void SetAppTitle(const std::string& title) {
  Title() = title;
}
const std::string& AppTitle() {
  return Title();
}

void SelectD3D7BackEnd(bool /*backBuffer*/) {
  d3d7_selected = true;
}

void EndProgram(int status) {
  // Comes before the exit because an ending inside a batch step must keep its place in step order;
  // RunInOrder calls EndProgram again once its workers are stopped.
  transcript::TakeEnding(status);
  std::fflush(stdout);
  std::fflush(stderr);
  std::exit(status);
}

void StreamFailure() {
  PrintErrorLine("Error reading from stream");
  EndProgram(kExitStreamFailure);
}

void WarningBoxExit(const std::string& text) {
  ShowWarningBox(text);
  EndProgram(kExitError);
}

}  // namespace platform

void ErrorExit(const std::string& text) {
  platform::PrintLine("Error: " + text);
  platform::EndProgram(platform::kExitError);
}
