// Fitting one sprite's edited level-1 picture back onto the canvas its level header gives.
#pragma once

#include <string>

#include "assets/batch_report.h"

namespace canvasfit {

// For a SPRITE header in `bin`: rewrites "decompile\png\SPRITE\<name>.X1.PNG" in place at the
// width and height of "decompile\SPRITE\<name>.H", centred when listed, with the mirrored
// rounding when the name ends in "-M". A missing picture or level header is a warning and the
// sprite is left alone; what cannot be read or written is counted in `problems`.
void ResizeSpriteCanvas(const std::string& name, assets::BatchProblems& problems);

}  // namespace canvasfit
