// Phase 2: one asset header "bin\<stem>.TXT" for every sprite entry, three CR LF lines:
//   TYPE: Sprite
//   OFFSET: <ROM position of the entry's first record>
//   COUNT: <records folded into the entry>
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "romcarve/gorvane_trans.h"

namespace romcarve {

// Position of the strip's first byte in the full ROM image.
inline constexpr int32_t StripBaseOffset = 3080124;

// destfn, lower-cased: the Name, and for the second entry of a name on "_0", "_1", ...
std::string HeaderStem(const GorvaneTrans& entry);

// Writes the header of every sprite entry in list order; a header that cannot be written gets
// one line on standard error and the next entry is taken. True when every one was written.
bool WriteSpriteHeaders(const std::vector<GorvaneTrans>& entries);

}  // namespace romcarve
