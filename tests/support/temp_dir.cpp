#include "support/temp_dir.h"

#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <stdexcept>

#include "platform/native_path.h"

namespace testing_support {

namespace fs = std::filesystem;

namespace {

void RemoveTree(const fs::path& path) {
  std::error_code ec;
  // Tests may leave read-only folders behind; give the owner the right to clean up.
  for (auto it = fs::recursive_directory_iterator(path, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  }
  fs::remove_all(path, ec);
}

// Folders still alive when the process ends through exit() (a death test's child ends so, and
// skips the destructors on its stack) are removed at exit, but only by the process that made
// them: a forked child must not take its parent's folders.
struct LiveFolders {
  pid_t owner = getpid();
  std::set<fs::path> paths;
  ~LiveFolders() {
    if (getpid() != owner) return;
    for (const fs::path& path : paths) RemoveTree(path);
  }
};

LiveFolders& Live() {
  static LiveFolders live;
  return live;
}

}  // namespace

TempDir::TempDir(bool enter) : entered_(enter) {
#ifdef _WIN32
  // No mkdtemp: a new folder of a random name, tried until one is free.
  static std::random_device seed;
  static std::mt19937 random(seed());
  for (int attempt = 0; path_.empty(); ++attempt) {
    fs::path candidate = fs::temp_directory_path() / ("marrowick-test-" + std::to_string(random()));
    if (fs::create_directory(candidate)) path_ = candidate;
    if (attempt > 100) throw std::runtime_error("no free temporary folder");
  }
#else
  std::string pattern = (fs::temp_directory_path() / "marrowick-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
#endif
  Live().paths.insert(path_);
  if (entered_) {
    previous_ = fs::current_path();
    fs::current_path(path_);
    platform::ForgetFolders();  // the library keeps folders by their relative paths
  }
}

TempDir::~TempDir() {
  std::error_code ec;
  if (entered_) {
    fs::current_path(previous_, ec);
    platform::ForgetFolders();
  }
  RemoveTree(path_);
  Live().paths.erase(path_);
}

void TempDir::Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
  fs::path file = path_ / fs::u8path(relative);
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

void TempDir::Write(const std::string& relative, const std::string& text) const {
  Write(relative, std::vector<uint8_t>(text.begin(), text.end()));
}

void TempDir::MakeFolder(const std::string& relative) const {
  fs::create_directories(path_ / fs::u8path(relative));
}

std::vector<uint8_t> TempDir::Read(const std::string& relative) const {
  std::ifstream in(path_ / fs::u8path(relative), std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

bool TempDir::Exists(const std::string& relative) const {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path_ / fs::u8path(relative), ec));
}

}  // namespace testing_support
