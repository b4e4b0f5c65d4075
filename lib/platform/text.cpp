/*
 * Cuts, maps and searches UTF-8 text and converts integers to text and back. Case mapping,
 * counting and cutting all step through the text with DecodeAt, so a byte that is not valid UTF-8
 * counts as one character and passes through case mapping unchanged. Replacing, splitting and
 * searching compare bytes and do not decode.
 */
#include "platform/text.h"

#include <cstdio>

namespace platform {
namespace {

// One decoded UTF-8 character; bytes that are not valid UTF-8 pass through one at a time.
struct Char {
  uint32_t code;
  // At least 1 even for an invalid byte, so a loop that steps by it always advances.
  size_t length;
  bool valid;
};

Char DecodeAt(const std::string& s, size_t i) {
  auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = b(i);
  if (c < 0x80) return {c, 1, true};
  // The lead byte gives the length; 0 marks a continuation byte (0x80 to 0xBF), which cannot start
  // a character.
  size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
  if (len == 0 || c >= 0xF8 || i + len > s.size()) return {c, 1, false};
  // Keeps the payload bits of the lead byte: 5, 4 or 3 bits for lengths 2, 3 and 4. For C3 A9,
  // 0xC3 leaves 3, and 3 << 6 | 0x29 is 0xE9.
  uint32_t code = c & (0x3F >> (len - 1));
  for (size_t k = 1; k < len; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return {c, 1, false};
    code = (code << 6) | (b(i + k) & 0x3F);
  }
  // An overlong form is not UTF-8: decoded, "\xC0\xAF" would turn into "/" when re-encoded.
  static constexpr uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kLeast[len]) return {c, 1, false};
  return {code, len, true};
}

void AppendCode(std::string& out, uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

uint32_t UpperCode(uint32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  // 0xF7 is the division sign, which has no upper case.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  // Subtracting 32 here would give 0xDF, the sharp s.
  if (c == 0xFF) return 0x178;
  if (c == 0xB5) return 0x39C;
  return c;
}

uint32_t LowerCode(uint32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c == 0x178) return 0xFF;
  // These two undo the special cases of UpperCode; Greek capital mu therefore becomes the micro
  // sign, not the Greek small mu.
  if (c == 0x39C) return 0xB5;
  return c;
}

template <typename Map>
std::string MapChars(const std::string& text, Map map) {
  std::string out;
  // The case maps keep each character's encoded length, so this is the final size too.
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    Char ch = DecodeAt(text, i);
    if (ch.valid) {
      AppendCode(out, map(ch.code));
    } else {
      out += text[i];
    }
    i += ch.length;
  }
  return out;
}

// Byte offset of character number `index` (0-based), or text.size() past the end.
size_t ByteOffset(const std::string& text, size_t index) {
  size_t i = 0;
  for (size_t n = 0; n < index && i < text.size(); ++n) i += DecodeAt(text, i).length;
  return i;
}

}  // namespace

std::string DecodeLatin1(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size());
  // The unsigned type matters: as a negative char, a byte from 0x80 up would become a huge code.
  // 0xE9 comes out as the two bytes C3 A9.
  for (unsigned char c : bytes) AppendCode(out, c);
  return out;
}

std::string CharFromCode(int code) {
  std::string out;
  AppendCode(out, static_cast<uint32_t>(code));
  return out;
}

std::string Upper(const std::string& text) {
  return MapChars(text, UpperCode);
}
std::string Lower(const std::string& text) {
  return MapChars(text, LowerCode);
}

std::string ReplaceAll(const std::string& text, const std::string& from, const std::string& to) {
  // An empty pattern is found at every position without moving start, so the loop below would
  // never end.
  if (from.empty()) return text;
  std::string out;
  size_t start = 0;
  // The search goes on behind the hit in the source, so inserted text is not searched again: "a"
  // to "aa" turns "aa" into "aaaa".
  for (size_t hit; (hit = text.find(from, start)) != std::string::npos; start = hit + from.size()) {
    out.append(text, start, hit - start);
    out += to;
  }
  out.append(text, start, std::string::npos);
  return out;
}

// "a::b" split at ":" gives "a", "" and "b"; an empty text gives one empty piece.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> pieces;
  if (separator.empty()) return {text};
  size_t start = 0;
  for (size_t hit; (hit = text.find(separator, start)) != std::string::npos;
       start = hit + separator.size()) {
    pieces.push_back(text.substr(start, hit - start));
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

bool EndsWith(const std::string& text, const std::string& end) {
  // The size test comes first because the unsigned subtraction would wrap for a text shorter than
  // the ending.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

size_t CharCount(const std::string& text) {
  size_t n = 0;
  for (size_t i = 0; i < text.size(); i += DecodeAt(text, i).length) ++n;
  return n;
}

std::string Left(const std::string& text, int count) {
  if (count <= 0) return "";
  return text.substr(0, ByteOffset(text, static_cast<size_t>(count)));
}

std::string Right(const std::string& text, int count) {
  if (count <= 0) return "";
  size_t total = CharCount(text);
  if (static_cast<size_t>(count) >= total) return text;
  return text.substr(ByteOffset(text, total - static_cast<size_t>(count)));
}

std::string Mid(const std::string& text, int start, int count) {
  if (start < 1 || count <= 0) return "";
  // A start past the end gives text.size(), from which substr returns an empty string instead of
  // throwing.
  size_t from = ByteOffset(text, static_cast<size_t>(start - 1));
  size_t to = from;
  for (int n = 0; n < count && to < text.size(); ++n) to += DecodeAt(text, to).length;
  return text.substr(from, to - from);
}

std::string Hex8(int32_t value) {
  char buf[9];
  std::snprintf(buf, sizeof buf, "%08X", static_cast<uint32_t>(value));
  return buf;
}

std::string Bin32(int32_t value) {
  std::string out(32, '0');
  uint32_t v = static_cast<uint32_t>(value);
  for (int bit = 0; bit < 32; ++bit) {
    // Bit 0 is the last character, so 5 ends in "0101".
    if (v & (1u << bit)) out[31 - bit] = '1';
  }
  return out;
}

std::string IntToText(int64_t value) {
  return std::to_string(value);
}

int32_t ReadInt(const std::string& text) {
  size_t i = 0;
  // Reading past the end gives a zero character, which is no blank, sign, prefix or digit, so
  // every scan below stops there without its own bounds check.
  auto at = [&](size_t k) { return k < text.size() ? text[k] : '\0'; };
  while (at(i) == ' ' || at(i) == '\t' || at(i) == '\n' || at(i) == '\v' || at(i) == '\f' ||
         at(i) == '\r') {
    ++i;
  }
  bool negative = false;
  if (at(i) == '+' || at(i) == '-') {
    negative = at(i) == '-';
    ++i;
  }
  uint32_t base = 10;
  if (at(i) == '%') {
    base = 2;
    ++i;
  } else if (at(i) == '$') {
    base = 16;
    ++i;
  }
  auto digit = [&](char c) -> int {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    // A digit too large for the base ends the number: "%102" reads as binary 10, which is 2.
    return d < static_cast<int>(base) ? d : -1;
  };
  uint32_t value = 0;
  // Unsigned arithmetic makes the wrap well defined: "4294967295" becomes -1, and "-$1F" gives
  // -31.
  for (int d; (d = digit(at(i))) >= 0; ++i) value = value * base + static_cast<uint32_t>(d);
  if (negative) value = 0u - value;
  return static_cast<int32_t>(value);
}

}  // namespace platform
