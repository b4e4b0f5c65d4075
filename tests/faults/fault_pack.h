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

// One broken pack and what must come of it, a row that reads as what it sets up:
//   Fault("a folder where a picture goes").Runs("assetdump").Breaks(layout).Expects(1).Prints(line)
// Files the program is meant to write may change; every other earlier file must stay whole.
struct Fault {
  explicit Fault(std::string what) : what(std::move(what)) {}

  Fault& Runs(std::string name, std::vector<std::string> arguments = {}) {
    program = std::move(name);
    args = std::move(arguments);
    return *this;
  }
  // Starts from the sample pack that assetdump has converted.
  Fault& OnPictures() {
    pictures = true;
    return *this;
  }
  Fault& Breaks(std::function<void(const FaultPack& pack)> broken) {
    layout = std::move(broken);
    return *this;
  }
  Fault& Expects(int exitStatus) {
    status = exitStatus;
    return *this;
  }
  // A line that must appear on standard output or standard error.
  Fault& Prints(std::string expected) {
    line = std::move(expected);
    return *this;
  }
  // A file the program could write that must stay whole even so.
  Fault& Keeps(std::string relative) {
    kept = std::move(relative);
    return *this;
  }

  std::string what;
  std::string program;
  std::vector<std::string> args;
  bool pictures = false;
  std::function<void(const FaultPack& pack)> layout = [](const FaultPack&) {};
  int status = 0;
  std::string line;
  std::string kept;
};

// Runs the case and checks: the status (no signal), the line, every earlier file and folder
// still there byte for byte unless the program may write it, and `kept` whole. False when the
// runner is not possible here.
bool Check(const Fault& fault, Runner runner = Runner::kPlain);

inline const char* const kTrooPicture = "decompile\\png\\SPRITE\\TROOA1.X1.PNG";

}  // namespace faults_test
