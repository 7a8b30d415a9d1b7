#pragma once
// The road from the content store to a scene: the remote catalogue, then a lesson's bundle by key, downloaded into
// the verified cache (or read from it with no request) and unpacked in memory.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/content/download_cache.h"
#include "engine/content/lesson_bundle.h"
#include "engine/net/http_client.h"

namespace explore {

struct CatalogEntry {
  std::string key;
  std::string address;  // absolute, without the access query
  std::string sha256;
  uint64_t size = 0;
};

// Appends "?" and the access query to catalogue, bundle, JSON and hash requests, but only for the content store's
// own scheme and host, so the query never reaches another server.
std::string AppendAccessQuery(const std::string& address, const std::string& storeBase, const std::string& query);

// Reads a catalogue text; rows with a missing key or digest are skipped. `section` is "bundles" (lessons) or
// "assets" (files such as the orientation table).
std::map<std::string, CatalogEntry> ParseCatalog(const std::string& text, const std::string& catalogAddress,
                                                 const std::string& section = "bundles");

class ContentRoad {
 public:
  ContentRoad(HttpClient& client, DownloadCache& cache) : client_(client), cache_(cache) {}

  // Requests that receive nothing for this long end as connection errors.
  void SetStallTimeout(int seconds) { stallTimeoutSeconds_ = seconds; }

  using CatalogDone = std::function<void(bool ok, const std::string& error)>;
  void LoadCatalog(const std::string& catalogAddress, CatalogDone done);
  bool Has(const std::string& key) const { return catalog_.count(key) > 0; }
  const std::map<std::string, CatalogEntry>& Catalog() const { return catalog_; }
  // SHA-256 of the catalogue text last loaded, for the update check against its ".hash" file.
  const std::string& CatalogSha256() const { return catalogSha256_; }

  // A small asset the catalogue lists (the orientation table), through the verified cache.
  using AssetDone = std::function<void(std::optional<std::string> text, const std::string& error)>;
  void LoadAsset(const std::string& key, AssetDone done);
  // Fetches "<catalogue>.hash" and reloads the catalogue when it differs from the loaded one. `done` tells whether
  // the catalogue was updated.
  void UpdateCatalog(const std::string& catalogAddress, std::function<void(bool updated)> done);

  using LessonDone = std::function<void(std::optional<LessonBundle> lesson, const std::string& error)>;
  // Progress reads bytes so far and the total (0 while unknown).
  std::shared_ptr<CacheFetch> LoadLesson(const std::string& key, DownloadCache::Progress progress, LessonDone done);
  // Starts downloading and reading a lesson before it is launched (one named at start-up, while the shell waits).
  // The next LoadLesson of that key takes what was read, or waits for it; a catalogue that has since changed the
  // lesson's digest makes it load anew. Only the latest preparation is kept.
  void Prepare(const std::string& key);

 private:
  HttpClient& client_;
  DownloadCache& cache_;
  std::map<std::string, CatalogEntry> catalog_;
  std::map<std::string, CatalogEntry> assets_;
  std::string catalogSha256_;
  int stallTimeoutSeconds_ = 30;
  struct Prepared {
    std::string key, sha256;
    bool done = false;
    HttpProgress progress;
    std::optional<LessonBundle> lesson;
    std::string error;
    DownloadCache::Progress waitingProgress;  // a LoadLesson that came before the preparation ended
    LessonDone waiting;
  };
  std::shared_ptr<Prepared> prepared_;
};

}  // namespace explore
