#pragma once
// The coil: its two induced poles, the current markers running round its winding, the galvanometer and the bulb.
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "engine/ui/slider.h"
#include "simulations/common/area_drag.h"
#include "simulations/common/flow_path.h"
#include "simulations/physics/faradays_law/magnet.h"
#include "simulations/physics/faradays_law/pole_lines.h"

namespace FaradaysLaw {

enum class CoilType { RightHand, LeftHand };

using explore::SpriteRef;
using explore::SpriteRenderer;

// Gives the coil's ends the poles that its induced current makes, which oppose the magnet's motion (Lenz's law):
// as strong as the current, with as many lines, and fading with it.
class CoilController : public explore::Component {
 public:
  Ref<MovementController> movementController;
  Ref<Object> Magnet;
  Ref<ChargeController> Pole;      // the magnet pole whose lines are counted
  Ref<ChargeController> LeftPole;  // the coil's two ends
  Ref<ChargeController> RightPole;
  void OnStart() override;
  void OnLateFrame() override;

 private:
  float lineAlpha_ = 1;  // the coil's lines as the scene colours them, for the strongest current
};

// The induced current in the coil now, from the rate of change of the flux through it (Faraday's law).
float CoilCurrent();

class NeedleController : public explore::Component {
 public:
  Ref<ChargeController> charge;
  Ref<explore::Slider> slider;
  Ref<SpriteRenderer> Needle;
  float Current = 0;
  int dir = 1;  // +1 for a right-hand winding, -1 for a left-hand one
  void OnFrame() override;
  void OnCOilChange(int d) { dir = d; }
};

class BulbController : public explore::Component {
 public:
  Ref<ChargeController> charge;
  Ref<explore::Slider> slider;
  Ref<SpriteRenderer> Bulb;
  float Current = 0;
  void OnFrame() override;
};

// Red markers running round the winding in use, as fast and as bright as the induced current.
class InducedCurrentController : public explore::Component {
 public:
  Ref<SpriteRenderer> Coil;  // the coil's back halves, under the markers on its back
  SpriteRef LeftCoil;
  SpriteRef RightCoil;
  Ref<SpriteRenderer> CoilFront;  // its front halves, over them
  SpriteRef LeftCoilFront;
  SpriteRef RightCoilFront;
  float LengthPerPart = 0.2f;
  Ref<Object> Marker;  // the template copied for each marker
  Ref<ChargeController> charge;
  Ref<explore::Slider> slider;
  Ref<Object> RightHandCoilEdges;
  Ref<Object> LeftHandCoilEdges;
  Ref<NeedleController> NC;
  int dir = 1;
  CoilType coilType = CoilType::RightHand;

  void OnStart() override;
  void OnFrame() override;
  void OnRightHand();
  void OnLeftHand();
  void Status(bool on);
  float currentFactor = 0;

 private:
  std::vector<Vec3> rightPath_, leftPath_;
  std::vector<Ref<Object>> rightMarkers_, leftMarkers_;
  int frontOrder_ = 0;  // a marker's drawing order on the front of the coil and on the leads
  void Build(Object* edges, std::vector<Vec3>& path, std::vector<Ref<Object>>& markers);
  void Place(Object& marker, const std::vector<Vec3>& path, explore::flow::MarkerPlace place) const;
};

// The control card's handlers.
class UIController : public explore::Component {
 public:
  Ref<Object> Galvo, Bulb, GalvanoRenderer, BulbRenderer, RightHand, LeftHand;
  Ref<InducedCurrentController> ICC;
  std::vector<Ref<ChargeController>> AllCharges;
  void OnGalvano();
  void OnBulb();
  void OnRightHand();
  void OnLeftHand();
  void OnInducedCurrent(bool on);
  void OnLines(bool on);
  void OnSpeed(bool on);
};

}  // namespace FaradaysLaw

ENUM_NAMES(FaradaysLaw::CoilType, "RightHand", "LeftHand");

namespace FaradaysLaw {
// Dragging the magnet within the stage: lift it off the coil's axis and the induced current weakens. Along the
// axis it goes no further than its own run, so a magnet pushed at the coil stops at the coil's face instead of
// passing through it and jumping back.
class InputController : public explore::AreaDrag {
 public:
  void OnFrame() override;
};
}  // namespace FaradaysLaw
