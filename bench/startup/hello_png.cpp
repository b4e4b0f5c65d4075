// Prints one line and names the libpng it was linked with, so the loader must load libpng.
#include <png.h>

#include <cstdio>

int main() {
  std::printf("hello, libpng %u\n", static_cast<unsigned>(png_access_version_number()));
  return 0;
}
