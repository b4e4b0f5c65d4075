#include "texshrink/run.h"

#include "assets/downscale_batch.h"
#include "platform/program.h"
#include "texshrink/downscale_entry.h"

namespace texshrink {
namespace {

// The program's own spelling of the header path in its lines.
constexpr assets::HeaderSpelling kHeaderSpelling{"BIN\\", ".TXT"};

}  // namespace

int ShrinkAll() {
  platform::SelectD3D7BackEnd(false);
  return assets::RunDownscaleBatchOrExit(kHeaderSpelling, DownscaleEntry);
}

int Run(const std::vector<std::string>&) {
  return ShrinkAll();
}

}  // namespace texshrink
