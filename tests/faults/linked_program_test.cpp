// One installed copy of a program linked into a pack folder works on that folder: the
// program's folder is the folder of the path it was started by, not of the file it links to.
#include <filesystem>

#include "fault_pack.h"
#include "launch.h"

namespace faults_test {
namespace {

namespace fs = std::filesystem;

const char* const kPicture = "decompile/png/SPRITE/TROOA1.X1.PNG";

TEST(LinkedProgram, WorksOnTheFolderOfTheLinkItWasStartedBy) {
  struct Case {
    const char* what;
    bool throughLink;  // else the installed copy is started by a name found nowhere on PATH
    std::string argv0;
    bool fromLinkFolder;  // the current directory is the link's folder
    bool pathHasLinkFolder;
  };
  const Case cases[] = {
      {"by the link's full path", true, "<link>", false, false},
      {"by ./ from the link's folder", true, "./assetdump", true, false},
      {"by a folder-relative path", true, "<relative>", false, false},
      {"by its name, found on PATH", true, "assetdump", false, true},
      {"the installed copy by a name PATH does not know", false, "assetdump", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FaultPack installed("assetdump", false);
    FaultPack linked("assetdump", false);
    fs::remove(linked / "assetdump");
    fs::create_symlink(installed / "assetdump", linked / "assetdump");

    Launch launch;
    launch.executable = ((c.throughLink ? linked : installed) / "assetdump").string();
    launch.argv0 = c.argv0 == "<link>" ? launch.executable : c.argv0;
    if (c.argv0 == "<relative>") {
      launch.folder = linked.Path().parent_path().string();
      launch.argv0 = linked.Path().filename().string() + "/assetdump";
    }
    if (c.fromLinkFolder) launch.folder = linked.Path().string();
    launch.path = c.pathHasLinkFolder ? "/nonexistent:" + linked.Path().string() : "/nonexistent";
    testing_support::RunResult run = Start(launch);

    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.OutLines().back(), "Successfully converted all files.") << run.out;
    const FaultPack& worked = c.throughLink ? linked : installed;
    const FaultPack& untouched = c.throughLink ? installed : linked;
    EXPECT_TRUE(worked.Exists(kPicture));
    EXPECT_FALSE(untouched.Exists(kPicture));
  }
}

}  // namespace
}  // namespace faults_test
