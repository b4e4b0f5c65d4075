#include "assets/asset_header.h"

#include "platform/files.h"
#include "platform/text.h"

namespace assets {

namespace {

// The reading rule, one line at a time: what a line leaves is kept, the line is not.
class HeaderRule {
 public:
  explicit HeaderRule(HeaderKeys keys) {
    tests_.push_back({"TYPE:", nullptr, true});
    if (keys == HeaderKeys::kAll) {
      tests_.push_back({"WIDTH:", &header_.width, false});
      tests_.push_back({"HEIGHT:", &header_.height, false});
      tests_.push_back({"COUNT:", &header_.count, false});
    }
    tests_.push_back({"OFFSET:", &offset_, false});
  }
  HeaderRule(const HeaderRule&) = delete;
  HeaderRule& operator=(const HeaderRule&) = delete;

  void Take(const std::string& raw) {
    if (raw.empty()) return;  // holds no key
    std::string line = platform::Upper(raw);
    for (const Key& key : tests_) {
      if (!platform::Contains(line, key.text)) continue;
      line = platform::ReplaceAll(platform::ReplaceAll(line, key.text, ""), " ", "");
      if (key.isType) {
        header_.type = line;
      } else {
        *key.number = platform::ReadInt(line);
      }
    }
  }
  const AssetHeader& Header() const { return header_; }

 private:
  struct Key {
    const char* text;
    int32_t* number;  // nullptr: the type, or a value that is dropped
    bool isType;
  };
  AssetHeader header_;
  int32_t offset_ = 0;  // read by the rule, used by no program
  std::vector<Key> tests_;
};

}  // namespace

AssetHeader ParseAssetHeader(const std::vector<std::string>& lines, HeaderKeys keys) {
  HeaderRule rule(keys);
  for (const std::string& line : lines) rule.Take(line);
  return rule.Header();
}

std::optional<AssetHeader> ReadAssetHeader(const std::string& path, HeaderKeys keys) {
  std::optional<platform::ByteBuffer> bytes = platform::ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  // Line by line, so that the header costs its bytes and no more, whatever it holds.
  HeaderRule rule(keys);
  platform::ForEachTextLine(*bytes, [&rule](const std::string& line) { rule.Take(line); });
  return rule.Header();
}

std::optional<AssetHeader> ReadAssetHeader(const std::string& path, BatchProblems& problems,
                                           HeaderKeys keys) {
  std::optional<AssetHeader> header;
  problems.Guarded(path, [&] {
    header = ReadAssetHeader(path, keys);
    if (!header) problems.Report(UnreadableHeaderProblem(path));
  });
  return header;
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
