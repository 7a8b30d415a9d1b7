#pragma once
// The object's drag: the arrow follows the finger at the depth it was pressed at, within the lab's limits, always
// left of the lens; only sideways while the lock is on, and not at all while a ray drawing grows.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/events.h"

namespace OpticGeometry {

class DragAndDrop : public explore::Component {
 public:
  explore::Vec3 screenPoint;  // the object's screen position at the press
  explore::Vec3 offset;       // object minus the pointer's world point at the press

  void OnPointerPress(const explore::PointerEvent& e) override;
  void OnPointerDrag(const explore::PointerEvent& e) override;
};

}  // namespace OpticGeometry
