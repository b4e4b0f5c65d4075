// The sample pictures, drawn as functions of the position (u, v in 0..1, left to right and top
// to bottom) so that every level of a graphic is drawn at its own size rather than shrunk.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace samples {

// Palette index at (u, v); 0 is transparent in every type but IMAGE.
using Drawing = std::function<uint8_t(double u, double v)>;

// Indices of the drawing at width x height, sampled at pixel centres, row by row.
std::vector<uint8_t> RenderRows(const Drawing& drawing, int width, int height);
// The same pixels column by column, as raw texture levels store them.
std::vector<uint8_t> RenderColumns(const Drawing& drawing, int width, int height);

// `edited` gives the variant a modder might have made (other colours), for `recompile`.
Drawing TitleScreen();            // sky, sun, hills, a black frame (index 0, opaque in an IMAGE)
Drawing StatusFace();             // a face on a transparent ground
Drawing Imp(bool edited);         // a horned figure seen from the front
Drawing ImpSide();                // the same figure turned to face left
Drawing SoulSphere();             // a glowing ring with a face inside
Drawing Medikit();                // a white box with a red cross
Drawing TechWall(bool edited);    // panels, seams and a light strip
Drawing FloorTiles(bool edited);  // bevelled tiles

}  // namespace samples
