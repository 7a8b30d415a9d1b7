#pragma once
// The lab's hub and the marker on the curve. A press of the decay button flips every undecayed coin for two
// seconds, turns half of them to their decayed face, and draws the next half-life of the curve.
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/assets.h"
#include "engine/scene/object.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "simulations/physics/radioactive_decay/decay.h"

namespace RadioactiveDecay {

// Runs the marker along the curve, one half-life's stretch at a time.
class DecayLineController : public explore::Component {
 public:
  explore::Ref<explore::Object> P;
  explore::Ref<explore::Object> path1Container, path2Container, path3Container, path4Container, path5Container,
      path6Container;

  void OnStart() override;
  // Moves the marker through the points of stretch 1 to 6 in `seconds`; any other number does nothing.
  void OnMove(int pathNumber, float seconds);

 private:
  std::vector<explore::Vec3> paths_[kPresses];
};

class DecayController : public explore::SingleInstance<DecayController> {
 public:
  explore::Ref<DecayLineController> decayLineController;
  explore::Ref<explore::Object> Container, newContainer;
  explore::SpriteRef FrontSide, BackSide;
  explore::Ref<explore::Button> DecayButton;
  explore::Ref<explore::Image> lineImage;
  std::vector<float> fillAmouns;
  explore::Ref<explore::Label> countText, halfLivesText;
  explore::Ref<explore::Object> doneNote;  // shown once the last half-life has passed

  void OnStart() override;
  void Rotate();

  const DecayCount& Count() const { return count_; }

 private:
  void Swap(explore::Object& coin);
  void Decay(explore::Object& coin);
  void ShowCount();
  DecayCount count_;
  explore::Random random_ = explore::Random::FromPlatform();
};

}  // namespace RadioactiveDecay
