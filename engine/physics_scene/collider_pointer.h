#pragma once
// Pointer events on colliders. Added after the UI's input system, it runs after the controls in the pointer phase.
//
// Press, drag (every frame while held after the press), release, tap, enter and exit go to every component of the
// nearest 2D or 3D collider's object under the pointer, triggers included and disabled components too, or to the
// object whose TouchArea (touch_area.h) holds the pointer. Controls above
// do not block them; a modal canvas does, when open or when the press lands on it. Release goes to the pressed object
// wherever the pointer is, even if it was just hidden; a tap is a release over the pressed object.
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/world.h"

namespace explore {

class ColliderPointer : public System {
 public:
  struct Hit {
    Component* collider = nullptr;  // a Collider2D, a Collider or a TouchArea; null when there is none
    Vec3 point;
  };
  // The nearest collider under a screen point, on the main camera's ray: 2D colliders where the ray meets their
  // object's depth, 3D ones where the ray hits them.
  static Hit ColliderAt(Vec2 screen);

  void Pointer() override;
  void SceneUnloaded() override;

 private:
  Ref<Object> pressed_;
  Ref<Object> over_;
  Vec2 pressAt_;
  Vec2 lastAt_;
  bool dragging_ = false;
};

}  // namespace explore
