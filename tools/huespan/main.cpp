// huespan <palette file>: writes the palette as "convert.pal" (four bytes an entry) and shows
// it as a 16 x 16 swatch grid with a read-out of the entry under the mouse.
#include "huespan/convert_palette.h"
#include "platform/program.h"
#include "platform/window.h"

int main(int argc, char** argv) {
  std::vector<std::string> args = platform::StartUp(argc, argv);
  platform::EndProgram(huespan::Run(args, platform::OpenDesktopWindow));
}
