// Fault tests run the real programs on the sample pack with one thing broken, and check that
// the run ends with a clear line and the right status, and that no file that was there before
// lost a byte.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/pack_folder.h"

namespace faults_test {

using testing_support::RunResult;

// Every file (its bytes) and folder ("<folder>") under a folder, by relative path with "/".
using Tree = std::map<std::string, std::string>;
Tree Snapshot(const testing_support::TempDir& folder);

// The program and the sample pack; with `pictures`, assetdump has converted it.
class FaultPack : public testing_support::PackFolder {
 public:
  FaultPack(const std::string& program, bool pictures);

  // The file at `relative` replaced by a folder of that name.
  void FolderInPlace(const std::string& relative) const;
  // The first `size` bytes of the file at `relative` kept.
  void Cut(const std::string& relative, size_t size) const;
  // A 3 x 3 picture, so that the canvas fitter has a canvas to make.
  void SmallPicture(const std::string& relative) const;
};

enum class Runner {
  kPlain,
  kLimited,       // under an address-space limit: an attempt to take gigabytes fails
  kUnprivileged,  // as a user that file permissions stop (nobody, when the tests run as root)
};

// Nothing when the run as another user is not possible here.
std::optional<RunResult> RunWith(Runner runner, const FaultPack& pack, const std::string& program,
                                 const std::vector<std::string>& args);

// One broken pack and what must come of it.
struct Fault {
  const char* what;
  const char* program;
  std::vector<std::string> args;
  bool pictures;                                      // start from the converted sample pack
  std::function<void(const FaultPack& pack)> layout;  // what is broken
  int status;
  std::string line;       // a line that must appear on standard output or standard error
  std::string mayChange;  // shell pattern (fnmatch) of the paths the program is meant to write
  std::string kept = "";  // a file that must stay whole even so
};

// Runs the case and checks: the status (no signal), the line, every earlier file and folder
// still there byte for byte unless the program may write it, and `kept` whole. False when the
// runner is not possible here.
bool Check(const Fault& fault, Runner runner = Runner::kPlain);

// The pack's paths the programs write.
inline const char* const kAssetdumpWrites = "decompile/png/*.PNG";
inline const char* const kPngshrinkWrites = "decompile/png/*.X[2-8].PNG";
inline const char* const kTexshrinkWrites = "recompile/*.X[2-8].D2T";
inline const char* const kCanvasfitWrites = "decompile/png/SPRITE/*.X1.PNG";
inline const char* const kPngflipWrites = "*-M.PNG";
inline const char* const kRomcarveWrites = "bin/*.TXT";

inline const char* const kTrooPicture = "decompile\\png\\SPRITE\\TROOA1.X1.PNG";

}  // namespace faults_test
