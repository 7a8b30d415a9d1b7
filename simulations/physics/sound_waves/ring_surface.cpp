#include "simulations/physics/sound_waves/ring_surface.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "simulations/physics/sound_waves/ripple_effect.h"
#include "simulations/physics/sound_waves/tone.h"
#include "simulations/physics/sound_waves/waves.h"

namespace SoundWave {

COMPONENT(CollisionScript,
          FIELDS(soundObject, waveNumber, distanceX, distanceZ, waveAmplitude, magnitudeDivider, impactPos, distance,
                 magnitude, mesh),
          REQUIRED(soundObject, mesh));
COMPONENT(RingSurfaceView, FIELDS(surface, crestColor, crestWidth), REQUIRED(surface));

namespace {
constexpr float kIdle = 0.01f;  // a ring fainter than this stops
constexpr float kOffsetFactor = 2.5f;
constexpr int kCirclePoints = 120;
constexpr float kTwoPi = 6.2831853f;
constexpr int kSortingOrder = 1;
constexpr float kEdgeInset = 0.04f;

float& Slot(std::vector<float>& v, int n) {
  if (v.size() < static_cast<size_t>(kRingSlots)) v.resize(kRingSlots, 0);
  return v[static_cast<size_t>(n - 1)];
}
}  // namespace

std::string RingProperty(const char* name, int slot) { return std::string(name) + std::to_string(slot); }

void CollisionScript::OnStart() {
  if (impactPos.size() < static_cast<size_t>(kRingSlots)) impactPos.resize(kRingSlots);
  StartRing();
  Every(
      kRingSeconds, [this] { StartRing(); }, kRingSeconds);
}

void CollisionScript::StartRing() {
  if (!soundObject || !mesh) return;
  int n = waveNumber >= kRingSlots ? 1 : waveNumber + 1;
  waveNumber = n;
  Slot(waveAmplitude, n) = 0;
  Slot(distance, n) = 0;
  explore::Vec3 source = soundObject->Position(), own = Owner().Position();
  distanceX = own.x - source.x;
  distanceZ = own.y - source.y;
  impactPos[static_cast<size_t>(n - 1)] = {source.x, source.y};
  explore::Vec2 size = mesh->LocalSize();
  mesh->SetFloat(RingProperty("_xImpact", n), source.x);
  mesh->SetFloat(RingProperty("_zImpact", n), source.y);
  mesh->SetFloat(RingProperty("_OffsetX", n), size.x > 0 ? distanceX / size.x * kOffsetFactor : 0);
  mesh->SetFloat(RingProperty("_OffsetZ", n), size.y > 0 ? distanceZ / size.y * kOffsetFactor : 0);
  float amplitude = AudioFrequencyCheck::Instance() ? AudioFrequencyCheck::Instance()->amplitude : 0;
  mesh->SetFloat(RingProperty("_WaveAmplitude", n), amplitude * magnitude * magnitudeDivider);
  mesh->SetFloat(RingProperty("_Start", n), travelled_);
}

void CollisionScript::OnFrame() {
  if (!mesh) return;
  float frequency = AudioFrequencyCheck::Instance() ? AudioFrequencyCheck::Instance()->frequency : 0;
  mesh->SetFloat("_Frequency", frequency / 100);
  float dt = explore::FrameTime();
  travelled_ += RingGrowth(dt);
  for (int n = 1; n <= kRingSlots; ++n) {
    std::string amplitudeName = RingProperty("_WaveAmplitude", n);
    float a = mesh->GetFloat(amplitudeName);
    Slot(waveAmplitude, n) = a;
    if (a > 0) {
      Slot(distance, n) += RingGrowth(dt);
      mesh->SetFloat(RingProperty("_Distance", n), Slot(distance, n));
      mesh->SetFloat(amplitudeName, a * RingFade(dt));
    }
    if (a < kIdle) {
      mesh->SetFloat(amplitudeName, 0);
      Slot(distance, n) = 0;
    }
  }
}

void RingSurfaceView::OnLateFrame() {
  if (!surface) return;
  float frequency = surface->GetFloat("_Frequency") * 100;
  if (frequency > 0) spacing_ = Wavelength(frequency);
  float spacing = spacing_;
  size_t used = 0;
  StageRect shown = ShownStage(kEdgeInset);
  auto running = [&](int n) { return surface->GetFloat(RingProperty("_WaveAmplitude", n)) > 0; };
  auto startOf = [&](int n) { return surface->GetFloat(RingProperty("_Start", n)) * kWorldPerDistance; };
  for (int n = 1; n <= kRingSlots; ++n) {
    float a = surface->GetFloat(RingProperty("_WaveAmplitude", n));
    if (!(a > 0)) continue;
    explore::Vec2 centre{surface->GetFloat(RingProperty("_xImpact", n)),
                         surface->GetFloat(RingProperty("_zImpact", n))};
    float radius = surface->GetFloat(RingProperty("_Distance", n)) * kWorldPerDistance;
    // The train runs back to the next ring's front, or its own length when no later ring runs.
    float start = startOf(n), next = std::numeric_limits<float>::infinity();
    for (int m = 1; m <= kRingSlots; ++m)
      if (m != n && running(m) && startOf(m) > start) next = std::min(next, startOf(m));
    if (std::isinf(next)) next = start + kTrainLength;
    for (float crest : TrainCrests(radius, start, next, spacing)) {
      std::vector<explore::Vec3> points = CirclePoints(centre, crest, 0, kTwoPi, kCirclePoints);
      points.pop_back();
      for (auto& run : InsideRuns(points, true, shown)) {
        explore::LineRenderer& line = RippleEffect::PooledLine(lines_, Owner(), used++, kSortingOrder);
        line.loop = run.size() == points.size();
        line.points = std::move(run);
        line.width = crestWidth;
        line.color = crestColor.WithAlpha(std::sqrt(std::clamp(a, 0.0f, 1.0f)));  // faint rings still show
      }
    }
  }
  RippleEffect::HideFrom(lines_, used);
}

}  // namespace SoundWave
