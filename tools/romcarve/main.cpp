// romcarve: indexes the sprites of the ROM slice "DoomIIstrip.GBA" and writes their headers
// into bin. Silent when all goes well.
#include <optional>
#include <string>

#include "platform/console.h"
#include "platform/program.h"
#include "romcarve/gorvane_trans.h"
#include "romcarve/sprite_headers.h"
#include "romcarve/strip_records.h"

int main(int argc, char** argv) {
  platform::StartUp(argc, argv);

  std::string problem;
  std::optional<platform::ByteBuffer> strip = romcarve::LoadStrip(problem);
  if (!strip) {
    platform::PrintErrorLine(problem);
    return platform::kExitError;
  }

  romcarve::FoldRecords(*strip);

  bool written = romcarve::WriteSpriteHeaders(romcarve::GorvaneTrans::GorvaneList.Entries());
  return written ? platform::kExitOk : platform::kExitError;
}
