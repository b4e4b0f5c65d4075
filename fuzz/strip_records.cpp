// The sprite indexer's strip reading, classing and folding over any strip bytes, then (for a
// strip of a few sprites) the writing of their headers into a bin folder. The first byte
// chooses how the rest becomes the strip file: as it stands (nearly always shorter than the
// record table, so refused), or grown to the whole table by repeating it or by padding it with
// zeros (a rest longer than the table stays as it is). The listing's indexes must answer what a
// walk over every entry would; no header may land outside bin.
#include "romcarve/strip_records.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fuzz_support.h"
#include "platform/files.h"
#include "platform/text.h"
#include "romcarve/gorvane_trans.h"
#include "romcarve/sprite_headers.h"

namespace fs = std::filesystem;
using platform::ByteBuffer;
using romcarve::GorvaneTrans;

namespace {

// Writing every header of a strip of many sprites would make each input slow.
constexpr size_t kMostHeadersWritten = 48;

enum Shape { kAsItStands, kRepeated, kZeroPadded };

ByteBuffer StripFrom(Shape shape, ByteBuffer rest) {
  const size_t table = static_cast<size_t>(romcarve::kRecordTableBytes);
  if (shape == kAsItStands || rest.size() >= table) return rest;
  if (shape == kZeroPadded || rest.empty()) {
    rest.resize(table, 0);
    return rest;
  }
  ByteBuffer strip(table);
  for (size_t done = 0; done < table; done += rest.size()) {
    std::copy_n(rest.begin(), std::min(rest.size(), table - done), strip.begin() + done);
  }
  return strip;
}

// The pack folder the program would run in; the current directory moves there for a call.
class InPack {
 public:
  InPack() : home_(fs::current_path()) { fs::current_path(Folder()); }
  ~InPack() { fs::current_path(home_); }
  static const fs::path& Folder() {
    static const fs::path folder = [] {
      fs::path made = fuzz::ScratchPath("pack");
      fs::create_directories(made / "bin");
      return made;
    }();
    return folder;
  }

 private:
  fs::path home_;
};

// Standard error into a file for the length of a call, then its text.
class CapturedErrors {
 public:
  CapturedErrors() : path_(fuzz::ScratchPath("errors.txt")) {
    std::fflush(stderr);
    saved_ = dup(2);
    FUZZ_CHECK(std::freopen(path_.c_str(), "w", stderr) != nullptr);
  }
  std::string Finish() {
    std::fflush(stderr);
    dup2(saved_, 2);
    close(saved_);
    std::optional<ByteBuffer> bytes = platform::ReadWholeFile(path_);
    FUZZ_CHECK(bytes.has_value());
    return std::string(bytes->begin(), bytes->end());
  }

 private:
  std::string path_;
  int saved_ = -1;
};

void CheckLoading(const ByteBuffer& strip) {
  InPack here;
  FUZZ_CHECK(platform::WriteWholeFile(romcarve::kStripFile, strip));
  std::string problem;
  std::optional<ByteBuffer> loaded = romcarve::LoadStrip(problem);
  if (static_cast<int64_t>(strip.size()) >= romcarve::kRecordTableBytes) {
    FUZZ_CHECK(loaded.has_value() && *loaded == strip);
  } else {
    FUZZ_CHECK(!loaded.has_value());
    FUZZ_CHECK(problem == "Error: 'DoomIIstrip.GBA' holds " +
                              platform::IntToText(static_cast<int64_t>(strip.size())) +
                              " bytes; the record table needs 236800.");
  }
}

// The folding done by walking every entry of the record's name, with the library's own record
// readers: what the indexed listing must agree with. Left out of the coverage, which is the
// library's.
__attribute__((no_sanitize("coverage"))) std::vector<GorvaneTrans> WalkedFold(
    const ByteBuffer& strip) {
  std::vector<GorvaneTrans> entries;
  std::map<std::string, std::vector<size_t>> byName;
  // Records repeat: each distinct number and name bytes are read once.
  std::map<std::string, std::pair<std::string, romcarve::RecordClass>> readings;
  for (int i = 0; i < romcarve::StripRecordCount; ++i) {
    const int64_t position = int64_t{i} * romcarve::RomDirRecord::kSize;
    const uint8_t* record = strip.data() + position;
    std::string read(record + romcarve::RomDirRecord::kNumberAt,
                     record + romcarve::RomDirRecord::kNumberAt + 4);
    read.append(record + romcarve::RomDirRecord::kNameAt, record + romcarve::RomDirRecord::kSize);
    auto known = readings.find(read);
    if (known == readings.end()) {
      const std::string oldName = romcarve::PlainName(romcarve::RawNameOrExit(strip, position));
      for (const char* gone : {"*", " "}) FUZZ_CHECK(!platform::Contains(oldName, gone));
      FUZZ_CHECK(oldName.find('\0') == std::string::npos);
      known = readings
                  .emplace(read, std::make_pair(
                                     platform::Upper(oldName),
                                     romcarve::ClassRecord(
                                         romcarve::RecordNumberOrExit(strip, position), oldName)))
                  .first;
    }
    const std::string& name = known->second.first;
    const romcarve::RecordClass& kind = known->second.second;
    std::vector<size_t>& named = byName[name];
    GorvaneTrans* same = nullptr;
    for (size_t k : named) {
      if (entries[k].identifyier == kind.identifier) same = &entries[k];
    }
    if (same) {
      ++same->count;
      continue;
    }
    const int32_t sameName = static_cast<int32_t>(named.size());
    named.push_back(entries.size());
    GorvaneTrans entry;
    entry.Name = name;
    entry.id = sameName;
    entry.offset = static_cast<int32_t>(position);
    entry.typey = kind.kind;
    entry.count = 1;
    entry.identifyier = kind.identifier;
    entries.push_back(entry);
  }
  return entries;
}

void CheckFolding(const std::vector<GorvaneTrans>& entries, const ByteBuffer& strip) {
  std::set<std::pair<std::string, int32_t>> keys;
  std::map<std::string, int32_t> perName;
  int64_t records = 0;
  for (const GorvaneTrans& entry : entries) {
    FUZZ_CHECK(keys.insert({entry.Name, entry.identifyier}).second);
    FUZZ_CHECK(entry.id == perName[entry.Name]++);
    FUZZ_CHECK(entry.count >= 1);
    records += entry.count;
    FUZZ_CHECK(entry.typey == romcarve::kFlat || entry.typey == romcarve::kTexture ||
               entry.typey == romcarve::kSprite);
    FUZZ_CHECK((entry.typey == romcarve::kSprite) == (entry.identifyier != 0));
    FUZZ_CHECK(entry.offset % romcarve::RomDirRecord::kSize == 0);
    FUZZ_CHECK(entry.offset >= 0 && entry.offset < romcarve::kRecordTableBytes);
    FUZZ_CHECK(romcarve::GorvaneTrans::GorvaneList.Find(entry.Name, entry.identifyier) == &entry);
  }
  FUZZ_CHECK(records == romcarve::StripRecordCount);

  const std::vector<GorvaneTrans> walked = WalkedFold(strip);
  FUZZ_CHECK(walked.size() == entries.size());
  for (size_t k = 0; k < walked.size(); ++k) {
    const GorvaneTrans &a = walked[k], &b = entries[k];
    FUZZ_CHECK(a.Name == b.Name && a.id == b.id && a.offset == b.offset && a.typey == b.typey &&
               a.count == b.count && a.identifyier == b.identifyier);
  }
}

bool HoldsSeparator(const std::string& stem) {
  return stem.find_first_of("\\/") != std::string::npos;
}

// The headers that must be in bin afterwards, by file name: the last entry of each stem wins.
std::map<std::string, std::string> ExpectedHeaders(const std::vector<GorvaneTrans>& entries,
                                                   std::string& errors) {
  std::map<std::string, std::string> files;
  for (const GorvaneTrans& entry : entries) {
    if (entry.typey != romcarve::kSprite) continue;
    const std::string stem = romcarve::HeaderStem(entry);
    FUZZ_CHECK(stem == platform::Lower(stem));
    if (HoldsSeparator(stem)) {
      errors += "Error: Could not write 'bin\\" + stem + ".TXT': the sprite name '" + entry.Name +
                "' holds a folder separator.\n";
      continue;
    }
    files[stem + ".TXT"] = "TYPE: Sprite\r\nOFFSET: " +
                           platform::IntToText(int64_t{entry.offset} + romcarve::StripBaseOffset) +
                           "\r\nCOUNT: " + platform::IntToText(entry.count) + "\r\n";
  }
  return files;
}

void CheckHeaders(const std::vector<GorvaneTrans>& entries) {
  size_t sprites = 0;
  for (const GorvaneTrans& entry : entries) sprites += entry.typey == romcarve::kSprite;
  if (sprites > kMostHeadersWritten) return;
  std::string expectedErrors;
  const std::map<std::string, std::string> expected = ExpectedHeaders(entries, expectedErrors);

  bool written;
  std::string errors;
  {
    InPack here;
    CapturedErrors captured;
    written = romcarve::WriteSpriteHeaders(entries);
    errors = captured.Finish();
  }
  FUZZ_CHECK(written == expectedErrors.empty());
  FUZZ_CHECK(errors == expectedErrors);

  // Nothing lands outside bin, and bin holds exactly the headers.
  const fs::path& pack = InPack::Folder();
  for (const fs::directory_entry& item : fs::directory_iterator(pack)) {
    const std::string name = item.path().filename().string();
    FUZZ_CHECK(name == "bin" || name == romcarve::kStripFile);
  }
  std::map<std::string, std::string> found;
  for (const fs::directory_entry& item : fs::directory_iterator(pack / "bin")) {
    FUZZ_CHECK(item.is_regular_file());
    std::optional<ByteBuffer> bytes = platform::ReadWholeFile(item.path().string());
    FUZZ_CHECK(bytes.has_value());
    found[item.path().filename().string()] = std::string(bytes->begin(), bytes->end());
  }
  FUZZ_CHECK(found == expected);
  for (const auto& file : found) fs::remove(pack / "bin" / file.first);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input input(data, size);
  const Shape shape = static_cast<Shape>(input.InRange(0, 2));
  const ByteBuffer strip = StripFrom(shape, input.Rest());
  CheckLoading(strip);
  if (static_cast<int64_t>(strip.size()) < romcarve::kRecordTableBytes) return 0;

  GorvaneTrans::GorvaneList = romcarve::GorvaneListing();
  romcarve::FoldRecordsOrExit(strip);
  const std::vector<GorvaneTrans>& entries = GorvaneTrans::GorvaneList.Entries();
  CheckFolding(entries, strip);
  CheckHeaders(entries);
  return 0;
}
