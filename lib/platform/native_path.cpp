#include "platform/native_path.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include "platform/text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct FolderIndex {
  bool listed = false;
  std::vector<std::string> entries;                    // ascending byte order
  std::unordered_map<std::string, std::string> folds;  // upper-cased name -> first entry
};

std::map<std::string, FolderIndex>& Cache() {
  static std::map<std::string, FolderIndex> cache;
  return cache;
}

size_t scans = 0;

// Keyed by absolute path, so the cache stays right whatever the current directory.
std::string Key(const std::string& folder) {
  std::error_code ec;
  fs::path absolute = fs::absolute(folder.empty() ? "." : folder, ec);
  std::string key = (ec ? fs::path(folder) : absolute).lexically_normal().string();
  while (key.size() > 1 && key.back() == '/') key.pop_back();
  return key;
}

FolderIndex& Index(const std::string& folder) {
  FolderIndex& index = Cache()[Key(folder)];
  if (index.listed) return index;
  std::error_code ec;
  fs::directory_iterator it(folder.empty() ? "." : folder, ec);
  if (ec) return index;  // not a folder (yet), or one that cannot be read: nothing cached
  std::vector<std::string> entries;
  for (fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
    entries.push_back(it->path().filename().string());
  }
  if (ec) return index;  // a listing cut short is no listing
  index.listed = true;
  ++scans;
  index.entries = std::move(entries);
  std::sort(index.entries.begin(), index.entries.end());
  for (const std::string& name : index.entries) index.folds.emplace(Upper(name), name);
  return index;
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder == "/") return "/" + name;
  return folder + "/" + name;
}

}  // namespace

namespace {

std::string JoinParts(const std::string& root, const std::vector<std::string>& parts, size_t n) {
  std::string out = root;
  for (size_t i = 0; i < n; ++i) out = Join(out, parts[i]);
  return out;
}

// The first `n` components resolved: the exact spelling when it exists (one stat for the usual
// case), else the folder resolved the same way and the last component matched in its listing.
std::string ResolvePrefix(const std::string& root, const std::vector<std::string>& parts,
                          size_t n) {
  if (n == 0) return root;
  std::string exact = JoinParts(root, parts, n);
  if (Exists(exact)) return exact;
  std::string folder = ResolvePrefix(root, parts, n - 1);
  const std::string& part = parts[n - 1];
  if (part == "." || part == "..") return Join(folder, part);
  const FolderIndex& index = Index(folder);
  auto hit = index.folds.find(Upper(part));
  return Join(folder, hit != index.folds.end() ? hit->second : part);
}

// The components of a path with "/" between them, empty ones dropped.
std::vector<std::string> Components(const std::string& path) {
  std::vector<std::string> parts;
  for (std::string& part : Split(path, "/")) {
    if (!part.empty()) parts.push_back(std::move(part));
  }
  return parts;
}

}  // namespace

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
  std::vector<std::string> parts = Components(path);
  std::string root = !path.empty() && path[0] == '/' ? "/" : "";
  std::string resolved = ResolvePrefix(root, parts, parts.size());
  // Keep a trailing separator: "bin\" names the folder.
  if (!path.empty() && path.back() == '/' && resolved != "/") resolved += "/";
  return resolved.empty() ? "." : resolved;
#endif
}

void NoteCreated(const std::string& nativePath) {
  fs::path p(nativePath);
  std::string folder = p.parent_path().string();
  std::string name = p.filename().string();
  auto it = Cache().find(Key(folder));
  if (it == Cache().end() || !it->second.listed) return;
  FolderIndex& index = it->second;
  auto pos = std::lower_bound(index.entries.begin(), index.entries.end(), name);
  if (pos != index.entries.end() && *pos == name) return;
  index.entries.insert(pos, name);
  auto fold = index.folds.find(Upper(name));
  if (fold == index.folds.end() || name < fold->second) index.folds[Upper(name)] = name;
}

std::optional<size_t> BlockedDepth(const std::string& programPath) {
#ifdef _WIN32
  (void)programPath;
  return std::nullopt;
#else
  std::string path = ReplaceAll(programPath, "\\", "/");
  std::vector<std::string> parts = Components(path);
  std::string folder = !path.empty() && path[0] == '/' ? "/" : "";
  for (size_t i = 0; i < parts.size(); ++i) {
    std::string exact = Join(folder, parts[i]);
    std::error_code ec;
    (void)fs::symlink_status(exact, ec);
    if (!ec || parts[i] == "." || parts[i] == "..") {
      folder = exact;
      continue;
    }
    if (ec == std::errc::permission_denied) return i;  // `folder` may not be searched
    if (ec != std::errc::no_such_file_or_directory) return std::nullopt;
    const FolderIndex& index = Index(folder);
    if (!index.listed) {
      // A folder that is there but cannot be listed hides whether the entry is.
      if (fs::is_directory(folder.empty() ? "." : folder, ec)) return i;
      return std::nullopt;
    }
    auto hit = index.folds.find(Upper(parts[i]));
    if (hit == index.folds.end()) return std::nullopt;
    folder = Join(folder, hit->second);
  }
  return std::nullopt;
#endif
}

void ForgetListingsOnTheWay(const std::string& programPath) {
  std::string folder;
  fs::path resolved(NativePath(programPath));
  Cache().erase(Key(""));
  for (const fs::path& part : resolved.parent_path()) {
    folder = folder.empty() ? part.string() : Join(folder, part.string());
    Cache().erase(Key(folder));
  }
}

bool CachedListing(const std::string& nativeFolder, std::vector<std::string>& entries) {
  std::string folder = nativeFolder;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  if (folder == ".") folder.clear();
  std::error_code ec;
  if (!fs::is_directory(folder.empty() ? "." : folder, ec)) return false;
  const FolderIndex& index = Index(folder);
  if (!index.listed) return false;
  entries = index.entries;
  return true;
}

size_t FolderScanCount() {
  return scans;
}

}  // namespace platform
