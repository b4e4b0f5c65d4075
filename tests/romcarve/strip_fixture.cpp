/*
 * Builds strip files in memory, runs romcarve on them and reads back what it left in bin. Records
 * are set in a byte vector that starts as the full empty table; a run writes that vector, cut if
 * asked, into the pack folder before starting the program.
 */
#include "strip_fixture.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace romcarve_test {

StripFixture& StripFixture::Record(int index, const std::string& nameBytes, int32_t number) {
  if (index < 0 || index >= kRecords || nameBytes.size() > 8) {
    throw std::invalid_argument("no such record or name too long");
  }
  auto at = bytes_.begin() + static_cast<std::ptrdiff_t>(index) * 64;
  // The filler must go in first, since the number and name then overwrite their parts of it.
  std::fill(at, at + 64, uint8_t{0xEE});
  uint32_t n = static_cast<uint32_t>(number);
  // Low byte first: 7 is stored as 07 00 00 00, and -1 as four 0xFF bytes.
  for (int k = 0; k < 4; ++k) at[24 + k] = static_cast<uint8_t>(n >> (8 * k));
  std::fill(at + 56, at + 64, uint8_t{0});
  std::copy(nameBytes.begin(), nameBytes.end(), at + 56);
  return *this;
}

StripFixture& StripFixture::Tail(const std::vector<uint8_t>& extra) {
  bytes_.insert(bytes_.end(), extra.begin(), extra.end());
  return *this;
}

void StripFixture::WriteTo(const testing_support::TempDir& pack, size_t size) const {
  size_t keep = std::min(size, bytes_.size());
  pack.Write("DoomIIstrip.GBA", std::vector<uint8_t>(bytes_.begin(), bytes_.begin() + keep));
}

testing_support::RunResult StripPack::Run(size_t size, bool withBin) const {
  strip.WriteTo(pack, size);
  if (withBin) pack.MakeFolder("bin");
  return pack.Run("romcarve");
}

std::map<std::string, std::string> StripPack::BinFiles() const {
  std::map<std::string, std::string> files;
  std::error_code ec;
  // With an error code passed, a missing bin yields an empty range instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(pack / "bin", ec)) {
    std::string name = entry.path().filename().u8string();
    if (entry.is_directory()) {
      files[name] = "<folder>";
      continue;
    }
    std::vector<uint8_t> bytes = pack.Read("bin/" + name);
    files[name] = std::string(bytes.begin(), bytes.end());
  }
  return files;
}

std::string SpriteHeader(int record, int count) {
  return "TYPE: Sprite\r\nOFFSET: " + std::to_string(kBase + record * 64) +
         "\r\nCOUNT: " + std::to_string(count) + "\r\n";
}

}  // namespace romcarve_test
