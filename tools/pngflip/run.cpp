/*
 * Checks the argument, derives the output name and mirrors the picture. A bad argument returns a
 * status through RefuseInBox, while a failed mirroring ends the process in MirrorOrExit.
 */
#include "pngflip/run.h"

#include "gfx/gfx.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/program.h"
#include "pngflip/mirror_name.h"

namespace pngflip {
namespace {

constexpr const char* kRefusalCaption = "PNG Mirrorer: ERROR";

// Comes back only after kWritten, so the caller can print the export line without a test of its
// own.
void MirrorOrExit(const std::string& input, const std::string& output) {
  std::string writeFailure;
  gfx::PictureResult result = GFX::PNGMirror(input, output, &writeFailure);
  if (result == gfx::PictureResult::kCannotRead) ErrorExit("Could not read '" + input + "'.");
  if (result == gfx::PictureResult::kNoMemory) {
    ErrorExit("Out of memory mirroring '" + input + "'.");
  }
  if (result != gfx::PictureResult::kWritten) {
    ErrorExit(platform::WriteFailureText(output, writeFailure));
  }
}

}  // namespace

int Run(const std::vector<std::string>& args) {
  platform::SelectD3D7BackEnd(false);
  platform::PrintBanner();
  if (args.size() < 2) {
    return platform::RefuseInBox(kRefusalCaption, "Missing command line! PNG File not specified!");
  }
  const std::string& input = args[1];
  // Letter case is no bar: "a.pNg" passes and becomes "a-M.PNG", while "a.jpeg" is refused, its
  // last four characters being "JPEG" once upper-cased.
  if (!HasPngExtension(input))
    return platform::RefuseInBox(kRefusalCaption, "Not a PNG extension!");
  std::string output = MirrorName(input);

  platform::PrintLine("Mirroring: '" + input + "'");
  MirrorOrExit(input, output);
  platform::PrintLine("Exported as: '" + output + "'");
  return platform::kExitOk;
}

}  // namespace pngflip
