// swatchview <palette file>: the palette as a 16 x 16 swatch grid, with a read-out of the entry
// under the mouse and a one-time PNG export on the space bar.
#include "platform/program.h"
#include "platform/window.h"
#include "swatchview/view_palette.h"

int main(int argc, char** argv) {
  std::vector<std::string> args = platform::StartUp(argc, argv);
  platform::EndProgram(swatchview::Run(args, platform::OpenDesktopWindow));
}
