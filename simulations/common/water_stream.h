#pragma once
// A stream of water from a hole or a spout: a jet of drops whose speed and size a lab sets (size 0: the stream stops
// and the drops already out fall on), with a little splash where each drop meets the floor. The drops are a particle
// system whose direction, gravity and floor the scene gives, so the stream falls as real water does.
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"

namespace explore {

class WaterStream : public Component {
 public:
  Ref<ParticleSystem> drops;
  Ref<ParticleSystem> splash;  // may be absent
  float dropSize = 0;          // the lab's measure of the stream's thickness; below kNoStream there is none
  float dropSpeed = 0;         // world units a second, along the jet's direction
  float minSize = 0.06f;       // the drawn drop: minSize + dropSize × sizePerDrop world units, at most maxSize
  float sizePerDrop = 1;
  float maxSize = 0.3f;
  int splashPerLanding = 1;

  static constexpr float kNoStream = 0.000001f;

  void SetDropSize(float size);
  void SetDropSpeed(float speed);
  bool Flowing() const { return dropSize >= kNoStream; }
  // Takes every drop and splash away and starts the stream afresh at its present size.
  void Restore();
  // The drawn size of one drop for a drop size.
  float DrawnSize(float size) const;

  void OnStart() override;
  void OnLateFrame() override;

 private:
  void Apply();
};

}  // namespace explore
