#include "simulations/physics/total_internal_reflection/wave_fronts.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "simulations/physics/total_internal_reflection/light_model.h"
#include "simulations/physics/total_internal_reflection/optics.h"

namespace TotalInternalReflection {

using explore::Vec3;

COMPONENT(WaveFronts, FIELDS(crest, wavelength, frequency, thickness, most), REQUIRED(crest));

namespace {
constexpr float kReach = 3;  // world units along the outgoing beams: past the stage's edge
constexpr float kCrestAlpha = 0.85f;
constexpr float kEdgeInset = 6;  // screen pixels

Vec3 Across(Vec3 d) { return {-d.y, d.x, 0}; }
}  // namespace

std::vector<float> CrestDistances(float from, float to, float phaseAtStart, float wavelength) {
  std::vector<float> out;
  if (!(wavelength > 0) || !(to >= from)) return out;
  // The first whole phase at or past `from`.
  float k = std::ceil(phaseAtStart + from / wavelength);
  for (float s = (k - phaseAtStart) * wavelength; s <= to; s += wavelength) out.push_back(s);
  return out;
}

std::optional<Crest> OnSide(Crest c, bool above) {
  auto inside = [&](Vec3 p) { return above ? p.y >= 0 : p.y <= 0; };
  bool a = inside(c.a), b = inside(c.b);
  if (a && b) return c;
  if (!a && !b) return std::nullopt;
  float t = c.a.y / (c.a.y - c.b.y);
  Vec3 cut = c.a + (c.b - c.a) * t;
  cut.y = 0;
  return a ? Crest{c.a, cut} : Crest{cut, c.b};
}

void WaveFronts::OnStart() {
  crest->Owner().SetActive(false);
  for (int i = 0; i < most; ++i) {
    explore::Object& copy = explore::World::Current().Instantiate(crest->Owner(), &Owner());
    pool_.push_back(copy.Get<explore::SpriteRenderer>());
  }
}

void WaveFronts::OnLateFrame() {
  auto* model = TotalInternalReflection::Instance();
  std::vector<std::pair<Crest, float>> crests;
  bool laserOn = model && model->laserSpriteRenderer->Enabled() && model->laserSpriteRenderer->Owner().Active();
  if (!model || !model->isWave || !laserOn) return Draw(crests);

  Vec3 s = model->startPoint->Position(), l = model->lensPoint->Position();
  Vec3 d = (l - s).Normalized();
  float toBoundary = (l - s).Length();
  // Across the bright middle of the beam, inside its soft edges.
  float half = model->width * 0.4f;
  float lambda1 = wavelength / model->n1, lambda2 = wavelength / model->n2;
  // The phase of the wave at the laser's aperture: it falls as the crests move out.
  float phase = -static_cast<float>(std::fmod(explore::Time::Now() * frequency, 1.0));
  float phaseAtBoundary = phase + toBoundary / lambda1;

  // Incident: across the beam, up to the boundary.
  for (float at : CrestDistances(0, toBoundary + half, phase, lambda1)) {
    Vec3 c = s + d * at;
    if (auto part = OnSide({c - Across(d) * half, c + Across(d) * half}, true)) crests.push_back({*part, 1});
  }
  float reflected = ReflectedBrightness(IncidenceAngle(d), model->n1, model->n2);
  bool total = IsTotallyReflected(d, model->n1, model->n2);
  if (total) reflected = 1;
  // Reflected: on from the point of incidence, in step with the incident wave there.
  if (model->reflectionSpriteRenderer->Owner().Active() && model->reflectionSpriteRenderer->Enabled()) {
    Vec3 r = ReflectedDirection(d);
    for (float at : CrestDistances(-half, kReach, phaseAtBoundary, lambda1)) {
      Vec3 c = l + r * at;
      if (auto part = OnSide({c - Across(r) * half, c + Across(r) * half}, true))
        crests.push_back({*part, std::min(reflected, 1.0f)});
    }
  }
  // Refracted: across the band between the two edge rays, closer together in a denser medium.
  if (!total && model->refractionMesh->Active()) {
    Vec3 t = RefractedDirection(d, model->n1, model->n2);
    Vec3 edge1 = model->Right->Position(), edge2 = model->Left->Position();
    // Where each edge of the beam meets the boundary.
    auto meet = [&](Vec3 p) { return Vec3{p.x - d.x * p.y / d.y, 0, 0}; };
    Vec3 p1 = meet(edge1), p2 = meet(edge2);
    float along1 = Dot(p1 - l, t), along2 = Dot(p2 - l, t);
    float first = std::min(along1, along2);
    for (float at : CrestDistances(first, kReach, phaseAtBoundary, lambda2)) {
      // The crest crosses each edge of the band where that edge has come `at` along t.
      Vec3 a = p1 + t * (at - along1), b = p2 + t * (at - along2);
      if (auto part = OnSide({a, b}, false)) crests.push_back({*part, std::max(1 - reflected, 0.0f)});
    }
  }
  Draw(crests);
}

void WaveFronts::Draw(const std::vector<std::pair<Crest, float>>& all) {
  // Only the crests wholly in view: one at the stage's edge would be cut by it.
  std::vector<std::pair<Crest, float>> crests;
  if (explore::Camera* camera = explore::Camera::Main()) {
    explore::Rect view = camera->ViewportPixels();
    auto seen = [&](Vec3 p) {
      Vec3 s = camera->WorldToScreen(p);
      return s.x >= view.x + kEdgeInset && s.x <= view.x + view.width - kEdgeInset && s.y >= view.y + kEdgeInset &&
             s.y <= view.y + view.height - kEdgeInset;
    };
    for (const auto& c : all)
      if (seen(c.first.a) && seen(c.first.b)) crests.push_back(c);
  }
  for (size_t i = 0; i < pool_.size(); ++i) {
    explore::SpriteRenderer* sprite = pool_[i];
    bool shown = i < crests.size();
    if (sprite->Owner().ActiveSelf() != shown) sprite->Owner().SetActive(shown);
    if (!shown) continue;
    const auto& [c, brightness] = crests[i];
    StretchBetweenPoints(*sprite, c.a, c.b, thickness);
    sprite->color = sprite->color.WithAlpha(kCrestAlpha * brightness);
  }
}

}  // namespace TotalInternalReflection
