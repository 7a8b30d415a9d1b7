#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/object.h"
#include "engine/scene/schema.h"

namespace explore {

COMPONENT(ParticleSystem,
          FIELDS(sprite, startColor, endColor, startSize, endSize, lifetime, lifetimeSpread, speed, speedSpread, angle,
                 spread, emitSize, spinRange, startRotation, randomRotation, gravity, drag, rate, burst, duration,
                 playOnStart, maxParticles, worldSpace, sortingOrder, seed, hasFloor, floor),
          HANDLERS(Play, Stop, Clear));

namespace {
float Spread(Random& random, float value, float spread) {
  float s = std::clamp(spread, 0.0f, 1.0f);
  return value * random.Range(1 - s, 1 + s);
}
float LifeFraction(const Particle& p) { return p.life > 0 ? std::clamp(p.age / p.life, 0.0f, 1.0f) : 1; }
}  // namespace

void ParticleSystem::OnStart() {
  // Seeded here, once the scene's fields are in, so that every run of a scene emits alike.
  random_.Seed(static_cast<uint64_t>(seed));
  started_ = true;
  if (playOnStart) Play();
}

void ParticleSystem::OnEnable() {
  // The first enabling comes before the start, which plays; later ones play again, as a puff shown anew does.
  if (started_ && playOnStart) Play();
}

void ParticleSystem::OnDisable() { Stop(true); }

void ParticleSystem::Play() {
  emitting_ = true;
  emittedFor_ = 0;
  owed_ = 0;
  Emit(burst);
}

void ParticleSystem::Stop(bool clear) {
  emitting_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitAt(Vec2 worldPoint, int count) {
  for (int i = 0; i < count; ++i) EmitOne(&worldPoint);
}

void ParticleSystem::Place(std::span<const Vec2> points) {
  size_t count = std::min(points.size(), static_cast<size_t>(std::max(0, maxParticles)));
  particles_.resize(count);
  for (size_t i = 0; i < count; ++i) {
    Particle& p = particles_[i];
    p = Particle{};
    p.position = points[i];
    p.life = std::numeric_limits<float>::infinity();
    p.rotation = startRotation;
  }
}

void ParticleSystem::EmitOne(const Vec2* worldPoint) {
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  Particle p;
  p.life = std::max(0.01f, Spread(random_, lifetime, lifetimeSpread));
  float direction = (angle + random_.Range(-spread / 2, spread / 2)) * kDegToRad;
  float s = Spread(random_, speed, speedSpread);
  Vec3 local{std::cos(direction) * s, std::sin(direction) * s, 0};
  Vec3 offset{random_.Range(-emitSize.x / 2, emitSize.x / 2), random_.Range(-emitSize.y / 2, emitSize.y / 2), 0};
  if (worldSpace) {
    Mat4 m = Owner().LocalToWorld();
    p.position = m.TransformPoint(offset).XY();
    p.velocity = m.TransformVector(local).XY();
  } else {
    p.position = offset.XY();
    p.velocity = local.XY();
  }
  if (worldPoint) {
    Vec2 at = *worldPoint;
    if (!worldSpace) at = Owner().LocalToWorld().Inverse().TransformPoint({at.x, at.y, 0}).XY();
    p.position = at + offset.XY();
  }
  p.rotation = randomRotation ? random_.Range(0.0f, 360.0f) : startRotation;
  p.spin = spinRange != 0 ? random_.Range(-spinRange, spinRange) : 0;
  particles_.push_back(p);
}

// Ends a particle that has crossed the floor during a step of dt from `from` at velocity `v0`, at the point where its
// path met it: on the parabola itself when nothing but the pull acts, else along the step's chord.
bool ParticleSystem::Land(Particle& p, Vec2 from, Vec2 v0, float dt) {
  if (!hasFloor || p.position.y > floor || from.y <= floor) return false;
  float t = (from.y - floor) / (from.y - p.position.y) * dt;
  float a = gravity.y / 2, b = v0.y, c = from.y - floor;
  if (drag <= 0 && a != 0) {
    float disc = b * b - 4 * a * c;
    if (disc >= 0) {
      float r = std::sqrt(disc);
      float t1 = (-b - r) / (2 * a), t2 = (-b + r) / (2 * a);
      float best = -1;
      for (float root : {t1, t2})
        if (root >= 0 && root <= dt * 1.0001f && (best < 0 || root < best)) best = root;
      if (best >= 0) t = best;
    }
  }
  Vec2 at = drag <= 0 ? from + v0 * t + gravity * (t * t / 2) : from + (p.position - from) * (t / dt);
  landings_.push_back({at.x, floor});
  p.age = p.life;
  return true;
}

void ParticleSystem::Step(Particle& p, float dt) {
  p.age += dt;
  Vec2 from = p.position;
  // The step is exact for a steady pull: x = x0 + v dt + g dt² / 2, so a jet lands where the textbook says.
  Vec2 before = p.velocity;
  p.velocity = p.velocity + gravity * dt;
  if (drag > 0) p.velocity = p.velocity * std::max(0.0f, 1 - drag * dt);
  p.position = p.position + (before + p.velocity) * (dt / 2);
  p.rotation += p.spin * dt;
  Land(p, from, before, dt);
}

void ParticleSystem::Advance(float dt) {
  landings_.clear();
  if (dt <= 0) return;
  for (auto& p : particles_) Step(p, dt);
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });

  if (!emitting_) return;
  float window = dt;
  if (duration > 0) {
    window = std::min(dt, duration - emittedFor_);
    if (window <= 0) {
      emitting_ = false;
      return;
    }
  }
  emittedFor_ += window;
  owed_ += rate * window;
  int whole = static_cast<int>(owed_);
  owed_ -= static_cast<float>(whole);
  // The frame's particles were born through it, not all at its end: each starts as far along as it has lived, so a
  // fast stream is a line and not a string of clumps one frame apart.
  for (int i = 0; i < whole; ++i) {
    size_t before = particles_.size();
    EmitOne();
    if (particles_.size() > before) Step(particles_.back(), window * static_cast<float>(whole - 1 - i) / whole);
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  if (duration > 0 && emittedFor_ >= duration) emitting_ = false;
}

void ParticleSystem::OnFrame() { Advance(Time::Delta()); }

Color ParticleSystem::ColorAt(const Particle& p) const { return Lerp(startColor, endColor, LifeFraction(p)); }

float ParticleSystem::SizeAt(const Particle& p) const { return Lerp(startSize, endSize, LifeFraction(p)); }

Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
  Vec3 local{p.position.x, p.position.y, 0};
  if (worldSpace) return {p.position.x, p.position.y, Owner().Position().z};
  return Owner().LocalToWorld().TransformPoint(local);
}

}  // namespace explore
