#pragma once
// Text standing in the scene like a sprite: laid out in a box of world units centred on its object by `pivot`, and
// drawn through the object's whole transform, so it turns with it and a negative scale mirrors it. In a perspective
// view it hides behind the meshes in front of it and sorts with sprites and see-through meshes (see
// scene_renderer.h); in a flat view it draws by `sortingOrder` among the sprites, as a sprite does.
//
// With `faceCamera` the text is drawn turned as the camera is, so that it reads face on from any side of a model
// (its object keeps its own rotation; its scale, mirroring included, still applies).
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/text_measure.h"

namespace explore {

class WorldText : public Component {
 public:
  std::string text;
  float fontSize = 0.3f;  // world units
  Color color = Color::White();
  FontStyle style = FontStyle::Regular;
  TextAlign alignment = TextAlign::Center;
  bool wrap = false;
  bool richText = true;  // off for text from the host or a server
  Vec2 size{3, 1};       // the box, in world units; the lines sit in its middle
  Vec2 pivot{0.5f, 0.5f};
  int sortingOrder = 0;
  bool faceCamera = false;

  const std::string& Text() const { return text; }
  void SetText(std::string t) { text = std::move(t); }
};

// Design pixels to a world unit in a world text's layout: type sizes and boxes there are world units × this.
constexpr float kWorldTextPixelsPerUnit = 100;

}  // namespace explore
