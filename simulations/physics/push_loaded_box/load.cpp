/*
 * Stacks the items that the pupil drags onto the cart and adds up their mass and load. The slots
 * are the controller's children and their sibling order is their height, so the stack changes by
 * reordering children and then calling LayOut. A slot and its item point at each other through
 * their two EngagedNode fields, which have to be kept in step. A pick-up takes the item off the
 * stack, and a drop near the cart asks getPos for a slot.
 */
#include "simulations/physics/push_loaded_box/load.h"

#include <string>

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "simulations/physics/push_loaded_box/push.h"

namespace Acceleration {

COMPONENT(Info,
          FIELDS(EngagedNode, Mass, Drag, OriginalPosition, OriginalScale, MultiplePosture, Rest, Stick, StickTop),
          HANDLERS(SetRest, SetStick, SetStickTop, GoBackToOriginalPos, Restart));
COMPONENT(PosInfo, FIELDS(EngagedNode));
COMPONENT(PosAssignerController);
COMPONENT(TouchController, BASE(explore::node_snap::SnapDrag), FIELDS(Target));

using explore::Object;
using explore::Ref;
using explore::Vec3;
namespace Tween = explore::Tween;

namespace {}  // namespace

// Carries the world offset from home to slot over into home's local space: home at local (1, 0)
// and world (4, 2) with a slot at world (6, 5) gives (3, 3). This holds while home's parent is
// neither rotated nor scaled.
Vec3 PlaceOnSlot(const Object& home, const Object& slot) {
  return home.LocalPosition() + (slot.Position() - home.Position());
}

void Info::OnCreate() {
  // Worked out once from Mass, so a Drag set beforehand is overwritten and a later change of Mass
  // is not followed.
  Drag = Mass * kNormalPerKilogram;
  Vec3 s = Owner().LocalScale();
  OriginalScale = {s.x, s.y};
}

void Info::Show(const explore::SpriteRef& sprite) {
  if (auto* sp = Owner().Get<explore::SpriteRenderer>(); sp && sprite) sp->sprite = sprite;
}

void Info::GoBackToOriginalPos() {
  if (OriginalPosition) Tween::MoveLocal(Ref<Object>(&Owner()), OriginalPosition->LocalPosition(), kMoveTime);
  Tween::Scale(Ref<Object>(&Owner()), {OriginalScale.x, OriginalScale.y, 1}, kMoveTime);
  if (MultiplePosture) SetRest();
}

void Info::Restart() {
  if (OriginalPosition) Owner().SetPosition(OriginalPosition->Position());
  EngagedNode.Reset();
}

PosInfo* PosAssignerController::Slot(size_t i) const {
  return i < Owner().ChildCount() ? Owner().Child(i).Get<PosInfo>() : nullptr;
}

Info* PosAssignerController::Bottom() const {
  PosInfo* s = Slot(0);
  return s ? s->EngagedNode.Get() : nullptr;
}

void PosAssignerController::LayOut() {
  for (size_t i = 0; i < Owner().ChildCount(); ++i) {
    Object& slot = Owner().Child(i);
    // The slot jumps at once and its item glides after it, so PlaceOnSlot below already reads the
    // new height.
    slot.SetLocalPosition({0, kSlotHeight * static_cast<float>(i), 0});
    PosInfo* s = slot.Get<PosInfo>();
    if (s && s->EngagedNode && s->EngagedNode->OriginalPosition) {
      Info& item = *s->EngagedNode;
      Tween::MoveLocal(Ref<Object>(&item.Owner()), PlaceOnSlot(*item.OriginalPosition, slot), kMoveTime);
    }
  }
}

// Filled slots stay packed at the bottom because an emptied one is sent to the end, so the first
// free slot is the one on top of the stack.
Object* PosAssignerController::getPos(Info& info) {
  for (size_t i = 0; i < Owner().ChildCount(); ++i) {
    PosInfo* s = Slot(i);
    if (s && !s->EngagedNode) {
      s->EngagedNode = Ref<Info>(&info);
      info.EngagedNode = Ref<Object>(&s->Owner());
      return &s->Owner();
    }
  }
  // Full: the bottom item goes home, the rest move down and the newcomer goes on top.
  PosInfo* bottom = Slot(0);
  if (!bottom) return nullptr;
  if (Info* old = bottom->EngagedNode.Get()) {
    old->EngagedNode.Reset();
    old->GoBackToOriginalPos();
  }
  bottom->EngagedNode = Ref<Info>(&info);
  info.EngagedNode = Ref<Object>(&bottom->Owner());
  Object& slot = bottom->Owner();
  // With A, B, C loaded and D arriving, A's slot is reused for D and moved to the end, giving B,
  // C, D. LayOut must follow, since it takes the heights from the new order.
  slot.SetSiblingIndex(Owner().ChildCount() - 1);
  LayOut();
  return &slot;
}

void PosAssignerController::RemoveThis(const Object& item) {
  for (size_t i = 0; i < Owner().ChildCount(); ++i) {
    PosInfo* s = Slot(i);
    if (s && s->EngagedNode && &s->EngagedNode->Owner() == &item) RemoveAtIndex(i);
  }
}

void PosAssignerController::RemoveAtIndex(size_t index) {
  PosInfo* s = Slot(index);
  if (!s || !s->EngagedNode) {
    explore::Log::Info("Not Present at index " + std::to_string(index));
    return;
  }
  Info& item = *s->EngagedNode;
  item.EngagedNode.Reset();
  item.GoBackToOriginalPos();
  s->EngagedNode.Reset();
  // The items above come down one place: A, B, C without B becomes A, C and an empty slot.
  s->Owner().SetSiblingIndex(Owner().ChildCount() - 1);
  LayOut();
}

float PosAssignerController::GetAllMasses() const {
  float sum = 0;
  for (size_t i = 0; i < Owner().ChildCount(); ++i)
    if (PosInfo* s = Slot(i); s && s->EngagedNode) sum += s->EngagedNode->Mass;
  return sum;
}

float PosAssignerController::GetAllDrags() const {
  float sum = 0;
  for (size_t i = 0; i < Owner().ChildCount(); ++i)
    if (PosInfo* s = Slot(i); s && s->EngagedNode) sum += s->EngagedNode->Drag;
  return sum;
}

void PosAssignerController::OnFrame() {
  // A figure on the cart holds on, or holds up the item above it.
  size_t n = Owner().ChildCount();
  for (size_t i = 0; i < n; ++i) {
    PosInfo* s = Slot(i);
    if (!s || !s->EngagedNode || !s->EngagedNode->MultiplePosture) continue;
    PosInfo* above = i + 1 < n ? Slot(i + 1) : nullptr;
    if (i + 1 == n || !above || !above->EngagedNode)
      s->EngagedNode->SetStick();
    else
      s->EngagedNode->SetStickTop();
  }
}

void TouchController::PickedUp(Object& item) {
  Ref<Object> ref(&item);
  // Clears any scale left from home or from being mirrored by ForceController::OnLateFrame, so the
  // lift starts from the same size.
  item.SetLocalScale({1, 1, 1});
  Tween::Scale(ref, {kLifted, kLifted, 1}, kMoveTime);
  if (PosAssignerController* s = PosAssignerController::Instance()) s->RemoveThis(item);
  if (Info* info = item.Get<Info>(); info && info->MultiplePosture) info->SetRest();
}

void TouchController::Dragged(Object& item, explore::Vec2 p) { item.SetPosition({p.x - offset.x, p.y - offset.y, 0}); }

void TouchController::Dropped(Object& item) {
  Info* info = item.Get<Info>();
  if (!info || !info->OriginalPosition) return;
  Ref<Object> ref(&item);
  Object& home = *info->OriginalPosition;
  float toHome = (item.Position().XY() - home.Position().XY()).Length();
  // Without a Target the cart counts as farther away than home, so the item goes home.
  float toCart = Target ? (item.Position().XY() - Target->Position().XY()).Length() : toHome + 1;
  PosAssignerController* s = PosAssignerController::Instance();
  // The nearer place wins, and a tie goes to the cart. getPos changes the stack, so it must not
  // run unless the cart has won; a null slot sends the item home.
  Object* slot = toCart <= toHome && s ? s->getPos(*info) : nullptr;
  if (slot) {
    Tween::MoveLocal(ref, PlaceOnSlot(home, *slot), kMoveTime);
    Tween::Scale(ref, {1, 1, 1}, kMoveTime);
  } else {
    Tween::MoveLocal(ref, home.LocalPosition(), kMoveTime);
    Tween::Scale(ref, {info->OriginalScale.x, info->OriginalScale.y, 1}, kMoveTime);
  }
}

}  // namespace Acceleration
