// pngshrink: regenerates the smaller level pictures of every sprite, texture and flat named in
// `bin` from the picture the modder edited.
#include "assets/batch_report.h"
#include "assets/bin_walk.h"
#include "downscale_png_set.h"
#include "platform/console.h"
#include "platform/program.h"

int main(int argc, char** argv) {
  platform::StartUp(argc, argv);
  platform::SelectD3D7BackEnd(false);
  platform::PrintBanner();
  const assets::BinListing listing = assets::OpenBin("bin\\");
  assets::BatchProblems problems;
  assets::ForEachHeader(listing, [&](const std::string& upperEntry, const std::string& name) {
    platform::PrintLine("Checking: " + upperEntry);
    DownscalePNGSet(name, problems);
  });
  return problems.Finish("Successfully downscaled all X1 files.");
}
