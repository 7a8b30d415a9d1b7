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
#include "simulations/physics/equilibrium_of_torques/weights.h"

namespace Torque {

// Whether the name of a weight hung on the hook `arm` tenths of a metre from the pivot stands lower than its
// neighbours': those on the hooks at 0.4 m and 0.8 m do, those at 0.2 m and 0.6 m do not.
bool StandsLower(float arm);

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
  // The weights and their forces' names: on a card where the stand has grown, the hooks stand closer together on
  // the screen than two names are wide, so beside a neighbour's the name of a weight on every other hook stands
  // lower, by a share of the rise, and neighbours' names never run together.
  std::vector<explore::Ref<Info>> Weights;
  std::vector<explore::Ref<explore::Object>> ForceNames;
  float fittedHeight = 10.8f;
  float riseShare = 0.85f;
  float stretchPerRise = 1 / 2.4f;  // the arrows' lengthening, a share of their own length per world unit of rise
  float staggerPerRise = 0.2f;      // world units a name stands lower per unit of rise
  float staggerMost = 0.9f;         // and no lower than this

  void OnStart() override;
  void OnLateFrame() override;
  float Rise() const { return applied_.rise; }

 private:
  void Apply(StandLift lift);
  void Stagger();
  explore::Vec3 cameraHome_;
  std::vector<explore::Vec3> raisedHome_;
  std::vector<explore::Vec2> grownHome_;
  std::vector<explore::Vec3> stretchedHome_;
  std::vector<explore::Vec2> namesHome_;
  StandLift applied_;
  bool started_ = false;
};

}  // namespace Torque
