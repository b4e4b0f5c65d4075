// Files and folders under the programs' own paths ("\" separators, any letter case; see
// native_path.h). Every write is checked. An existing file is replaced through a temporary file
// beside it, renamed over it only when complete, so a failed write leaves the old file whole; a
// new file that cannot be written whole is removed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/bytes.h"

namespace platform {

// kBlocked: a folder on the way cannot be read, so whether the path is there cannot be told.
enum class PathKind { kMissing, kFile, kFolder, kBlocked };
PathKind GetPathKind(const std::string& path);

// The folder on the way to `path` that cannot be read, spelled as in `path`
// ("decompile\png\SPRITE"); empty when every folder on the way can be read.
std::string BlockedFolder(const std::string& path);

// Which file a read saw: device, inode, size and modification time.
struct FileStamp {
  uint64_t device = 0, inode = 0, size = 0;
  int64_t modifiedNanoseconds = 0;
  bool operator==(const FileStamp& other) const;
};

// Nothing when the file cannot be read (missing, a folder, no access, not a regular file: a
// FIFO or a device is never opened in a way that waits). `stamp`, when given, receives the file
// the bytes came from.
std::optional<ByteBuffer> ReadWholeFile(const std::string& path, FileStamp* stamp = nullptr);

// How a checked write ended.
struct WriteOutcome {
  bool written = false;
  bool changedMeanwhile = false;  // not the file that was read any more: left as found
  std::string reason;             // why not, in the system's words ("no space left on device")
  explicit operator bool() const { return written; }
  static WriteOutcome Failed(std::string why) { return {false, false, std::move(why)}; }
};

// Written only when every byte reached the file. The folder must exist. A replaced file keeps
// its mode (and its owner and group where the process may set them). With `readAs`, the file
// is replaced only while it is still the one that was read; otherwise it is left as found.
WriteOutcome WriteWholeFile(const std::string& path, const ByteBuffer& bytes,
                            const FileStamp* readAs = nullptr);

// For the batch's play-back: the file at `path` as it is when it holds exactly `bytes` and may be
// written, so that a write would change nothing; nothing otherwise.
std::optional<FileStamp> StampIfUnchangedBy(const std::string& path, const ByteBuffer& bytes);
// Whether the file at `path` is still the one `stamp` describes, and may be written.
bool StillUnchanged(const std::string& path, const FileStamp& stamp);

// The line for a write that failed: "Could not write '<path>': <reason>."
std::string WriteFailureText(const std::string& path, const std::string& reason);

// The folder's entries in ascending byte order ("." and ".." are not among them); nothing when
// it is not a folder. The listing is read once per run.
std::optional<std::vector<std::string>> ListFolder(const std::string& path);

// Forgets the listings the run keeps of the folders on the way to `path`, so that the next
// look-up sees folders and files made since by another program.
void ForgetFolderListings(const std::string& path);

// Lines of a text file: a line ends at LF, at a zero byte or at the end; CR bytes are dropped;
// bytes are Latin-1 characters. Nothing when the file cannot be read.
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path);
std::vector<std::string> SplitTextLines(const ByteBuffer& bytes);
// The same lines handed over one at a time, none of them kept: a file of millions of empty
// lines costs no more than its bytes.
void ForEachTextLine(const ByteBuffer& bytes, const std::function<void(const std::string&)>& take);

// A file written byte by byte (or line by line, CR LF) and committed whole at the end.
class FileWriter {
 public:
  explicit FileWriter(std::string path) : path_(std::move(path)) {}
  void PutByte(uint8_t byte) { bytes_.push_back(byte); }
  // One byte a character (Latin-1), then CR LF.
  void PutLine(const std::string& text);
  WriteOutcome Commit() const { return WriteWholeFile(path_, bytes_); }

 private:
  std::string path_;
  ByteBuffer bytes_;
};

}  // namespace platform
