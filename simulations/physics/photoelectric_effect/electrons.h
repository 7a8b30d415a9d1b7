#pragma once
// The freed electrons: each flies from the metal towards one of the destinations above it, at a speed that goes
// with its kinetic energy, labelled with that energy, and fades out within a second; a pool keeps them for reuse.
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/single_instance.h"

namespace PHOTOELECTRIC_EFFECT {

class ElectronController : public explore::Component {
 public:
  explore::Vec3 Target;  // zero: none
  float speed = 1000;    // world units a second
  explore::Ref<explore::SpriteRenderer> electronImage;
  explore::Ref<explore::WorldText> electronText;
  // The pill behind the label, faded and hidden with it.
  explore::Ref<explore::SpriteRenderer> electronBacking;

  void OnFrame() override;
  void OnDisable() override;
  // Puts the label on the electron's left (right-aligned) or on its right, its pill behind the words.
  void PlaceLabel(bool onLeft);
  // Hides the label and its pill, as an older electron's are once a newer one is freed.
  void HideLabel();
};

class ElectronPoolManager
    : public explore::SingleInstance<ElectronPoolManager, explore::InstanceRule::kLatestReplaces> {
 public:
  explore::Ref<explore::Object> InitiatingPoint, ElectronTemplate;
  int poolSize = 10;

  void OnCreate() override;
  explore::Object& GetElectronFromPool();
  void ReturnElectronToPool(explore::Object& electron);
};

}  // namespace PHOTOELECTRIC_EFFECT
