// hexpeek [file to show [palette file]]: any file as a wall of palette-coloured pixels.
#include "hexpeek/view_rom.h"
#include "platform/program.h"
#include "platform/window.h"

int main(int argc, char** argv) {
  std::vector<std::string> args = platform::StartUp(argc, argv);
  platform::EndProgram(hexpeek::Run(args, platform::OpenDesktopWindow));
}
