/*
 * Looks up icons by name in a set's JSON file and writes each as a standalone SVG string. The
 * constructor parses the file once and keeps the document, which Svg only reads. Svg follows
 * aliases to the real icon, adds up flips and turns along the way, and wraps the body in one
 * transform. A set that can't be used throws from the constructor, while a name that can't be
 * resolved gives an empty result.
 */
#include "tools/pack/art_sets.h"

#include <nlohmann/json.hpp>

#include "tools/pack/bundle_zip.h"
#include "tools/pack/pack_error.h"

namespace explore::pack {
namespace {

// An alias may point to another alias; a longer chain than this is a loop in the set.
constexpr int kMaxAliasDepth = 8;

struct IconShape {
  std::string body;
  double left = 0, top = 0, width = 16, height = 16;
  bool hFlip = false, vFlip = false;
  int rotate = 0;  // quarter turns
};

// The JSON writer prints whole doubles with a fraction, so 24 comes out as "24.0" and is cut to
// "24"; 0.5 stays as it is.
std::string Number(double value) {
  std::string text = nlohmann::json(value).dump();
  if (text.size() > 2 && text.ends_with(".0")) text.resize(text.size() - 2);
  return text;
}

}  // namespace

// Kept out of the header so that its users needn't include the JSON library.
struct IconSet::Data {
  nlohmann::json json;
};

IconSet::IconSet(const std::filesystem::path& setsDir, const std::string& setName)
    : file_(setsDir / setName / "icons.json"), data_(std::make_unique<Data>()) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file_, error)) {
    throw PackError(file_.string() + ": the " + setName + " art set is not installed (run tools/setup)");
  }
  // With exceptions turned off, a syntax error yields a discarded value, which fails the object
  // check below.
  data_->json = nlohmann::json::parse(ReadFileBytes(file_), nullptr, false);
  if (!data_->json.is_object() || !data_->json.contains("icons") || !data_->json["icons"].is_object()) {
    throw PackError(file_.string() + ": not an icon set");
  }
}

// Defined here because unique_ptr needs the complete Data to delete it.
IconSet::~IconSet() = default;

std::optional<std::string> IconSet::Svg(const std::string& name, int size, const std::string& color) const {
  const nlohmann::json& root = data_->json;
  IconShape shape;
  // The set's own box is the default, with 16 by 16 at the origin behind it; the icon's values
  // replace it further down.
  shape.left = root.value("left", 0.0);
  shape.top = root.value("top", 0.0);
  shape.width = root.value("width", 16.0);
  shape.height = root.value("height", 16.0);

  // Follow aliases to the icon, gathering their flips and turns on the way.
  std::string current = name;
  const nlohmann::json* icon = nullptr;
  const nlohmann::json* aliases = root.contains("aliases") ? &root["aliases"] : nullptr;
  // Each pass finds the icon or follows one alias, so eight aliases in a row still resolve. A loop
  // runs out of passes with icon still null.
  for (int depth = 0; depth <= kMaxAliasDepth && !icon; ++depth) {
    if (root["icons"].contains(current)) {
      icon = &root["icons"][current];
    } else if (aliases && aliases->is_object() && aliases->contains(current)) {
      const nlohmann::json& alias = (*aliases)[current];
      // Two flips on the same axis cancel out, hence the exclusive or; turns add up.
      shape.hFlip ^= alias.value("hFlip", false);
      shape.vFlip ^= alias.value("vFlip", false);
      shape.rotate += alias.value("rotate", 0);
      current = alias.value("parent", std::string());
    } else {
      return std::nullopt;
    }
  }
  if (!icon || !icon->contains("body") || !(*icon)["body"].is_string()) return std::nullopt;
  shape.body = (*icon)["body"].get<std::string>();
  shape.left = icon->value("left", shape.left);
  shape.top = icon->value("top", shape.top);
  shape.width = icon->value("width", shape.width);
  shape.height = icon->value("height", shape.height);
  shape.hFlip ^= icon->value("hFlip", false);
  shape.vFlip ^= icon->value("vFlip", false);
  shape.rotate += icon->value("rotate", 0);

  std::string transform;
  double cx = shape.left + shape.width / 2, cy = shape.top + shape.height / 2;
  // The remainder of a negative number is negative in C++, so a turn of -1 is brought to 3, which
  // is 270 degrees.
  int turns = ((shape.rotate % 4) + 4) % 4;
  if (turns) transform += "rotate(" + std::to_string(turns * 90) + " " + Number(cx) + " " + Number(cy) + ") ";
  if (shape.hFlip || shape.vFlip) {
    // Mirrors about the centre of the box: with cx = 8, x = 2 moves to -6, flips to 6 and lands at
    // 14. SVG applies the rightmost transform first, so the flip comes before the rotation.
    transform += "translate(" + Number(cx) + " " + Number(cy) + ") scale(" + (shape.hFlip ? "-1" : "1") + " " +
                 (shape.vFlip ? "-1" : "1") + ") translate(" + Number(-cx) + " " + Number(-cy) + ")";
  }
  std::string body = transform.empty() ? shape.body : "<g transform=\"" + transform + "\">" + shape.body + "</g>";

  // The output is square whatever the icon's box; by SVG's default a box of other proportions is
  // fitted inside and centred.
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" +
         std::to_string(size) + "\" height=\"" + std::to_string(size) + "\" viewBox=\"" + Number(shape.left) + " " +
         Number(shape.top) + " " + Number(shape.width) + " " + Number(shape.height) + "\" color=\"" + color + "\">" +
         body + "</svg>";
}

}  // namespace explore::pack
