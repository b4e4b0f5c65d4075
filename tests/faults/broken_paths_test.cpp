// Folders where files should be, files where folders should be, and targets that cannot be
// replaced: each run says so on one line, ends with its status, and loses no earlier file.
#include <sys/stat.h>

#include <filesystem>

#include "fault_pack.h"

namespace faults_test {
namespace {

namespace fs = std::filesystem;

// Puts a plain file in place of the bin folder. The folder has to be removed with its contents
// first, since a file cannot be written under the name of an existing folder. The four programs
// that look for the folder report it as missing; romcarve, which writes into it, fails on a
// header's path with "not a directory" instead.
void FileAsBin(const FaultPack& pack) {
  fs::remove_all(pack / "bin");
  pack.Write("bin", std::string("not a folder"));
}

// A file called bin counts as no folder at all, so the line is the same as if nothing had that
// name.
const std::string kMissingBin = "Error: Missing 'bin' directory.";

TEST(BrokenPaths, EachEndsWithItsLineAndKeepsEveryEarlierFile) {
  // The expected status follows from the role of the broken path. A target that cannot be written
  // gives 1, raw data that assetdump cannot read gives 255, and a source that texshrink or
  // canvasfit takes for missing is passed over with 0. Each Breaks function is handed the pack, so
  // the table needs relative paths only.
  const Fault faults[] = {
      Fault("a folder where a picture goes")
          .Runs("assetdump")
          .Breaks([](const FaultPack& p) { p.MakeFolder("decompile/png/SPRITE/TROOA1.X3.PNG"); })
          .Expects(1)
          .Prints(
              "Error: Could not write 'decompile\\png\\SPRITE\\TROOA1.X3.PNG': is a directory."),
      Fault("a folder where a raw level lies")
          .Runs("assetdump")
          .Breaks([](const FaultPack& p) { p.FolderInPlace("decompile/SPRITE/TROOA1.X2.D2T"); })
          .Expects(255)
          .Prints("Error reading from stream"),
      Fault("a file where the sprite picture folder goes")
          .Runs("assetdump")
          .Breaks([](const FaultPack& p) {
            // The folder must go before a file can take its name. The write then fails on a parent
            // of the target and not on the target itself, which is why the reason is "not a
            // directory" and not "is a directory".
            fs::remove_all(p / "decompile/png/SPRITE");
            p.Write("decompile/png/SPRITE", std::string("in the way"));
          })
          .Expects(1)
          .Prints(
              "Error: Could not write 'decompile\\png\\SPRITE\\MEDIA0.X1.PNG': not a directory."),
      Fault("bin is a file").Runs("assetdump").Breaks(FileAsBin).Expects(1).Prints(kMissingBin),

      Fault("a folder where a level picture goes")
          .Runs("pngshrink")
          .OnPictures()
          .Breaks([](const FaultPack& p) { p.FolderInPlace("decompile/png/SPRITE/TROOA1.X2.PNG"); })
          .Expects(1)
          .Prints(
              "Error: Could not write 'decompile\\PNG\\SPRITE\\TROOA1.X2.PNG': is a directory."),
      Fault("bin is a file")
          .Runs("pngshrink")
          .OnPictures()
          .Breaks(FileAsBin)
          .Expects(1)
          .Prints(kMissingBin),

      Fault("a folder where a raw level goes")
          .Runs("texshrink")
          .Breaks([](const FaultPack& p) { p.MakeFolder("recompile/SPRITE/TROOA1.X2.D2T"); })
          .Expects(1)
          .Prints("Error: Could not write 'recompile\\SPRITE\\TROOA1.X2.D2T': is a directory."),
      Fault("a file where the flat source folder goes")
          .Runs("texshrink")
          .Breaks([](const FaultPack& p) {
            // This folder holds sources, not targets. A path that leads through a plain file finds
            // nothing, so the level is reported as missing and the run still ends with 0. The line
            // names X2 because flats start from level 2.
            fs::remove_all(p / "recompile/FLAT");
            p.Write("recompile/FLAT", std::string("in the way"));
          })
          .Expects(0)
          .Prints("Missing: 'recompile\\FLAT\\FLOOR4_8.X2.D2T'. Ignoring."),
      Fault("bin is a file").Runs("texshrink").Breaks(FileAsBin).Expects(1).Prints(kMissingBin),

      // The edited picture is the canvas fitter's source as well as its target: a folder in
      // its place is a missing picture.
      Fault("a folder where the edited picture lies")
          .Runs("canvasfit")
          .OnPictures()
          .Breaks([](const FaultPack& p) { p.FolderInPlace("decompile/png/SPRITE/TROOA1.X1.PNG"); })
          .Expects(0)
          .Prints("'decompile\\png\\SPRITE\\TROOA1.X1.PNG' is missing! Ignoring..."),
      Fault("a folder where the replacement would be written first")
          .Runs("canvasfit")
          .OnPictures()
          .Breaks([](const FaultPack& p) {
            // A small picture goes in first, so that the run has a canvas to resize and therefore
            // a replacement to write.
            p.SmallPicture("decompile/png/SPRITE/TROOA1.X1.PNG");
            // Folders take the names ending in .~tmp1, .~tmp2 and .~tmp3 beside the picture. The
            // run must still succeed, so a name that is already in use there may not stop the
            // replacement.
            for (int k = 1; k <= 3; ++k) {
              p.MakeFolder("decompile/png/SPRITE/TROOA1.X1.PNG.~tmp" + std::to_string(k));
            }
          })
          .Expects(0)
          .Prints("Successfully resized PNG canvas."),
      Fault("bin is a file")
          .Runs("canvasfit")
          .OnPictures()
          .Breaks(FileAsBin)
          .Expects(1)
          .Prints(kMissingBin),

      Fault("a folder where the mirror goes")
          .Runs("pngflip", {kTrooPicture})
          .OnPictures()
          .Breaks([](const FaultPack& p) { p.MakeFolder("decompile/png/SPRITE/TROOA1.X1-M.PNG"); })
          .Expects(1)
          .Prints(
              "Error: Could not write 'decompile\\png\\SPRITE\\TROOA1.X1-M.PNG': is a directory."),
      Fault("a file where a folder of the argument goes")
          .Runs("pngflip", {std::string(kTrooPicture) + "\\A.PNG"})
          .OnPictures()
          .Expects(1)
          .Prints(std::string("Error: Could not read '") + kTrooPicture + "\\A.PNG'."),

      Fault("a folder where a header goes")
          .Runs("romcarve")
          .Breaks([](const FaultPack& p) { p.FolderInPlace("bin/trooa1.TXT"); })
          .Expects(1)
          .Prints("Error: Could not write 'bin\\trooa1.TXT': is a directory."),
      Fault("bin is a file")
          .Runs("romcarve")
          .Breaks(FileAsBin)
          .Expects(1)
          .Prints("Error: Could not write 'bin\\trooa1.TXT': not a directory."),
  };
  // The result of Check is dropped: it tells whether the run could be made as an unprivileged
  // user, and these faults do not depend on permissions.
  for (const Fault& fault : faults) Check(fault);
}

// Read-only files and folders stop only a user that is not root; as root the tests run these
// as nobody.
TEST(BrokenPaths, ReadOnlyTargetsAreNotReplaced) {
  // Takes write permission from everybody: a file ends up as 0444 and a folder as 0555. The folder
  // keeps its execute bits because without them the names inside could not be reached, and a run
  // would fail on the lookup rather than on the write. fs::permissions replaces the whole mode by
  // default, so no earlier write bit survives. It throws if the path does not exist, so the target
  // must be in place before the call.
  auto readOnly = [](const FaultPack& p, const std::string& relative) {
    fs::permissions(
        p / relative,
        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read |
            (fs::is_directory(p / relative)
                 ? fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec
                 : fs::perms::none));
  };
  // The lambdas below capture this string and readOnly by reference, so both must live until the
  // loop at the end has run the faults.
  const std::string troo = "decompile/png/SPRITE/TROOA1.X1.PNG";
  // Where the target is a file, Keeps names it as the one that must outlive the refused write; the
  // read-only folder is checked by status and line alone.
  const Fault faults[] = {
      Fault("a read-only picture")
          .Runs("assetdump")
          .OnPictures()
          .Breaks([&](const FaultPack& p) { readOnly(p, troo); })
          .Expects(1)
          .Prints(std::string("Error: Could not write '") + kTrooPicture + "': permission denied.")
          .Keeps(troo),
      Fault("a read-only picture folder")
          .Runs("assetdump")
          .Breaks([&](const FaultPack& p) { readOnly(p, "decompile/png/TEXTURE"); })
          .Expects(1)
          .Prints("Error: Could not write 'decompile\\png\\TEXTURE\\STARTAN3.X1.PNG': permission "
                  "denied."),

      Fault("a read-only level picture")
          .Runs("pngshrink")
          .OnPictures()
          .Breaks([&](const FaultPack& p) { readOnly(p, "decompile/png/SPRITE/TROOA1.X2.PNG"); })
          .Expects(1)
          .Prints(
              "Error: Could not write 'decompile\\PNG\\SPRITE\\TROOA1.X2.PNG': permission denied.")
          .Keeps("decompile/png/SPRITE/TROOA1.X2.PNG"),

      Fault("a read-only raw level")
          .Runs("texshrink")
          .Breaks([&](const FaultPack& p) {
            // Write first, then protect: in the other order the test's own write would be refused
            // when it does not run as root. The text is no real level, so a replaced file could
            // not pass for the old one.
            p.Write("recompile/SPRITE/TROOA1.X2.D2T", std::string("old level"));
            readOnly(p, "recompile/SPRITE/TROOA1.X2.D2T");
          })
          .Expects(1)
          .Prints("Error: Could not write 'recompile\\SPRITE\\TROOA1.X2.D2T': permission denied.")
          .Keeps("recompile/SPRITE/TROOA1.X2.D2T"),

      Fault("a read-only edited picture")
          .Runs("canvasfit")
          .OnPictures()
          .Breaks([&](const FaultPack& p) {
            // The picture has to need a new canvas, or the run would have nothing to write and
            // would never meet the permission. It is swapped in while the file can still be
            // written.
            p.SmallPicture(troo);
            readOnly(p, troo);
          })
          .Expects(1)
          .Prints(std::string("Error: Could not write '") + kTrooPicture + "': permission denied.")
          .Keeps(troo),

      Fault("a read-only mirror")
          .Runs("pngflip", {kTrooPicture})
          .OnPictures()
          .Breaks([&](const FaultPack& p) {
            // The mirror's name is the source's with "-M" before the extension: TROOA1.X1.PNG
            // gives TROOA1.X1-M.PNG. An old mirror is laid down so that there is a file to protect
            // and to compare afterwards.
            p.Write("decompile/png/SPRITE/TROOA1.X1-M.PNG", std::string("old mirror"));
            readOnly(p, "decompile/png/SPRITE/TROOA1.X1-M.PNG");
          })
          .Expects(1)
          .Prints("Error: Could not write 'decompile\\png\\SPRITE\\TROOA1.X1-M.PNG': permission "
                  "denied.")
          .Keeps("decompile/png/SPRITE/TROOA1.X1-M.PNG"),

      Fault("a read-only header")
          .Runs("romcarve")
          .Breaks([&](const FaultPack& p) { readOnly(p, "bin/trooa1.TXT"); })
          .Expects(1)
          .Prints("Error: Could not write 'bin\\trooa1.TXT': permission denied.")
          .Keeps("bin/trooa1.TXT"),
  };
  for (const Fault& fault : faults) {
    // Permission bits do not stop root, so the programs must run as another user. If that cannot
    // be arranged, the first fault already shows it, and GTEST_SKIP leaves the test at once
    // instead of reporting runs in which the permissions had no effect.
    if (!Check(fault, Runner::kUnprivileged)) {
      GTEST_SKIP() << "cannot run as a user that permissions stop";
    }
  }
}

}  // namespace
}  // namespace faults_test
