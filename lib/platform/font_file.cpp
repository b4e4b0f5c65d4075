/*
 * Asks fontconfig for the font that best matches kFontName, which need not be that very family,
 * and returns its file's path. A step that fails leaves the path empty, and the problem text is
 * set only then.
 */
#include "platform/font_file.h"

#include <fontconfig/fontconfig.h>

namespace platform {

// A private fontconfig configuration, destroyed after the look-up: only the file name is kept.
std::string FindFontFile(std::string& problem) {
  std::string path;
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kFontName));
    if (pattern) {
      FcConfigSubstitute(config, pattern, FcMatchPattern);
      FcDefaultSubstitute(pattern);
      FcResult result = FcResultNoMatch;
      if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
          // Copied now, since the string belongs to the match pattern and is freed with it.
          path = reinterpret_cast<const char*>(file);
        }
        FcPatternDestroy(match);
      }
      FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
  }
  if (path.empty()) problem = std::string("fontconfig finds no font for \"") + kFontName + "\"";
  return path;
}

}  // namespace platform
