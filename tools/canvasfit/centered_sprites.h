// The sprites whose pictures are centred on their canvas rather than stood bottom-middle:
// "CenteredSprites.txt" beside the program, one asset name a line, taken exactly as written
// (no trimming, letter case kept), so only upper-case names ever match.
#pragma once

#include <string>
#include <vector>

namespace canvasfit {

struct CenteredSprites {
  std::string Name;

  // Appends an entry named `name` to CenteredList().
  static void Add(const std::string& name);
  // 1 when an entry's Name equals `name` exactly, else 0.
  static int CheckCentered(const std::string& name);
};

// The one list of the run, in the order of the file's lines.
std::vector<CenteredSprites>& CenteredList();

// Fills CenteredList() from "CenteredSprites.txt"; without the file, warns that every sprite
// stands bottom-middle. A file that is there but cannot be read ends the program.
void LoadCenteredListOrExit();

}  // namespace canvasfit
