#pragma once
// One particle the pupil drags: it rides a little above and to the right of the finger, so that the finger does not
// hide it, and on release it joins the atom or goes back to its bucket.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/events.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/schema.h"
#include "simulations/physics/atomic_nucleus/atom_rules.h"

namespace PHY12C21ATOMICNUCLEUS {

class BuildAtom;

constexpr float kAboveFinger = 1.4f;  // world units right of and above the finger
constexpr float kMoveSeconds = 0.2f;  // a released particle's glide to its slot
constexpr int kDraggedOrder = 8;
constexpr int kRestingOrder = 4;

class DragObject : public explore::Component {
 public:
  ElementStatus status = ElementStatus::Unsorted;
  ElementType type = ElementType::Electron;
  explore::Ref<BuildAtom> atom;
  explore::Vec3 screenPoint;
  explore::Vec3 offset;
  ElementStatus statusWhileMoving = ElementStatus::Unsorted;

  void OnPointerPress(const explore::PointerEvent& e) override;
  void OnPointerDrag(const explore::PointerEvent& e) override;
  void OnPointerRelease(const explore::PointerEvent& e) override;
  void OnContactBegin(const explore::ContactEvent& e) override;
  void OnContactEnd(const explore::ContactEvent& e) override;

  // Glides to the slot, then lets the regions lay themselves out.
  void MoveTo(explore::Ref<explore::Object> slot);

 private:
  explore::Routine Glide(explore::Ref<explore::Object> slot);
  void SetOrder(int order);
};

}  // namespace PHY12C21ATOMICNUCLEUS

ENUM_NAMES(PHY12C21ATOMICNUCLEUS::ElementType, "Electron", "Proton", "Neutron");
ENUM_NAMES(PHY12C21ATOMICNUCLEUS::ElementStatus, "Sorted", "Unsorted");
