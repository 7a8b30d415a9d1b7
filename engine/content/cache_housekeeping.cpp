/*
 * Measures and empties cache folders, logging problems and carrying on with the next folder
 * instead of failing. Measuring counts every regular file at any depth, while clearing removes
 * only direct children whose names pass IsCacheItemName, so a cleared folder can still report a
 * size.
 */
#include "engine/content/cache_housekeeping.h"

#include "engine/core/log.h"
#include "engine/net/digest.h"

namespace explore {

bool IsCacheItemName(const std::string& name) {
  if (name.size() == 64) return IsSha256Hex(name);
  constexpr std::string_view kPart = ".part";
  // The shortest accepted partial name has 71 characters: 64 of hash, a dot, one more character
  // and ".part". A hash followed directly by ".part" has 69 and is refused.
  return name.size() > 65 + kPart.size() && IsSha256Hex(name.substr(0, 64)) && name[64] == '.' && name.ends_with(kPart);
}

std::uint64_t FolderBytes(const std::filesystem::path& folder) {
  std::error_code ec;
  // The status is taken without following links, so a link to a folder is treated like a missing
  // one.
  if (!std::filesystem::is_directory(std::filesystem::symlink_status(folder, ec))) {
    Log::Warning("Directory does not exist: " + folder.string());
    return 0;
  }
  std::uint64_t total = 0;
  // The iterator does not descend through links to folders; symlink_status does not follow links to files.
  for (auto it = std::filesystem::recursive_directory_iterator(
           folder, std::filesystem::directory_options::skip_permission_denied, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    // Kept apart from `ec`, which ends the walk: a file that cannot be measured is left out and
    // the rest still count.
    std::error_code statError;
    if (it->symlink_status(statError).type() == std::filesystem::file_type::regular) {
      auto size = it->file_size(statError);
      if (!statError) total += size;
    }
  }
  if (ec) Log::Error("Error measuring " + folder.string() + ": " + ec.message());
  return total;
}

double CacheMegabytes(const std::vector<std::filesystem::path>& folders) {
  std::uint64_t total = 0;
  for (const auto& folder : folders) total += FolderBytes(folder);
  return static_cast<double>(total) / kBytesPerMegabyte;
}

int ClearCacheFolders(const std::vector<std::filesystem::path>& folders) {
  int deleted = 0;
  for (const auto& folder : folders) {
    std::error_code ec;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(folder, ec))) {
      Log::Warning("Directory does not exist: " + folder.string());
      continue;
    }
    // Names are gathered first because deleting during the listing could affect which entries the
    // iterator still returns.
    std::vector<std::filesystem::path> items;
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
      if (IsCacheItemName(it->path().filename().string())) items.push_back(it->path());
    }
    if (ec) Log::Error("Error listing " + folder.string() + ": " + ec.message());
    for (const auto& item : items) {
      std::error_code removeError;
      // remove() deletes a link itself, and a cached item is never a folder, so nothing outside is touched.
      if (std::filesystem::is_directory(std::filesystem::symlink_status(item, removeError))) continue;
      // An item that has already vanished gives false without an error, so it is neither counted
      // nor logged.
      if (std::filesystem::remove(item, removeError)) ++deleted;
      if (removeError) Log::Error("Error deleting " + item.string() + ": " + removeError.message());
    }
  }
  return deleted;
}

}  // namespace explore
