// romcarve: indexes the sprites of the ROM slice "DoomIIstrip.GBA" and writes their headers
// into bin. Silent when all goes well.
#include "platform/program.h"
#include "romcarve/run.h"

int main(int argc, char** argv) {
  std::vector<std::string> args = platform::StartUp(argc, argv);
  platform::EndProgram(romcarve::Run(args));
}
