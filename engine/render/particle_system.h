#pragma once
// A stream or burst of short-lived pictures: sparks, stars, bubbles, steam, a water jet. Each particle leaves the
// emitter at a random speed and direction within the given ranges, falls under `gravity`, slows with `drag`, and
// fades and grows from its start to its end colour and size over its life. With `hasFloor` a particle that falls to
// the height `floor` ends there, at the exact point where it met it, and is listed among the frame's landings
// (a splash or a test reads them). Particles are simulated on the scene's
// clock, so slow motion and pause reach them, and a seeded generator makes every run the same.
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"

namespace explore {

struct Particle {
  Vec2 position;  // world units (or the emitter's own space when `worldSpace` is off)
  Vec2 velocity;
  float age = 0;
  float life = 1;
  float rotation = 0;  // degrees
  float spin = 0;      // degrees per second
};

class ParticleSystem : public Component {
 public:
  SpriteRef sprite;  // none: a plain square of the particle's colour
  Color startColor = Color::White();
  Color endColor = Color::White();
  float startSize = 0.2f;  // world units
  float endSize = 0.2f;
  float lifetime = 1;        // seconds
  float lifetimeSpread = 0;  // 0..1: each life is lifetime × (1 ± spread)
  float speed = 1;           // world units per second
  float speedSpread = 0;     // 0..1, as for the lifetime
  float angle = 90;          // degrees, anticlockwise from +x, in the emitter's own frame
  float spread = 360;        // the full width of the cone of directions, degrees
  Vec2 emitSize;             // particles start anywhere in this box round the emitter; zero: at its centre
  float spinRange = 0;       // each particle turns at a random rate in ±spinRange degrees per second
  float startRotation = 0;   // degrees, anticlockwise: each particle's turn as it leaves, unless randomRotation
  bool randomRotation = false;
  Vec2 gravity;        // world units per second squared
  float drag = 0;      // fraction of the velocity lost per second
  float rate = 10;     // particles per second while emitting
  int burst = 0;       // particles emitted at once by every Play
  float duration = 0;  // seconds of emission after Play; 0: until Stop
  // Plays when the scene starts, and again each time the emitter is shown or enabled; hiding it clears it.
  bool playOnStart = true;
  int maxParticles = 200;
  bool worldSpace = true;  // particles stay where they were emitted when the emitter moves
  int sortingOrder = 0;
  int seed = 1;
  bool hasFloor = false;
  float floor = 0;  // a height in the particles' space (world units when `worldSpace`), read when `hasFloor`

  void Play();
  // Stops emitting; particles already out live on unless `clear`.
  void Stop(bool clear = false);
  void Emit(int count);
  // Emits `count` particles from a world point instead of the emitter (a splash where drops land).
  void EmitAt(Vec2 worldPoint, int count);
  // Stands one still particle at each point (world units when `worldSpace`, else the emitter's space), up to
  // `maxParticles`, in place of every particle there was; they last until placed again. For a crowd that its lesson
  // moves itself, such as air carried to and fro by a sound wave, drawn in one batch like any other particles.
  void Place(std::span<const Vec2> points);
  void Clear() { particles_.clear(); }
  bool Emitting() const { return emitting_; }
  // Emitting, or particles still alive.
  bool Alive() const { return emitting_ || !particles_.empty(); }
  const std::vector<Particle>& Particles() const { return particles_; }
  // Where particles met the floor during the last Advance, in world units (worldSpace) or the emitter's space.
  const std::vector<Vec2>& Landings() const { return landings_; }

  // Advances the simulation by dt seconds (the frame hook calls it with the scene's frame time).
  void Advance(float dt);
  // The colour and size of a particle at this point of its life.
  Color ColorAt(const Particle& p) const;
  float SizeAt(const Particle& p) const;
  // A particle's centre in world space.
  Vec3 WorldPosition(const Particle& p) const;

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  void EmitOne(const Vec2* worldPoint = nullptr);
  bool Land(Particle& p, Vec2 from, Vec2 v0, float dt);
  void Step(Particle& p, float dt);

  std::vector<Particle> particles_;
  std::vector<Vec2> landings_;
  Random random_;
  bool emitting_ = false;
  bool started_ = false;
  float emittedFor_ = 0;
  float owed_ = 0;  // fractional particles carried to the next frame
};

}  // namespace explore
