#pragma once
// A picture in the world, centred on its object, one world unit per `pixelsPerUnit` design pixels. It is drawn
// through its object's whole transform: turned with it, and mirrored by a negative scale as by a flip. With
// `faceCamera` it is drawn turned as the camera is (the object keeps its own rotation), so that it reads face on from
// any side. In a perspective view sprites hide behind the meshes in front of them (see scene_renderer.h).
#include "engine/render/material_floats.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"

namespace explore {

constexpr float kDefaultPixelsPerUnit = 100;

class SpriteRenderer : public Component {
 public:
  SpriteRef sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  int sortingOrder = 0;  // higher draws later (on top)
  Vec2 size;             // world units; zero: the picture's own size
  float pixelsPerUnit = kDefaultPixelsPerUnit;
  Vec2 pivot{0.5f, 0.5f};
  bool faceCamera = false;
  std::vector<MaterialFloat> floats;  // see material_floats.h

  void SetFloat(std::string_view name, float value) { SetMaterialFloat(floats, name, value); }
  float GetFloat(std::string_view name) const { return MaterialFloatOf(floats, name); }
  bool HasFloat(std::string_view name) const { return HasMaterialFloat(floats, name); }

  // The drawn size in local units.
  Vec2 LocalSize() const;
  // The world-space box around the drawn picture (for dragging within an area).
  Rect WorldBounds() const;
};

}  // namespace explore
