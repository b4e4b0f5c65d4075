// A picture rewritten in place keeps what the modder gave it: an edit saved while the canvas
// fitter runs, and the file's mode.
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "assets/level_header.h"
#include "fault_pack.h"
#include "launch.h"
#include "platform/pixels.h"
#include "platform/png_io.h"

namespace faults_test {
namespace {

namespace fs = std::filesystem;

const char* const kTroo = "decompile/png/SPRITE/TROOA1.X1.PNG";

std::vector<uint8_t> Png(int width, int height, uint32_t word) {
  platform::PixelBuffer picture(width, height, platform::PixelFormat::kRgba);
  picture.Fill(word);
  return platform::EncodePngBytes(picture).value();
}

bool HasLine(const testing_support::RunResult& run, const std::string& line) {
  std::vector<std::string> lines = run.OutLines();
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The modder saves from a paint program (a new file renamed over the old one) as soon as the
// canvas fitter has read the picture; the canvas of 4000 x 4000 keeps the fitter busy well past
// that moment.
TEST(LostEdits, APictureSavedWhileTheCanvasFitterRunsIsKept) {
  FaultPack pack("canvasfit", true);
  pack.Write(kTroo, Png(3, 3, 0xFF102030u));
  pack.Write("decompile/SPRITE/TROOA1.H", assets::LevelHeaderBytes(4000, 4000));
  const std::vector<uint8_t> edit = Png(5, 5, 0xFFABCDEFu);

  int watch = inotify_init1(IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, (pack / kTroo).c_str(), IN_CLOSE_NOWRITE), 0);
  std::thread modder([&] {
    alignas(inotify_event) char event[sizeof(inotify_event) + 256];
    if (read(watch, event, sizeof event) > 0) {
      pack.Write("decompile/png/SPRITE/saved.tmp", edit);
      fs::rename(pack / "decompile/png/SPRITE/saved.tmp", pack / kTroo);
    }
  });
  Launch launch;
  launch.executable = (pack / "canvasfit").string();
  launch.argv0 = "canvasfit";
  testing_support::RunResult run = Start(launch);
  modder.join();
  close(watch);

  EXPECT_EQ(run.status, 1) << run.out;
  EXPECT_TRUE(HasLine(run,
                      "Error: 'decompile\\png\\SPRITE\\TROOA1.X1.PNG' changed while it was "
                      "being refitted; the newer file was kept."))
      << run.out;
  EXPECT_FALSE(HasLine(run, "Successfully converted all files.")) << run.out;
  EXPECT_EQ(pack.Read(kTroo), edit);
  for (const auto& entry : fs::directory_iterator(pack / "decompile/png/SPRITE")) {
    EXPECT_EQ(entry.path().extension(), ".PNG") << entry.path();  // no temporary file left
  }
}

TEST(LostEdits, ARefittedPictureKeepsItsMode) {
  for (mode_t mode : {0600, 0664, 0640}) {
    SCOPED_TRACE(mode);
    FaultPack pack("canvasfit", true);
    pack.SmallPicture(kTroo);
    ASSERT_EQ(chmod((pack / kTroo).c_str(), mode), 0);
    const std::vector<uint8_t> before = pack.Read(kTroo);
    testing_support::RunResult run = pack.Run("canvasfit");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(pack.Read(kTroo), before);  // refitted
    struct stat info {};
    ASSERT_EQ(stat((pack / kTroo).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode);
  }
}

}  // namespace
}  // namespace faults_test
