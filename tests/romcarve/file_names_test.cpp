// Sprite names come from the ROM. A name that cannot be a file where the pack runs gets no
// header and a line saying why, and the run goes on; on Windows that is more names than on Linux.
#include <gtest/gtest.h>

#include "strip_fixture.h"

namespace romcarve_test {
namespace {

using Files = std::map<std::string, std::string>;
using Lines = std::vector<std::string>;

TEST(RomcarveNames, ANameTheSystemCannotHoldIsRefusedByNameAndTheRunGoesOn) {
  StripPack p;
  p.strip.Record(0, "con", 1).Record(1, "a:b", 1).Record(2, "ok", 1).Record(3, "q?", 1);
  testing_support::RunResult run = p.Run();
  EXPECT_EQ(run.out, "");
#ifdef _WIN32
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.ErrLines(),
            (Lines{"Error: Could not write 'bin\\con.TXT': the sprite name 'CON' is the name of a "
                   "device.",
                   "Error: Could not write 'bin\\a:b.TXT': the sprite name 'A:B' holds the "
                   "character ':'.",
                   "Error: Could not write 'bin\\q?.TXT': the sprite name 'Q?' holds the "
                   "character '?'."}));
  EXPECT_EQ(p.BinFiles(), (Files{{"ok.TXT", SpriteHeader(2, 1)}}));
#else
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(p.BinFiles(), (Files{{"a:b.TXT", SpriteHeader(1, 1)},
                                 {"con.TXT", SpriteHeader(0, 1)},
                                 {"ok.TXT", SpriteHeader(2, 1)},
                                 {"q?.TXT", SpriteHeader(3, 1)}}));
#endif
}

}  // namespace
}  // namespace romcarve_test
