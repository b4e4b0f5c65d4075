// Folders where files should be, files where folders should be, and targets that cannot be
// replaced: each run says so on one line, ends with its status, and loses no earlier file.
#include <sys/stat.h>

#include <filesystem>

#include "fault_pack.h"

namespace faults_test {
namespace {

namespace fs = std::filesystem;

void FileAsBin(const FaultPack& pack) {
  fs::remove_all(pack / "bin");
  pack.Write("bin", std::string("not a folder"));
}

const std::string kMissingBin = "Error: Missing 'bin' directory.";

TEST(BrokenPaths, EachEndsWithItsLineAndKeepsEveryEarlierFile) {
  const Fault faults[] = {
      {"a folder where a picture goes",
       "assetdump",
       {},
       false,
       [](const FaultPack& p) { p.MakeFolder("decompile/png/SPRITE/TROOA1.X3.PNG"); },
       1,
       "Error: Could not write 'decompile\\png\\SPRITE\\TROOA1.X3.PNG': is a directory.",
       kAssetdumpWrites},
      {"a folder where a raw level lies",
       "assetdump",
       {},
       false,
       [](const FaultPack& p) { p.FolderInPlace("decompile/SPRITE/TROOA1.X2.D2T"); },
       255,
       "Error reading from stream",
       kAssetdumpWrites},
      {"a file where the sprite picture folder goes",
       "assetdump",
       {},
       false,
       [](const FaultPack& p) {
         fs::remove_all(p / "decompile/png/SPRITE");
         p.Write("decompile/png/SPRITE", std::string("in the way"));
       },
       1,
       "Error: Could not write 'decompile\\png\\SPRITE\\MEDIA0.X1.PNG': not a directory.",
       kAssetdumpWrites},
      {"bin is a file", "assetdump", {}, false, FileAsBin, 1, kMissingBin, kAssetdumpWrites},

      {"a folder where a level picture goes",
       "pngshrink",
       {},
       true,
       [](const FaultPack& p) { p.FolderInPlace("decompile/png/SPRITE/TROOA1.X2.PNG"); },
       1,
       "Error: Could not write 'decompile\\PNG\\SPRITE\\TROOA1.X2.PNG': is a directory.",
       kPngshrinkWrites},
      {"bin is a file", "pngshrink", {}, true, FileAsBin, 1, kMissingBin, kPngshrinkWrites},

      {"a folder where a raw level goes",
       "texshrink",
       {},
       false,
       [](const FaultPack& p) { p.MakeFolder("recompile/SPRITE/TROOA1.X2.D2T"); },
       1,
       "Error: Could not write 'recompile\\SPRITE\\TROOA1.X2.D2T': is a directory.",
       kTexshrinkWrites},
      {"a file where the flat source folder goes",
       "texshrink",
       {},
       false,
       [](const FaultPack& p) {
         fs::remove_all(p / "recompile/FLAT");
         p.Write("recompile/FLAT", std::string("in the way"));
       },
       0,
       "Missing: 'recompile\\FLAT\\FLOOR4_8.X2.D2T'. Ignoring.",
       kTexshrinkWrites},
      {"bin is a file", "texshrink", {}, false, FileAsBin, 1, kMissingBin, kTexshrinkWrites},

      // The edited picture is the canvas fitter's source as well as its target: a folder in
      // its place is a missing picture.
      {"a folder where the edited picture lies",
       "canvasfit",
       {},
       true,
       [](const FaultPack& p) { p.FolderInPlace("decompile/png/SPRITE/TROOA1.X1.PNG"); },
       0,
       "'decompile\\png\\SPRITE\\TROOA1.X1.PNG' is missing! Ignoring...",
       kCanvasfitWrites},
      {"a folder where the replacement would be written first",
       "canvasfit",
       {},
       true,
       [](const FaultPack& p) {
         p.SmallPicture("decompile/png/SPRITE/TROOA1.X1.PNG");
         for (int k = 1; k <= 3; ++k) {
           p.MakeFolder("decompile/png/SPRITE/TROOA1.X1.PNG.~tmp" + std::to_string(k));
         }
       },
       0,
       "Successfully resized PNG canvas.",
       kCanvasfitWrites},
      {"bin is a file", "canvasfit", {}, true, FileAsBin, 1, kMissingBin, kCanvasfitWrites},

      {"a folder where the mirror goes",
       "pngflip",
       {kTrooPicture},
       true,
       [](const FaultPack& p) { p.MakeFolder("decompile/png/SPRITE/TROOA1.X1-M.PNG"); },
       1,
       "Error: Could not write 'decompile\\png\\SPRITE\\TROOA1.X1-M.PNG': is a directory.",
       kPngflipWrites},
      {"a file where a folder of the argument goes",
       "pngflip",
       {std::string(kTrooPicture) + "\\A.PNG"},
       true,
       [](const FaultPack&) {},
       1,
       std::string("Error: Could not read '") + kTrooPicture + "\\A.PNG'.",
       kPngflipWrites},

      {"a folder where a header goes",
       "romcarve",
       {},
       false,
       [](const FaultPack& p) { p.FolderInPlace("bin/trooa1.TXT"); },
       1,
       "Error: Could not write 'bin\\trooa1.TXT': is a directory.",
       kRomcarveWrites},
      {"bin is a file",
       "romcarve",
       {},
       false,
       FileAsBin,
       1,
       "Error: Could not write 'bin\\trooa1.TXT': not a directory.",
       kRomcarveWrites},
  };
  for (const Fault& fault : faults) Check(fault);
}

// Read-only files and folders stop only a user that is not root; as root the tests run these
// as nobody.
TEST(BrokenPaths, ReadOnlyTargetsAreNotReplaced) {
  auto readOnly = [](const FaultPack& p, const std::string& relative) {
    fs::permissions(
        p / relative,
        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read |
            (fs::is_directory(p / relative)
                 ? fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec
                 : fs::perms::none));
  };
  const std::string troo = "decompile/png/SPRITE/TROOA1.X1.PNG";
  const Fault faults[] = {
      {"a read-only picture",
       "assetdump",
       {},
       true,
       [&](const FaultPack& p) { readOnly(p, troo); },
       1,
       std::string("Error: Could not write '") + kTrooPicture + "': permission denied.",
       kAssetdumpWrites,
       troo},
      {"a read-only picture folder",
       "assetdump",
       {},
       false,
       [&](const FaultPack& p) { readOnly(p, "decompile/png/TEXTURE"); },
       1,
       "Error: Could not write 'decompile\\png\\TEXTURE\\STARTAN3.X1.PNG': permission denied.",
       kAssetdumpWrites},
      {"a read-only level picture",
       "pngshrink",
       {},
       true,
       [&](const FaultPack& p) { readOnly(p, "decompile/png/SPRITE/TROOA1.X2.PNG"); },
       1,
       "Error: Could not write 'decompile\\PNG\\SPRITE\\TROOA1.X2.PNG': permission denied.",
       kPngshrinkWrites,
       "decompile/png/SPRITE/TROOA1.X2.PNG"},
      {"a read-only raw level",
       "texshrink",
       {},
       false,
       [&](const FaultPack& p) {
         p.Write("recompile/SPRITE/TROOA1.X2.D2T", std::string("old level"));
         readOnly(p, "recompile/SPRITE/TROOA1.X2.D2T");
       },
       1,
       "Error: Could not write 'recompile\\SPRITE\\TROOA1.X2.D2T': permission denied.",
       kTexshrinkWrites,
       "recompile/SPRITE/TROOA1.X2.D2T"},
      {"a read-only edited picture",
       "canvasfit",
       {},
       true,
       [&](const FaultPack& p) {
         p.SmallPicture(troo);
         readOnly(p, troo);
       },
       1,
       std::string("Error: Could not write '") + kTrooPicture + "': permission denied.",
       kCanvasfitWrites,
       troo},
      {"a read-only mirror",
       "pngflip",
       {kTrooPicture},
       true,
       [&](const FaultPack& p) {
         p.Write("decompile/png/SPRITE/TROOA1.X1-M.PNG", std::string("old mirror"));
         readOnly(p, "decompile/png/SPRITE/TROOA1.X1-M.PNG");
       },
       1,
       "Error: Could not write 'decompile\\png\\SPRITE\\TROOA1.X1-M.PNG': permission denied.",
       kPngflipWrites,
       "decompile/png/SPRITE/TROOA1.X1-M.PNG"},
      {"a read-only header",
       "romcarve",
       {},
       false,
       [&](const FaultPack& p) { readOnly(p, "bin/trooa1.TXT"); },
       1,
       "Error: Could not write 'bin\\trooa1.TXT': permission denied.",
       kRomcarveWrites,
       "bin/trooa1.TXT"},
  };
  for (const Fault& fault : faults) {
    if (!Check(fault, Runner::kUnprivileged)) {
      GTEST_SKIP() << "cannot run as a user that permissions stop";
    }
  }
}

}  // namespace
}  // namespace faults_test
