#pragma once
// Packs one lesson folder into its bundle: item record, scenes, the asset table and every asset they name.
//
// Bundle entries, in name order:
//   item.json               the evaluated item record
//   scenes/<name>.json      each evaluated scene, asset names left as written
//   assets.json             asset name as written → { entry, kind: image|sound|video|data, width, height, scale }
//   images/… sounds/… videos/… data/…  the assets themselves
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/pack/png_shrink.h"

namespace explore::pack {

// The engine's schema check: a list of "file: object path: field: message" lines, empty when the scene is valid.
using SceneValidator =
    std::function<std::vector<std::string>(const std::string& sceneJson, const std::string& fileName,
                                           const std::function<bool(const std::string&)>& assetExists)>;

struct PackOptions {
  std::filesystem::path root;        // repository root: the kit and the shared imports live here
  std::filesystem::path itemDir;     // the folder holding item.jsonnet
  std::filesystem::path output;      // the bundle to write
  std::filesystem::path depfile;     // optional: every file read, for the build
  std::filesystem::path artSetsDir;  // holds fluent-emoji-flat/ and material-symbols/
  std::string rsvgConvert = "rsvg-convert";
  PngTools pngTools;
  std::string sox = "sox";
  std::string ffmpeg = "ffmpeg";
  SceneValidator validator;  // optional
};

// Throws PackError naming file, object and field on the first fault it finds.
void PackItem(const PackOptions& options);

// Make-style dependency line for `output`, with the characters Make and Ninja treat specially escaped.
std::string DepfileText(const std::filesystem::path& output, const std::vector<std::filesystem::path>& inputs);

}  // namespace explore::pack
