/*
 * Builds the store folder from packed bundles: the bundle files, a catalog with sizes and digests,
 * the catalog's hash, a config file and two API answers. WriteStore drives it all; the helpers
 * above it read and check the input or shape one piece of JSON each. Bundles and built-in items
 * are read before anything is written, and files that this run did not write are cleared from the
 * catalog folder last. Lists are sorted and JSON keys keep their insertion order, so the order of
 * the bundles in the options does not affect the result.
 */
#include "tools/pack/store_writer.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "tools/pack/bundle_zip.h"
#include "tools/pack/digest.h"
#include "tools/pack/item_record.h"
#include "tools/pack/jsonnet_file.h"
#include "tools/pack/pack_error.h"

namespace explore::pack {
namespace {

namespace fs = std::filesystem;
using Ordered = nlohmann::ordered_json;

// Holds the whole bundle in memory, so the copy in the store and the digest in the catalog are
// made from the same bytes.
struct PackedItem {
  ItemRecord record;
  fs::path bundle;
  std::string bytes;
};

// `keys` belongs to the caller and carries over from one call to the next, so a key is unique
// across all the lists read with the same map, not just within one.
std::vector<PackedItem> ReadItems(const std::vector<fs::path>& bundles, std::map<std::string, fs::path>& keys) {
  std::vector<PackedItem> items;
  for (const fs::path& bundle : bundles) {
    std::optional<std::string> itemJson = ReadBundleEntry(bundle, "item.json");
    if (!itemJson) throw PackError(bundle.string() + ": the bundle has no item.json");
    PackedItem item{ParseItemRecord(*itemJson, bundle.string() + ": item.json"), bundle, ReadFileBytes(bundle)};
    // emplace leaves an existing entry alone and returns it, which is how the error can name both
    // bundles.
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

// `bytes` must be exactly what is written under `file`, since the digest and the size are taken
// from it.
Ordered FileRow(const std::string& key, const std::string& file, const std::string& bytes) {
  // A braced list whose entries are all pairs starting with a string becomes a JSON object; the
  // other records here are built the same way.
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

struct TeachingModel {
  std::string name, model, sky, subject;
  int grade = 0;
  bool isRotation = true, isZoom = true, isSpeedControl = true, isPortrait = false;
  int totalAnimations = 0;
};

// An empty path means there are no models, and the answers are then written with empty model
// lists. The result is sorted by name, so the order in the source file does not show.
std::vector<TeachingModel> ReadModels(const fs::path& file) {
  std::vector<TeachingModel> models;
  if (file.empty()) return models;
  auto evaluated = EvaluateJsonnetFile(file, {}, file.filename().string(), file.parent_path());
  auto list = nlohmann::json::parse(evaluated.json);
  auto where = [&](size_t i) { return file.filename().string() + ": model " + std::to_string(i); };
  // Names of files in the public folder: letters, digits and underscores only.
  auto plain = [](const std::string& s) {
    // An empty name is refused too. As dots and slashes are not allowed, "earth_day" passes but
    // "earth.glb" does not; the address functions add the folder and the extension. The cast is
    // needed because isalnum is undefined for negative values.
    return !s.empty() && std::all_of(s.begin(), s.end(),
                                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
  };
  for (size_t i = 0; i < list.size(); ++i) {
    const auto& j = list[i];
    TeachingModel m;
    try {
      // `at` throws when a field is missing, so these five are required, while `value` falls back
      // to a default only when the key is absent. A wrong type throws in both, and the handler
      // below adds the file name and the model's index, counted from 0.
      m.name = j.at("name").get<std::string>();
      m.model = j.at("model").get<std::string>();
      m.sky = j.at("sky").get<std::string>();
      m.subject = j.at("subject").get<std::string>();
      m.grade = j.at("grade").get<int>();
      m.isRotation = j.value("isRotation", true);
      m.isZoom = j.value("isZoom", true);
      m.isSpeedControl = j.value("isSpeedControl", true);
      m.isPortrait = j.value("isPortrait", false);
      m.totalAnimations = j.value("totalAnimations", 0);
    } catch (const nlohmann::json::exception& e) {
      throw PackError(where(i) + ": " + e.what());
    }
    bool known = std::any_of(kSubjects.begin(), kSubjects.end(), [&](const Subject& s) { return m.subject == s.id; });
    if (!known) throw PackError(where(i) + ": subject: unknown subject \"" + m.subject + "\"");
    if (m.grade < kMinGrade || m.grade > kMaxGrade) throw PackError(where(i) + ": grade: out of range");
    if (!plain(m.model) || !plain(m.sky)) throw PackError(where(i) + ": model and sky name files of the public folder");
    models.push_back(m);
  }
  std::sort(models.begin(), models.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return models;
}

std::string ModelAddress(const TeachingModel& m) { return std::string(kPublicModels) + m.model + ".glb"; }
std::string SkyAddress(const TeachingModel& m) { return std::string(kPublicPanoramas) + m.sky + ".png"; }

// A model as the browser lists it: an item of type "3dmodel" whose addresses are relative to the store.
Ordered ModelRecord(const TeachingModel& m) {
  Ordered meta = {{"isReady", true},
                  {"isDev", true},
                  {"isQA", true},
                  {"isStaging", true},
                  {"isProduction", true},
                  {"url", ModelAddress(m)},
                  {"isPortrait", m.isPortrait},
                  {"isRotation", m.isRotation},
                  {"isSpeedControl", m.isSpeedControl},
                  {"isZoom", m.isZoom},
                  {"skyboxUrl", SkyAddress(m)},
                  {"totalAnimations", m.totalAnimations}};
  return {{"meta", meta}, {"name", m.name}, {"type", "3dmodel"}};
}

// The flat list of all models, without grades or subjects. Addresses come from the same two
// functions as in ModelRecord, so both answers point to the same files.
Ordered ModelsAnswer(const std::vector<TeachingModel>& models) {
  Ordered list = Ordered::array();
  for (const TeachingModel& m : models) {
    Ordered meta = {{"key", m.model},
                    {"skyboxUrl", SkyAddress(m)},
                    {"isRotation", m.isRotation},
                    {"isZoom", m.isZoom},
                    {"isSpeedControl", m.isSpeedControl},
                    {"totalAnimations", m.totalAnimations},
                    {"isPortrait", m.isPortrait},
                    {"url", ModelAddress(m)}};
    list.push_back({{"type", "GLB"}, {"name", m.name}, {"meta", meta}});
  }
  return {{"modelsResponse", list}};
}

// Groups by grade, then by subject. The map gives the grades in ascending order and kSubjects sets
// the order of the subjects. The grouped pointers refer into `items`, which must stay unchanged
// while they are in use.
Ordered ApiAnswer(const std::vector<PackedItem>& items, const std::vector<TeachingModel>& models) {
  std::map<int, std::vector<const ItemRecord*>> byGrade;
  for (const PackedItem& item : items) {
    // An item that is not listed is left out of this answer only; WriteStore still stores its
    // bundle and its catalog row.
    if (item.record.listed) byGrade[item.record.grade].push_back(&item.record);
  }
  // Indexing creates an empty entry where there is none, so a grade that has models but no listed
  // items still gets its class.
  for (const TeachingModel& m : models) byGrade[m.grade];
  Ordered grades = Ordered::array();
  for (auto& [grade, records] : byGrade) {
    std::stable_sort(records.begin(), records.end(), [](const ItemRecord* a, const ItemRecord* b) {
      // Equal titles are ordered by key, which is unique, so the order is fully determined.
      return a->title != b->title ? a->title < b->title : a->key < b->key;
    });
    Ordered subjects = Ordered::array();
    for (const Subject& subject : kSubjects) {
      Ordered simulations = Ordered::array();
      for (const ItemRecord* record : records) {
        if (record->subject == subject.id) simulations.push_back(SimulationRecord(*record));
      }
      Ordered listedModels = Ordered::array();
      for (const TeachingModel& m : models)
        if (m.grade == grade && m.subject == subject.id) listedModels.push_back(ModelRecord(m));
      // A subject with neither simulations nor models in this grade is omitted, not shown empty.
      if (simulations.empty() && listedModels.empty()) continue;
      subjects.push_back(
          {{"subjectName", subject.displayName}, {"simulations", simulations}, {"models", listedModels}});
    }
    grades.push_back({{"className", "Class " + std::to_string(grade)}, {"isReady", true}, {"subjects", subjects}});
  }
  // Gives {"responseData": {"grade": [...]}}: the inner double braces make an object with one key.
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
  // Both strings become part of file paths. Refusing separators and a leading dot rules out "..",
  // while a version such as "1.2" passes.
  for (const std::string* part : {&options.mode, &options.catalogVersion}) {
    if (part->empty() || part->find_first_of("/\\") != std::string::npos || part->front() == '.') {
      throw PackError("\"" + *part + "\" cannot be part of a store path");
    }
  }
  // One map serves both calls, so a built-in item cannot share its key with a bundle in the store.
  std::map<std::string, fs::path> keys;
  std::vector<PackedItem> items = ReadItems(options.bundles, keys);
  std::vector<PackedItem> builtIn = ReadItems(options.builtIn, keys);

  fs::path folder = CatalogFolder(options);
  std::set<fs::path> written;
  // Everything goes through this helper because the cleanup at the end deletes whatever is in the
  // catalog folder but not in `written`.
  auto write = [&](const fs::path& path, const std::string& bytes) {
    WriteFileBytes(path, bytes);
    written.insert(path);
  };

  Ordered catalog = {
      {"catalogVersion", options.catalogVersion}, {"bundles", Ordered::array()}, {"assets", Ordered::array()}};
  // Only `items` get files and catalog rows; built-in items contribute nothing but their
  // orientation below.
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
  // The two lists are sorted separately, so they are merged by key here; the JSON object keeps the
  // order in which keys are inserted. The pointers stay valid because neither list changes after
  // this.
  std::sort(everything.begin(), everything.end(),
            [](const PackedItem* a, const PackedItem* b) { return a->record.key < b->record.key; });
  for (const PackedItem* item : everything)
    orientations[item->record.key] = item->record.portrait ? "portrait" : "landscape";
  std::string orientationsText = Text(orientations);
  write(folder / kOrientationsFile, orientationsText);
  // This row has to be added before the catalog is turned into text, or the catalog and its hash
  // would not cover the orientations file.
  catalog["assets"].push_back(FileRow(kOrientationsKey, kOrientationsFile, orientationsText));

  // Serialised once, so the hash is taken from the very text that is written.
  std::string catalogText = Text(catalog);
  fs::path catalogPath = CatalogPath(options);
  write(catalogPath, catalogText);
  fs::path hashPath = catalogPath;
  // replace_extension changes the path in place, hence the copy. Only the last extension is
  // replaced: "catalog_1.2.json" becomes "catalog_1.2.hash".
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
  std::vector<TeachingModel> models = ReadModels(options.models);
  write(options.output / kStoreFolder / "api" / "catalog.json", Text(ApiAnswer(items, models)));
  write(options.output / kStoreFolder / "api" / "models.json", Text(ModelsAnswer(models)));

  // A lesson that was removed or renamed must not linger in the served folder.
  for (const auto& entry : fs::directory_iterator(folder)) {
    // The lookup compares paths as they are spelled, which works because the iterator and the
    // writes above both start from `folder`. Catalogs and hashes of other versions are removed as
    // well, while subfolders are left alone.
    if (entry.is_regular_file() && !written.count(entry.path())) fs::remove(entry.path());
  }
}

}  // namespace explore::pack
