// Running short of memory: under an address space of 64 MiB, which the sample pack needs far
// less than, a picture or a header that cannot be held ends in one line naming its file (a
// problem of the batch, which goes on), never in an abort; what a smaller layout can hold is
// done in it.
#include <algorithm>
#include <functional>

#include "assets/level_header.h"
#include "fault_pack.h"
#include "launch.h"
#include "platform/pixels.h"
#include "platform/png_io.h"

namespace faults_test {
namespace {

constexpr size_t kAddressSpace = size_t{64} << 20;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCanLimit = false;  // the sanitizers reserve terabytes of address space
#else
constexpr bool kCanLimit = true;
#endif

struct Case {
  const char* what;
  const char* program;
  std::vector<std::string> args;
  bool pictures;
  std::function<void(const FaultPack&)> layout;
  int status;
  std::string line;  // "" when the run must end well
};

bool HasLine(const testing_support::RunResult& run, const std::string& line) {
  std::vector<std::string> lines = run.OutLines(), err = run.ErrLines();
  lines.insert(lines.end(), err.begin(), err.end());
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A raw image of 4000 x 4000 indexes: its picture takes 64 MiB as RGBA.
void HugeImage(const FaultPack& p) {
  p.Write("bin/big.txt", std::string("TYPE: IMAGE\r\nWIDTH: 4000\r\nHEIGHT: 4000\r\n"));
  p.Write("decompile/IMAGE/BIG.D2I", std::vector<uint8_t>(4000 * 4000, 7));
}

void ZeroHeader(const FaultPack& p) {
  p.Write("bin/zz.txt", std::vector<uint8_t>(size_t{8} << 20, 0));
}

TEST(Memory, WhatCannotBeHeldIsOneLineNamingItsFileNeverAnAbort) {
  if (!kCanLimit) GTEST_SKIP() << "no address-space limit under the sanitizers";
  const Case cases[] = {
      {"a grey picture of 4096 x 4096 is mirrored in its own layout",
       "pngflip",
       {"grey.png"},
       false,
       [](const FaultPack& p) {
         platform::PixelBuffer grey(4096, 4096, platform::PixelFormat::kGrey);
         for (int y = 0; y < 4096; ++y) grey.Row(y)[y] = 200;
         ASSERT_TRUE(platform::EncodePng((p / "grey.png").string(), grey));
       },
       0,
       "Exported as: 'grey-M.PNG'"},
      {"an image too large to hold as RGBA",
       "assetdump",
       {},
       false,
       HugeImage,
       1,
       "Error: Out of memory while working on 'decompile\\IMAGE\\BIG.D2I'."},
      {"the same image named alone",
       "assetdump",
       {"decompile\\PALETTE\\PLAYPAL.1.D2P", "big"},
       false,
       HugeImage,
       1,
       "Error: Out of memory while working on 'decompile\\IMAGE\\BIG.D2I'."},
      {"a canvas too large to hold",
       "canvasfit",
       {},
       true,
       [](const FaultPack& p) {
         p.SmallPicture("decompile/png/SPRITE/TROOA1.X1.PNG");
         p.Write("decompile/SPRITE/TROOA1.H", assets::LevelHeaderBytes(4000, 4000));
       },
       1,
       "Error: Out of memory while working on 'decompile\\png\\SPRITE\\TROOA1.X1.PNG'."},
      {"a header of 8 MiB of zero bytes",
       "assetdump",
       {},
       false,
       ZeroHeader,
       0,
       "Successfully converted all files."},
      {"a header of 8 MiB of zero bytes",
       "texshrink",
       {},
       false,
       ZeroHeader,
       0,
       "Successfully downscaled all X1 files."},
      {"a header of 8 MiB of zero bytes",
       "pngshrink",
       {},
       true,
       ZeroHeader,
       0,
       "Successfully downscaled all X1 files."},
      {"a header of 8 MiB of zero bytes",
       "canvasfit",
       {},
       true,
       ZeroHeader,
       0,
       "Successfully converted all files."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + ": " + c.what);
    FaultPack pack(c.program, c.pictures);
    c.layout(pack);
    Launch launch;
    launch.executable = (pack / c.program).string();
    launch.argv0 = c.program;
    launch.args = c.args;
    launch.addressSpace = kAddressSpace;
    testing_support::RunResult run = Start(launch);
    EXPECT_EQ(run.status, c.status) << run.out << run.err;
    EXPECT_TRUE(HasLine(run, c.line)) << "no line \"" << c.line << "\" in:\n" << run.out << run.err;
  }
}

}  // namespace
}  // namespace faults_test
