#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/font_file.h"
#include "platform/native_path.h"

namespace platform {
namespace {

constexpr const char* kFontFile = "DejaVuSansMono.ttf";

// An environment variable in UTF-8 ("" when unset).
std::string Environment(const wchar_t* name) {
  const wchar_t* value = _wgetenv(name);
  return value ? FromOsPath(std::filesystem::path(value)) : std::string();
}

}  // namespace

// The pack ships the font beside the programs; an installed copy serves as well.
std::string FindFontFile(std::string& problem) {
  std::vector<std::string> folders;
  if (char* base = SDL_GetBasePath()) {
    folders.push_back(base);
    SDL_free(base);
  }
  std::string local = Environment(L"LOCALAPPDATA"), windows = Environment(L"WINDIR");
  if (!local.empty()) folders.push_back(local + "\\Microsoft\\Windows\\Fonts\\");
  if (!windows.empty()) folders.push_back(windows + "\\Fonts\\");
  std::error_code ec;
  for (const std::string& folder : folders) {
    std::string path = folder + kFontFile;
    if (std::filesystem::is_regular_file(OsPath(path), ec)) return path;
  }
  problem = std::string("no ") + kFontFile + " beside the programs nor in a Fonts folder";
  return std::string();
}

}  // namespace platform
