// assetdump [palette path [asset file]]: every asset named in "bin", or the one asset named by
// the second argument, into PNG pictures under "decompile\png".
#include "assetdump/run.h"
#include "platform/program.h"

int main(int argc, char** argv) {
  std::vector<std::string> args = platform::StartUp(argc, argv);
  platform::EndProgram(assetdump::Run(args));
}
