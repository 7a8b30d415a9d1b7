#pragma once
// The magnetic field of a bar magnet, shown by a grid of small compasses and one large compass that the pupil can
// drag about. The pupil sets the magnet's strength, flips its poles and shows the field inside it.
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "simulations/common/area_drag.h"
#include "simulations/common/compass_grid.h"

namespace MagneticField {

using explore::Object;
using explore::Ref;

// The lab's names for the shared compass grid.
class Charge : public explore::MagnetPole {};
class CompassController : public explore::GridCompass {};
class MagneticFieldLines : public explore::CompassGrid {};
// Drags the magnet or the large compass, riding above the finger so that it stays in sight.
class TouchController : public explore::AreaDrag {};

// The control card: the strength read-out, the flip and the two toggles.
class UIController : public explore::SingleInstance<UIController, explore::InstanceRule::kLatestReplaces> {
 public:
  Ref<explore::Slider> strength;
  Ref<explore::Label> strengthText;
  Ref<Object> InnerField;
  Ref<explore::SpriteRenderer> BarMagnet;
  explore::SpriteRef s1, s2;  // the magnet picture and its pole-swapped twin
  Ref<Object> Compass;        // the big compass; its first child is its needle

  void OnCreate() override;
  void OnStrengthChange();
  void OnFlip();
  void ShowInnerField(bool on);
  void ShowCompass(bool on);

 private:
  bool HasField() const;  // the magnet has some strength
  bool innerShown_ = false;
};

}  // namespace MagneticField
