// canvasfit [ignored sprite file]: puts edited sprite pictures back onto the canvas size of
// their level headers, for every sprite header in `bin` or for the one sprite named by the
// second argument.
#include "canvasfit/run.h"
#include "platform/program.h"

int main(int argc, char** argv) {
  std::vector<std::string> args = platform::StartUp(argc, argv);
  platform::EndProgram(canvasfit::Run(args));
}
