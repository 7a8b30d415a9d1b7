#include "shell/content/content_road.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/net/redact.h"

namespace explore {

namespace {
// "scheme://host[:port]" of an address, lower-cased scheme and host.
std::string Origin(const std::string& address) {
  size_t scheme = address.find("://");
  if (scheme == std::string::npos) return {};
  size_t end = address.find_first_of("/?#", scheme + 3);
  std::string origin = address.substr(0, end);
  for (char& c : origin) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return origin;
}

bool EndsWith(const std::string& s, const std::string& tail) {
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
  if (Origin(address).empty() || Origin(address) != Origin(storeBase)) return address;
  for (const char* ending : {".bundle", ".json", ".hash"})
    if (EndsWith(address, ending)) return address + "?" + query;
  return address;
}

std::map<std::string, CatalogEntry> ParseCatalog(const std::string& text, const std::string& catalogAddress) {
  std::map<std::string, CatalogEntry> out;
  auto json = Json::Parse(text);
  if (!json) return out;
  std::string folder = FolderOf(catalogAddress);
  for (auto& row : (*json)["bundles"].ElementsRef()) {
    CatalogEntry e;
    e.key = row["key"].AsString();
    e.sha256 = row["sha256"].AsString();
    e.size = static_cast<uint64_t>(row["size"].AsNumber());
    std::string file = row["file"].AsString();
    if (e.key.empty() || e.sha256.empty() || file.empty() || file.find("..") != std::string::npos) continue;
    e.address = folder + file;
    out[e.key] = e;
  }
  return out;
}

void ContentRoad::LoadCatalog(const std::string& catalogAddress, CatalogDone done) {
  HttpRequest request;
  request.address = catalogAddress;
  request.maxBytes = 16 * 1024 * 1024;
  client_.Get(request, [this, catalogAddress, done](HttpResult result) {
    if (result.kind != HttpResultKind::Ok) {
      done(false, result.error.empty() ? "the catalogue did not load" : result.error);
      return;
    }
    auto parsed = ParseCatalog(result.body, catalogAddress);
    if (parsed.empty()) {
      done(false, "the catalogue lists no bundles");
      return;
    }
    catalog_ = std::move(parsed);
    Log::Info("Catalog Loaded!");
    done(true, {});
  });
}

std::shared_ptr<CacheFetch> ContentRoad::LoadLesson(const std::string& key, DownloadCache::Progress progress,
                                                    LessonDone done) {
  auto it = catalog_.find(key);
  if (it == catalog_.end()) {
    done(std::nullopt, "no item " + key + " in the catalogue");
    return nullptr;
  }
  return cache_.Fetch(it->second.address, it->second.sha256, std::move(progress), [done, key](FetchResult result) {
    if (result.outcome != FetchOutcome::Ok) {
      done(std::nullopt, result.error.empty() ? "Failed to load " + key : result.error);
      return;
    }
    std::string error;
    auto bundle = Bundle::FromFile(result.file, {}, &error);
    if (!bundle) {
      done(std::nullopt, error);
      return;
    }
    auto lesson = ReadLessonBundle(*bundle, &error);
    done(std::move(lesson), error);
  });
}

}  // namespace explore
