/*
 * Runs the shared downscale batch with DownscalePNGSet as its per-asset step; the command line is
 * ignored.
 */
#include "pngshrink/run.h"

#include "assets/downscale_batch.h"
#include "platform/program.h"
#include "pngshrink/downscale_png_set.h"

namespace pngshrink {

int Run(const std::vector<std::string>&) {
  platform::SelectD3D7BackEnd(false);
  return assets::RunDownscaleBatchOrExit({}, DownscalePNGSet);
}

}  // namespace pngshrink
