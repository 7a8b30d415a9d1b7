/*
 * Finds the asset references in a scene and sorts each by kind. ParseAssetName decides by prefix:
 * a string without a known prefix is ordinary text and gives nothing, while one with a prefix but
 * a malformed rest throws. FindAssetUses sends a Walker down through objects, components and
 * nested values, trying each string it meets there. The Walker knows where a string stands, so it
 * adds the file, object and field to the errors ParseAssetName throws.
 */
#include "tools/pack/asset_refs.h"

#include <nlohmann/json.hpp>

#include "tools/pack/pack_error.h"

namespace explore::pack {
namespace {

// Pixel sizes for names that carry no "@" size of their own.
constexpr int kEmojiDesignSize = 64;
constexpr int kIconDesignSize = 48;
// Both bounds are allowed: 8 and 1024 pass, 7 and 1025 throw.
constexpr int kMinDesignSize = 8;
constexpr int kMaxDesignSize = 1024;

// Lower-case letters and digits in words joined by single hyphens, as the art sets and recipes name things.
bool IsSetName(const std::string& text) {
  // True at the start and after a hyphen, where a letter or digit must follow. So "arrow-up"
  // passes, while "-up", "a--b", "up-" and an empty text fail.
  bool wordStart = true;
  for (char c : text) {
    if (c == '-') {
      if (wordStart) return false;
      wordStart = true;
    } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      wordStart = false;
    } else {
      return false;
    }
  }
  return !wordStart;
}

// Searching backwards from position 0 can match only at the start, so the rest of the text isn't
// scanned.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// A relative path that stays inside its folder: no "..", no empty or hidden parts, no backslashes.
void CheckRelativePath(const std::string& path, const std::string& text) {
  bool bad = path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
             path.find('\0') != std::string::npos;
  size_t start = 0;
  // Running up to and including size() makes a trailing slash count as an empty last part, so
  // "art/a/" is refused.
  while (!bad && start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string part = path.substr(start, end - start);
    // The leading dot covers ".", ".." and hidden names alike.
    bad = part.empty() || part.front() == '.';
    start = end + 1;
  }
  if (bad) throw PackError("\"" + text + "\" is not a path inside its folder");
}

AssetName NamedInSet(AssetSource source, const std::string& rest, const std::string& text, int defaultSize) {
  AssetName name{source, rest, defaultSize};
  size_t at = rest.find('@');
  // Sounds have no size, so an "@" stays in their name and fails the name check below.
  if (at != std::string::npos && source != AssetSource::Sound) {
    name.path = rest.substr(0, at);
    std::string size = rest.substr(at + 1);
    // Digits alone rule out signs and spaces, and at most four of them keep stoi within range.
    // "cat@96" becomes the name "cat" at 96; "cat@5000" gets through here and fails the range
    // check.
    if (size.empty() || size.size() > 4 || size.find_first_not_of("0123456789") != std::string::npos) {
      throw PackError("\"" + text + "\": the size after \"@\" must be a whole number of pixels");
    }
    name.designSize = std::stoi(size);
    if (name.designSize < kMinDesignSize || name.designSize > kMaxDesignSize) {
      throw PackError("\"" + text + "\": the size must lie between " + std::to_string(kMinDesignSize) + " and " +
                      std::to_string(kMaxDesignSize));
    }
  }
  if (!IsSetName(name.path)) throw PackError("\"" + text + "\" is not a valid name");
  return name;
}

// Collects uses in the order it walks: an object's components before its children. It holds the
// file name by reference, so that string must outlive it.
struct Walker {
  const std::string& fileName;
  std::vector<AssetUse> uses;

  // The field grows on the way down into a path such as "Type.key[2].inner", which is stored with
  // the use and quoted in errors.
  void Value(const nlohmann::json& value, const std::string& objectPath, const std::string& field) {
    if (value.is_string()) {
      const std::string& text = value.get_ref<const std::string&>();
      try {
        if (ParseAssetName(text)) uses.push_back({text, objectPath, field});
      } catch (const PackError& error) {
        throw PackError(Where(fileName, objectPath, field, error.what()));
      }
    } else if (value.is_array()) {
      for (size_t i = 0; i < value.size(); ++i) Value(value[i], objectPath, field + "[" + std::to_string(i) + "]");
    } else if (value.is_object()) {
      if (value.contains("$ref")) return;  // an object path, not an asset
      for (const auto& [key, inner] : value.items()) {
        // Of a call, only its argument can hold assets; its other members are passed over.
        if (key == "$call") {
          if (inner.is_object() && inner.contains("arg")) Value(inner["arg"], objectPath, field + ".$call.arg");
          continue;
        }
        Value(inner, objectPath, field + "." + key);
      }
    }
  }

  void Object(const nlohmann::json& object, const std::string& parentPath) {
    if (!object.is_object()) return;  // the schema check reports the shape; here only assets matter
    // A missing name becomes "?" so that the path still shows the object's depth, as in
    // "Root/?/Child".
    std::string name = object.contains("name") && object["name"].is_string() ? object["name"].get<std::string>() : "?";
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    if (object.contains("components") && object["components"].is_array()) {
      for (const auto& component : object["components"]) {
        if (!component.is_object()) continue;
        std::string type =
            component.contains("type") && component["type"].is_string() ? component["type"].get<std::string>() : "?";
        for (const auto& [key, value] : component.items()) {
          if (key != "type") Value(value, path, type + "." + key);
        }
      }
    }
    if (object.contains("children") && object["children"].is_array()) {
      for (const auto& child : object["children"]) Object(child, path);
    }
  }
};

}  // namespace

std::optional<AssetName> ParseAssetName(const std::string& text) {
  // A trailing slash names a whole folder. It is cut off first because the path check refuses an
  // empty last part: "art/birds/" is stored as "art/birds". A bare "art/" falls through to the
  // next branch and throws there.
  if (StartsWith(text, "art/") && text.size() > 4 && text.back() == '/') {
    std::string folder = text.substr(0, text.size() - 1);
    CheckRelativePath(folder, text);
    return AssetName{AssetSource::ItemFolder, folder};
  }
  if (StartsWith(text, "art/") || StartsWith(text, "data/")) {
    CheckRelativePath(text, text);
    // The prefix is a real folder here and stays in the path, unlike "kit:" below, which is
    // stripped.
    return AssetName{AssetSource::ItemFile, text};
  }
  if (StartsWith(text, "clips/")) {
    CheckRelativePath(text, text);
    // The length test comes first because size() - 8 would wrap around for a shorter text.
    if (text.size() < 8 || text.substr(text.size() - 8) != ".jsonnet")
      throw PackError("\"" + text + "\": a clip is named by its storyboard, clips/<name>.jsonnet");
    return AssetName{AssetSource::Storyboard, text};
  }
  if (StartsWith(text, "kit:")) {
    std::string path = text.substr(4);
    CheckRelativePath(path, text);
    return AssetName{AssetSource::KitFile, path};
  }
  if (StartsWith(text, "emoji:")) return NamedInSet(AssetSource::Emoji, text.substr(6), text, kEmojiDesignSize);
  if (StartsWith(text, "icon:")) return NamedInSet(AssetSource::Icon, text.substr(5), text, kIconDesignSize);
  if (StartsWith(text, "sound:")) return NamedInSet(AssetSource::Sound, text.substr(6), text, 0);
  return std::nullopt;
}

std::vector<AssetUse> FindAssetUses(const std::string& sceneJson, const std::string& fileName) {
  // A syntax error doesn't throw here; it gives a discarded value that the next check turns into a
  // PackError.
  nlohmann::json scene = nlohmann::json::parse(sceneJson, nullptr, false);
  if (!scene.is_object()) throw PackError(fileName + ": the scene is not a JSON object");
  Walker walker{fileName, {}};
  // A scene without a list of objects has no uses, which is not an error here.
  if (scene.contains("objects") && scene["objects"].is_array()) {
    for (const auto& object : scene["objects"]) walker.Object(object, "");
  }
  return walker.uses;
}

}  // namespace explore::pack
