/*
 * Takes the strip from loading through folding to the header files. The folded entries travel in
 * the static GorvaneTrans::GorvaneList, so WriteSpriteHeaders must run after FoldRecordsOrExit has
 * filled it.
 */
#include "romcarve/run.h"

#include <optional>

#include "platform/console.h"
#include "platform/program.h"
#include "romcarve/gorvane_trans.h"
#include "romcarve/sprite_headers.h"
#include "romcarve/strip_records.h"

namespace romcarve {

int Run(const std::vector<std::string>&) {
  std::string problem;
  std::optional<platform::ByteBuffer> strip = LoadStrip(problem);
  if (!strip) {
    platform::PrintErrorLine(problem);
    return platform::kExitError;
  }

  FoldRecordsOrExit(*strip);

  bool written = WriteSpriteHeaders(GorvaneTrans::GorvaneList.Entries());
  return written ? platform::kExitOk : platform::kExitError;
}

}  // namespace romcarve
