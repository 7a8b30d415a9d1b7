#pragma once
// Keeps a canvas element centred over a world object, so a card drawn on a canvas moves with the thing it stands
// for: a draggable item in the world, a slot. Whatever the screen's shape, the element sits where the main camera
// shows the object. An element whose object moves comes to the front of its siblings, so a dragged card is on top.
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace explore::kit {

class FollowWorld : public Component {
 public:
  Ref<Object> target;
  bool frontWhenMoving = true;

  void OnStart() override { Apply(); }
  void OnLateFrame() override { Apply(); }
  void Apply();

 private:
  Vec3 last_;
  bool placed_ = false;
};

}  // namespace explore::kit
