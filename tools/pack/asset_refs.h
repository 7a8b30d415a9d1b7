#pragma once
// Asset names inside a scene's component fields, and what each one names.
//
//   art/coil.svg, data/questions.json   a file of the item's folder
//   art/frames/                         every picture (.svg) directly in that folder of the item, each packed
//                                       under its own name ("art/frames/01.svg"); code reads them in name order
//   kit:art/bulb.svg                    a file under kit/
//   emoji:light-bulb, emoji:cat@96      a picture of the emoji set (design size 64 unless given after "@")
//   icon:refresh-rounded, icon:x@32     a symbol of the icon set (design size 48 unless given after "@")
//   sound:click                         a recipe, kit/sounds/click.json
//   clips/worm.jsonnet                  a storyboard of the item's folder, made into a video clip
#include <optional>
#include <string>
#include <vector>

namespace explore::pack {

enum class AssetSource { ItemFile, ItemFolder, KitFile, Emoji, Icon, Sound, Storyboard };

struct AssetName {
  AssetSource source;
  std::string path;    // file path below its folder, or the set's name for emoji, icons and sounds
  int designSize = 0;  // emoji and icons
};

// What the string names, or nothing when it is not an asset name at all.
// Throws PackError(message) for a string of an asset form that is malformed (such as a path that leaves its folder).
std::optional<AssetName> ParseAssetName(const std::string& text);

struct AssetUse {
  std::string name;        // as written in the scene
  std::string objectPath;  // "Stage/Magnet"
  std::string field;       // "SpriteRenderer.sprite", "Quiz.cards[2].picture"
};

// Every asset name in the components of a scene document, in scene order.
// Throws PackError("<fileName>: <object path>: <field>: <message>") for a malformed one.
std::vector<AssetUse> FindAssetUses(const std::string& sceneJson, const std::string& fileName);

}  // namespace explore::pack
