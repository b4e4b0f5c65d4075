/*
 * Turns header lines into a type and up to three numbers, with a table of keys driving a single
 * loop over the lines. The path version only adds the file read, and the wording for a path that
 * failed comes from a second look at the file system.
 */
#include "assets/asset_header.h"

#include "platform/files.h"
#include "platform/text.h"

namespace assets {

AssetHeader ParseAssetHeader(const std::vector<std::string>& lines, HeaderKeys keys) {
  using platform::Contains;
  using platform::ReadInt;
  using platform::ReplaceAll;
  struct Key {
    const char* text;
    int32_t* number;  // nullptr: the type, or a value that is dropped
    bool isType;
  };
  AssetHeader header;
  int32_t offset = 0;  // read by the rule, used by no program
  std::vector<Key> tests = {{"TYPE:", nullptr, true}};
  if (keys == HeaderKeys::kAll) {
    tests.push_back({"WIDTH:", &header.width, false});
    tests.push_back({"HEIGHT:", &header.height, false});
    tests.push_back({"COUNT:", &header.count, false});
  }
  // Needs a target even though the value is dropped, because the loop writes through the pointer
  // of every key but TYPE: without testing it.
  tests.push_back({"OFFSET:", &offset, false});

  for (const std::string& raw : lines) {
    std::string line = platform::Upper(raw);
    for (const Key& key : tests) {
      if (!Contains(line, key.text)) continue;
      // "Width: 1 28" arrives as "WIDTH: 1 28" and leaves "128". The shortened line replaces the
      // old one, so the order of the table matters when a line holds two keys.
      line = ReplaceAll(ReplaceAll(line, key.text, ""), " ", "");
      if (key.isType) {
        header.type = line;
      } else {
        *key.number = ReadInt(line);
      }
    }
  }
  return header;
}

std::optional<AssetHeader> ReadAssetHeader(const std::string& path, HeaderKeys keys) {
  std::optional<std::vector<std::string>> lines = platform::ReadTextLines(path);
  if (!lines) return std::nullopt;
  return ParseAssetHeader(*lines, keys);
}

std::string UnreadableHeaderProblem(const std::string& path) {
  switch (platform::GetPathKind(path)) {
    case platform::PathKind::kFolder:
      return "'" + path + "' is a folder, not an asset header.";
    case platform::PathKind::kMissing:
      return "'" + path + "' is missing.";
    default:
      return "'" + path + "' cannot be read.";
  }
}

}  // namespace assets
