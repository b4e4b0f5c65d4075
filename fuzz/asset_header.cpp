// The asset header rule over any bytes, with both key sets, from the bytes and from a file.
#include "assets/asset_header.h"

#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/files.h"
#include "platform/text.h"

using assets::AssetHeader;
using assets::HeaderKeys;

namespace {

bool Same(const AssetHeader& a, const AssetHeader& b) {
  return a.type == b.type && a.width == b.width && a.height == b.height && a.count == b.count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::ByteBuffer bytes(data, data + size);
  std::vector<std::string> lines = platform::SplitTextLines(bytes);
  for (const std::string& line : lines) {
    FUZZ_CHECK(line.find_first_of(std::string("\r\n\0", 3)) == std::string::npos);
  }

  AssetHeader all = assets::ParseAssetHeader(lines, HeaderKeys::kAll);
  AssetHeader typeOnly = assets::ParseAssetHeader(lines, HeaderKeys::kTypeAndOffset);
  // TYPE: is tested first on every line, so both readers agree on the type.
  FUZZ_CHECK(all.type == typeOnly.type);
  FUZZ_CHECK(typeOnly.width == 0 && typeOnly.height == 0 && typeOnly.count == 0);
  FUZZ_CHECK(all.type.find(' ') == std::string::npos);
  FUZZ_CHECK(platform::Upper(all.type) == all.type);

  // A later line wins: one more key line sets its value and leaves the others alone.
  std::vector<std::string> more = lines;
  more.push_back("width: $7f");
  AssetHeader widened = assets::ParseAssetHeader(more);
  FUZZ_CHECK(widened.width == 127 && widened.type == all.type && widened.height == all.height &&
             widened.count == all.count);
  more.back() = "Type: t image";
  AssetHeader retyped = assets::ParseAssetHeader(more);
  FUZZ_CHECK(retyped.type == "TIMAGE" && retyped.width == all.width &&
             retyped.height == all.height && retyped.count == all.count);

  // The file reader is the same rule over the file's lines.
  static const std::string written = fuzz::ScratchPath("header.txt");
  static const std::string spelled = fuzz::ScratchPath("HEADER.TXT");  // matched ignoring case
  FUZZ_CHECK(platform::WriteWholeFile(written, bytes));
  std::optional<AssetHeader> read = assets::ReadAssetHeader(spelled);
  FUZZ_CHECK(read && Same(*read, all));
  return 0;
}
