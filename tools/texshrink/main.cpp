// texshrink: rebuilds the smaller raw levels of every sprite, texture and flat named in `bin`.
#include "assets/downscale_batch.h"
#include "downscale_entry.h"
#include "platform/program.h"

int ShrinkAll() {
  platform::SelectD3D7BackEnd(false);
  return assets::RunDownscaleBatch(DownscaleEntry);
}

int main(int argc, char** argv) {
  platform::StartUp(argc, argv);
  return ShrinkAll();
}
