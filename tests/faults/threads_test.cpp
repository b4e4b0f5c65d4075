// A batch spread over several threads prints, writes and ends exactly as a run on one: the
// sample pack, and a pack of forty sprites with failures in the middle (a folder where a file
// goes, a missing level header, a raw level cut short, a damaged picture,
// pictures to refit), through every batch
// program with 1, 2 and 8 threads.
#include <cstdlib>
#include <filesystem>

#include "fault_pack.h"

namespace faults_test {
namespace {

namespace fs = std::filesystem;

// Every file of the sprite SOULA0 copied under the name `name`, header included.
void CloneSprite(const FaultPack& pack, const std::string& name) {
  for (const char* folder : {"decompile/SPRITE", "recompile/SPRITE", "decompile/png/SPRITE"}) {
    if (!fs::is_directory(pack / folder)) continue;
    for (const auto& entry : fs::directory_iterator(pack / folder)) {
      const std::string file = entry.path().filename().string();
      if (file.rfind("SOULA0.", 0) != 0) continue;
      fs::copy_file(entry.path(), pack / folder / (name + file.substr(6)));
    }
  }
  std::string lower = name;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  fs::copy_file(pack / "bin/soula0.TXT", pack / "bin" / (lower + ".TXT"));
}

void ManySpritesBrokenInTheMiddle(const FaultPack& pack) {
  for (int k = 0; k < 40; ++k) CloneSprite(pack, "S" + std::to_string(10 + k));
  pack.FolderInPlace("decompile/png/SPRITE/S19.X2.PNG");  // before assetdump's X2 and pngshrink's
  pack.MakeFolder("recompile/SPRITE/S19.X3.D2T");
  fs::remove(pack / "decompile/SPRITE/S27.H");
  fs::remove(pack / "recompile/SPRITE/S27.H");
  if (fs::exists(pack / "decompile/png/SPRITE/S12.X1.PNG")) {
    pack.SmallPicture("decompile/png/SPRITE/S12.X1.PNG");  // for the canvas fitter to refit
    pack.SmallPicture("decompile/png/SPRITE/S33.X1.PNG");
    pack.Write("decompile/png/SPRITE/S22.X1.PNG", std::string("not a picture"));
  }
  pack.Cut("decompile/SPRITE/S41.X4.D2T", 5);  // the stream failure for assetdump
}

struct Outcome {
  RunResult run;
  Tree files;
};

Outcome RunWithThreads(const std::string& program, bool pictures, bool broken,
                       const std::string& threads) {
  FaultPack pack(program, pictures);
  if (broken) ManySpritesBrokenInTheMiddle(pack);
  setenv("MARROWICK_THREADS", threads.c_str(), 1);
  Outcome outcome{pack.Run(program), {}};
  unsetenv("MARROWICK_THREADS");
  outcome.files = Snapshot(pack);
  return outcome;
}

TEST(Threads, EveryBatchProgramRunsAsOnOneThread) {
  struct Case {
    const char* program;
    bool pictures;
    int brokenStatus;  // the status of the run on the broken pack
  };
  const Case cases[] = {
      {"assetdump", false, 255},
      {"assetdump", true, 255},  // over its own pictures: most writes
                                 // would change nothing
      {"pngshrink", true, 1},
      {"texshrink", false, 1},
      {"canvasfit", true, 1},
  };
  for (const Case& c : cases) {
    for (bool broken : {false, true}) {
      SCOPED_TRACE(std::string(c.program) + (broken ? " on the broken pack" : " on the sample"));
      const Outcome one = RunWithThreads(c.program, c.pictures, broken, "1");
      EXPECT_EQ(one.run.status, broken ? c.brokenStatus : 0) << one.run.out << one.run.err;
      for (const char* threads : {"2", "8"}) {
        SCOPED_TRACE(std::string(threads) + " threads");
        const Outcome many = RunWithThreads(c.program, c.pictures, broken, threads);
        EXPECT_EQ(many.run.status, one.run.status);
        EXPECT_EQ(many.run.out, one.run.out);
        EXPECT_EQ(many.run.err, one.run.err);
        EXPECT_TRUE(many.files == one.files) << "the files differ";
      }
    }
  }
}

}  // namespace
}  // namespace faults_test
