// pngshrink: regenerates the smaller level pictures of every sprite, texture and flat named in
// `bin` from the picture the modder edited.
#include "assets/downscale_batch.h"
#include "downscale_png_set.h"
#include "platform/program.h"

int main(int argc, char** argv) {
  platform::StartUp(argc, argv);
  platform::SelectD3D7BackEnd(false);
  return assets::RunDownscaleBatch(DownscalePNGSet);
}
