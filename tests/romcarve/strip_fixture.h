// Strip files built in code: the full table of 3700 records of 64 bytes, every record empty
// (name of NULs, number 0: a flat) until a test sets it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "support/pack_folder.h"

namespace romcarve_test {

inline constexpr int kRecords = 3700;
inline constexpr size_t kTableBytes = kRecords * 64;
inline constexpr int32_t kBase = 3080124;  // ROM position of the strip's first byte

class StripFixture {
 public:
  StripFixture() : bytes_(kTableBytes, 0) {}

  // Record `index` gets up to eight name bytes (the rest NUL) and the number at byte 24.
  // Everything else in the record is filled with 0xEE, which no reader may take as data.
  StripFixture& Record(int index, const std::string& nameBytes, int32_t number);

  // Appends bytes after the table.
  StripFixture& Tail(const std::vector<uint8_t>& extra);

  const std::vector<uint8_t>& Bytes() const { return bytes_; }

  // Writes "DoomIIstrip.GBA" into the pack folder, cut to `size` bytes when given.
  void WriteTo(const testing_support::TempDir& pack, size_t size = SIZE_MAX) const;

 private:
  std::vector<uint8_t> bytes_;
};

// A pack folder holding romcarve (and any other programs named) with a strip to run it on.
struct StripPack {
  explicit StripPack(const std::vector<std::string>& programs = {"romcarve"}) : pack(programs) {}

  // Writes the strip (cut to `size` bytes), makes bin when asked, runs romcarve.
  testing_support::RunResult Run(size_t size = SIZE_MAX, bool withBin = true) const;

  // The entries of bin by name, with their bytes ("<folder>" for a folder); empty when there
  // is no bin.
  std::map<std::string, std::string> BinFiles() const;

  testing_support::PackFolder pack;
  StripFixture strip;
};

// The three CR LF lines of a sprite header whose first record is `record`.
std::string SpriteHeader(int record, int count);

}  // namespace romcarve_test
