// The text rules over any bytes: the integer reading rule, upper- and lower-casing, split and
// replace, left/right/mid. Each is checked against another rule or against itself, so a fault
// shows as two answers that cannot both be right.
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/text.h"

using namespace platform;

namespace {

bool IsBlank(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string Join(const std::vector<std::string>& pieces, const std::string& separator) {
  std::string out;
  for (size_t i = 0; i < pieces.size(); ++i) out += (i ? separator : "") + pieces[i];
  return out;
}

void CheckReadInt(const std::string& text) {
  int32_t value = ReadInt(text);
  // Every form the programs print reads back as the number it shows.
  FUZZ_CHECK(ReadInt(IntToText(value)) == value);
  FUZZ_CHECK(ReadInt("$" + Hex8(value)) == value);
  FUZZ_CHECK(ReadInt("%" + Bin32(value)) == value);
  FUZZ_CHECK(ReadInt(" \t\r\n\v\f" + text) == value);
  // Reading stops at the first character that fits no form.
  FUZZ_CHECK(ReadInt(text + "g9") == value && ReadInt(text + ".5") == value);
  if (!text.empty() && !IsBlank(text[0]) && text[0] != '+' && text[0] != '-') {
    FUZZ_CHECK(ReadInt("-" + text) == static_cast<int32_t>(0u - static_cast<uint32_t>(value)));
    FUZZ_CHECK(ReadInt("+" + text) == value);
  }
}

// Casing changes letters only: the same number of bytes, and every ASCII byte that is not a
// letter stays where it was (a path separator or a dot must never appear or vanish).
void CheckCasingKeepsNonLetters(const std::string& text, const std::string& cased) {
  FUZZ_CHECK(cased.size() == text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    bool plain = static_cast<unsigned char>(text[i]) < 0x80 && !IsAsciiLetter(text[i]);
    bool plainOut = static_cast<unsigned char>(cased[i]) < 0x80 && !IsAsciiLetter(cased[i]);
    FUZZ_CHECK(plain == plainOut && (!plain || cased[i] == text[i]));
  }
}

void CheckCasing(const std::string& bytes, size_t cut) {
  for (const std::string& text : {bytes, DecodeLatin1(bytes)}) {
    std::string upper = Upper(text), lower = Lower(text);
    CheckCasingKeepsNonLetters(text, upper);
    CheckCasingKeepsNonLetters(text, lower);
    FUZZ_CHECK(Upper(upper) == upper && Lower(lower) == lower);
    FUZZ_CHECK(CharCount(upper) == CharCount(text) && CharCount(lower) == CharCount(text));
    for (char c : upper) FUZZ_CHECK(c < 'a' || c > 'z');
    for (char c : lower) FUZZ_CHECK(c < 'A' || c > 'Z');
  }
  // On Latin-1 text the two are inverse up to case, and work character by character.
  std::string text = DecodeLatin1(bytes);
  FUZZ_CHECK(Lower(Upper(text)) == Lower(text) && Upper(Lower(text)) == Upper(text));
  FUZZ_CHECK(CharCount(text) == bytes.size());
  std::string head = DecodeLatin1(bytes.substr(0, cut)), tail = DecodeLatin1(bytes.substr(cut));
  FUZZ_CHECK(Upper(text) == Upper(head) + Upper(tail));
}

void CheckSplitAndReplace(const std::string& text, const std::string& separator,
                          const std::string& replacement) {
  std::vector<std::string> pieces = Split(text, separator);
  FUZZ_CHECK(!pieces.empty());
  FUZZ_CHECK(Join(pieces, separator) == text);
  FUZZ_CHECK(ReplaceAll(text, separator, separator) == text);
  if (separator.empty()) {
    FUZZ_CHECK(pieces.size() == 1 && ReplaceAll(text, separator, replacement) == text);
    return;
  }
  FUZZ_CHECK((pieces.size() > 1) == Contains(text, separator));
  for (const std::string& piece : pieces) FUZZ_CHECK(!Contains(piece, separator));
  FUZZ_CHECK(ReplaceAll(text, separator, replacement) == Join(pieces, replacement));
  FUZZ_CHECK(EndsWith(text, pieces.back()));
}

void CheckLeftRightMid(const std::string& text, size_t cut) {
  int count = static_cast<int>(CharCount(text));
  int k = count == 0 ? 0 : static_cast<int>(cut % (count + 1));
  FUZZ_CHECK(Left(text, k) + Right(text, count - k) == text);
  FUZZ_CHECK(CharCount(Left(text, k)) == static_cast<size_t>(k));
  FUZZ_CHECK(Mid(text, 1, count) == text && Left(text, count + 1) == text);
  if (k < count) FUZZ_CHECK(Mid(text, k + 1, count) == Right(text, count - k));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input input(data, size);
  std::string separator;
  for (int n = input.InRange(0, 3); n > 0; --n) separator += static_cast<char>(input.Byte());
  std::string replacement(1, static_cast<char>(input.Byte()));
  size_t cut = input.Byte();
  platform::ByteBuffer rest = input.Rest();
  std::string text(rest.begin(), rest.end());
  cut = cut > text.size() ? text.size() : cut;

  CheckReadInt(text);
  CheckCasing(text, cut);
  CheckSplitAndReplace(text, separator, replacement);
  CheckLeftRightMid(text, cut);
  CheckLeftRightMid(DecodeLatin1(text), cut);
  return 0;
}
