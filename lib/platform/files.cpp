#include "platform/files.h"

#include <cstdio>
#include <filesystem>

#include "platform/native_path.h"
#include "platform/text.h"
#include "platform/transcript.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace platform {
namespace {

namespace fs = std::filesystem;

// A read-only file is not replaced, as on the pack's home system (rename alone would).
bool Writable(const std::string& native) {
#ifdef _WIN32
  DWORD attributes = GetFileAttributesW(OsPath(native).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) == 0;
#else
  return access(native.c_str(), W_OK) == 0;
#endif
}

// Opens a file that does not exist yet for writing; fails when it does. The Windows C runtime
// knows no "x" mode (it would truncate the file in place), so there it is an exclusive create.
std::FILE* CreateNewFile(const std::string& native) {
#ifdef _WIN32
  int fd = _wopen(OsPath(native).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY,
                  _S_IREAD | _S_IWRITE);
  if (fd < 0) return nullptr;
  std::FILE* f = _fdopen(fd, "wb");
  if (!f) _close(fd);
  return f;
#else
  return std::fopen(native.c_str(), "wbx");
#endif
}

// Creates a new temporary file beside the target; never reuses one that exists.
std::FILE* OpenTemp(const std::string& native, std::string& temp) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = native + ".~tmp" + std::to_string(++counter);
    if (std::FILE* f = CreateNewFile(temp)) return f;
    std::error_code ec;
    if (!fs::exists(OsPath(temp), ec)) return nullptr;  // the folder itself refuses
  }
  return nullptr;
}

// The file holds exactly `bytes`: a rewrite would change nothing but its time, and replacing a
// file through rename makes the file system wait for the disk.
bool HoldsExactly(const std::string& native, const ByteBuffer& bytes) {
  std::error_code ec;
  if (fs::file_size(OsPath(native), ec) != bytes.size() || ec) return false;
#ifdef _WIN32
  std::FILE* f = _wfopen(OsPath(native).c_str(), L"rb");
#else
  std::FILE* f = std::fopen(native.c_str(), "rb");
#endif
  if (!f) return false;
  ByteBuffer held(bytes.size());
  bool same = held.empty() || std::fread(held.data(), 1, held.size(), f) == held.size();
  std::fclose(f);
  return same && held == bytes;
}

bool WriteAndClose(std::FILE* f, const ByteBuffer& bytes) {
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = std::fflush(f) == 0 && ok;
  return std::fclose(f) == 0 && ok;
}

}  // namespace

PathKind GetPathKind(const std::string& path) {
  transcript::NoteRead(path);
  std::error_code ec;
  fs::file_status status = fs::status(OsPath(NativePath(path)), ec);
  if (ec || !fs::exists(status)) return PathKind::kMissing;
  return fs::is_directory(status) ? PathKind::kFolder : PathKind::kFile;
}

std::optional<ByteBuffer> ReadWholeFile(const std::string& path) {
  transcript::NoteRead(path);
#ifndef _WIN32
  // open, fstat, read, close: the fewest calls, since the programs read thousands of small
  // files. The exact spelling is tried first, as it wins anyway.
  int fd = open(ExactPath(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) fd = open(NativePath(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info;
  if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    close(fd);
    return std::nullopt;
  }
  ByteBuffer bytes(S_ISREG(info.st_mode) ? static_cast<size_t>(info.st_size) : 0);
  size_t filled = 0;
  bool failed = false;
  for (;;) {
    if (filled == bytes.size()) {
      if (S_ISREG(info.st_mode) && filled == static_cast<size_t>(info.st_size) && filled > 0) break;
      bytes.resize(filled + (1 << 14));
    }
    ssize_t got = read(fd, bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      failed = got < 0;
      break;
    }
    filled += static_cast<size_t>(got);
  }
  close(fd);
  if (failed) return std::nullopt;
  bytes.resize(filled);
  return bytes;
#else
  std::string native = NativePath(path);
  std::error_code ec;
  if (fs::is_directory(OsPath(native), ec)) return std::nullopt;
  std::FILE* f = _wfopen(OsPath(native).c_str(), L"rb");
  if (!f) return std::nullopt;
  ByteBuffer bytes;
  uint8_t chunk[1 << 14];
  for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, f)) > 0;) {
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return std::nullopt;
  return bytes;
#endif
}

bool WriteWholeFile(const std::string& path, const ByteBuffer& bytes) {
  bool kept = false;
  if (transcript::TakeWrite(path, bytes, kept)) return kept;
  transcript::NoteWritten(path);
  std::string native = NativePath(path);
  std::error_code ec;
  // A new file is written in place: there is nothing old to lose, and a failed write removes
  // what it left.
  if (std::FILE* f = CreateNewFile(native)) {
    if (WriteAndClose(f, bytes)) {
      NoteCreated(native);
      return true;
    }
    fs::remove(OsPath(native), ec);
    return false;
  }
  fs::file_status status = fs::status(OsPath(native), ec);
  if (!fs::exists(status)) return false;  // no such folder, or it refuses new files
  if (fs::is_directory(status) || !Writable(native)) return false;
  if (HoldsExactly(native, bytes)) return true;
  // An old file is replaced only by a complete new one.
  std::string temp;
  std::FILE* f = OpenTemp(native, temp);
  if (!f) return false;
  bool ok = WriteAndClose(f, bytes);
  if (ok) {
    fs::rename(OsPath(temp), OsPath(native), ec);
    ok = !ec;
  }
  if (!ok) fs::remove(OsPath(temp), ec);
  return ok;
}

std::optional<std::vector<std::string>> ListFolder(const std::string& path) {
  transcript::NoteListed(path);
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
  if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != 0)
    lines.push_back(DecodeLatin1(line));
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
