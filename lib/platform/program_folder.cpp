#include "platform/program_folder.h"

#include <cstdlib>
#include <filesystem>

#include "platform/text.h"

#ifdef _WIN32
#include <SDL.h>
#else
#include <unistd.h>
#endif

namespace platform {
namespace {

namespace fs = std::filesystem;

// The folder of the executable itself, links resolved; on Windows the folder of the module.
std::string ResolvedExecutableFolder() {
#ifdef _WIN32
  // SDL_GetBasePath needs no SDL_Init; SDL is linked into the Windows programs.
  std::string folder;
  if (char* base = SDL_GetBasePath()) {
    folder = base;
    SDL_free(base);
  }
  return folder;
#else
  // Read without SDL, so that the console programs start without loading it.
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? "" : self.parent_path().string();
#endif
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
