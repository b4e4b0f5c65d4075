/*
 * Keeps the names of the list file in one vector for the whole process, which CheckCentered
 * searches from the front. Loading has to come before the first look-up, since an unfilled list
 * answers 0 for every name.
 */
#include "canvasfit/centered_sprites.h"

#include <optional>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/program.h"

namespace canvasfit {
namespace {
constexpr const char* kListFile = "CenteredSprites.txt";
}  // namespace

std::vector<CenteredSprites>& CenteredList() {
  static std::vector<CenteredSprites> list;
  return list;
}

void CenteredSprites::Add(const std::string& name) {
  CenteredList().push_back({name});
}

int CenteredSprites::CheckCentered(const std::string& name) {
  for (const CenteredSprites& entry : CenteredList()) {
    if (entry.Name == name) return 1;
  }
  return 0;
}

void LoadCenteredListOrExit() {
  if (platform::GetPathKind(kListFile) != platform::PathKind::kFile) {
    platform::PrintLine(std::string("WARNING! '") + kListFile +
                        "' is missing! Sprite canvases will be defaulted to bottom-middle.");
    return;
  }
  // Going on without the list would rewrite centred sprites bottom-middle.
  std::optional<std::vector<std::string>> lines = platform::ReadTextLines(kListFile);
  if (!lines) ErrorExit(std::string("Could not read '") + kListFile + "'.");
  // Lines are added without a test for repeats: a second equal entry changes no answer, as the
  // search stops at the first match.
  for (const std::string& line : *lines) CenteredSprites::Add(line);
}

}  // namespace canvasfit
