/*
 * Turns a bundle into a lesson held in memory. ReadLessonBundle parses the item record and the
 * asset table, then each scene, and last loads every asset that the table lists; the first failure
 * ends the reading with no lesson. FirstScene then builds a document that shares the loaded asset
 * store.
 */
#include "engine/content/lesson_bundle.h"

namespace explore {

namespace {
bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

bool ReadJson(const Bundle& bundle, const std::string& name, Json& out, std::string* error) {
  auto text = bundle.Read(name, error);
  // Replaces whatever reason Read gave with one that names the entry.
  if (!text) return Fail(error, "the bundle has no " + name);
  std::string why;
  auto parsed = Json::Parse(*text, &why);
  if (!parsed) return Fail(error, name + ": " + why);
  out = std::move(*parsed);
  return true;
}

bool AddAsset(const Bundle& bundle, const std::string& name, const Json& row, AssetStore& store, std::string* error) {
  std::string entry = row["entry"].AsString();
  auto bytes = bundle.Read(entry, error);
  if (!bytes) return Fail(error, "the bundle has no " + entry + " for " + name);
  std::string kind = row["kind"].AsString();
  if (kind == "image") {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->png.assign(bytes->begin(), bytes->end());
    sprite->pixelWidth = static_cast<int>(row["width"].AsNumber());
    sprite->pixelHeight = static_cast<int>(row["height"].AsNumber());
    sprite->designScale = static_cast<float>(row["scale"].AsNumber(2));
    store.AddSprite(std::move(sprite));
  } else if (kind == "sound") {
    auto sound = std::make_shared<SoundClip>();
    sound->name = name;
    sound->ogg.assign(bytes->begin(), bytes->end());
    sound->oggHash = BytesHash(sound->ogg);  // here on the loading worker, not when the scene first plays it
    store.AddSound(std::move(sound));
  } else if (kind == "video") {
    auto video = std::make_shared<VideoClip>();
    video->name = name;
    video->ogg.assign(bytes->begin(), bytes->end());
    store.AddVideo(std::move(video));
  } else {
    // A kind not named above is not an error: its bytes are kept as plain data.
    auto data = std::make_shared<DataFile>();
    data->name = name;
    data->text = std::move(*bytes);
    store.AddData(std::move(data));
  }
  return true;
}
}  // namespace

SceneDocument LessonBundle::FirstScene() const {
  SceneDocument doc;
  doc.name = item["key"].AsString();
  std::string first = item["scenes"][0].AsString();
  // "scene.jsonnet" becomes "scene", the key used in `scenes`; a name without a dot is kept whole.
  std::string sceneName = first.substr(0, first.find('.'));
  auto it = scenes.find(sceneName);
  // An unknown name falls back to the first scene in alphabetical order. With no scenes at all,
  // the document's json stays at its default.
  if (it == scenes.end() && !scenes.empty()) it = scenes.begin();
  if (it != scenes.end()) doc.json = it->second;
  doc.assets = assets;
  return doc;
}

std::optional<LessonBundle> ReadLessonBundle(const Bundle& bundle, std::string* error) {
  LessonBundle lesson;
  lesson.assets = std::make_shared<AssetStore>();
  Json table;
  if (!ReadJson(bundle, "item.json", lesson.item, error) || !ReadJson(bundle, "assets.json", table, error))
    return std::nullopt;
  for (auto& name : bundle.Names()) {
    // "scenes/" and ".json" take 12 characters, so 13 is the shortest name with something between
    // them. "scenes/scene.json" has 17, which leaves the 5 of "scene" as the key.
    if (name.rfind("scenes/", 0) != 0 || name.size() < 13 || name.substr(name.size() - 5) != ".json") continue;
    Json scene;
    if (!ReadJson(bundle, name, scene, error)) return std::nullopt;
    lesson.scenes[name.substr(7, name.size() - 12)] = std::move(scene);
  }
  for (auto& [name, row] : table.MembersRef())
    if (!AddAsset(bundle, name, row, *lesson.assets, error)) return std::nullopt;
  return lesson;
}

}  // namespace explore
