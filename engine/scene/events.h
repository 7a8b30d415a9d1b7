#pragma once
// What the frame loop tells components about pointers and contacts.
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace explore {

class Object;
class Component;

struct PointerEvent {
  int pointerId = 0;  // touch id; the mouse is touch 0
  Vec2 screen;        // pixels from the bottom left
  Vec2 delta;         // movement since the last event, in pixels
  Vec3 world;         // the hit point on a collider, or the pointer on the z = 0 plane
  Vec2 pressScreen;   // where the press began
  bool dragging = false;
};

struct ContactEvent {
  Ref<Object> other;        // the partner's object
  Ref<Component> collider;  // the partner's collider
  Ref<Component> ownCollider;
  bool trigger = false;
  Vec3 point;
  Vec3 normal;
};

}  // namespace explore
