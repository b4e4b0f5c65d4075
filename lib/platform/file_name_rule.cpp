/*
 * Tests a name rule by rule and returns the first reason against it, or an empty string when none
 * applies; separators are refused on every system, the Windows rules join in only under _WIN32.
 */
#include "platform/file_name_rule.h"

#include "platform/text.h"

namespace platform {

std::string WhyWindowsRefuses(const std::string& fileName) {
  for (char c : fileName) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and count as
    // control characters.
    if (static_cast<unsigned char>(c) < 0x20) return "holds a control character";
    if (std::string(":*?\"<>|").find(c) != std::string::npos) {
      return std::string("holds the character '") + c + "'";
    }
  }
  if (!fileName.empty() && fileName.back() == '.') return "ends with a dot";
  if (!fileName.empty() && fileName.back() == ' ') return "ends with a space";
  // The device names are reserved whatever follows the first dot, and with blanks before it.
  std::string base = Upper(fileName.substr(0, fileName.find('.')));
  while (!base.empty() && base.back() == ' ') base.pop_back();
  bool device = base == "CON" || base == "PRN" || base == "AUX" || base == "NUL";
  // "COM7 .txt" is cut to "COM7" and refused, while COM0 and COM10 pass.
  if (base.size() == 4 && (base.compare(0, 3, "COM") == 0 || base.compare(0, 3, "LPT") == 0)) {
    device = base[3] >= '1' && base[3] <= '9';
  }
  if (device) return "is the name of a device";
  return std::string();
}

std::string WhyNoFileName(const std::string& fileName) {
  if (Contains(fileName, "\\") || Contains(fileName, "/")) return "holds a folder separator";
#ifdef _WIN32
  return WhyWindowsRefuses(fileName);
#else
  return std::string();
#endif
}

}  // namespace platform
