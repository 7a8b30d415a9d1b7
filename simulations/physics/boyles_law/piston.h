#pragma once
// The piston's handle: the pupil drags it sideways; the gas region's length and the pressure needle follow its place
// through the tables in gas.h, and on release it slides back to where it started. Positions are the handle's local
// x in the apparatus's own units. The needle stands at its table's angle in the same frame: a gauge that eased
// towards it would read a pressure the gas had a moment before, untrue while the handle slides back.
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/schema.h"
#include "engine/ui/toggle.h"
#include "simulations/physics/boyles_law/gas.h"

namespace BoylesLaw {

class HandleMovement : public explore::Component {
 public:
  explore::Vec3 DefaultPosition;
  explore::Ref<explore::Object> Sensor;  // the gas region; its local scale x is the gas length
  bool isDragging = false;
  explore::Vec2 offset;
  float minXPosition = 58;
  float maxXPosition = 450;
  explore::Ref<explore::Object> handleRect;  // what the return moves back
  explore::Ref<explore::Object> Needle;
  float returnSpeed = kReturnSpeed;
  float targetRotationAngle = 0;

  void OnCreate() override;
  void OnLateFrame() override;  // after the return has moved the handle this frame
  void OnPointerPress(const explore::PointerEvent& e) override;
  void OnPointerDrag(const explore::PointerEvent& e) override;
  void OnPointerRelease(const explore::PointerEvent& e) override;

 private:
  explore::Routine Return();
  explore::Vec2 PointerLocal(const explore::PointerEvent& e) const;
  int finger_ = -1;  // the touch that holds the handle; a second finger is ignored
};

// Shows one object exactly while its toggle is on.
class UiManager : public explore::Component {
 public:
  explore::Ref<explore::Object> objectToToggle;
  explore::Ref<explore::Toggle> toggle;

  void OnStart() override;
  void ToggleObject();
};

}  // namespace BoylesLaw
