/*
 * Turns one item folder into a bundle. Run evaluates the item record and then each scene it lists,
 * and for every scene resolves the asset names found in it before calling the optional validator.
 * Resolve turns a name into bytes, an entry and a kind, and collects them in assets_, which all
 * scenes share; the table and the bundle are written only once every scene has passed. Files used
 * on the way are gathered in filesRead_ for the depfile. A PackError ends the run at the first
 * fault.
 */
#include "tools/pack/item_packer.h"

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "tools/pack/art_sets.h"
#include "tools/pack/asset_refs.h"
#include "tools/pack/bundle_zip.h"
#include "tools/pack/item_record.h"
#include "tools/pack/jsonnet_file.h"
#include "tools/pack/pack_error.h"
#include "tools/pack/raster.h"
#include "tools/pack/sound_recipe.h"
#include "tools/pack/storyboard.h"

namespace explore::pack {
namespace {

namespace fs = std::filesystem;

constexpr const char* kEmojiSet = "fluent-emoji-flat";
constexpr const char* kIconSet = "material-symbols";
// Symbols are drawn white so that a control can tint them to any colour.
constexpr const char* kIconColor = "#ffffff";

// What Resolve makes of one name. `size` is in pixels and is set only when `kind` is "image".
struct PackedAsset {
  std::string entry;
  std::string kind;
  std::string bytes;
  PixelSize size;
};

class ItemPacker {
 public:
  explicit ItemPacker(const PackOptions& options)
      : options_(options), root_(fs::weakly_canonical(options.root)), itemDir_(fs::weakly_canonical(options.itemDir)) {}

  void Run() {
    std::string itemFile = Display(itemDir_ / "item.jsonnet");
    JsonnetResult item = Evaluate(itemDir_ / "item.jsonnet", itemFile);
    ItemRecord record = ParseItemRecord(item.json, itemFile);
    entries_["item.json"] = nlohmann::json::parse(item.json).dump(2) + "\n";

    for (const std::string& sceneFile : record.scenes) {
      fs::path path = itemDir_ / sceneFile;
      std::string display = Display(path);
      JsonnetResult scene = Evaluate(path, display);
      std::vector<AssetUse> uses = FindAssetUses(scene.json, display);
      // Must come before the validator, whose `exists` looks only at names already resolved. Those
      // include names from earlier scenes, as assets_ and folders_ are not cleared between them.
      for (const AssetUse& use : uses) Resolve(use, display);
      if (options_.validator) {
        auto exists = [this](const std::string& name) { return assets_.count(name) > 0 || folders_.count(name) > 0; };
        std::vector<std::string> problems = options_.validator(scene.json, display, exists);
        if (!problems.empty()) {
          std::string text;
          for (const std::string& problem : problems) text += (text.empty() ? "" : "\n") + problem;
          throw PackError(text);
        }
      }
      entries_["scenes/" + SceneName(sceneFile) + ".json"] = nlohmann::json::parse(scene.json).dump(2) + "\n";
    }

    nlohmann::json table = nlohmann::json::object();
    for (const auto& [name, asset] : assets_) {
      nlohmann::json row = {{"entry", asset.entry}, {"kind", asset.kind}};
      if (asset.kind == "image") {
        row["width"] = asset.size.width;
        row["height"] = asset.size.height;
        row["scale"] = kDesignScale;
      }
      table[name] = row;
      entries_[asset.entry] = asset.bytes;
    }
    entries_["assets.json"] = table.dump(2) + "\n";

    fs::create_directories(options_.output.parent_path());
    WriteBundle(options_.output, entries_);
    fs::remove_all(WorkDir());
    if (!options_.depfile.empty()) {
      WriteFileBytes(options_.depfile, DepfileText(options_.output, {filesRead_.begin(), filesRead_.end()}));
    }
  }

 private:
  JsonnetResult Evaluate(const fs::path& file, const std::string& display) {
    Read(file);  // listed even when evaluation fails, so fixing the file re-runs the step
    JsonnetResult result = EvaluateJsonnetFile(file, {itemDir_, root_}, display, root_);
    filesRead_.insert(result.filesRead.begin(), result.filesRead.end());
    return result;
  }

  void Read(const fs::path& file) { filesRead_.insert(fs::weakly_canonical(file)); }

  // Gives the path relative to the root for messages: with root /r, /r/items/a/scene.jsonnet
  // becomes items/a/scene.jsonnet. A path outside the root would start with "..", so it is shown
  // as it was given.
  std::string Display(const fs::path& path) const {
    fs::path relative = fs::weakly_canonical(path).lexically_relative(root_);
    return relative.empty() || relative.begin()->string() == ".." ? path.string() : relative.string();
  }

  // Sits beside the output, as in out/lab.bundle.work for out/lab.bundle, so runs with different
  // outputs do not share scratch files.
  fs::path WorkDir() const {
    fs::path dir = options_.output;
    dir += ".work";
    return dir;
  }

  // Resolves a name once, under its spelling in the scene; later uses return at once, so a fault
  // is reported at the first use.
  void Resolve(const AssetUse& use, const std::string& sceneFile) {
    if (assets_.count(use.name) || folders_.count(use.name)) return;
    auto fail = [&](const std::string& message) {
      throw PackError(Where(sceneFile, use.objectPath, use.field, message));
    };
    // The dereference relies on the caller passing an asset name: uses come from FindAssetUses, or
    // from ResolveFolder with a picture's path.
    AssetName name = *ParseAssetName(use.name);
    if (name.source == AssetSource::ItemFolder) return ResolveFolder(use, name, sceneFile);
    PackedAsset asset;
    switch (name.source) {
      case AssetSource::ItemFolder:
        return;  // taken above, picture by picture
      case AssetSource::ItemFile:
      case AssetSource::KitFile: {
        bool kit = name.source == AssetSource::KitFile;
        fs::path file = (kit ? root_ / "kit" : itemDir_) / name.path;
        Read(file);
        std::error_code error;
        if (!fs::is_regular_file(file, error)) fail("\"" + use.name + "\": no such file " + Display(file));
        std::string bytes = ReadFileBytes(file);
        // The "item" or "kit" prefix keeps equal paths apart: art/bulb.svg goes to
        // images/item/art/bulb.png, kit:art/bulb.svg to images/kit/art/bulb.png.
        fs::path entryPath = fs::path(kit ? "kit" : "item") / name.path;
        if (file.extension() == ".svg") {
          try {
            asset.bytes = Picture(bytes, Display(file));
          } catch (const PackError& problem) {
            // Picture is given only the file's name, so its message is wrapped with the object and
            // field that asked for it.
            fail(problem.what());
          }
          asset.kind = "image";
          asset.entry = "images/" + entryPath.replace_extension(".png").string();
        } else if (!kit && name.path.rfind("data/", 0) == 0 && file.extension() == ".jsonnet") {
          // A table worked out from its rule: packed as the JSON it evaluates to.
          asset.bytes = nlohmann::json::parse(Evaluate(file, Display(file)).json).dump() + "\n";
          asset.kind = "data";
          asset.entry = "data/" + entryPath.replace_extension(".json").string();
        } else {
          asset.bytes = bytes;
          asset.kind = "data";
          asset.entry = "data/" + entryPath.string();
        }
        break;
      }
      case AssetSource::Emoji:
      case AssetSource::Icon: {
        bool emoji = name.source == AssetSource::Emoji;
        const IconSet& set = Set(emoji ? kEmojiSet : kIconSet);
        std::optional<std::string> svg = set.Svg(name.path, name.designSize, kIconColor);
        if (!svg) fail("\"" + use.name + "\": the " + (emoji ? "emoji" : "icon") + " set has no \"" + name.path + "\"");
        asset.bytes = Picture(*svg, use.name);
        asset.kind = "image";
        // The size is part of the entry, so one emoji used at 64 and at 96 gives two pictures.
        asset.entry = std::string("images/") + (emoji ? "emoji/" : "icon/") + name.path + "@" +
                      std::to_string(name.designSize) + ".png";
        break;
      }
      case AssetSource::Sound: {
        fs::path file = root_ / "kit" / "sounds" / (name.path + ".json");
        Read(file);
        std::error_code error;
        if (!fs::is_regular_file(file, error)) fail("\"" + use.name + "\": no sound recipe " + Display(file));
        SoundRecipe recipe = ParseSoundRecipe(ReadFileBytes(file), Display(file));
        asset.bytes = RenderSoundRecipe(recipe, Display(file), options_.sox, WorkDir());
        asset.kind = "sound";
        asset.entry = "sounds/" + name.path + ".ogg";
        break;
      }
      case AssetSource::Storyboard: {
        fs::path file = itemDir_ / name.path;
        std::error_code error;
        if (!fs::is_regular_file(file, error)) fail("\"" + use.name + "\": no such storyboard " + Display(file));
        std::string display = Display(file);
        Storyboard board = ParseStoryboard(Evaluate(file, display).json, display);
        asset.bytes = RenderStoryboard(board, display, options_.rsvgConvert, options_.ffmpeg, WorkDir());
        asset.kind = "video";
        asset.entry = "videos/item/" + fs::path(name.path).replace_extension(".ogv").string();
        break;
      }
    }
    // Measured from the finished PNG, so it counts real pixels, not design units: a 120×50 drawing
    // rasterised at twice its size gives 240 and 100.
    if (asset.kind == "image") asset.size = PngSize(asset.bytes);
    assets_[use.name] = std::move(asset);
  }

  // Each picture of the folder as though the scene named it; the folder itself is read so that a file added to it
  // packs the item again.
  void ResolveFolder(const AssetUse& use, const AssetName& name, const std::string& sceneFile) {
    fs::path dir = itemDir_ / name.path;
    Read(dir);
    std::error_code error;
    if (!fs::is_directory(dir, error)) {
      throw PackError(
          Where(sceneFile, use.objectPath, use.field, "\"" + use.name + "\": no such folder " + Display(dir)));
    }
    // The iterator's order is unspecified. The bundle does not depend on it, as assets_ and
    // entries_ are sorted maps; it only decides which picture is resolved first.
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
      std::string file = entry.path().filename().string();
      // Hidden files are left out; as names of their own, such as art/.hidden, they would be
      // refused by ParseAssetName.
      if (entry.is_regular_file() && entry.path().extension() == ".svg" && file.front() != '.') files.push_back(file);
    }
    if (files.empty()) {
      throw PackError(
          Where(sceneFile, use.objectPath, use.field, "\"" + use.name + "\": no pictures in " + Display(dir)));
    }
    // Lets the validator's `exists` accept the folder name, which gets no row in the table.
    folders_.insert(use.name);
    // name.path has no closing slash, so "art/frames" and "01.svg" join to "art/frames/01.svg".
    // The object and field are passed on, so a bad picture is reported where the folder was named.
    for (const std::string& file : files) Resolve({name.path + "/" + file, use.objectPath, use.field}, sceneFile);
  }

  // Pictures are rasterised at twice their size, then made as small as they can be while looking the same.
  std::string Picture(const std::string& svg, const std::string& name) {
    return ShrinkPng(RasteriseSvg(svg, name, options_.rsvgConvert, WorkDir()), name, options_.pngTools, WorkDir()).png;
  }

  // Loads a set on first use and keeps it, so a set no scene names is neither opened nor listed in
  // the depfile.
  const IconSet& Set(const std::string& name) {
    auto& set = sets_[name];
    if (!set) {
      set = std::make_unique<IconSet>(options_.artSetsDir, name);
      Read(set->File());
    }
    return *set;
  }

  const PackOptions& options_;
  fs::path root_;
  fs::path itemDir_;
  BundleEntries entries_;
  std::map<std::string, PackedAsset> assets_;
  std::set<std::string> folders_;  // folders named whole, their pictures in assets_
  std::map<std::string, std::unique_ptr<IconSet>> sets_;
  std::set<fs::path> filesRead_;
};

// Spaces, hashes and backslashes get a backslash in front, while a dollar is doubled: "c$d#e"
// becomes "c$$d\#e".
std::string EscapeForDepfile(const std::string& path) {
  std::string escaped;
  for (char c : path) {
    if (c == ' ' || c == '#' || c == '\\') escaped += '\\';
    if (c == '$') escaped += '$';
    escaped += c;
  }
  return escaped;
}

}  // namespace

void PackItem(const PackOptions& options) { ItemPacker(options).Run(); }

std::string DepfileText(const std::filesystem::path& output, const std::vector<std::filesystem::path>& inputs) {
  std::string text = EscapeForDepfile(output.string()) + ":";
  for (const auto& input : inputs) text += " \\\n  " + EscapeForDepfile(input.string());
  return text + "\n";
}

}  // namespace explore::pack
