// texshrink: rebuilds the smaller raw levels of every sprite, texture and flat named in `bin`.
#include "assets/batch_report.h"
#include "assets/bin_walk.h"
#include "downscale_entry.h"
#include "platform/console.h"
#include "platform/program.h"

int ShrinkAll() {
  platform::SelectD3D7BackEnd(false);
  platform::PrintBanner();
  const assets::BinListing listing = assets::OpenBin("bin\\");
  assets::BatchProblems problems;
  assets::ForEachHeader(listing, [&](const std::string& upperEntry, const std::string& name) {
    platform::PrintLine("Checking: " + upperEntry);
    DownscaleEntry(name, problems);
  });
  return problems.Finish("Successfully downscaled all X1 files.");
}

int main(int argc, char** argv) {
  platform::StartUp(argc, argv);
  return ShrinkAll();
}
