#include "platform/native_path.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "platform/text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

uint32_t UpperHash(const std::string& upper) {
  return static_cast<uint32_t>(std::hash<std::string>()(upper));
}

// A folder's names as listed, found by their upper-cased form. An open-addressed table of
// (index + 1, hash) pairs over the names; for each upper-cased form it holds the first name in
// byte order.
class FoldedNames {
 public:
  const std::string* Find(const std::string& upper) const {
    if (slots_.empty()) return nullptr;
    const uint32_t hash = Hash(upper);
    for (size_t at = hash & Mask();; at = (at + 1) & Mask()) {
      const Slot& slot = slots_[at];
      if (slot.index == 0) return nullptr;
      if (slot.hash == hash && Upper(names_[slot.index - 1]) == upper) {
        return &names_[slot.index - 1];
      }
    }
  }

  void Add(std::string name) {
    if (2 * (names_.size() + 1) > slots_.size()) Grow();
    names_.push_back(std::move(name));
    Place(static_cast<uint32_t>(names_.size()));
  }

  const std::deque<std::string>& Names() const { return names_; }

 private:
  struct Slot {
    uint32_t index = 0;  // into names_, plus one; 0 for an empty slot
    uint32_t hash = 0;
  };

  static uint32_t Hash(const std::string& upper) { return UpperHash(upper); }
  size_t Mask() const { return slots_.size() - 1; }

  void Place(uint32_t index) {
    const std::string upper = Upper(names_[index - 1]);
    const uint32_t hash = Hash(upper);
    for (size_t at = hash & Mask();; at = (at + 1) & Mask()) {
      Slot& slot = slots_[at];
      if (slot.index == 0) {
        slot = {index, hash};
        return;
      }
      if (slot.hash == hash && Upper(names_[slot.index - 1]) == upper) {
        if (names_[index - 1] < names_[slot.index - 1]) slot.index = index;
        return;
      }
    }
  }

  void Grow() {
    slots_.assign(std::max<size_t>(16, slots_.size() * 2), Slot());
    for (uint32_t index = 1; index <= names_.size(); ++index) Place(index);
  }

  std::deque<std::string> names_;  // grows without copying what it holds
  std::vector<Slot> slots_;
};

// The hashes of the upper-cased names of the files the program created in a folder since it
// was listed, four bytes a name: a batch may create a hundred thousand files in one folder.
// A lookup whose hash is among them reads the folder again; the file is on the disk.
class CreatedNames {
 public:
  bool MayHold(uint32_t hash) const {
    if (slots_.empty()) return false;
    const uint32_t kept = hash | 1;  // 0 marks an empty slot
    for (size_t at = kept & Mask();; at = (at + 1) & Mask()) {
      if (slots_[at] == 0) return false;
      if (slots_[at] == kept) return true;
    }
  }
  void Add(uint32_t hash) {
    if (MayHold(hash)) return;
    if (2 * (count_ + 1) > slots_.size()) Grow();
    Place(hash | 1);
    ++count_;
  }
  bool Empty() const { return count_ == 0; }

 private:
  size_t Mask() const { return slots_.size() - 1; }
  void Place(uint32_t kept) {
    size_t at = kept & Mask();
    while (slots_[at] != 0) at = (at + 1) & Mask();
    slots_[at] = kept;
  }
  void Grow() {
    std::vector<uint32_t> old(std::max<size_t>(16, slots_.size() * 2), 0);
    old.swap(slots_);
    for (uint32_t kept : old) {
      if (kept != 0) Place(kept);
    }
  }
  std::vector<uint32_t> slots_;
  size_t count_ = 0;
};

struct FolderIndex {
  bool listed = false;
  FoldedNames names;     // as listed, in ascending byte order
  CreatedNames created;  // made by the program since
};

// The batch looks paths up from several threads at once.
std::mutex cache_mutex;

// Folders by the path they were listed under, relative to the working folder, which stays put
// once the program has started.
std::unordered_map<std::string, FolderIndex>& Cache() {
  static std::unordered_map<std::string, FolderIndex> cache;
  return cache;
}

// Folders as the program spells them -> the folder that is there. No program creates or
// removes a folder, so a folder is resolved once.
std::unordered_map<std::string, std::string>& Folders() {
  static std::unordered_map<std::string, std::string> folders;
  return folders;
}

size_t scans = 0;

bool IsSeparator(char c) {
#ifdef _WIN32
  return c == '/' || c == '\\';
#else
  return c == '/';
#endif
}

// "bin/" and "bin" (and on Windows "bin\\") name one folder and share one cache entry.
void TrimSeparators(std::string& folder) {
  while (folder.size() > 1 && IsSeparator(folder.back()) && folder[folder.size() - 2] != ':') {
    folder.pop_back();
  }
}

std::string Key(const std::string& folder) {
  std::string key = FromOsPath(OsPath(folder.empty() ? "." : folder).lexically_normal());
  TrimSeparators(key);
  return key;
}

FolderIndex& Index(const std::string& folder, bool afresh = false) {
  FolderIndex& index = Cache()[Key(folder)];
  if (afresh) index = FolderIndex();
  if (index.listed) return index;
  std::error_code ec;
  fs::directory_iterator it(OsPath(folder.empty() ? "." : folder), ec);
  if (ec) return index;  // not a folder (yet), or one that cannot be read: nothing cached
  std::vector<std::string> entries;
  for (fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
    entries.push_back(FromOsPath(it->path().filename()));
  }
  if (ec) return index;  // a listing cut short is no listing
  index.listed = true;
  ++scans;
  std::sort(entries.begin(), entries.end());
  for (std::string& name : entries) index.names.Add(std::move(name));
  return index;
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::symlink_status(OsPath(path), ec).type() != fs::file_type::not_found && !ec;
}

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(OsPath(path.empty() ? "." : path), ec);
}

std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder == "/") return "/" + name;
  return folder + "/" + name;
}

// `name` in `folder`: the exact spelling when it exists (one stat for the usual case), else the
// first case-variant in the folder's listing, else the spelling given.
std::string Resolve(const std::string& folder, const std::string& name) {
  std::string exact = Join(folder, name);
  if (name == "." || name == ".." || Exists(exact)) return exact;
  const std::string upper = Upper(name);
  FolderIndex* index = &Index(folder);
  const std::string* hit = index->names.Find(upper);
  if (!hit && index->created.MayHold(UpperHash(upper))) {
    // A case-variant of a file the program created: the listing read afresh holds it.
    index = &Index(folder, true);
    hit = index->names.Find(upper);
  }
  return hit ? Join(folder, *hit) : exact;
}

// The folder of the first `n` components, each resolved in the one before it; remembered once
// it is a folder that is there.
std::string ResolveFolder(const std::string& root, const std::vector<std::string>& parts,
                          size_t n) {
  if (n == 0) return root;
  std::string spelled = root;
  for (size_t i = 0; i < n; ++i) spelled = Join(spelled, parts[i]);
  auto known = Folders().find(spelled);
  if (known != Folders().end()) return known->second;
  std::string folder = Resolve(ResolveFolder(root, parts, n - 1), parts[n - 1]);
  if (IsFolder(folder)) Folders().emplace(std::move(spelled), folder);
  return folder;
}

// The components of a path with "/" between them, empty ones dropped; `root` is "/" for an
// absolute path, else empty.
std::vector<std::string> Components(const std::string& path, std::string& root) {
  root = !path.empty() && path[0] == '/' ? "/" : "";
  std::vector<std::string> parts;
  for (std::string& part : Split(path, "/")) {
    if (!part.empty()) parts.push_back(std::move(part));
  }
  return parts;
}

}  // namespace

fs::path OsPath(const std::string& nativePath) {
  return fs::u8path(nativePath);
}

std::string FromOsPath(const fs::path& path) {
  return path.u8string();
}

std::string ExactPath(const std::string& programPath) {
#ifdef _WIN32
  return programPath;
#else
  return ReplaceAll(programPath, "\\", "/");
#endif
}

std::string NativePath(const std::string& programPath) {
#ifdef _WIN32
  return programPath;
#else
  std::string path = ReplaceAll(programPath, "\\", "/");
  std::string root;
  std::vector<std::string> parts = Components(path, root);
  std::string resolved = root;
  if (!parts.empty()) {
    std::lock_guard<std::mutex> lock(cache_mutex);
    resolved = Resolve(ResolveFolder(root, parts, parts.size() - 1), parts.back());
  }
  // Keep a trailing separator: "bin\" names the folder.
  if (!path.empty() && path.back() == '/' && resolved != "/") resolved += "/";
  return resolved.empty() ? "." : resolved;
#endif
}

void NoteCreated(const std::string& nativePath) {
  fs::path p = OsPath(nativePath);
  std::string name = FromOsPath(p.filename());
  std::lock_guard<std::mutex> lock(cache_mutex);
  auto it = Cache().find(Key(FromOsPath(p.parent_path())));
  if (it == Cache().end() || !it->second.listed) return;
  FolderIndex& index = it->second;
  const std::string upper = Upper(name);
  const std::string* known = index.names.Find(upper);
  if (known && *known == name) return;
  // Kept by the upper-cased form, so that a later case-variant finds it too.
  index.created.Add(UpperHash(upper));
}

std::optional<size_t> BlockedDepth(const std::string& programPath) {
#ifdef _WIN32
  (void)programPath;
  return std::nullopt;
#else
  std::string path = ReplaceAll(programPath, "\\", "/");
  std::string folder;
  std::vector<std::string> parts = Components(path, folder);
  std::lock_guard<std::mutex> lock(cache_mutex);
  for (size_t i = 0; i < parts.size(); ++i) {
    std::string exact = Join(folder, parts[i]);
    std::error_code ec;
    (void)fs::symlink_status(OsPath(exact), ec);
    if (!ec || parts[i] == "." || parts[i] == "..") {
      folder = exact;
      continue;
    }
    if (ec == std::errc::permission_denied) return i;  // `folder` may not be searched
    if (ec != std::errc::no_such_file_or_directory) return std::nullopt;
    const FolderIndex& index = Index(folder);
    if (!index.listed) {
      // A folder that is there but cannot be listed hides whether the entry is.
      if (IsFolder(folder)) return i;
      return std::nullopt;
    }
    const std::string* hit = index.names.Find(Upper(parts[i]));
    if (!hit) return std::nullopt;
    folder = Join(folder, *hit);
  }
  return std::nullopt;
#endif
}

void ForgetListingsOnTheWay(const std::string& programPath) {
  const fs::path resolved = OsPath(NativePath(programPath));
  std::lock_guard<std::mutex> lock(cache_mutex);
  std::string folder;
  Cache().erase(Key(""));
  for (const fs::path& part : resolved.parent_path()) {
    folder = folder.empty() ? FromOsPath(part) : Join(folder, FromOsPath(part));
    Cache().erase(Key(folder));
  }
}

bool CachedListing(const std::string& nativeFolder, std::vector<std::string>& entries) {
  std::string folder = nativeFolder;
  TrimSeparators(folder);
  if (folder == ".") folder.clear();
  if (!IsFolder(folder)) return false;
  std::lock_guard<std::mutex> lock(cache_mutex);
  FolderIndex* index = &Index(folder);
  // The files the program created since the listing are on the disk: read it afresh.
  if (!index->created.Empty()) index = &Index(folder, true);
  if (!index->listed) return false;
  const std::deque<std::string>& names = index->names.Names();
  entries.assign(names.begin(), names.end());
  return true;
}

void ForgetFolders() {
  std::lock_guard<std::mutex> lock(cache_mutex);
  Cache().clear();
  Folders().clear();
}

size_t FolderScanCount() {
  std::lock_guard<std::mutex> lock(cache_mutex);
  return scans;
}

}  // namespace platform
