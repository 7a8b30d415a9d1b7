#pragma once
// An AC generator: a stream of water turns a bar magnet beside a coil of one to three loops. The EMF induced in the
// coil lights a bulb or swings a centre-zero galvanometer, electrons swing to and fro in the coil, and a grid of
// compasses follows the turning magnet's field.
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "simulations/common/compass_grid.h"
#include "simulations/physics/ac_generator/emf.h"

namespace AC_GENERATOR_LAB {

using explore::Object;
using explore::Ref;
using explore::Slider;
using explore::Vec3;

// The lab's names for the shared compass grid.
class Charge : public explore::MagnetPole {};
class CompassController : public explore::GridCompass {};
class MagneticFieldLines : public explore::CompassGrid {};

// Turns the magnet with the water and sizes the water, the magnet and the coil from the sliders.
class ACGeneratorController : public explore::Component {
 public:
  Ref<Slider> SpeedSlider;
  Ref<Object> waterFlow;
  Ref<Slider> StrengthSlider;
  Ref<Slider> LoopsSlider;
  Ref<Object> CoilRenderers;  // the coil group: six segments, each with its lead as first child
  Ref<Slider> AreaSlider;
  std::vector<Ref<Object>> CoilEdges;  // the current's corner paths, entry k - 1 for k loops
  Ref<Object> MagnetBar;               // turns about the screen normal
  Ref<Object> MagnetBarRenderer;       // the magnet picture, sized by the strength
  float Speed = 180;                   // degrees a second at full speed
  float LeadEnd = 0;                   // the coil's x where its leads meet the detector's wires

  void OnStart() override { OnLoopsChanged(); }
  void OnFrame() override;
  void OnLoopsChanged();
};

// The EMF of each frame, the electrons it swings along the coil, the bulb's glow and the needle.
class ACGeneratorCurrentFlowController : public explore::Component {
 public:
  std::vector<Vec3> pos;  // the coil circuit's path, rebuilt every frame
  float LengthPerPart = 0.2f;
  std::vector<Ref<Object>> Arrows;
  float NormalizedPeak = 0;
  std::vector<Ref<Object>> CoilEdges;
  Ref<Object> Parent;  // where the markers in use go: the electron container
  Ref<Object> BarMagnet;
  float currentFactor = 0;
  float lastStrength = 0, lastloop = 0, lastArea = 0;
  Ref<Slider> SpeedSlider, StrengthSlider, LoopSlider, AreaSlider;
  Ref<Object> BulbSprite, GalvanoSprite;
  Ref<Object> Needle;
  Ref<explore::SpriteRenderer> Brightness;
  Ref<Object> electronContainer;
  Ref<Object> poolContainer;  // idle markers; starts with one, the template
  Ref<explore::Toggle> ShowElectron;

  void OnStart() override;
  void OnFrame() override;
  void GeneratePoints(Object* edges);
  void GenerateArrows();
  float GetNormalizedPeak();
  void OnBulbSelection();
  void OnGalvanoSelection();
  void OnElectronsVisibility(bool on);

 private:
  Object* EdgesForLoops() const;
  void Place(int shift, bool forward);
};

// The control card: the sliders' read-outs, the flip and the toggles.
class UIController : public explore::SingleInstance<UIController, explore::InstanceRule::kLatestReplaces> {
 public:
  Ref<Slider> strength;
  Ref<explore::Label> strengthText;
  Ref<Slider> speed;
  Ref<explore::Label> speedText;
  Ref<Slider> loop;
  Ref<explore::Label> loopText;
  Ref<Slider> area;
  Ref<explore::Label> areaText;
  Ref<Object> InnerField;
  Ref<explore::SpriteRenderer> BarMagnet;
  explore::SpriteRef s1, s2;  // the magnet picture and its pole-swapped twin
  Ref<Object> Compass;
  bool flipped = false;

  void OnCreate() override;
  void OnStrengthChange();
  void OnSpeedChange();
  void OnLoopChange();
  void OnAreaChange();
  void OnFlip();
  void ShowInnerField(bool on);
  void ShowCompass(bool on);
};

}  // namespace AC_GENERATOR_LAB
