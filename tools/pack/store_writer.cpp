#include "tools/pack/store_writer.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "tools/pack/bundle_zip.h"
#include "tools/pack/digest.h"
#include "tools/pack/item_record.h"
#include "tools/pack/pack_error.h"

namespace explore::pack {
namespace {

namespace fs = std::filesystem;
using Ordered = nlohmann::ordered_json;

struct PackedItem {
  ItemRecord record;
  fs::path bundle;
  std::string bytes;
};

std::vector<PackedItem> ReadItems(const std::vector<fs::path>& bundles, std::map<std::string, fs::path>& keys) {
  std::vector<PackedItem> items;
  for (const fs::path& bundle : bundles) {
    std::optional<std::string> itemJson = ReadBundleEntry(bundle, "item.json");
    if (!itemJson) throw PackError(bundle.string() + ": the bundle has no item.json");
    PackedItem item{ParseItemRecord(*itemJson, bundle.string() + ": item.json"), bundle, ReadFileBytes(bundle)};
    auto [previous, added] = keys.emplace(item.record.key, bundle);
    if (!added) {
      throw PackError(bundle.string() + ": key: \"" + item.record.key + "\" is also the key of " +
                      previous->second.string());
    }
    items.push_back(std::move(item));
  }
  std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.record.key < b.record.key; });
  return items;
}

Ordered FileRow(const std::string& key, const std::string& file, const std::string& bytes) {
  return {{"key", key}, {"file", file}, {"sha256", Sha256Hex(bytes)}, {"size", bytes.size()}};
}

// The item as the host sends it and the browser lists it; every field in the record's declared order.
Ordered SimulationRecord(const ItemRecord& item) {
  Ordered meta = {{"isReady", true},
                  {"isDev", true},
                  {"isQA", true},
                  {"isStaging", true},
                  {"isProduction", true},
                  {"url", item.key},
                  {"isPortrait", item.portrait},
                  {"isRotation", false},
                  {"isSpeedControl", false},
                  {"isZoom", false},
                  {"skyboxUrl", ""},
                  {"totalAnimations", 0}};
  return {{"meta", meta}, {"name", item.title}, {"type", "Simulation"}};
}

Ordered ApiAnswer(const std::vector<PackedItem>& items) {
  std::map<int, std::vector<const ItemRecord*>> byGrade;
  for (const PackedItem& item : items) {
    if (item.record.listed) byGrade[item.record.grade].push_back(&item.record);
  }
  Ordered grades = Ordered::array();
  for (auto& [grade, records] : byGrade) {
    std::stable_sort(records.begin(), records.end(), [](const ItemRecord* a, const ItemRecord* b) {
      return a->title != b->title ? a->title < b->title : a->key < b->key;
    });
    Ordered subjects = Ordered::array();
    for (const Subject& subject : kSubjects) {
      Ordered simulations = Ordered::array();
      for (const ItemRecord* record : records) {
        if (record->subject == subject.id) simulations.push_back(SimulationRecord(*record));
      }
      if (simulations.empty()) continue;
      subjects.push_back(
          {{"subjectName", subject.displayName}, {"simulations", simulations}, {"models", Ordered::array()}});
    }
    grades.push_back({{"className", "Class " + std::to_string(grade)}, {"isReady", true}, {"subjects", subjects}});
  }
  return {{"responseData", {{"grade", grades}}}};
}

std::string Text(const Ordered& json) { return json.dump(2) + "\n"; }

}  // namespace

fs::path CatalogFolder(const StoreOptions& options) {
  return options.output / kStoreFolder / options.mode / kPlatformFolder;
}

fs::path CatalogPath(const StoreOptions& options) {
  return CatalogFolder(options) / ("catalog_" + options.catalogVersion + ".json");
}

void WriteStore(const StoreOptions& options) {
  for (const std::string* part : {&options.mode, &options.catalogVersion}) {
    if (part->empty() || part->find_first_of("/\\") != std::string::npos || part->front() == '.') {
      throw PackError("\"" + *part + "\" cannot be part of a store path");
    }
  }
  std::map<std::string, fs::path> keys;
  std::vector<PackedItem> items = ReadItems(options.bundles, keys);
  std::vector<PackedItem> builtIn = ReadItems(options.builtIn, keys);

  fs::path folder = CatalogFolder(options);
  std::set<fs::path> written;
  auto write = [&](const fs::path& path, const std::string& bytes) {
    WriteFileBytes(path, bytes);
    written.insert(path);
  };

  Ordered catalog = {
      {"catalogVersion", options.catalogVersion}, {"bundles", Ordered::array()}, {"assets", Ordered::array()}};
  for (const PackedItem& item : items) {
    std::string file = item.record.key + ".bundle";
    write(folder / file, item.bytes);
    catalog["bundles"].push_back(FileRow(item.record.key, file, item.bytes));
  }

  Ordered orientations = Ordered::object();
  std::vector<const PackedItem*> everything;
  for (const auto* list : {&items, &builtIn}) {
    for (const PackedItem& item : *list) everything.push_back(&item);
  }
  std::sort(everything.begin(), everything.end(),
            [](const PackedItem* a, const PackedItem* b) { return a->record.key < b->record.key; });
  for (const PackedItem* item : everything)
    orientations[item->record.key] = item->record.portrait ? "portrait" : "landscape";
  std::string orientationsText = Text(orientations);
  write(folder / kOrientationsFile, orientationsText);
  catalog["assets"].push_back(FileRow(kOrientationsKey, kOrientationsFile, orientationsText));

  std::string catalogText = Text(catalog);
  fs::path catalogPath = CatalogPath(options);
  write(catalogPath, catalogText);
  fs::path hashPath = catalogPath;
  write(hashPath.replace_extension(".hash"), Sha256Hex(catalogText));

  // The access query is the store's own setting, added when the store is served; it is never baked in.
  Ordered config = {{"sasKey", ""},
                    {"catalogVersion", options.catalogVersion},
                    {"androidVersion", options.androidVersion},
                    {"iOSVersion", options.iOSVersion},
                    {"androidStoreURL", options.androidStoreURL},
                    {"iOSStoreURL", options.iOSStoreURL},
                    {"failMessage", options.failMessage}};
  write(options.output / kStoreFolder / "config.json", Text(config));
  write(options.output / kStoreFolder / "api" / "catalog.json", Text(ApiAnswer(items)));

  // A lesson that was removed or renamed must not linger in the served folder.
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && !written.count(entry.path())) fs::remove(entry.path());
  }
}

}  // namespace explore::pack
