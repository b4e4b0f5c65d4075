// Comparing a canvas a program presented (or a screenshot of it) with the one it must show.
#pragma once

#include <string>

#include "platform/canvas.h"

namespace testing_support {

// "x,y: expected E, shown S" for the first pixel where the two differ, "size" when their sizes
// differ; empty when alike.
std::string FirstDifference(const platform::Canvas& expected, const platform::Canvas& shown);

}  // namespace testing_support
