/*
 * Checks the reasons given for refusing a file name, where an empty reason means that the name is
 * accepted. The Windows rule can be called on every system, while the rule for the running system
 * agrees with it only on Windows.
 */
#include "platform/file_name_rule.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct NameCase {
  std::string name;
  std::string windows;  // why Windows refuses it, "" when it does not
};

// The Windows rule is plain code, checked here on every system.
TEST(FileNameRule, WindowsRefusesControlBytesReservedCharactersEndsAndDevices) {
  // A device name counts in any letter case and whatever follows the first dot, even with a space
  // before that dot. Only whole names match: "com1" is refused, but "com0", "com10" and "console"
  // are not. The literal with \x01 is split because the hex escape would otherwise take in the
  // following "b".
  const NameCase cases[] = {
      {"trooa1.TXT", ""},
      {"\xC3\xA9t\xC3\xA9.TXT", ""},
      {"a b.TXT", ""},
      {std::string("a\x01"
                   "b.TXT"),
       "holds a control character"},
      {"tab\t.TXT", "holds a control character"},
      {"a:b.TXT", "holds the character ':'"},
      {"a*.TXT", "holds the character '*'"},
      {"a?.TXT", "holds the character '?'"},
      {"a\"b.TXT", "holds the character '\"'"},
      {"<a>.TXT", "holds the character '<'"},
      {"a|b.TXT", "holds the character '|'"},
      {"name.", "ends with a dot"},
      {"name ", "ends with a space"},
      {"con.TXT", "is the name of a device"},
      {"CON", "is the name of a device"},
      {"nul.TXT", "is the name of a device"},
      {"Aux.x.TXT", "is the name of a device"},
      {"prn .TXT", "is the name of a device"},
      {"com1.TXT", "is the name of a device"},
      {"lpt9.TXT", "is the name of a device"},
      {"com0.TXT", ""},
      {"com10.TXT", ""},
      {"console.TXT", ""},
      {"con_1.TXT", ""},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WhyWindowsRefuses(c.name), c.windows);
#ifdef _WIN32
    EXPECT_EQ(WhyNoFileName(c.name), c.windows);
#else
    EXPECT_EQ(WhyNoFileName(c.name), "");  // Linux holds each of them
#endif
  }
}

// Both slashes are refused on Linux too, where a backslash could otherwise be part of a name.
TEST(FileNameRule, AFolderSeparatorIsRefusedEverywhere) {
  for (const char* name : {"a\\b.TXT", "a/b.TXT", "\\", "/"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(WhyNoFileName(name), "holds a folder separator");
  }
}

}  // namespace
}  // namespace platform
