#pragma once
// The stand's height for the stage card's shape. The beam with its eight hooks is as wide as the stage, so in a card
// about as tall as it is wide (a 4:3 screen) the apparatus would stand in a band across the middle with empty sky
// over it. There the camera looks higher, so the bench stays at the card's foot, and the stand grows: the beam, its
// pivot and the stops' tops rise by a share of the spare height, and the beam, the weights hung on it and the tray
// fill the card; the force arrows under the beam are drawn longer in the room it leaves.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace Torque {

// How far the camera looks up and how far the beam rises, in world units, for a card that shows `shownHeight` of
// the stage: nothing while it shows no more than `fittedHeight` (a 16:9 card shows the stage with little to spare),
// and beyond it the camera takes half the spare height and the beam `riseShare` of it.
struct StandLift {
  float camera = 0, rise = 0;
};
StandLift LiftFor(float shownHeight, float fittedHeight, float riseShare);

class StandHeight : public explore::Component {
 public:
  explore::Ref<explore::Camera> camera;
  std::vector<explore::Ref<explore::Object>> Raised;  // moved up by the rise: the beam, its pivot, the level mark
  // Their pictures stretched by the rise, upward from the bench (the stops and supports) or downward from the
  // beam (the pivot's stand, pinned at its top).
  std::vector<explore::Ref<explore::SpriteRenderer>> Grown;
  // Drawn longer by the rise, all by one factor so that they stay as long as their forces: the force arrows, which
  // in the room under a raised beam are drawn at least as long on the screen as on a 16:9 one.
  std::vector<explore::Ref<explore::Object>> Stretched;
  float fittedHeight = 10.8f;
  float riseShare = 0.85f;
  float stretchPerRise = 1 / 2.4f;  // the arrows' lengthening, a share of their own length per world unit of rise

  void OnStart() override;
  void OnLateFrame() override;
  float Rise() const { return applied_.rise; }

 private:
  void Apply(StandLift lift);
  explore::Vec3 cameraHome_;
  std::vector<explore::Vec3> raisedHome_;
  std::vector<explore::Vec2> grownHome_;
  std::vector<explore::Vec3> stretchedHome_;
  StandLift applied_;
  bool started_ = false;
};

}  // namespace Torque
