// A pack folder with assetdump, the working folders and the test palette at the default path,
// plus writers for raw files whose every pixel is known.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/pack_folder.h"

namespace assetdump_test {

using testing_support::RunResult;

inline constexpr const char* kDefaultPalette = "decompile\\PALETTE\\PLAYPAL.1.D2P";

// Test palette entry i as an opaque pixel word.
uint32_t Entry(int i);
// The index of pixel (x, y) of level `level` in the raw files written below; (0, 0) is 0.
uint8_t Index(int x, int y, int level);

// bin, decompile and decompile/png with their type folders, the test palette at the default
// path.
void LayOutWorkingFolders(const testing_support::PackFolder& pack);

class AssetDump : public testing::Test {
 protected:
  AssetDump() { LayOutWorkingFolders(pack_); }

  void Header(const std::string& file, const std::string& text) const;  // under bin/
  void LevelHeader(const std::string& type, const std::string& name, int32_t width,
                   int32_t height) const;
  // Raw level `level` of width x height, column by column, `cut` bytes short.
  void RawLevel(const std::string& type, const std::string& name, int level, int width, int height,
                size_t cut = 0) const;
  // A sprite, texture or flat: header (bin/<lower-case name>.txt), level header and the raw levels
  // of its sizes.
  void Graphic(const std::string& type, const std::string& name, int32_t width,
               int32_t height) const;

  RunResult Run(const std::vector<std::string>& args = {}) const {
    return pack_.Run("assetdump", args);
  }

  // Decodes the picture and checks its size and every pixel against `expected(x, y)`.
  void ExpectPicture(const std::string& relative, int width, int height,
                     const std::function<uint32_t(int x, int y)>& expected) const;

  // Console lines after the banner; checks the banner is the first line.
  static std::vector<std::string> AfterBanner(const RunResult& run);
  // "Successfully converted to: " lines for the levels `first` to 8 of an asset.
  static std::vector<std::string> LevelLines(const std::string& type, const std::string& name,
                                             int first);

  testing_support::PackFolder pack_{{"assetdump"}};
};

}  // namespace assetdump_test
