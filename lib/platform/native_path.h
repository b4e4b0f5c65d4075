// The one seam between the programs' paths and the file system. The programs spell paths with
// "\" and in any letter case, as the pack's home system allowed; here each "\" becomes "/" and
// every component is matched against its folder without regard to letter case (ASCII and
// Latin-1 letters): the exact spelling first, else the first case-variant in byte order.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Paths are UTF-8 strings inside the pack; these are the only crossings to the file system's
// own form (UTF-16 on Windows, the same bytes on Linux).
std::filesystem::path OsPath(const std::string& nativePath);
std::string FromOsPath(const std::filesystem::path& path);

// The path with "/" for "\" and nothing else changed: the spelling to try first.
std::string ExactPath(const std::string& programPath);

// A component without any match keeps the spelling given, so a file to be written replaces its
// existing case-variant or is created as spelled.
std::string NativePath(const std::string& programPath);

// Tells the folder cache that the program created `nativePath`, so later look-ups see it.
void NoteCreated(const std::string& nativePath);

// How many leading components of the path lie in folders that can be read, when the next one
// lies in a folder that cannot be (not searchable, or not listable where its letter case has to
// be matched); nothing when every folder on the way can be read or the path is simply missing.
std::optional<size_t> BlockedDepth(const std::string& programPath);

// Forgets the cached listings of every folder on the way to the path, so that the next look-up
// sees folders created since (by another program).
void ForgetListingsOnTheWay(const std::string& programPath);

// A folder's entries in ascending byte order, read from the file system at most once per run
// (the files the program created since are among them). Returns false when the folder is
// missing or cannot be listed.
bool CachedListing(const std::string& nativeFolder, std::vector<std::string>& entries);

// Forgets every folder resolved and listed: the cache is kept by paths relative to the working
// folder, which a program sets once at start-up and tests change between cases.
void ForgetFolders();

// How many folders have been read from the file system so far (look-ups reuse the cache).
size_t FolderScanCount();

}  // namespace platform
