// pngflip <picture>: writes the left-right mirror of one PNG picture beside it, as <name>-M.PNG.
#include "platform/program.h"
#include "pngflip/run.h"

int main(int argc, char** argv) {
  std::vector<std::string> args = platform::StartUp(argc, argv);
  platform::EndProgram(pngflip::Run(args));
}
