// Record names come from the ROM and may hold any byte. Every header lands inside bin, and a
// name that would lead out of it is refused.
#include <filesystem>
#include <set>

#include "fault_pack.h"

namespace faults_test {
namespace {

namespace fs = std::filesystem;

constexpr int kRecords = 3700;
constexpr int32_t kBase = 3080124;  // the strip's first byte in the ROM image

std::string Hex(int value) {
  const char* digits = "0123456789abcdef";
  return {digits[value >> 4], digits[value & 15]};
}

TEST(StripNames, EveryNameByteGivesAHeaderInsideBinOrARefusal) {
  // Record b is a sprite named "q", byte b, "x" and b in hex: no two fold into one entry.
  std::vector<uint8_t> strip(size_t{kRecords} * 64, 0);
  for (int b = 0; b < 256; ++b) {
    uint8_t* record = strip.data() + size_t(b) * 64;
    record[24] = static_cast<uint8_t>((b + 1) & 0xFF);
    record[25] = static_cast<uint8_t>((b + 1) >> 8);
    std::string name = std::string("q") + char(b) + "x" + Hex(b);
    std::copy(name.begin(), name.end(), record + 56);
  }
  testing_support::PackFolder pack({"romcarve"});
  pack.MakeFolder("bin");
  pack.Write("DoomIIstrip.GBA", strip);
  RunResult run = pack.Run("romcarve");

  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.ErrLines(),
            (std::vector<std::string>{
                "Error: Could not write 'bin\\q/x2f.TXT': the sprite name 'Q/X2F' holds a folder "
                "separator.",
                "Error: Could not write 'bin\\q\\x5c.TXT': the sprite name 'Q\\X5C' holds a "
                "folder separator."}));

  // Nothing but the strip, the program and bin's headers; the header of record b tells its
  // position, so each one can be matched to its record.
  std::set<int> records;
  for (const auto& entry : fs::recursive_directory_iterator(pack.Path())) {
    std::string relative = fs::relative(entry.path(), pack.Path()).generic_string();
    if (relative == "bin" || relative == "romcarve" || relative == "DoomIIstrip.GBA") continue;
    ASSERT_EQ(entry.path().parent_path(), pack / "bin") << relative;
    ASSERT_TRUE(entry.is_regular_file()) << relative;
    std::vector<uint8_t> bytes = pack.Read(relative);
    std::string text(bytes.begin(), bytes.end());
    int b = -1;
    for (int candidate = 0; candidate < 256 && b < 0; ++candidate) {
      if (text == "TYPE: Sprite\r\nOFFSET: " + std::to_string(kBase + 64 * candidate) +
                      "\r\nCOUNT: 1\r\n") {
        b = candidate;
      }
    }
    ASSERT_GE(b, 0) << relative << " holds " << text;
    EXPECT_NE(relative.find("x" + Hex(b) + ".TXT"), std::string::npos) << relative;
    EXPECT_TRUE(records.insert(b).second) << "two headers for record " << b;
  }
  for (int b = 0; b < 256; ++b) {
    EXPECT_EQ(records.count(b), b == '/' || b == '\\' ? 0u : 1u) << "record " << b;
  }
}

}  // namespace
}  // namespace faults_test
