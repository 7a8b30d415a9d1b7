#pragma once
// The moving parts of a discharge tube that several lessons draw: a stream of particles run from waypoint to
// waypoint, the sources that emit them and the triggers that turn them, and a paddle wheel that the beam turns and
// rolls along its rails. A lesson gives them its own names (class Particles : public discharge_tube::Particle {}).
//
// A particle that enters a trigger named "Kill" is destroyed; one that enters a trigger named "NewPath" carrying a
// `Source` heads for that source's `turnPoint` at its `speed`, through the children of the turn point's child "Path"
// first when it has one (the beam's curve in a field, laid out by the scene).
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace discharge_tube {

using explore::Object;
using explore::Ref;
using explore::Vec3;

constexpr float kParticleSpeed = 3.8f;  // world units a second
constexpr float kSourceReach = 10;      // a new particle heads this far to the right of its source

// Where a particle moves in one frame: straight toward the target, landing on it exactly.
Vec3 StepToward(Vec3 from, Vec3 to, float distance);

// The force on a charge q moving at v through the fields E and B: F = q (E + v × B).
Vec3 LorentzForce(float q, Vec3 v, Vec3 e, Vec3 b);

enum class RayKind { None, Cathode, Positive, Neutral };
enum class Bend { Unchanged, Top, Middle, Bottom };
// Which way the beam turns: NP plates (positive on top) and SN poles (field out of the screen) lift cathode rays
// and lower positive rays; PN and NS do the opposite; neutral rays never bend; with neither shown the turn stays.
Bend BendFor(RayKind kind, bool npOrSn, bool pnOrNs);
// Between the plates every ray accelerated through the same voltage is turned alike, whatever its mass; in a magnet
// the radius grows with the momentum, so positive rays, far heavier than electrons, turn only a little.
bool BendsALittle(RayKind kind, bool magnetic);

// A selection button shows that it is chosen: its first child, the mark (a solid pill), shows, and its word, the
// second child, turns white on it.
void MarkChosen(const Ref<Object>& button, bool on);

// One particle of the beam, heading for its target at its speed.
class Particle : public explore::Component {
 public:
  float _speed = kParticleSpeed;
  Vec3 target;
  bool isStartMove = false;

  void MoveToward(Vec3 point);
  void MoveToward(Vec3 point, float speed);
  // Heads for `place`, through the points of its "Path" first when it has one.
  void MoveAlong(const Object& place, float speed);
  void OnFrame() override;
  void OnContactBegin(const explore::ContactEvent& contact) override;

 private:
  std::vector<Vec3> ahead_;  // the points still to pass, the last one first
};

// A particle source (`isMidSpawnPoint`: it emits a copy of `particle` every `speed` seconds while it is shown, the
// first `delay` seconds after it is shown, so that sources of one beam can take turns) or a turn trigger (particles
// that enter it head for `turnPoint` at `speed`).
class Source : public explore::Component {
 public:
  Ref<Object> particle;
  float speed = 0.5f;
  Ref<Object> turnPoint;
  bool isMidSpawnPoint = false;
  float delay = 0;

  void OnEnable() override;

 private:
  explore::Routine Emit();
};

// Turns the paddle wheel and rolls it along its rails, its axle turning on them without slipping, until it reaches
// the rails' end; it starts again from where it was placed each time it is shown.
class RollingWheel : public explore::Component {
 public:
  float degreesPerSecond = -150;  // clockwise: it rolls to the right
  Ref<Object> wheel;              // the turning picture
  Ref<Object> rails;              // kept where they lie while the wheel rolls along them
  float axleRadius = 0.08f;
  float rollTo = 4.6f;  // world x where the rails end for the wheel
  void OnEnable() override;
  void OnFrame() override;

 private:
  bool placed_ = false;
  float startX_ = 0;
  float railsX_ = 0;
};

}  // namespace discharge_tube
