// hexpeek [file to show [palette file]]: any file as a wall of palette-coloured pixels.
#include "platform/program.h"
#include "platform/window.h"
#include "view_rom.h"

int main(int argc, char** argv) {
  std::vector<std::string> args = platform::StartUp(argc, argv);
  platform::EndProgram(hexpeek::ViewRom(args, platform::OpenDesktopWindow));
}
