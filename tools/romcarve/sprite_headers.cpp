#include "romcarve/sprite_headers.h"

#include "assets/pack_paths.h"
#include "platform/console.h"
#include "platform/file_name_rule.h"
#include "platform/files.h"
#include "platform/text.h"
#include "romcarve/strip_records.h"

namespace romcarve {
namespace {

// The program's own spelling of the header path, in its error lines and the files it creates.
constexpr assets::HeaderSpelling kHeaderSpelling{"bin\\", ".TXT"};

platform::WriteOutcome WriteHeader(const std::string& path, const GorvaneTrans& entry) {
  platform::FileWriter header(path);
  header.PutLine("TYPE: " + entry.typey);
  header.PutLine("OFFSET: " + platform::IntToText(int64_t{entry.offset} + StripBaseOffset));
  header.PutLine("COUNT: " + platform::IntToText(entry.count));
  return header.Commit();
}

}  // namespace

std::string HeaderStem(const GorvaneTrans& entry) {
  std::string destfn = entry.Name;
  // Ids 0, 1 and 2 of ABC give abc, abc_0 and abc_1. The id counts entries of every kind, so a
  // lone sprite still gets "_0" when a texture of its name was listed first.
  if (entry.id > 0) destfn += "_" + platform::IntToText(int64_t{entry.id} - 1);
  return platform::Lower(destfn);
}

bool WriteSpriteHeaders(const std::vector<GorvaneTrans>& entries) {
  bool allWritten = true;
  for (const GorvaneTrans& entry : entries) {
    if (entry.typey != kSprite) continue;
    std::string stem = HeaderStem(entry);
    std::string path = assets::AssetHeaderPath(stem, kHeaderSpelling);
    // Names come from the ROM: some hold "\" (as a path that would leave bin), and some cannot
    // be a file at all where the pack runs.
    std::string why = platform::WhyNoFileName(stem + ".TXT");
    if (!why.empty()) {
      platform::PrintErrorLine("Error: Could not write '" + path + "': the sprite name '" +
                               entry.Name + "' " + why + ".");
      allWritten = false;
    } else if (platform::WriteOutcome outcome = WriteHeader(path, entry); !outcome) {
      platform::PrintErrorLine("Error: " + platform::WriteFailureText(path, outcome.reason));
      allWritten = false;
    }
  }
  return allWritten;
}

}  // namespace romcarve
