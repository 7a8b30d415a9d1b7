/*
 * Measures the cache folders at the first start-up and empties them when their total exceeds the
 * limit. Folders and the build's limit come from the shell services, and the sizes are kept in
 * rounded megabytes.
 */
#include "shell/file_manager.h"

#include <filesystem>

#include "engine/content/cache_housekeeping.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "shell/shell_services.h"

namespace explore {

COMPONENT(FileManager, FIELDS(totalCacheSizeLimitInMbs, currentCacheSizeInMbs, canClearCache));

namespace {
std::vector<std::filesystem::path> CacheFolders() {
  return Services().cacheFolders ? Services().cacheFolders() : std::vector<std::filesystem::path>{};
}
}  // namespace

float BytesToMegabytes(std::uint64_t bytes) {
  float megabytes = static_cast<float>(bytes) / 1024.0f / 1024.0f;
  // Rounds by printing two decimals and reading them back: 1.3333 becomes "1.33" and then 1.33.
  return static_cast<float>(ParseNumber(FormatFixed(megabytes, 2)).value_or(0));
}

void FileManager::OnStart() {
  if (!Services().isFirstTime) return;
  // The limit is the build's; the scene's value stands only where the build gives none.
  if (Services().cacheLimitMegabytes) totalCacheSizeLimitInMbs = *Services().cacheLimitMegabytes;
  // The limit must be settled before this loop, because CalculateTotalSize compares each folder
  // with it. Each size is rounded before it is added.
  for (auto& folder : CacheFolders()) currentCacheSizeInMbs += CalculateTotalSize(folder.string());
  // A total equal to the limit is kept.
  if (totalCacheSizeLimitInMbs < currentCacheSizeInMbs) ClearAllCache();
}

float FileManager::CalculateTotalSize(const std::string& directoryPath) {
  float size = BytesToMegabytes(FolderBytes(directoryPath));
  if (size >= totalCacheSizeLimitInMbs) canClearCache = true;
  Log::Info("Total size of all files in " + directoryPath + ": " + FormatGeneral(size) + " bytes");
  return size;
}

void FileManager::ClearAllCache() {
  ClearCacheFolders(CacheFolders());
  currentCacheSizeInMbs = 0;
}

}  // namespace explore
