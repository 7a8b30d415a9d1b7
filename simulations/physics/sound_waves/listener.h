#pragma once
// What the pupil drags: the listener, whose place sets how loud the tone is, and the speakers, whose places the
// ripples start from.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/events.h"
#include "simulations/physics/sound_waves/ripple_effect.h"

namespace SoundWave {

class IntroSoundListener : public explore::Component {
 public:
  bool verticalLock = false, horizontalLock = false;
  float leftLimit = -5, rightLimit = 5;
  float upLimit = 0, downLimit = 0;
  explore::Vec3 screenPoint, offset;
  bool isTwoSource = false;
  bool isRayHit = false;  // silenced: the ear stands in a node of two speakers
  explore::Vec3 cursorPoint, cursorPosition;

  void OnPointerPress(const explore::PointerEvent& e) override;
  void OnPointerDrag(const explore::PointerEvent& e) override;
  void OnFrame() override;
  float TwoSpeakerFactor() const;
};

class DragAndDrop : public explore::Component {
 public:
  int soundNo = 0;  // this source's index among the ripple effect's points
  bool verticalLock = false, horizontalLock = false;
  float leftLimit = -5, rightLimit = 5;
  explore::Vec3 screenPoint, offset;
  explore::Ref<RippleEffect> rippleGenerator;

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnPointerPress(const explore::PointerEvent& e) override;
  void OnPointerDrag(const explore::PointerEvent& e) override;

 private:
  void WriteScreenPoint();
};

}  // namespace SoundWave
