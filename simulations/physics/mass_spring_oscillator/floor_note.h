#pragma once
// A note beside the apparatus while the floor stops a hooked weight, and for a few seconds after: no spring of the
// lab stretches as far as a heavy weight on a soft one swings, or, on Jupiter, hangs. It says where the weight
// would hang at rest, mg/k below its ring, as the ruler reads it.
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "simulations/physics/mass_spring_oscillator/springs.h"

namespace SpringAndMasses_Physics {

class FloorNote : public explore::Component {
 public:
  explore::Ref<DrawSpring> spring1, spring2;
  explore::Ref<explore::Object> note;  // shown while a weight is stopped
  explore::Ref<explore::Label> line;   // which spring, and where its weight would rest
  float afterwards = 4;                // seconds of the lab's time the note stays once the weight leaves the floor

  void OnStart() override;
  void OnFrame() override;

  // The spring (0 or 1) whose weight the note is about, or −1 while it is hidden.
  int Shown() const { return shown_; }

 private:
  DrawSpring* Spring(int i) const { return (i == 0 ? spring1 : spring2).Get(); }
  void Hide();
  // Where the weight on a spring rests, mg/k below its ring, and how far below the ring the floor stops it.
  bool Reading(int spring, float& rest, float& floorDrop) const;
  int shown_ = -1;
  explore::Ref<explore::Object> weight_;  // the weight the note is about
  float since_ = 0;                       // seconds since it last stood on the floor
  float restAtStart_ = 0;                 // where it would rest when it came down, metres below its ring
  bool onFloor_[2] = {};                  // each spring's weight on the floor in the last frame
};

}  // namespace SpringAndMasses_Physics
