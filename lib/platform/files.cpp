#include "platform/files.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <thread>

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

// The system's words for an error, as the tail of a sentence ("no space left on device").
std::string Reason(int error) {
  std::string text = std::strerror(error);
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] + 32);
  return text;
}

// A temporary name of fixed length in the target's folder, however long the target's name.
std::string TempName(const std::string& native) {
  static std::mt19937_64 engine{std::random_device{}()};
  static const char digits[] = "0123456789abcdef";
  std::string name = ".~";
  for (uint64_t bits = engine(), i = 0; i < 16; ++i, bits >>= 4) name += digits[bits & 15];
  std::string folder = FromOsPath(OsPath(native).parent_path());
  return (folder.empty() ? "" : folder + "/") + name + ".tmp";
}

// Creates a new temporary file beside the target; never reuses one that exists.
std::FILE* OpenTemp(const std::string& native, std::string& temp, std::string& reason) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = TempName(native);
    if (std::FILE* f = CreateNewFile(temp)) return f;
    int error = errno;
    std::error_code ec;
    if (!fs::exists(OsPath(temp), ec)) {  // the folder itself refuses
      reason = Reason(error);
      return nullptr;
    }
  }
  reason = Reason(EEXIST);
  return nullptr;
}

bool WriteAndClose(std::FILE* f, const ByteBuffer& bytes, std::string& reason) {
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  if (!ok) reason = Reason(errno);
  if (std::fflush(f) != 0 && ok) ok = false, reason = Reason(errno);
  if (std::fclose(f) != 0 && ok) ok = false, reason = Reason(errno);
  return ok;
}

#ifndef _WIN32
FileStamp StampOf(const struct stat& info) {
  FileStamp stamp;
  stamp.device = static_cast<uint64_t>(info.st_dev);
  stamp.inode = static_cast<uint64_t>(info.st_ino);
  stamp.size = static_cast<uint64_t>(info.st_size);
  stamp.modifiedNanoseconds = int64_t{info.st_mtim.tv_sec} * 1000000000 + info.st_mtim.tv_nsec;
  return stamp;
}

// The temporary file takes the mode, owner and group of the file it replaces; owner and group
// only as far as the process may set them.
void TakeProperties(std::FILE* f, const struct stat& old) {
  int fd = fileno(f);
  if (fchown(fd, old.st_uid, old.st_gid) != 0) {
    (void)fchown(fd, static_cast<uid_t>(-1), old.st_gid);  // the group at least
  }
  (void)fchmod(fd, old.st_mode & 07777);
}
#else
FileStamp StampOf(const BY_HANDLE_FILE_INFORMATION& info) {
  FileStamp stamp;
  stamp.device = info.dwVolumeSerialNumber;
  stamp.inode = uint64_t{info.nFileIndexHigh} << 32 | info.nFileIndexLow;
  stamp.size = uint64_t{info.nFileSizeHigh} << 32 | info.nFileSizeLow;
  const uint64_t ticks =
      uint64_t{info.ftLastWriteTime.dwHighDateTime} << 32 | info.ftLastWriteTime.dwLowDateTime;
  stamp.modifiedNanoseconds = static_cast<int64_t>(ticks) * 100;  // ticks of 100 ns
  return stamp;
}
#endif

// Which file `native` names now; nothing when it names none.
std::optional<FileStamp> CurrentStamp(const std::string& native) {
#ifdef _WIN32
  HANDLE file =
      CreateFileW(OsPath(native).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info{};
  const bool known = GetFileInformationByHandle(file, &info) != 0;
  CloseHandle(file);
  if (!known) return std::nullopt;
  return StampOf(info);
#else
  struct stat info;
  if (stat(native.c_str(), &info) != 0) return std::nullopt;
  return StampOf(info);
#endif
}

std::optional<ByteBuffer> ReadFromDisk(const std::string& path, FileStamp* stamp) {
#ifndef _WIN32
  // open, fstat, read, close: the fewest calls, since the programs read thousands of small
  // files. The exact spelling is tried first, as it wins anyway. O_NONBLOCK: a FIFO opens at
  // once (and is then refused) instead of waiting for a writer.
  constexpr int kFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
  int fd = open(ExactPath(path).c_str(), kFlags);
  if (fd < 0 && errno == ENOENT) fd = open(NativePath(path).c_str(), kFlags);
  if (fd < 0) return std::nullopt;
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return std::nullopt;
  }
  if (stamp) *stamp = StampOf(info);
  ByteBuffer bytes(static_cast<size_t>(info.st_size));
  size_t filled = 0;
  bool failed = false;
  for (;;) {
    if (filled == bytes.size()) {
      if (filled == static_cast<size_t>(info.st_size) && filled > 0) break;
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
  // One handle for the file's identity and its bytes, so that the stamp is the file read.
  HANDLE file = CreateFileW(OsPath(NativePath(path)).c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(file, &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ||
      GetFileType(file) != FILE_TYPE_DISK) {
    CloseHandle(file);
    return std::nullopt;
  }
  ByteBuffer bytes;
  uint8_t chunk[1 << 14];
  bool failed = false;
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file, chunk, sizeof chunk, &got, nullptr)) {
      failed = true;
      break;
    }
    if (got == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  CloseHandle(file);
  if (failed) return std::nullopt;
  if (stamp) *stamp = StampOf(info);
  return bytes;
#endif
}

// The file at `native` as it is, when it holds exactly `bytes`: a rewrite would change nothing
// but its time, and replacing a file through rename makes the file system wait for the disk.
std::optional<FileStamp> HoldsExactly(const std::string& native, const ByteBuffer& bytes) {
  std::error_code ec;
  if (fs::file_size(OsPath(native), ec) != bytes.size() || ec) return std::nullopt;
  FileStamp stamp;
  std::optional<ByteBuffer> held = ReadFromDisk(native, &stamp);
  if (!held || *held != bytes) return std::nullopt;
  return stamp;
}

}  // namespace

PathKind GetPathKind(const std::string& path) {
  transcript::NoteRead(path);
  std::error_code ec;
  fs::file_status status = fs::status(OsPath(NativePath(path)), ec);
  if (ec || !fs::exists(status)) {
    return BlockedDepth(path) ? PathKind::kBlocked : PathKind::kMissing;
  }
  return fs::is_directory(status) ? PathKind::kFolder : PathKind::kFile;
}

std::string BlockedFolder(const std::string& path) {
  std::optional<size_t> depth = BlockedDepth(path);
  if (!depth) return "";
  if (*depth == 0) return ".";
  // The text of the path up to the end of its first `depth` components.
  size_t seen = 0, at = 0;
  bool inPart = false;
  for (; at < path.size(); ++at) {
    bool separator = path[at] == '\\' || path[at] == '/';
    if (separator && inPart && ++seen == *depth) break;
    inPart = !separator;
  }
  return path.substr(0, at);
}

bool FileStamp::operator==(const FileStamp& other) const {
  return device == other.device && inode == other.inode && size == other.size &&
         modifiedNanoseconds == other.modifiedNanoseconds;
}

std::optional<ByteBuffer> ReadWholeFile(const std::string& path, FileStamp* stamp) {
  transcript::NoteRead(path);
  std::optional<ByteBuffer> bytes;
  if (stamp && transcript::TakeStampedRead(path, bytes, *stamp)) return bytes;
  bytes = ReadFromDisk(path, stamp);
  if (stamp && bytes) transcript::NoteStampedRead(path, *bytes, *stamp);
  return bytes;
}

WriteOutcome WriteWholeFile(const std::string& path, const ByteBuffer& bytes,
                            const FileStamp* readAs) {
  WriteOutcome kept;
  if (transcript::TakeWrite(path, bytes, readAs, kept)) return kept;
  transcript::NoteWritten(path);
  std::string native = NativePath(path);
  std::error_code ec;
  std::string reason;
  // A new file is written in place: there is nothing old to lose, and a failed write removes
  // what it left. A file that was read and is gone now is not made again.
  if (std::FILE* f = readAs ? nullptr : CreateNewFile(native)) {
    if (WriteAndClose(f, bytes, reason)) {
      NoteCreated(native);
      return {true, false, ""};
    }
    fs::remove(OsPath(native), ec);
    return WriteOutcome::Failed(reason);
  }
  int openError = errno;
  fs::file_status status = fs::status(OsPath(native), ec);
  if (!fs::exists(status)) {
    if (readAs) return {false, true, ""};
    return WriteOutcome::Failed(Reason(openError));  // no such folder, or it refuses new files
  }
  if (fs::is_directory(status)) return WriteOutcome::Failed(Reason(EISDIR));
  if (!Writable(native)) return WriteOutcome::Failed(Reason(EACCES));
  if (HoldsExactly(native, bytes)) return {true, false, ""};
  // An old file is replaced only by a complete new one.
  std::string temp;
  std::FILE* f = OpenTemp(native, temp, reason);
  if (!f) return WriteOutcome::Failed(reason);
#ifndef _WIN32
  struct stat old;
  if (stat(native.c_str(), &old) == 0) TakeProperties(f, old);
#endif
  bool ok = WriteAndClose(f, bytes, reason);
  // Looked at last, so that an edit saved while the new file was made is kept.
  if (ok && readAs && !(CurrentStamp(native) == std::optional<FileStamp>(*readAs))) {
    fs::remove(OsPath(temp), ec);
    return {false, true, ""};
  }
  if (ok) {
    fs::rename(OsPath(temp), OsPath(native), ec);
#ifdef _WIN32
    // Windows refuses to replace a file while another handle reads it (a batch's worker, a
    // virus scanner): the reader lets go within moments.
    for (int attempt = 0; ec == std::errc::permission_denied && attempt < 100; ++attempt) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      ec.clear();
      fs::rename(OsPath(temp), OsPath(native), ec);
    }
#endif
    if (ec) ok = false, reason = Reason(ec.value());
  }
  if (!ok) fs::remove(OsPath(temp), ec);
  return {ok, false, ok ? "" : reason};
}

void ForgetFolderListings(const std::string& path) {
  ForgetListingsOnTheWay(path);
}

std::optional<FileStamp> StampIfUnchangedBy(const std::string& path, const ByteBuffer& bytes) {
  const std::string native = NativePath(path);
  if (!Writable(native)) return std::nullopt;
  return HoldsExactly(native, bytes);
}

bool StillUnchanged(const std::string& path, const FileStamp& stamp) {
  const std::string native = NativePath(path);
  return CurrentStamp(native) == std::optional<FileStamp>(stamp) && Writable(native);
}

std::string WriteFailureText(const std::string& path, const std::string& reason) {
  return "Could not write '" + path + "'" + (reason.empty() ? "" : ": " + reason) + ".";
}

std::optional<std::vector<std::string>> ListFolder(const std::string& path) {
  transcript::NoteListed(path);
  std::vector<std::string> entries;
  if (!CachedListing(NativePath(path), entries)) return std::nullopt;
  return entries;
}

void ForEachTextLine(const ByteBuffer& bytes, const std::function<void(const std::string&)>& take) {
  std::string line;
  for (size_t i = 0; i < bytes.size(); ++i) {
    uint8_t b = bytes[i];
    if (b == '\n' || b == 0) {
      take(DecodeLatin1(line));
      line.clear();
    } else if (b != '\r') {
      line += static_cast<char>(b);
    }
  }
  // A last line without its end is read like any other.
  if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != 0) take(DecodeLatin1(line));
}

std::vector<std::string> SplitTextLines(const ByteBuffer& bytes) {
  std::vector<std::string> lines;
  ForEachTextLine(bytes, [&lines](const std::string& line) { lines.push_back(line); });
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
