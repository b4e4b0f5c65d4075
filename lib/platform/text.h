// Text rules shared by every program. Strings are UTF-8; text files are Latin-1 and are
// decoded on reading. Counts (Left, Right, Mid) are in characters, not bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Each byte taken as the Latin-1 character of the same code.
std::string DecodeLatin1(const std::string& bytes);
std::string CharFromCode(int code);

// a-z, the Latin-1 letters U+00E0..U+00FE (not U+00F7), U+00FF to U+0178, U+00B5 to U+039C;
// sharp s and the ordinal indicators stay. Lower() is the inverse, plus A-Z.
std::string Upper(const std::string& text);
std::string Lower(const std::string& text);

std::string ReplaceAll(const std::string& text, const std::string& from, const std::string& to);
// Every piece, empty ones included.
std::vector<std::string> Split(const std::string& text, const std::string& separator);
bool Contains(const std::string& text, const std::string& part);
bool EndsWith(const std::string& text, const std::string& end);

size_t CharCount(const std::string& text);
// Left of a count of zero or less is empty; Right of a text shorter than the count is the
// whole text; Mid counts its start from 1.
std::string Left(const std::string& text, int count);
std::string Right(const std::string& text, int count);
std::string Mid(const std::string& text, int start, int count);

std::string Hex8(int32_t value);   // eight upper-case digits
std::string Bin32(int32_t value);  // 32 digits of two's complement
std::string IntToText(int64_t value);

// Blanks, an optional sign, then "%" binary, "$" hexadecimal or decimal digits; stops at the
// first character that does not fit; 32-bit arithmetic that wraps; no digits read as 0.
int32_t ReadInt(const std::string& text);

}  // namespace platform
