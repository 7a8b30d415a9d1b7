#pragma once
// A packed lesson: its item record, its scenes and the assets they name, read from a bundle.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/content/bundle.h"
#include "engine/core/json.h"
#include "engine/scene/assets.h"
#include "engine/scene/world.h"

namespace explore {

struct LessonBundle {
  Json item;                                // key, title, subject, grade, orientation, listed, scenes
  std::map<std::string, SceneJson> scenes;  // by scene name ("scene" for scene.jsonnet), shared by every load
  std::shared_ptr<AssetStore> assets;
  // The first scene, ready to load.
  SceneDocument FirstScene() const;
};

// Absent, with the reason, when the bundle lacks its records or an entry does not parse.
std::optional<LessonBundle> ReadLessonBundle(const Bundle& bundle, std::string* error = nullptr);

}  // namespace explore
