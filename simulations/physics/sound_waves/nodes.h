#pragma once
// The silent places of two sources: one prepared pattern of nodes for each offset of the second source and each
// frequency, named P<offset>_<hertz>. A node is a small trigger; the listener's ear inside it falls silent.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/events.h"
#include "engine/scene/object.h"
#include "engine/scene/single_instance.h"

namespace SoundWave {

class HollowPointsController : public explore::SingleInstance<HollowPointsController> {
 public:
  explore::Ref<explore::Object> activeHollowPoint;
  std::vector<explore::Ref<explore::Object>> hollowPoints;

  // Shows the pattern for a second source `movement` metres from the first, mirrored below it for a negative one;
  // none for 0.
  void ActivateHollowPoint(int frequency, float movement);
  void HideActive();
};

class HollowPointContainer : public explore::Component {
 public:
  void OnStart() override;
};

class HollowPoint : public explore::Component {
 public:
  static constexpr float kRadius = 0.06f;
  static constexpr float kOffsetX = 0.17f;
  static constexpr const char* kListenerTag = "T1";

  void OnStart() override;
  void OnContactBegin(const explore::ContactEvent& e) override;
  void OnContactEnd(const explore::ContactEvent& e) override;
};

// A silent line, drawn only where the stage card shows it: its whole path runs past the stage at every screen shape,
// and the drawn part ends at the shown stage's edge, wherever the screen's shape puts that edge.
class SilentLine : public explore::Component {
 public:
  // The line's sources and path difference, and how far it runs, in metres; its points are worked out from these.
  float separation = 0;
  float pathDifference = 0;
  float reachAhead = 0;
  float reachAcross = 0;
  std::vector<explore::Vec3> path;  // the whole line, in its object's own units, from the first late frame

  void OnLateFrame() override;

 private:
  float shown_[4] = {0, 0, 0, 0};  // the shown stage it was last cut to
  explore::Mat4 placed_;           // and the object's place then
};

}  // namespace SoundWave
