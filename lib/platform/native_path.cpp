#include "platform/native_path.h"

#include <algorithm>
#include <filesystem>
#include <map>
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

// Keyed by absolute path, so the cache stays right whatever the current directory.
std::string Key(const std::string& folder) {
  std::error_code ec;
  fs::path absolute = fs::absolute(OsPath(folder.empty() ? "." : folder), ec);
  std::string key = FromOsPath((ec ? OsPath(folder) : absolute).lexically_normal());
  TrimSeparators(key);
  return key;
}

FolderIndex& Index(const std::string& folder) {
  FolderIndex& index = Cache()[Key(folder)];
  if (index.listed) return index;
  std::error_code ec;
  fs::directory_iterator it(OsPath(folder.empty() ? "." : folder), ec);
  if (ec) return index;  // not a folder (yet): nothing to match, nothing cached
  index.listed = true;
  ++scans;
  for (fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
    index.entries.push_back(FromOsPath(it->path().filename()));
  }
  std::sort(index.entries.begin(), index.entries.end());
  for (const std::string& name : index.entries) index.folds.emplace(Upper(name), name);
  return index;
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::symlink_status(OsPath(path), ec).type() != fs::file_type::not_found && !ec;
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
  std::vector<std::string> parts;
  for (std::string& part : Split(path, "/")) {
    if (!part.empty()) parts.push_back(std::move(part));
  }
  std::string root = !path.empty() && path[0] == '/' ? "/" : "";
  std::string resolved = ResolvePrefix(root, parts, parts.size());
  // Keep a trailing separator: "bin\" names the folder.
  if (!path.empty() && path.back() == '/' && resolved != "/") resolved += "/";
  return resolved.empty() ? "." : resolved;
#endif
}

void NoteCreated(const std::string& nativePath) {
  fs::path p = OsPath(nativePath);
  std::string folder = FromOsPath(p.parent_path());
  std::string name = FromOsPath(p.filename());
  auto it = Cache().find(Key(folder));
  if (it == Cache().end() || !it->second.listed) return;
  FolderIndex& index = it->second;
  auto pos = std::lower_bound(index.entries.begin(), index.entries.end(), name);
  if (pos != index.entries.end() && *pos == name) return;
  index.entries.insert(pos, name);
  auto fold = index.folds.find(Upper(name));
  if (fold == index.folds.end() || name < fold->second) index.folds[Upper(name)] = name;
}

bool CachedListing(const std::string& nativeFolder, std::vector<std::string>& entries) {
  std::string folder = nativeFolder;
  TrimSeparators(folder);
  if (folder == ".") folder.clear();
  std::error_code ec;
  if (!fs::is_directory(OsPath(folder.empty() ? "." : folder), ec)) return false;
  entries = Index(folder).entries;
  return true;
}

size_t FolderScanCount() {
  return scans;
}

}  // namespace platform
