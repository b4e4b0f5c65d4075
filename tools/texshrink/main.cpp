// texshrink: rebuilds the smaller raw levels of every sprite, texture and flat named in `bin`.
#include "platform/program.h"
#include "texshrink/run.h"

int main(int argc, char** argv) {
  std::vector<std::string> args = platform::StartUp(argc, argv);
  platform::EndProgram(texshrink::Run(args));
}
