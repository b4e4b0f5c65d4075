#include "platform/program.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/console.h"
#include "platform/message_box.h"
#include "platform/native_path.h"
#include "platform/transcript.h"

#ifdef _WIN32
#include <SDL.h>

#include "platform/start_windows.h"
#endif

namespace platform {
namespace {

std::string& Title() {
  static std::string title = "Marrowick";
  return title;
}

[[maybe_unused]] bool d3d7_selected = false;

}  // namespace

std::vector<std::string> StartUp(int argc, char** argv) {
  std::error_code ignored;
#ifdef _WIN32
  // The folder of the module; SDL_GetBasePath needs no SDL_Init.
  if (char* base = SDL_GetBasePath()) {
    std::filesystem::current_path(OsPath(base), ignored);
    SDL_free(base);
  }
  PrepareWindowsConsole();
  std::vector<std::string> args = WindowsArguments();
  if (!args.empty()) return args;
#else
  // The executable's own folder, found without SDL so that console programs start without it.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ignored);
  if (!self.empty()) std::filesystem::current_path(self.parent_path(), ignored);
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
