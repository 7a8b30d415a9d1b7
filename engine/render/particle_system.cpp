#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/schema.h"

namespace explore {

COMPONENT(ParticleSystem,
          FIELDS(sprite, startColor, endColor, startSize, endSize, lifetime, lifetimeSpread, speed, speedSpread, angle,
                 spread, emitSize, spinRange, randomRotation, gravity, drag, rate, burst, duration, playOnStart,
                 maxParticles, worldSpace, sortingOrder, seed),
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
  if (playOnStart) Play();
}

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

void ParticleSystem::EmitOne() {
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
  p.rotation = randomRotation ? random_.Range(0.0f, 360.0f) : 0;
  p.spin = spinRange != 0 ? random_.Range(-spinRange, spinRange) : 0;
  particles_.push_back(p);
}

void ParticleSystem::Advance(float dt) {
  if (dt <= 0) return;
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity = p.velocity + gravity * dt;
    if (drag > 0) p.velocity = p.velocity * std::max(0.0f, 1 - drag * dt);
    p.position = p.position + p.velocity * dt;
    p.rotation += p.spin * dt;
  }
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
  Emit(whole);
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
