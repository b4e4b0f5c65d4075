// The asset header "bin\<NAME>.TXT": text lines of a key and a value, CR LF (LF alone is read
// too), e.g.
//   TYPE: Sprite
//   OFFSET: 3080124
//   COUNT: 3
// Each line is upper-cased and tested for the keys in the order TYPE:, WIDTH:, HEIGHT:,
// COUNT:, OFFSET:. A key found anywhere in the line is cut out with every space, and what is
// left is the value (later tests see what the earlier ones left). The last occurrence wins.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "assets/batch_report.h"

namespace assets {

inline constexpr const char* kImage = "IMAGE";
inline constexpr const char* kTransparentImage = "TIMAGE";
inline constexpr const char* kSprite = "SPRITE";
inline constexpr const char* kTexture = "TEXTURE";
inline constexpr const char* kFlat = "FLAT";
inline constexpr const char* kPalette = "PALETTE";
inline constexpr const char* k555Palette = "555PALETTE";

struct AssetHeader {
  std::string type;  // empty when there is no TYPE: line
  int32_t width = 0;
  int32_t height = 0;
  int32_t count = 0;
};

// Which keys a reader tests. TYPE: always comes first, so every reader gets the same type.
enum class HeaderKeys {
  kAll,            // TYPE:, WIDTH:, HEIGHT:, COUNT:, OFFSET:
  kTypeAndOffset,  // TYPE:, OFFSET: (the canvas fitter)
};

AssetHeader ParseAssetHeader(const std::vector<std::string>& lines,
                             HeaderKeys keys = HeaderKeys::kAll);

// Nothing when the header cannot be read as a file (missing, a folder, no access).
std::optional<AssetHeader> ReadAssetHeader(const std::string& path,
                                           HeaderKeys keys = HeaderKeys::kAll);

// ReadAssetHeader inside a batch: a header that cannot be read, or held in memory, is a problem
// reported through `problems`.
std::optional<AssetHeader> ReadAssetHeader(const std::string& path, BatchProblems& problems,
                                           HeaderKeys keys = HeaderKeys::kAll);

// The batch line for a header that ReadAssetHeader could not read, naming the path and why
// ("'bin\X.txt' is a folder, not an asset header.").
std::string UnreadableHeaderProblem(const std::string& path);

}  // namespace assets
