#pragma once
// Keeps the download cache under a size limit: on the first scene's first frame of the app's first start-up it
// adds up the cache's folders and, when the total passes the limit, deletes the cached items so they are fetched
// afresh. Only the cache's own items are deleted (never saves or other files beside them, never through a link);
// an error is logged and the clearing goes on.
#include <cstdint>
#include <string>

#include "engine/scene/single_instance.h"

namespace explore {

// Bytes as megabytes of 1,048,576 bytes, rounded to two places.
float BytesToMegabytes(std::uint64_t bytes);

class FileManager : public SingleInstance<FileManager> {
 public:
  float totalCacheSizeLimitInMbs = 0;
  float currentCacheSizeInMbs = 0;
  bool canClearCache = false;  // one folder alone reaches the limit

  void OnStart() override;
  // A folder's size with its subfolders, in megabytes; logged.
  float CalculateTotalSize(const std::string& directoryPath);
  void ClearAllCache();
  // Deletes the cached catalogues and items; nothing else in the data folder.
  void ClearCatalogs() { ClearAllCache(); }
};

}  // namespace explore
