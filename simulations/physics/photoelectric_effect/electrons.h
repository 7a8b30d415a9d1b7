#pragma once
// The freed electrons: each flies from the metal towards one of the destinations above it, at a speed that goes
// with its kinetic energy, and fades out within a second; a pool keeps them for reuse. The newest one's energy is read
// out beside the graph (PhotonManager), where neither the light nor the electrons pass.
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/single_instance.h"

namespace PHOTOELECTRIC_EFFECT {

class ElectronController : public explore::Component {
 public:
  explore::Vec3 Target;  // zero: none
  float speed = 1000;    // world units a second
  explore::Ref<explore::SpriteRenderer> electronImage;

  void OnFrame() override;
  void OnDisable() override;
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
