#include "platform/program.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/console.h"
#include "platform/message_box.h"
#include "platform/native_path.h"

#ifdef _WIN32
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
  // SDL_GetBasePath needs no SDL_Init, so console programs stay free of SDL's start-up.
  if (char* base = SDL_GetBasePath()) {
    std::error_code ignored;
    std::filesystem::current_path(OsPath(base), ignored);
    SDL_free(base);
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
