#pragma once
// The devices: palette entries that the pupil drags into the network area, and the placed devices, which are
// selected by a press and dragged about inside the area's limits.
#include <string>

#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/control.h"

namespace NetworkTopologies {

using explore::Ref;

// The world point under a screen point, on the plane z = 0 of the network area.
explore::Vec3 WorldUnder(explore::Vec2 screen);

// One entry of the palette. A press makes a copy of its device under the finger; letting go over the network area
// (or over no control at all) places it there, and anywhere else throws it away.
class DragAndDropUIItem : public explore::Control {
 public:
  Ref<explore::Object> templateToSpawn;
  Ref<explore::Object> currentObject;
  int draggedOrder = 20;  // the copy rides above everything in the area while it is carried
  int placedOrder = 3;    // over its tile, which covers the cables behind it

  void OnUiPress(const explore::PointerEvent& e) override;
  void OnUiDrag(const explore::PointerEvent& e) override;
  void OnUiRelease(const explore::PointerEvent& e) override;
  bool TakesDrag() const override { return true; }
};

// A device in the network area; its first child is its connector point. The drag component stays off while the copy
// is carried from the palette, so a device counts only once it has been placed.
class DragAndDrop : public explore::Component {
 public:
  explore::Vec3 screenPoint;
  explore::Vec3 offset;
  bool isSelected = false;
  Ref<explore::SpriteRenderer> circleSprite;
  std::string Name;
  std::string Description;

  void OnStart() override;
  void OnDestroy() override;
  void OnPointerPress(const explore::PointerEvent& e) override;
  void OnPointerDrag(const explore::PointerEvent& e) override;

 private:
  bool started_ = false;
};

// The limits a placed device is dragged within, read from four markers on the screen when the scene starts.
class WorldPointsCheck : public explore::SingleInstance<WorldPointsCheck> {
 public:
  Ref<explore::Object> uiX_L, uiX_R, uiY_U, uiY_D;
  float worldLeft = -8, worldRight = 8, worldUp = 4.5f, worldDown = -4.5f;

  void OnStart() override;
};

}  // namespace NetworkTopologies
