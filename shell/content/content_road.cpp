/*
 * Turns content keys into parsed lessons or asset text. LoadCatalog fills two maps from key to
 * address and digest, and LoadLesson and LoadAsset look their key up there and pass both to the
 * cache. A lesson file is then unpacked on a worker and its pictures decoded before the caller
 * hears of it. The catalogue has to load first, because with empty maps a key is reported as
 * absent. Prepare runs the same lesson load early and parks the outcome in prepared_, where a
 * later LoadLesson can collect it.
 */
#include "shell/content/content_road.h"

#include <fstream>
#include <sstream>

#include "engine/content/picture_decoding.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/net/digest.h"
#include "engine/net/redact.h"
#include "engine/net/worker_pool.h"
#include "engine/ui/screen.h"

namespace explore {

namespace {
// "scheme://host[:port]" of an address, lower-cased scheme and host.
std::string Origin(const std::string& address) {
  size_t scheme = address.find("://");
  // An address without a scheme has an empty origin, which AppendAccessQuery treats as a refusal.
  if (scheme == std::string::npos) return {};
  size_t end = address.find_first_of("/?#", scheme + 3);
  std::string origin = address.substr(0, end);
  for (char& c : origin) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return origin;
}

bool EndsWith(const std::string& s, const std::string& tail) {
  // The size test comes first because the unsigned subtraction would wrap for a string shorter
  // than the tail.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string FolderOf(const std::string& address) {
  size_t query = address.find('?');
  std::string path = address.substr(0, query);
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(0, slash + 1);
}
}  // namespace

std::string AppendAccessQuery(const std::string& address, const std::string& storeBase, const std::string& query) {
  if (query.empty() || address.find('?') != std::string::npos) return address;
  // The empty test matters: two addresses without a scheme would otherwise compare as equal
  // origins.
  if (Origin(address).empty() || Origin(address) != Origin(storeBase)) return address;
  for (const char* ending : {".bundle", ".json", ".hash"})
    if (EndsWith(address, ending)) return address + "?" + query;
  return address;
}

std::map<std::string, CatalogEntry> ParseCatalog(const std::string& text, const std::string& catalogAddress,
                                                 const std::string& section) {
  std::map<std::string, CatalogEntry> out;
  auto json = Json::Parse(text);
  // Text that is not JSON gives an empty map, the same as a section without usable rows;
  // LoadCatalog tells the two apart itself.
  if (!json) return out;
  std::string folder = FolderOf(catalogAddress);
  for (auto& row : (*json)[section].ElementsRef()) {
    CatalogEntry e;
    e.key = row["key"].AsString();
    e.sha256 = row["sha256"].AsString();
    e.size = static_cast<uint64_t>(row["size"].AsNumber());
    std::string file = row["file"].AsString();
    // Files are named relative to the catalogue's folder, so a name with ".." in it drops the row
    // instead of leading to a parent folder.
    if (e.key.empty() || e.sha256.empty() || file.empty() || file.find("..") != std::string::npos) continue;
    e.address = folder + file;
    // When a key occurs twice, the later row wins.
    out[e.key] = e;
  }
  return out;
}

void ContentRoad::LoadCatalog(const std::string& catalogAddress, CatalogDone done) {
  HttpRequest request;
  request.address = catalogAddress;
  request.maxBytes = 16 * 1024 * 1024;
  request.stallTimeoutSeconds = stallTimeoutSeconds_;
  // The callback uses the members through `this`, so the road must outlive its pending requests.
  client_.Get(request, [this, catalogAddress, done](HttpResult result) {
    if (result.kind != HttpResultKind::Ok) {
      done(false, result.error.empty() ? "the catalogue did not load" : result.error);
      return;
    }
    auto json = Json::Parse(result.body);
    // Checked before anything is replaced, so a sign-in page or other foreign reply leaves the
    // loaded catalogue in use.
    if (!json || !(*json)["bundles"].IsArray()) {
      done(false, "the catalogue is not a catalogue");
      return;
    }
    auto parsed = ParseCatalog(result.body, catalogAddress);
    catalog_ = std::move(parsed);
    assets_ = ParseCatalog(result.body, catalogAddress, "assets");
    // Taken over the exact bytes received, since UpdateCatalog compares it with a digest published
    // for the file.
    catalogSha256_ = Sha256Hex(result.body);
    Log::Info("Catalog Loaded!");
    done(true, {});
  });
}

namespace {

// Unpacking and parsing a bundle take tens of milliseconds, and decoding its pictures up to a few hundred: they run
// on workers so that the loading panel keeps moving and the first frame only uploads. `done` runs on a later Poll().
void ReadLessonOnWorker(WorkerPool& pool, const std::filesystem::path& file, const ContentRoad::LessonDone& done) {
  // Shared by both steps: the worker step writes it, the completion step reads it afterwards, and
  // the captured pointers keep it alive in between.
  struct Read {
    std::optional<LessonBundle> lesson;
    std::string error;
  };
  auto read = std::make_shared<Read>();
  pool.Run(
      [read, file] {
        auto bundle = Bundle::FromFile(file, {}, &read->error);
        if (bundle) read->lesson = ReadLessonBundle(*bundle, &read->error);
      },
      [read, done, &pool] {
        if (!read->lesson) {
          done(std::nullopt, read->error);
          return;
        }
        // The lesson stays in `read` until decoding ends and is moved out only in the last
        // callback, so the sprites being decoded keep their owner.
        DecodeAheadOnPool(pool, read->lesson->assets->Sprites(), kDecodeAheadBytes, Screen().size,
                          [read, done] { done(std::move(read->lesson), read->error); });
      });
}

}  // namespace

// Returns a fetch only when this call started one. An unknown key, which calls `done` before
// returning, and a lesson taken from a preparation both give null.
std::shared_ptr<CacheFetch> ContentRoad::LoadLesson(const std::string& key, DownloadCache::Progress progress,
                                                    LessonDone done) {
  auto it = catalog_.find(key);
  if (it == catalog_.end()) {
    done(std::nullopt, "no item " + key + " in the catalogue");
    return nullptr;
  }
  // A preparation that failed is not trusted for the launch: the launch loads afresh.
  if (prepared_ && prepared_->done && !prepared_->lesson) prepared_.reset();
  if (prepared_ && prepared_->key == key && prepared_->sha256 == it->second.sha256) {
    // Moving it out empties prepared_, so one preparation serves one launch and a second load of
    // the key goes through the cache.
    std::shared_ptr<Prepared> ready = std::move(prepared_);
    if (!ready->done) {
      // The launch joins a load under way: it is shown the progress reached so far, then Prepare's
      // callbacks pass on the rest and the result.
      if (progress) progress(ready->progress);
      ready->waitingProgress = std::move(progress);
      ready->waiting = std::move(done);
      return nullptr;
    }
    // Handed over on the next Poll, as a load from the cache would be.
    cache_.Pool().Run([] {},
                      [ready, progress, done] {
                        if (progress) progress(ready->progress);
                        done(std::move(ready->lesson), ready->error);
                      });
    return nullptr;
  }
  WorkerPool& pool = cache_.Pool();
  return cache_.Fetch(it->second.address, it->second.sha256, std::move(progress),
                      [done, key, &pool](FetchResult result) {
                        if (result.outcome != FetchOutcome::Ok) {
                          done(std::nullopt, result.error.empty() ? "Failed to load " + key : result.error);
                          return;
                        }
                        ReadLessonOnWorker(pool, result.file, done);
                      });
}

void ContentRoad::Prepare(const std::string& key) {
  auto it = catalog_.find(key);
  if (it == catalog_.end()) return;
  auto prepared = std::make_shared<Prepared>();
  prepared->key = key;
  prepared->sha256 = it->second.sha256;
  prepared_.reset();  // so that the load below is a load, not a wait for itself
  // The progress callback holds the preparation weakly; the completion callback below is what
  // keeps it alive during the load.
  std::weak_ptr<Prepared> weak = prepared;
  auto progress = [weak](HttpProgress p) {
    if (auto ready = weak.lock()) {
      ready->progress = p;
      if (ready->waitingProgress) ready->waitingProgress(p);
    }
  };
  // Held by the load until it ends, whether or not it is still the latest preparation.
  LoadLesson(key, progress, [prepared](std::optional<LessonBundle> lesson, const std::string& error) {
    prepared->done = true;
    // With a launch already waiting, the result goes straight to it and nothing is stored for
    // later.
    if (prepared->waiting) {
      LessonDone waiting = std::move(prepared->waiting);
      waiting(std::move(lesson), error);
      return;
    }
    prepared->lesson = std::move(lesson);
    prepared->error = error;
  });
  // Stored only after LoadLesson has returned, which is why that call cannot find this
  // preparation.
  prepared_ = std::move(prepared);
}

void ContentRoad::LoadAsset(const std::string& key, AssetDone done) {
  auto it = assets_.find(key);
  if (it == assets_.end()) {
    done(std::nullopt, "no asset " + key + " in the catalogue");
    return;
  }
  cache_.Fetch(it->second.address, it->second.sha256, {}, [done, key](FetchResult result) {
    if (result.outcome != FetchOutcome::Ok) {
      done(std::nullopt, result.error.empty() ? "the asset " + key + " did not load" : result.error);
      return;
    }
    std::ifstream in(result.file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // A file that did not open leaves `in` failed. An empty file marks only `text` as failed, so
    // it still arrives as an empty string.
    if (!in) {
      done(std::nullopt, "the cached asset " + key + " cannot be read");
      return;
    }
    done(text.str(), {});
  });
}

void ContentRoad::UpdateCatalog(const std::string& catalogAddress, std::function<void(bool updated)> done) {
  // The query is dropped before the ending is tested: "c.json?v=2" leads to "c.hash", while an
  // address without ".json" reports no update and sends no request.
  std::string path = catalogAddress.substr(0, catalogAddress.find('?'));
  if (path.size() < 5 || path.compare(path.size() - 5, 5, ".json") != 0) {
    done(false);
    return;
  }
  HttpRequest request;
  request.address = path.substr(0, path.size() - 5) + ".hash";
  request.maxBytes = 1024;
  request.stallTimeoutSeconds = stallTimeoutSeconds_;
  client_.Get(request, [this, catalogAddress, done](HttpResult result) {
    // Only the text before the first space or line break counts, so a trailing newline or a file
    // name after the digest does no harm.
    std::string hash = result.body.substr(0, result.body.find_first_of(" \r\n"));
    // A failed request, a reply that is no digest and an unchanged digest all count as "not
    // updated".
    if (result.kind != HttpResultKind::Ok || !IsSha256Hex(hash) || hash == catalogSha256_) {
      done(false);
      return;
    }
    LoadCatalog(catalogAddress, [done](bool ok, const std::string&) { done(ok); });
  });
}

}  // namespace explore
