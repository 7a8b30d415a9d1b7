#pragma once
// The elastic-collision lab: the controls that set two balls' masses and velocities, the start, the collision that
// gives each ball its new velocity, slow motion, and the arrows and labels that show the velocities.
#include "engine/audio/audio_source.h"
#include "engine/physics_scene/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace ElasticCollision {

using explore::InputField;
using explore::Label;
using explore::Object;
using explore::Ref;
using explore::Rigidbody2D;
using explore::Slider;
using explore::SpriteRenderer;
using explore::Vec2;

class GameManeger : public explore::SingleInstance<GameManeger, explore::InstanceRule::kLatestReplaces> {
 public:
  Ref<Slider> velocitySlider_1, velocitySlider_2, Mass_Slider_1, Mass_Slider_2, slow_motion;
  // The typed values: velocity 1, velocity 2, mass 1, mass 2.
  Ref<InputField> slider1_text, slider2_text, slider3_text, slider4_text;
  Ref<Label> VelocitySlider_1text, VelocitySlider_2text;
  Ref<Label> massLabel1, massLabel2;  // the masses named on the stage
  Ref<explore::Button> Start_button;
  Ref<Object> ball_1, ball_2;
  Ref<explore::AudioSource> collisionAudioSource;
  explore::SoundRef collisionAudio;
  Ref<explore::Image> start;  // the start button's picture: its play look, then its running look
  bool buttonsprite = false;
  explore::SpriteRef pause, startsprite;
  Ref<SpriteRenderer> ball1_arrow, ball2_arrow;
  float arrowHeight = 0.3f;  // world units
  float arrowLift = 1.0f;    // the arrows ride this far above the balls' centres
  bool isStart = false;
  float maxTimeScale = 0.3f;  // the slowest
  float minTimeScale = 1;     // normal speed
  float startfixedTime = 0.02f;
  Ref<explore::Button> restartButton;          // the top bar's: the clock goes back to normal as the lab restarts
  Ref<Label> startText;                        // the start button's word: "Start", then "Reset" once the balls run
  Ref<Label> postNote;                         // under the velocities: which ball now rests against a post
  Ref<Label> slowMotionText;                   // the slow-motion slider's reading: how fast the clock runs
  float leftPost = -7.55f, rightPost = 7.55f;  // world x of the end posts' inner faces
  float massLabelSpan = 2.8f;                  // world units a mass label needs: closer balls push their labels apart
  float lockedAlpha = 0.45f;                   // the masses and velocities, locked while the balls run, fade to this

  void OnStart() override;
  void OnStep() override;
  void OnLateFrame() override;

  void startbutton();
  void Changesprite();
  void ResetAll();
  void valuechanging1();
  void valuechanging2();
  void OnSlowMotion(float s);
  // The lab's arrow for a velocity: |v| / 2 long, pointing along it.
  static void SetArrow(SpriteRenderer& arrow, float v, float height);
  // The velocity labels: u before the collision, v after it.
  void ShowVelocities(float v1, float v2, bool after);

 private:
  bool atPost1_ = false, atPost2_ = false;
  void OnMass(int ball, float m);
  void OnSubmitted(InputField& field, Slider& slider, bool mass);
  void RestoreClock();
};

// On ball 1: works out the collision's result from the masses and velocities at the start, and gives it to both
// balls when they touch.
class CollisionHandler : public explore::Component {
 public:
  Ref<Rigidbody2D> rb, ball2_rb;
  Vec2 finalVelocity1, finalVelocity2;
  float mass1 = 1, mass2 = 1;
  Vec2 initialVelocity1, initialVelocity2;
  float PreCol1X = 0, PreCol2X = 0;
  bool collided = false;

  void OnEnable() override;
  void OnStart() override;
  void OnStep() override;
  void OnContactBegin(const explore::ContactEvent& e) override;
  void OnContactEnd(const explore::ContactEvent& e) override;
};

// Engine-wide frame settings for a lab that wants a fine physics step: it opens frozen (time scale 0), caps the frame
// rate at 60 and keeps the physics step at 0.02 s ÷ that cap.
class fpscntroll : public explore::Component {
 public:
  float fixedDeltaTime = 0.02f;
  static constexpr int kFrameRate = 60;
  void OnStart() override;
  void OnStep() override;
};

}  // namespace ElasticCollision
