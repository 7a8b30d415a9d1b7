#pragma once
// The download cache: files fetched over HTTP, kept in one folder under names made from digests (never from
// remote text), and verified against an expected SHA-256 before they are used.
//
// A download goes to a temporary file beside its final name, is verified, then renamed into place, so a cached
// file is either complete and verified or absent. Temporary files left by a killed run are removed when the
// next cache opens the folder.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/http_client.h"
#include "engine/net/worker_pool.h"

namespace explore {

enum class FetchOutcome {
  Ok,
  ConnectionError,
  ProtocolError,  // the server answered with status 400 or above; see httpStatus
  Cancelled,
  TooLarge,
  WrongDigest,       // the bytes, or the expected digest itself, are not what was asked for
  CacheNotWritable,  // the cache folder or its files cannot be written
};

const char* FetchOutcomeName(FetchOutcome outcome);

struct FetchResult {
  FetchOutcome outcome = FetchOutcome::ConnectionError;
  std::filesystem::path file = {};  // the verified cached file, when Ok
  bool fromCache = false;           // true when no request was made
  int httpStatus = 0;
  std::string error = {};  // for the log; holds no address query
};

// A fetch in progress. Main thread only.
class CacheFetch {
 public:
  void Cancel();
  bool IsCancelled() const { return cancelled; }
  HttpProgress Progress() const;

 private:
  friend class DownloadCache;
  bool cancelled = false;
  HttpProgress finished;
  std::shared_ptr<HttpTransfer> transfer;
};

struct DownloadCacheSettings {
  std::filesystem::path folder = {};
  double connectTimeoutSeconds = 15;
  int stallTimeoutSeconds = 30;
  std::uint64_t maxBytes = 512ull * 1024 * 1024;
};

class DownloadCache {
 public:
  using Progress = std::function<void(HttpProgress)>;
  using Done = std::function<void(FetchResult)>;

  // Removes temporary files that an earlier run left in the folder. `client` and `pool` must outlive the cache.
  DownloadCache(DownloadCacheSettings settings, HttpClient& client, WorkerPool& pool);
  // Fetches still running finish on their own (removing their temporary files); their calls never run.
  ~DownloadCache();
  DownloadCache(const DownloadCache&) = delete;
  DownloadCache& operator=(const DownloadCache&) = delete;

  // Gives the verified file for `address`: the cached one if its digest matches `expectedSha256` (no request),
  // else a fresh download. `progress` (optional) and `done` run on the pool's Poll().
  std::shared_ptr<CacheFetch> Fetch(const std::string& address, const std::string& expectedSha256, Progress progress,
                                    Done done);

  // Where the file for `address` is kept: a digest of the address without its query.
  std::filesystem::path PathFor(const std::string& address) const;
  // The pool the cache's work runs on.
  WorkerPool& Pool() const { return pool; }
  // The folders the cache writes to.
  std::vector<std::filesystem::path> Folders() const { return {settings.folder}; }
  double SizeMegabytes() const;
  // Deletes every cached item; see ClearCacheFolders.
  void Clear() const;

 private:
  void Download(const std::string& address, const std::string& expected, std::filesystem::path temp,
                std::shared_ptr<CacheFetch> fetch, Progress progress, Done done);

  DownloadCacheSettings settings;
  HttpClient& client;
  WorkerPool& pool;
  std::shared_ptr<bool> alive;
};

// Makes the cache folder and checks that it takes a file; false with the reason when it cannot.
bool PrepareCacheFolder(const std::filesystem::path& folder, std::string* error);

}  // namespace explore
