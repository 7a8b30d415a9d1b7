#pragma once
// Measuring and clearing the download cache's folders. Links are never followed out of a folder.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace explore {

inline constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

// True for the names the cache writes: a 64-digit hex digest, or one followed by ".<anything>.part".
bool IsCacheItemName(const std::string& name);

// Bytes in the regular files below `folder`, subfolders included; links count as nothing. A missing folder
// logs the warning "Directory does not exist: <folder>" and gives 0.
std::uint64_t FolderBytes(const std::filesystem::path& folder);
// FolderBytes of each folder, added up, in megabytes of 1,048,576 bytes.
double CacheMegabytes(const std::vector<std::filesystem::path>& folders);

// Deletes the cached items (see IsCacheItemName) directly in each folder; a link is removed, never its target.
// Anything else is left. An error is logged and the clearing goes on. Returns how many items were deleted.
int ClearCacheFolders(const std::vector<std::filesystem::path>& folders);

}  // namespace explore
