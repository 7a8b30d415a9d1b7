#pragma once
// The load: the items the pupil drags from their home places onto the cart, the cart's stack of three slots that
// they fill from the bottom, and the drag that drops an item on the cart or sends it home.
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/scene/single_instance.h"
#include "simulations/common/node_snap.h"

namespace Acceleration {

constexpr float kSlotHeight = 1.1f;  // between the slots of the stack
constexpr float kMoveTime = 0.3f;    // seconds for an item to settle
constexpr float kLifted = 1.2f;      // an item's scale while it is held

// An item: its mass, its share of the normal force, its home place and, for a figure, its postures.
class Info : public explore::Component {
 public:
  explore::Ref<explore::Object> EngagedNode;       // the slot it fills, recorded by the stack
  float Mass = 0;                                  // kg
  float Drag = 0;                                  // N: its share of the normal force
  explore::Ref<explore::Object> OriginalPosition;  // the home place
  explore::Vec2 OriginalScale{1, 1};
  bool MultiplePosture = false;
  explore::SpriteRef Rest, Stick, StickTop;  // standing at home; holding on; holding up the item above

  void OnCreate() override;
  void SetRest() { Show(Rest); }
  void SetStick() { Show(Stick); }
  void SetStickTop() { Show(StickTop); }
  // Tweens home; a figure stands at rest there.
  void GoBackToOriginalPos();
  void Restart();

 private:
  void Show(const explore::SpriteRef& sprite);
};

// A slot of the stack, and the item in it.
class PosInfo : public explore::Component {
 public:
  explore::Ref<Info> EngagedNode;
};

// The cart's stack. Its children are the slots, bottom first.
class PosAssignerController
    : public explore::SingleInstance<PosAssignerController, explore::InstanceRule::kLatestReplaces> {
 public:
  void OnFrame() override;

  // Puts `info` in the first empty slot; on a full cart the bottom item goes home and `info` goes on top.
  explore::Object* getPos(Info& info);
  void RemoveThis(const explore::Object& item);
  void RemoveAtIndex(size_t index);
  float GetAllMasses() const;
  float GetAllDrags() const;
  // The item in the bottom slot, if any.
  Info* Bottom() const;

 private:
  PosInfo* Slot(size_t i) const;
  void LayOut();
};

// Drags items by the pointer: dropped nearer the cart than home, an item goes onto the cart's stack.
class TouchController : public explore::node_snap::SnapDrag {
 public:
  explore::Ref<explore::Object> Target;  // the cart

 protected:
  std::vector<explore::Ref<explore::Object>> Nodes(int) const override { return {}; }
  std::vector<explore::Ref<explore::Object>> Pieces(int) const override { return {}; }
  bool RunsLate() const override { return true; }
  void PickedUp(explore::Object& item) override;
  void Dragged(explore::Object& item, explore::Vec2 p) override;
  void Dropped(explore::Object& item) override;
};

// The place an item tweens to so that it stands on `slot`: items and their homes share a parent.
explore::Vec3 PlaceOnSlot(const explore::Object& home, const explore::Object& slot);

}  // namespace Acceleration
