#include "platform/files.h"

#include <cstdio>
#include <filesystem>

#include "platform/native_path.h"
#include "platform/text.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace platform {
namespace {

namespace fs = std::filesystem;

// A read-only file is not replaced, as on the pack's home system (rename alone would).
bool Writable(const std::string& native) {
#ifdef _WIN32
  (void)native;
  return true;
#else
  return access(native.c_str(), W_OK) == 0;
#endif
}

// Creates a new temporary file beside the target; never reuses one that exists.
std::FILE* OpenTemp(const std::string& native, std::string& temp) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = native + ".~tmp" + std::to_string(++counter);
    if (std::FILE* f = std::fopen(temp.c_str(), "wbx")) return f;
    std::error_code ec;
    if (!fs::exists(temp, ec)) return nullptr;  // the folder itself refuses
  }
  return nullptr;
}

}  // namespace

PathKind GetPathKind(const std::string& path) {
  std::error_code ec;
  fs::file_status status = fs::status(NativePath(path), ec);
  if (ec || !fs::exists(status)) return PathKind::kMissing;
  return fs::is_directory(status) ? PathKind::kFolder : PathKind::kFile;
}

std::optional<ByteBuffer> ReadWholeFile(const std::string& path) {
  std::string native = NativePath(path);
  std::error_code ec;
  if (fs::is_directory(native, ec)) return std::nullopt;
  std::FILE* f = std::fopen(native.c_str(), "rb");
  if (!f) return std::nullopt;
  ByteBuffer bytes;
  uint8_t chunk[1 << 16];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
  bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return std::nullopt;
  return bytes;
}

bool WriteWholeFile(const std::string& path, const ByteBuffer& bytes) {
  std::string native = NativePath(path);
  std::error_code ec;
  fs::file_status status = fs::status(native, ec);
  if (fs::exists(status) && (fs::is_directory(status) || !Writable(native))) return false;
  std::string temp;
  std::FILE* f = OpenTemp(native, temp);
  if (!f) return false;
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = std::fflush(f) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  if (ok) {
    fs::rename(temp, native, ec);
    ok = !ec;
  }
  if (!ok) {
    fs::remove(temp, ec);
    return false;
  }
  NoteCreated(native);
  return true;
}

std::optional<std::vector<std::string>> ListFolder(const std::string& path) {
  std::vector<std::string> entries;
  if (!CachedListing(NativePath(path), entries)) return std::nullopt;
  return entries;
}

std::vector<std::string> SplitTextLines(const ByteBuffer& bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < bytes.size(); ++i) {
    uint8_t b = bytes[i];
    if (b == '\n' || b == 0) {
      lines.push_back(DecodeLatin1(line));
      line.clear();
    } else if (b != '\r') {
      line += static_cast<char>(b);
    }
  }
  // A last line without its end is read like any other.
  if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != 0) lines.push_back(DecodeLatin1(line));
  return lines;
}

std::optional<std::vector<std::string>> ReadTextLines(const std::string& path) {
  std::optional<ByteBuffer> bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  return SplitTextLines(*bytes);
}

void FileWriter::PutLine(const std::string& text) {
  // Characters above U+00FF cannot be one byte; they only come from names outside Latin-1.
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      bytes_.push_back(c);
    } else if ((c & 0xE0) == 0xC0 && i + 1 < text.size()) {
      unsigned code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(text[++i]) & 0x3Fu);
      bytes_.push_back(code <= 0xFF ? static_cast<uint8_t>(code) : '?');
    } else {
      bytes_.push_back('?');
    }
  }
  bytes_.push_back('\r');
  bytes_.push_back('\n');
}

}  // namespace platform
