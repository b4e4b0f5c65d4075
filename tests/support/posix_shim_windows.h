// Built into every Windows test binary (forced include): the few POSIX calls the tests use to
// set the scene. DISPLAY means nothing there, and MARROWICK_HEADLESS is set for every test.
#pragma once

#include <stdlib.h>

inline int setenv(const char* name, const char* value, int /*overwrite*/) {
  return _putenv_s(name, value);
}
inline int unsetenv(const char* name) {
  return _putenv_s(name, "");
}
// No user is above file permissions there.
inline int geteuid() {
  return 1;
}
