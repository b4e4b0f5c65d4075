#include "platform/native_path.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "platform/text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct FolderIndex {
  bool listed = false;
  std::vector<std::string> entries;                    // as listed, ascending byte order
  std::unordered_set<std::string> created;             // made by the program since
  std::unordered_map<std::string, std::string> folds;  // upper-cased name -> first entry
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

std::string Key(const std::string& folder) {
  std::string key = fs::path(folder.empty() ? "." : folder).lexically_normal().string();
  while (key.size() > 1 && key.back() == '/') key.pop_back();
  return key;
}

FolderIndex& Index(const std::string& folder) {
  FolderIndex& index = Cache()[Key(folder)];
  if (index.listed) return index;
  std::error_code ec;
  fs::directory_iterator it(folder.empty() ? "." : folder, ec);
  if (ec) return index;  // not a folder (yet): nothing to match, nothing cached
  index.listed = true;
  ++scans;
  for (fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
    index.entries.push_back(it->path().filename().string());
  }
  std::sort(index.entries.begin(), index.entries.end());
  for (const std::string& name : index.entries) index.folds.emplace(Upper(name), name);
  return index;
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path.empty() ? "." : path, ec);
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
  const FolderIndex& index = Index(folder);
  auto hit = index.folds.find(Upper(name));
  return hit != index.folds.end() ? Join(folder, hit->second) : exact;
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
  std::vector<std::string> parts;
  for (std::string& part : Split(path, "/")) {
    if (!part.empty()) parts.push_back(std::move(part));
  }
  std::string root = !path.empty() && path[0] == '/' ? "/" : "";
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
  fs::path p(nativePath);
  std::string name = p.filename().string();
  std::lock_guard<std::mutex> lock(cache_mutex);
  auto it = Cache().find(Key(p.parent_path().string()));
  if (it == Cache().end() || !it->second.listed) return;
  FolderIndex& index = it->second;
  if (std::binary_search(index.entries.begin(), index.entries.end(), name)) return;
  if (!index.created.insert(name).second) return;
  // Kept by the upper-cased form too, so that a later case-variant finds it.
  auto fold = index.folds.try_emplace(Upper(name), name).first;
  if (name < fold->second) fold->second = name;
}

bool CachedListing(const std::string& nativeFolder, std::vector<std::string>& entries) {
  std::string folder = nativeFolder;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  if (folder == ".") folder.clear();
  if (!IsFolder(folder)) return false;
  std::lock_guard<std::mutex> lock(cache_mutex);
  const FolderIndex& index = Index(folder);
  std::vector<std::string> created(index.created.begin(), index.created.end());
  std::sort(created.begin(), created.end());
  entries.clear();
  std::merge(index.entries.begin(), index.entries.end(), created.begin(), created.end(),
             std::back_inserter(entries));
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
