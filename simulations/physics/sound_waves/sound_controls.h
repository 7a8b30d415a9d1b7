#pragma once
// The lab's controls: the card's sliders and the top bar's switches (UIHandler), the loudness rule's holder
// (GameplayHandler), the button held to run a paused lab slowly, the scenario menu and the movable wall.
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace SoundWave {

class IntroSoundListener;

class UIHandler : public explore::SingleInstance<UIHandler> {
 public:
  explore::Ref<explore::Toggle> playButton;      // on = paused
  explore::Ref<explore::Object> continueButton;  // held to run slowly while paused
  explore::Ref<explore::Button> resetButton, singleSourceButton, twoSourceButton, exitButton;
  explore::Ref<explore::Slider> freqSlider, ampSlider, moveSlider;
  explore::Ref<explore::Label> freqTxt, ampTxt;
  explore::Ref<explore::Toggle> audioToggle;  // on = sound on
  explore::Ref<IntroSoundListener> soundListener;
  explore::Ref<explore::Object> firstProducer, secondProducer;
  float startValue = 0.1f;
  float endValue = 0;
  float duration = 5;

  void OnCreate() override;
  void OnStart() override;

  void OnFrequency(float v);
  void OnAmplitude(float v);
  void OnMovement(float v);
  void Single_Source_Click();
  void Two_Source_Click();
  void TwoSourceMode();
  void OnPauseToggle(bool on);

  bool Fading() const { return fading_; }

 private:
  void RefreshNodes();
  float ListenerX() const;
  void SetVolumeByRule(float target);
  explore::Routine Fade();
  explore::RoutineHandle fade_;
  bool fading_ = false;
};

class GameplayHandler : public explore::SingleInstance<GameplayHandler> {
 public:
  explore::Ref<explore::Object> soundListener;
  explore::Ref<explore::Object> soundProducer;

  static float MapValue(float value, float fromSource, float toSource, float fromTarget, float toTarget);
};

// Held down while the lab is paused, it runs at a fifth of normal speed; let go, it stands still again.
class ContinueButton : public explore::Component {
 public:
  static constexpr float kHeldPace = 0.2f;
  void OnPointerDown();
  void OnPointerUp();
};

// The menu of five scenarios. Each button shows its own panel and objects; the way back hides the open pair and shows
// the menu. The listener stands in the scenarios that have one, and the tone plays while any is open.
class SoundWaveScenarios : public explore::Component {
 public:
  explore::Ref<explore::Button> btnIntro, btnMeasure, btnTwoSource, btnReflection, btnAirPressure;
  explore::Ref<explore::Object> introUI, introObject, measureUI, measureObject, twoSourceUI, twoSourceObject,
      reflectionUI, reflectionObject, airPressureUI, airPressureObject;
  explore::Ref<explore::Object> menuUI, menuObject, sharedUI, listenerObject;
  explore::Ref<explore::Button> backButton;

  void OnStart() override;
  void Open(int scenario);
  void Back();
  int OpenScenario() const { return open_; }

 private:
  // Every experiment hidden and the menu shown.
  void ShowMenu();
  int open_ = -1;
};

// A wall that the reflection scenario shifts and turns; turned past a right angle it shows its grey back.
class WallController : public explore::Component {
 public:
  explore::Ref<explore::Slider> wallPositionSlider, wallAngleSlider;
  explore::Ref<explore::SpriteRenderer> spriteRenderer;
  explore::Color originalColor;
  explore::Ref<explore::Label> angleText;     // "15°", the sign against the number
  explore::Ref<explore::Label> distanceText;  // how far the wall stands from the speaker: "4.0 m"
  explore::Ref<explore::Object> speaker;
  void ShowDistance();

  void OnStart() override;
  void OnPosition(float x);
  void OnAngle(float degrees);
};

// How loud the tone is where the ear stands, under the ear, so that it can be read with the sound off too. With two
// speakers the ear moves up and down its line, where the silent places' markers stand, so the reading then stands
// beside the ear, across from the "Listener" name, and hides none of them.
class LoudnessReadout : public explore::Component {
 public:
  explore::Ref<explore::Label> label;
  explore::Ref<IntroSoundListener> listener;
  explore::Ref<explore::Object> backing;  // the reading's pill
  explore::Vec2 besideOffset{-0.42f, 0};  // world metres from the ear, the pill ending there
  void OnStart() override;
  void OnLateFrame() override;

 private:
  void Place(bool beside);
  explore::Vec2 underOffset_;
  explore::Vec2 underPivot_{0.5f, 0.5f};
  bool beside_ = false;
};
std::string LoudnessText(float volume);  // "Loudness: 18 %"

// The wavelength worked out from the frequency, λ = v ÷ f: "λ = 343 m/s ÷ 500 Hz", then "= 0.69 m".
class WavelengthReadout : public explore::Component {
 public:
  explore::Ref<explore::Slider> freqSlider;
  explore::Ref<explore::Label> label;
  void OnStart() override;
  void Show(float slider);
};

}  // namespace SoundWave
