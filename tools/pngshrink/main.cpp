// pngshrink: the smaller level pictures of every asset in `bin`, from the edited one.
#include "platform/program.h"
#include "pngshrink/run.h"

int main(int argc, char** argv) {
  std::vector<std::string> args = platform::StartUp(argc, argv);
  platform::EndProgram(pngshrink::Run(args));
}
