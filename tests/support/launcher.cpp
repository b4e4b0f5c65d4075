/*
 * Reads the launcher settings from the environment on each call; the pack folder override counts
 * only with a launcher set.
 */
#include "support/launcher.h"

#include <cstdlib>

namespace testing_support {

std::string Launcher() {
  const char* launcher = std::getenv("MARROWICK_LAUNCHER");
  return launcher ? launcher : "";
}

std::string ProgramFolder() {
  const char* folder = std::getenv("MARROWICK_LAUNCHER_PACK");
  return !Launcher().empty() && folder ? folder : MARROWICK_PACK_DIR;
}

}  // namespace testing_support
