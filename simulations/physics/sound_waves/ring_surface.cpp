/*
 * Runs the sound rings as named numbers on the surface's renderer, then draws crests and moves air
 * from those numbers. CollisionScript starts a ring in the next slot at a fixed interval, and
 * grows and fades the running ones each frame. RunningRings reads the slots back in world metres
 * for both RingSurfaceView and AirParticles, so lines and particles follow the same rings. Both
 * take the crest spacing from PlayedWavelength, and both keep to the part of the stage that shows.
 */
#include "simulations/physics/sound_waves/ring_surface.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"
#include "simulations/physics/sound_waves/ripple_effect.h"
#include "simulations/physics/sound_waves/tone.h"
#include "simulations/physics/sound_waves/waves.h"

namespace SoundWave {

COMPONENT(CollisionScript,
          FIELDS(soundObject, waveNumber, distanceX, distanceZ, waveAmplitude, magnitudeDivider, impactPos, distance,
                 magnitude, mesh),
          REQUIRED(soundObject, mesh));
COMPONENT(RingSurfaceView, FIELDS(surface, crestColor, crestWidth), REQUIRED(surface));
COMPONENT(AirParticles, FIELDS(surface, drawing, spacing, squeeze, seed), REQUIRED(surface, drawing));

namespace {
constexpr float kIdle = 0.01f;  // a ring fainter than this stops
constexpr float kOffsetFactor = 2.5f;
constexpr int kCirclePoints = 120;
constexpr float kTwoPi = 6.2831853f;
constexpr int kSortingOrder = 1;
constexpr float kEdgeInset = 0.04f;
constexpr float kCardCornerPixels = 28;  // design pixels: the stage card's round corner, with a dot's width to spare

// Slots count from 1, the vector from 0. Growing the vector here lets callers use a list that
// starts empty or short.
float& Slot(std::vector<float>& v, int n) {
  if (v.size() < static_cast<size_t>(kRingSlots)) v.resize(kRingSlots, 0);
  return v[static_cast<size_t>(n - 1)];
}
}  // namespace

std::string RingProperty(const char* name, int slot) { return std::string(name) + std::to_string(slot); }

void CollisionScript::OnStart() {
  if (impactPos.size() < static_cast<size_t>(kRingSlots)) impactPos.resize(kRingSlots);
  // The first ring starts at once; the timer below brings the later ones.
  StartRing();
  Every(
      kRingSeconds, [this] { StartRing(); }, kRingSeconds);
}

void CollisionScript::StartRing() {
  if (!soundObject || !mesh) return;
  // Slots are used in turn, 8 being followed by 1. With a ring every 0.8 s a slot is taken again
  // after 6.4 s, and whatever ring still runs in it is replaced.
  int n = waveNumber >= kRingSlots ? 1 : waveNumber + 1;
  waveNumber = n;
  Slot(waveAmplitude, n) = 0;
  Slot(distance, n) = 0;
  explore::Vec3 source = soundObject->Position(), own = Owner().Position();
  distanceX = own.x - source.x;
  distanceZ = own.y - source.y;
  // The centre is fixed at the start, so a ring already on its way does not follow a speaker that
  // is moved.
  impactPos[static_cast<size_t>(n - 1)] = {source.x, source.y};
  explore::Vec2 size = mesh->LocalSize();
  mesh->SetFloat(RingProperty("_xImpact", n), source.x);
  mesh->SetFloat(RingProperty("_zImpact", n), source.y);
  // The offset is a share of the surface's size: 1 m on a surface 10 m wide gives 1 / 10 × 2.5 =
  // 0.25. A surface without size gives 0 instead of a division by zero.
  mesh->SetFloat(RingProperty("_OffsetX", n), size.x > 0 ? distanceX / size.x * kOffsetFactor : 0);
  mesh->SetFloat(RingProperty("_OffsetZ", n), size.y > 0 ? distanceZ / size.y * kOffsetFactor : 0);
  float amplitude = AudioFrequencyCheck::Instance() ? AudioFrequencyCheck::Instance()->amplitude : 0;
  // With no tone the amplitude is 0: the slot is used up, but RunningRings leaves it out.
  mesh->SetFloat(RingProperty("_WaveAmplitude", n), amplitude * magnitude * magnitudeDivider);
  // Front and travelled_ grow by the same amount each frame from here on, so front + start is the
  // same for all running rings. The crests of different rings line up because of this.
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
    // The renderer's number is the one that counts; waveAmplitude is a copy, refreshed here before
    // the fade, so writing to it does not change a ring.
    float a = mesh->GetFloat(amplitudeName);
    Slot(waveAmplitude, n) = a;
    if (a > 0) {
      Slot(distance, n) += RingGrowth(dt);
      mesh->SetFloat(RingProperty("_Distance", n), Slot(distance, n));
      mesh->SetFloat(amplitudeName, a * RingFade(dt));
    }
    // Tests the value from before this frame's fade, so a ring that fades from 0.0101 to just
    // under 0.01 is cleared one frame later.
    if (a < kIdle) {
      mesh->SetFloat(amplitudeName, 0);
      Slot(distance, n) = 0;
    }
  }
}

std::vector<SurfaceRing> RunningRings(const explore::SpriteRenderer& surface) {
  std::vector<SurfaceRing> rings;
  for (int n = 1; n <= kRingSlots; ++n) {
    float a = surface.GetFloat(RingProperty("_WaveAmplitude", n));
    if (!(a > 0)) continue;
    rings.push_back({{surface.GetFloat(RingProperty("_xImpact", n)), surface.GetFloat(RingProperty("_zImpact", n))},
                     surface.GetFloat(RingProperty("_Distance", n)) * kWorldPerDistance,
                     surface.GetFloat(RingProperty("_Start", n)) * kWorldPerDistance,
                     a});
  }
  // AirParticles depends on this order: it takes the first ring whose front has passed a particle.
  std::sort(rings.begin(), rings.end(), [](const SurfaceRing& a, const SurfaceRing& b) { return a.front < b.front; });
  return rings;
}

// The analysis hears the tone only to the nearest bin of its spectrum (_Frequency), so the crests are spaced by the
// tone the source plays, whose frequency the label shows.
float PlayedWavelength() {
  AudioFrequencyCheck* tone = AudioFrequencyCheck::Instance();
  // Written as a negated test so that a pitch that is not a number is refused along with zero and
  // negative ones.
  if (!tone || !tone->audioSource || !(tone->audioSource->pitch > 0)) return 0;
  return Wavelength(PlayedHertz(tone->audioSource->pitch));
}

void RingSurfaceView::OnLateFrame() {
  if (!surface) return;
  // When the tone stops, the last spacing stays, so rings that are still fading keep their crests
  // where they belong.
  if (float played = PlayedWavelength(); played > 0) spacing_ = played;
  float spacing = spacing_;
  size_t used = 0;
  StageRect shown = ShownStage(kEdgeInset);
  std::vector<SurfaceRing> rings = RunningRings(*surface);
  for (const SurfaceRing& ring : rings) {
    // The train runs back to the next (younger) ring's front, or its own length when no later ring runs.
    float next = std::numeric_limits<float>::infinity();
    for (const SurfaceRing& other : rings)
      if (other.start > ring.start) next = std::min(next, other.start);
    // For starts of 4.8, 7.2 and 9.6 m the trains end at 7.2, 9.6 and, for the youngest, 9.6 + 2.4
    // = 12 m.
    if (std::isinf(next)) next = ring.start + kTrainLength;
    for (float crest : TrainCrests(ring.front, ring.start, next, spacing)) {
      std::vector<explore::Vec3> points = CirclePoints(ring.centre, crest, 0, kTwoPi, kCirclePoints);
      // The last point, at a full turn, repeats the first. InsideRuns closes the circle itself, so
      // the repeat has to go.
      points.pop_back();
      // A circle wholly in view comes back as one run and is closed by loop. One that is cut gives
      // open arcs, which loop would join with a straight line across the stage.
      bool loop = AllInside(points, shown);
      for (auto& run : InsideRuns(points, true, shown)) {
        explore::LineRenderer& line = RippleEffect::PooledLine(lines_, Owner(), used++, kSortingOrder);
        line.loop = loop;
        line.points = std::move(run);
        line.width = crestWidth;
        line.color = crestColor.WithAlpha(std::sqrt(std::clamp(ring.amplitude, 0.0f, 1.0f)));  // faint rings show
      }
    }
  }
  // Hides the lines an earlier frame needed and this one does not.
  RippleEffect::HideFrom(lines_, used);
}

void AirParticles::Spread(const StageRect& shown) {
  spreadOver_ = shown;
  rest_.clear();
  if (!(spacing > 0)) return;
  explore::Random random;
  // Seeding on every call gives the same places again for the same view.
  random.Seed(static_cast<uint64_t>(seed));
  constexpr float kJitter = 0.25f;  // of the spacing either way: still air, not a lattice
  // Only whole cells are filled: a width of 1 m at a spacing of 0.12 m gives 8 columns, and the
  // remaining 0.04 m stays empty.
  int across = static_cast<int>((shown.maxX - shown.minX) / spacing);
  int up = static_cast<int>((shown.maxY - shown.minY) / spacing);
  // The stage card's corners are round: no air stands in the square corners of the camera's view outside them.
  float corner = 0;
  if (explore::Camera* camera = explore::Camera::Main(); camera && camera->ViewportPixels().width > 0)
    corner = kCardCornerPixels * explore::DesignScale(explore::Screen().size) * (shown.maxX - shown.minX) /
             camera->ViewportPixels().width;
  // dx and dy tell how far a point reaches into a corner square, and are 0 along the straight
  // parts. With a corner of 0.5 m, a point 0.1 m from two edges gives 0.16 + 0.16 = 0.32, more
  // than 0.25, and is dropped; at 0.2 m it gives 0.18 and stays.
  auto inCard = [&](explore::Vec2 p) {
    float dx = std::max({shown.minX + corner - p.x, p.x - (shown.maxX - corner), 0.0f});
    float dy = std::max({shown.minY + corner - p.y, p.y - (shown.maxY - corner), 0.0f});
    return dx * dx + dy * dy <= corner * corner;
  };
  for (int j = 0; j < up; ++j)
    for (int i = 0; i < across; ++i) {
      // Neighbours in a row keep at least half a spacing between them, as each moves at most a
      // quarter. Both random numbers are drawn before the corner test, so a dropped point does not
      // shift the sequence for the rest.
      explore::Vec2 p{shown.minX + spacing * (static_cast<float>(i) + 0.5f + random.Range(-kJitter, kJitter)),
                      shown.minY + spacing * (static_cast<float>(j) + 0.5f + random.Range(-kJitter, kJitter))};
      if (inCard(p)) rest_.push_back(p);
    }
}

void AirParticles::OnLateFrame() {
  if (!surface || !drawing) return;
  StageRect shown = ShownStage(kEdgeInset);
  // Spacing and seed are read only in Spread, so a change to them while running shows once the
  // visible stage changes too.
  if (shown.minX != spreadOver_.minX || shown.maxX != spreadOver_.maxX || shown.minY != spreadOver_.minY ||
      shown.maxY != spreadOver_.maxY)
    Spread(shown);
  std::vector<SurfaceRing> rings = RunningRings(*surface);
  float wavelength = PlayedWavelength();
  placed_.resize(rest_.size());
  for (size_t k = 0; k < rest_.size(); ++k) {
    explore::Vec2 rest = rest_[k];
    placed_[k] = rest;
    // Without a tone the air goes straight back to its rest places, even while rings are still
    // fading.
    if (!(wavelength > 0)) continue;
    // The youngest ring whose front has passed carries this air; beyond every front it is still.
    for (const SurfaceRing& ring : rings) {
      explore::Vec2 out{rest.x - ring.centre.x, rest.y - ring.centre.y};
      float radius = std::hypot(out.x, out.y);
      // With fronts at 1.5 and 3.9 m, air at 2 m passes over the first ring and is moved by the
      // second.
      if (radius > ring.front) continue;
      if (radius > 0) {
        // The air's crowding weakens more gently than the rings' brightness, so that it shows across the stage.
        float share = squeeze * std::sqrt(std::sqrt(std::clamp(ring.amplitude, 0.0f, 1.0f)));
        // Dividing by the radius turns the displacement into a factor for the vector out: 0.1 m at
        // (3, 4) gives 0.02 and a shift of (0.06, 0.08). At the centre there is no direction, so
        // that air stays at rest.
        float moved = AirDisplacement(radius, ring.front + ring.start, wavelength, share) / radius;
        placed_[k] = {rest.x + out.x * moved, rest.y + out.y * moved};
      }
      break;
    }
  }
  drawing->Place(placed_);
}

}  // namespace SoundWave
