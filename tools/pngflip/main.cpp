// pngflip: writes the left-right mirror of one PNG picture beside it, as <name>-M.PNG.
#include <string>
#include <vector>

#include "gfx/gfx.h"
#include "mirror_name.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/program.h"

namespace {

// The process ends in here, and main relies on that: it reads args[1] right after the size test,
// with no return between.
[[noreturn]] void Refuse(const std::string& text) {
  platform::SetAppTitle("PNG Mirrorer: ERROR");
  platform::ShowWarningBox(text);
  platform::EndProgram(platform::kExitError);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args = platform::StartUp(argc, argv);
  platform::SelectD3D7BackEnd(false);
  platform::PrintBanner();
  if (args.size() < 2) Refuse("Missing command line! PNG File not specified!");
  const std::string& input = args[1];
  if (!pngflip::HasPngExtension(input)) Refuse("Not a PNG extension!");
  // Has to follow the extension test: MirrorName cuts the last four characters without looking at
  // them.
  std::string output = pngflip::MirrorName(input);

  platform::PrintLine("Mirroring: '" + input + "'");
  std::string writeFailure;
  gfx::PictureResult result = GFX::PNGMirror(input, output, &writeFailure);
  if (result == gfx::PictureResult::kCannotRead) ErrorExit("Could not read '" + input + "'.");
  if (result == gfx::PictureResult::kNoMemory)
    ErrorExit("Out of memory mirroring '" + input + "'.");
  // With the two results above dealt with, whatever is left other than kWritten is told as a
  // failure to write the output, using the reason PNGMirror put in writeFailure.
  if (result != gfx::PictureResult::kWritten) {
    ErrorExit(platform::WriteFailureText(output, writeFailure));
  }
  platform::PrintLine("Exported as: '" + output + "'");
  return platform::kExitOk;
}
