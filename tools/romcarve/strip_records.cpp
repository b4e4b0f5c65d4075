/*
 * Loads the strip and turns its record table into folded entries. LoadStrip checks the length
 * once; FoldRecordsOrExit then walks the table, reading each record's name and number, cleaning
 * the name, picking a class and passing the result to GorvaneTrans::add. The entries gather in the
 * static GorvaneList, so a second walk would fold every record again.
 */
#include "romcarve/strip_records.h"

#include "platform/files.h"
#include "platform/program.h"
#include "platform/text.h"
#include "romcarve/gorvane_trans.h"

namespace romcarve {
namespace {

// Names with lower-case letters that are textures all the same.
const char* const MixedCaseTextureNames[] = {"Bigdoor1", "door1",    "doorstop",
                                             "doortrak", "exitdoor", "plat1",
                                             "redwall",  "Step3",    "support2"};

bool IsMixedCaseTexture(const std::string& oldName) {
  for (const char* name : MixedCaseTextureNames) {
    if (oldName == name) return true;
  }
  return false;
}

}  // namespace

std::optional<platform::ByteBuffer> LoadStrip(std::string& problem) {
  std::optional<platform::ByteBuffer> strip = platform::ReadWholeFile(kStripFile);
  std::string quoted = std::string("'") + kStripFile + "'";
  if (!strip) {
    problem = "Error: " + quoted + " cannot be read.";
    return std::nullopt;
  }
  // The table takes 3700 * 64 = 236800 bytes; a strip of exactly that length passes.
  if (static_cast<int64_t>(strip->size()) < kRecordTableBytes) {
    problem = "Error: " + quoted + " holds " +
              platform::IntToText(static_cast<int64_t>(strip->size())) +
              " bytes; the record table needs " + platform::IntToText(kRecordTableBytes) + ".";
    return std::nullopt;
  }
  return strip;
}

// The table's size is checked on loading, so a read outside it is a fault of the caller.
std::string RawNameOrExit(const platform::ByteBuffer& strip, int64_t position) {
  std::string name;
  for (int k = 0; k < RomDirRecord::kNameLength; ++k) {
    uint8_t code = 0;
    if (!platform::ReadByteAt(strip, position + RomDirRecord::kNameAt + k, code)) {
      platform::StreamFailure();
    }
    name += platform::CharFromCode(code);
  }
  return name;
}

int32_t RecordNumberOrExit(const platform::ByteBuffer& strip, int64_t position) {
  int32_t number = 0;
  if (!platform::ReadInt32LE(strip, position + RomDirRecord::kNumberAt, number)) {
    platform::StreamFailure();
  }
  return number;
}

// Characters go wherever they stand, not just at the end: "A*B C" followed by three NULs gives
// "ABC".
std::string PlainName(const std::string& rawName) {
  std::string name = platform::ReplaceAll(rawName, "*", "");
  name = platform::ReplaceAll(name, " ", "");
  return platform::ReplaceAll(name, platform::CharFromCode(0), "");
}

// The number is tested first, so 0 makes a flat whatever the name. After that letter case decides,
// and the list match is exact: with number 5, "DOOR1" and "door1" are textures, while "Door1" is a
// sprite with identifier 5.
RecordClass ClassRecord(int32_t number, const std::string& oldName) {
  if (number == 0) return {kFlat, 0};
  if (oldName == platform::Upper(oldName) || IsMixedCaseTexture(oldName)) return {kTexture, 0};
  return {kSprite, number};
}

void FoldRecordsOrExit(const platform::ByteBuffer& strip) {
  for (int i = 0; i < StripRecordCount; ++i) {
    int64_t position = int64_t{i} * RomDirRecord::kSize;
    std::string oldName = PlainName(RawNameOrExit(strip, position));
    std::string CurrentName = platform::Upper(oldName);
    // The class needs the name as stored: given CurrentName, which is upper-cased, no record would
    // come out as a sprite.
    RecordClass kind = ClassRecord(RecordNumberOrExit(strip, position), oldName);
    GorvaneTrans::add(CurrentName, static_cast<int32_t>(position), kind.kind, kind.identifier);
  }
}

}  // namespace romcarve
