#include "platform/program_folder.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "platform/text.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string ResolvedExecutableFolder() {
  // SDL_GetBasePath needs no SDL_Init, so console programs stay free of SDL's start-up.
  std::string folder;
  if (char* base = SDL_GetBasePath()) {
    folder = base;
    SDL_free(base);
  }
  return folder;
}

#ifndef _WIN32
// The folder a shell's PATH search would have found `name` in; an empty entry is ".".
std::string FolderOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (!path || name.empty()) return "";
  for (const std::string& entry : Split(path, ":")) {
    std::string folder = entry.empty() ? "." : entry;
    fs::path candidate = fs::path(folder) / name;
    std::error_code ec;
    if (fs::is_regular_file(candidate, ec) && access(candidate.c_str(), X_OK) == 0) {
      return fs::absolute(folder, ec).string();
    }
  }
  return "";
}
#endif

}  // namespace

std::string ProgramFolder(const std::string& argv0) {
#ifndef _WIN32
  if (argv0.find('/') != std::string::npos) {
    std::error_code ec;
    fs::path started = fs::absolute(argv0, ec);
    if (!ec) return started.parent_path().string();
  } else if (std::string folder = FolderOnPath(argv0); !folder.empty()) {
    return folder;
  }
#else
  (void)argv0;
#endif
  return ResolvedExecutableFolder();
}

}  // namespace platform
