#pragma once
// The draining tank: three sliders set the hole's height, the water level and the hole's size; the jet leaves the
// hole at √(2gh) and the labels give its speed and range. Play drains the tank down to the hole, normally or slowly,
// and the step buttons move the level by 2.5 cm.
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "kit/controls.h"
#include "simulations/common/water_stream.h"

namespace WaterTank {

using explore::Label;
using explore::Ref;
using explore::Slider;

class WaterTankManagment : public explore::Component {
 public:
  Ref<explore::WaterStream> waterSpawner;
  Ref<Slider> hole_h1;  // h1 = the hole's height - 2.5
  Ref<Label> hole_h1_Debug;
  Ref<Slider> waterLevel_H2;
  Ref<Label> waterLevel_H2_debug;
  Ref<Slider> holeArea;
  Ref<Label> holeArea_Debug;
  Ref<explore::SpriteRenderer> waterSprite;  // the water column, H2 tall
  Ref<explore::SpriteRenderer> waterHole;    // the hole in the wall, opening with the hole's size
  Ref<explore::Object> waterSurface;         // the ripple on top of the column
  Ref<Label> velocity, range, height, holeDistanceFromButtom, timeToReachToHole;
  explore::SpriteRef playButton, pauseButton, forwardButton, forwardButtonHover, backButton, backButtonHover;
  Ref<explore::Image> play, forward, backward;
  // The buttons' captions follow their icons: while the tank drains, Drain pauses it, Lower stops it and Raise rests.
  Ref<Label> playCaption, forwardCaption;
  std::string playText = "Drain", pauseText = "Pause", forwardText = "H down", forwardHoverText = "Stop";
  bool isSlowMotion = false;
  float h = 0;               // the last head
  float v = 0;               // the last outflow speed
  bool isHeightEql = false;  // the level has nearly reached the hole
  explore::Vec3 point;       // the jet's position
  float _time = 0;           // seconds of the present drain
  // The readouts pinned by the surface (H) and by the hole (y): each on the side away from the other, so that
  // they never meet, whichever of the two stands higher.
  std::vector<Ref<explore::kit::WorldPin>> levelPins, holePins;
  float readoutGap = 0.4f;    // m above or below what they name
  float floorY = -3.6f;       // world height of the tank's floor and the ground, one world unit a metre
  float holeOpening = 0.05f;  // the drawn hole's height per unit of hole scale, metres

  void OnStart() override;
  void OnFrame() override;

  void PlayClick();
  void SlowMotion(bool on);
  void PlayForward(bool on);
  void PlayBackward(bool on);
  // The plus and minus buttons, each naming its slider's object.
  void IncreaseSliderValue(const std::string& slider);
  void DecreaseSliderValue(const std::string& slider);
  void OnChangeWaterHeight();
  void ResetTime() { _time = 0; }
  void RestartGame();

  float DifferenceBetweenHoles() const;
  float GetVelocity();
  float GetRangeWater() const;
  float HoleX() const { return holeScale_; }
  bool Draining() const { return drain_.Running(); }

 private:
  void OnSliderChange();
  // Once the pupil has set a new level or hole (and let it stand a frame), the drops of the old jet go and a fresh
  // jet starts: water of the old setting is not left landing where the new jet cannot reach.
  void FreshJetAfterASetting();
  void UpdateValues();
  void PlaceReadouts();
  void MoveSlider(const std::string& name, float sign);
  float Y() const;
  float Level() const;
  float lastLevel_ = -1, lastHole_ = -1;
  bool settingMoved_ = false;
  float Area() const;
  void SetDropSize(float size);
  float DropSizeNow() const;
  bool Shows(const Ref<explore::Image>& image, const explore::SpriteRef& sprite) const;
  void Show(const Ref<explore::Image>& image, const explore::SpriteRef& sprite);
  void ShowStepButtons(bool draining);
  explore::Routine Drain();
  void EndDrain();

  float holeScale_ = 0;
  explore::RoutineHandle drain_;
};

}  // namespace WaterTank
