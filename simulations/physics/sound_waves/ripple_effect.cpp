#include "simulations/physics/sound_waves/ripple_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "simulations/physics/sound_waves/waves.h"

namespace SoundWave {

COMPONENT(RippleEffect, FIELDS(waveSpeed, waveFrequency, waveScale, targetPoints, wall, crestColor, crestWidth,
                               troughColor, troughWidth, reach));

namespace {
// Points a whole turn of a circle takes: a few for every metre of its radius, so that a chord stays short on screen
// without small circles costing as much as large ones.
constexpr int kFewestPoints = 24, kMostPoints = 120;
constexpr float kPointsPerMetre = 16;
int PointsPerTurn(float radius) {
  return std::clamp(static_cast<int>(radius * kPointsPerMetre), kFewestPoints, kMostPoints);
}
constexpr float kTwoPi = 6.2831853f;
constexpr float kFadeDistance = 6;    // metres over which a crest's brightness halves, as a spreading wave weakens
constexpr int kSortingOrder = 1;      // over the stage, under the apparatus
constexpr float kEdgeInset = 0.04f;   // metres inside the stage card's edge at which a crest stops
constexpr float kTroughShare = 0.7f;  // a trough's brightness beside its crest's

explore::Vec2 Flat(explore::Vec3 v) { return {v.x, v.y}; }

// Where the chord from `inside` to `outside` leaves the rectangle.
explore::Vec3 EdgePoint(explore::Vec3 inside, explore::Vec3 outside, const StageRect& rect) {
  float t = 1;
  auto limit = [&](float from, float to, float low, float high) {
    if (to < low) t = std::min(t, (low - from) / (to - from));
    if (to > high) t = std::min(t, (high - from) / (to - from));
  };
  limit(inside.x, outside.x, rect.minX, rect.maxX);
  limit(inside.y, outside.y, rect.minY, rect.maxY);
  explore::Vec3 edge = inside + (outside - inside) * t;
  return {std::clamp(edge.x, rect.minX, rect.maxX), std::clamp(edge.y, rect.minY, rect.maxY), edge.z};
}
}  // namespace

bool ThroughWall(const WallLine& wall, explore::Vec2 from, explore::Vec2 to) {
  auto height = [&](explore::Vec2 p) {
    return (p.x - wall.middle.x) * wall.normal.x + (p.y - wall.middle.y) * wall.normal.y;
  };
  float hFrom = height(from), hTo = height(to);
  if (hFrom * hTo >= 0) return false;  // both on one side: the path does not reach the wall's line
  float t = hFrom / (hFrom - hTo);
  explore::Vec2 crossing{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
  float along = (crossing.x - wall.middle.x) * wall.along.x + (crossing.y - wall.middle.y) * wall.along.y;
  return std::fabs(along) <= wall.half;
}

std::vector<std::vector<explore::Vec3>> ShownRuns(explore::Vec2 centre, float radius, int perTurn,
                                                  const std::function<bool(explore::Vec2)>& shown, bool& whole) {
  std::vector<std::vector<explore::Vec3>> runs;
  int n = std::max(3, perTurn);
  auto at = [&](float angle) {
    return explore::Vec2{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
  };
  auto angleOf = [&](int k) { return kTwoPi * static_cast<float>(k) / static_cast<float>(n); };
  std::vector<char> on(static_cast<size_t>(n));
  int count = 0;
  for (int k = 0; k < n; ++k) count += on[static_cast<size_t>(k)] = shown(at(angleOf(k))) ? 1 : 0;
  whole = count == n;
  if (whole) {
    std::vector<explore::Vec3> points;
    for (int k = 0; k < n; ++k) points.push_back({at(angleOf(k)).x, at(angleOf(k)).y, 0});
    runs.push_back(std::move(points));
    return runs;
  }
  if (count == 0) return runs;
  // Where `shown` changes between two angles, by halving the gap.
  auto edge = [&](float from, float to) {
    bool startShown = shown(at(from));
    for (int i = 0; i < 12; ++i) {
      float mid = (from + to) / 2;
      if (shown(at(mid)) == startShown)
        from = mid;
      else
        to = mid;
    }
    explore::Vec2 p = at((from + to) / 2);
    return explore::Vec3{p.x, p.y, 0};
  };
  int start = 0;
  while (on[static_cast<size_t>(start)]) ++start;  // a point not shown, so that no run is split where the walk wraps
  std::vector<explore::Vec3> run;
  for (int step = 1; step <= n; ++step) {
    int k = (start + step) % n, before = (start + step - 1) % n;
    float a0 = angleOf(start + step - 1), a1 = angleOf(start + step);
    bool was = on[static_cast<size_t>(before)], is = on[static_cast<size_t>(k)];
    if (!was && is) run.push_back(edge(a0, a1));
    if (is) {
      explore::Vec2 p = at(a1);
      run.push_back({p.x, p.y, 0});
    }
    if (was && !is) {
      run.push_back(edge(a0, a1));
      if (run.size() >= 2) runs.push_back(std::move(run));
      run.clear();
    }
  }
  return runs;
}

explore::Vec2 Mirrored(explore::Vec2 point, explore::Vec2 linePoint, explore::Vec2 normal) {
  float h = (point.x - linePoint.x) * normal.x + (point.y - linePoint.y) * normal.y;
  return {point.x - 2 * h * normal.x, point.y - 2 * h * normal.y};
}

void RippleEffect::SetPoint(size_t index, explore::Vec2 screen) {
  if (index >= targetPoints.size()) return;
  targetPoints[index] = screen;
  if (written_.size() < targetPoints.size()) written_.resize(targetPoints.size(), 0);
  written_[index] = explore::Time::Frame();
}

void RippleEffect::AddPoint(explore::Vec2 screen) {
  targetPoints.push_back(screen);
  written_.resize(targetPoints.size(), 0);
}

void RippleEffect::RemovePointAt(size_t index) {
  if (index >= targetPoints.size()) return;
  targetPoints.erase(targetPoints.begin() + static_cast<std::ptrdiff_t>(index));
  if (index < written_.size()) written_.erase(written_.begin() + static_cast<std::ptrdiff_t>(index));
}

float RippleEffect::CrestSpacing() const {
  float tone = ToneOfWaveFrequency(waveFrequency);
  return tone > 0 ? Wavelength(tone) : 0;
}

void RippleEffect::OnStart() { written_.resize(targetPoints.size(), 0); }

void RippleEffect::OnFrame() {
  float dt = explore::FrameTime();
  float speed = CrestSpeed();
  for (Crest& c : crests_) c.radius += speed * dt;
  std::erase_if(crests_, [this](const Crest& c) { return c.radius > reach; });

  // A new crest from every source each period, λ / speed; the part of the frame since then is already run.
  float spacing = CrestSpacing();
  explore::Camera* camera = explore::Camera::Main();
  if (spacing > 0 && speed > 0 && camera) {
    float period = spacing / speed;
    sinceCrest_ += dt;
    uint64_t frame = explore::Time::Frame();
    while (sinceCrest_ >= period) {
      sinceCrest_ -= period;
      for (size_t i = 0; i < targetPoints.size() && i < written_.size(); ++i) {
        if (written_[i] + 1 < frame) continue;  // no source there now
        crests_.push_back({camera->ScreenToStage(targetPoints[i], 0), sinceCrest_ * speed});
      }
    }
  }
  Draw();
}

explore::LineRenderer& RippleEffect::PooledLine(std::vector<explore::Ref<explore::LineRenderer>>& pool,
                                                explore::Object& owner, size_t index, int sortingOrder) {
  while (pool.size() <= index) {
    explore::Object& o = explore::World::Current().CreateObject("Crest", &owner);
    auto& line = o.Add<explore::LineRenderer>();
    line.worldSpace = true;
    line.sortingOrder = sortingOrder;
    pool.emplace_back(&line);
  }
  explore::LineRenderer& line = *pool[index];
  line.Owner().SetActive(true);
  return line;
}

void RippleEffect::HideFrom(std::vector<explore::Ref<explore::LineRenderer>>& pool, size_t used) {
  for (size_t i = used; i < pool.size(); ++i)
    if (pool[i]) pool[i]->Owner().SetActive(false);
}

StageRect ShownStage(float inset) {
  StageRect r;
  explore::Camera* camera = explore::Camera::Main();
  if (!camera) return r;
  explore::Rect shown = camera->ShownStage();
  r.minX = shown.x + inset;
  r.maxX = shown.x + shown.width - inset;
  r.minY = shown.y + inset;
  r.maxY = shown.y + shown.height - inset;
  return r;
}

std::vector<std::vector<explore::Vec3>> InsideRuns(const std::vector<explore::Vec3>& points, bool closed,
                                                   const StageRect& rect) {
  std::vector<std::vector<explore::Vec3>> runs;
  size_t n = points.size();
  if (n < 2) return runs;
  // A closed line starts its walk at a point outside, so that no run is split where the walk wraps.
  size_t start = 0;
  if (closed) {
    while (start < n && rect.Contains(points[start])) ++start;
    if (start == n) {
      runs.push_back(points);
      return runs;
    }
  }
  // A run begins and ends on the rectangle's edge, where the chord from the last point outside meets it, so that
  // crests of every size stop at the edge itself and not at their last whole point short of it.
  std::vector<explore::Vec3> run;
  size_t steps = closed ? n + 1 : n;
  for (size_t k = 0; k < steps; ++k) {
    const explore::Vec3& p = points[(start + k) % n];
    bool inside = rect.Contains(p);
    if (k > 0) {
      const explore::Vec3& q = points[(start + k - 1) % n];
      if (inside && !rect.Contains(q)) run.push_back(EdgePoint(p, q, rect));
      if (!inside && rect.Contains(q)) run.push_back(EdgePoint(q, p, rect));
    }
    if (inside) {
      run.push_back(p);
      continue;
    }
    if (run.size() >= 2) runs.push_back(run);
    run.clear();
  }
  if (run.size() >= 2) runs.push_back(run);
  return runs;
}

bool AllInside(const std::vector<explore::Vec3>& points, const StageRect& rect) {
  return std::all_of(points.begin(), points.end(), [&](const explore::Vec3& p) { return rect.Contains(p); });
}

std::vector<explore::Vec3> CirclePoints(explore::Vec2 centre, float radius, float from, float to, int perTurn) {
  int n = std::max(2, static_cast<int>(static_cast<float>(perTurn) * (to - from) / kTwoPi) + 1);
  std::vector<explore::Vec3> points(static_cast<size_t>(n));
  for (int k = 0; k < n; ++k) {
    float t = from + (to - from) * static_cast<float>(k) / static_cast<float>(n - 1);
    points[static_cast<size_t>(k)] = {centre.x + radius * std::cos(t), centre.y + radius * std::sin(t), 0};
  }
  return points;
}

void RippleEffect::Draw() {
  bool walled = wall && wall->Active();
  WallLine line;
  if (walled) {
    line.middle = Flat(wall->Position());
    line.normal = Flat(wall->Right());
    line.along = Flat(wall->Up());
    auto* picture = wall->Get<explore::SpriteRenderer>();
    line.half = picture ? picture->LocalSize().y * wall->LossyScale().y / 2 : 0;
  }
  float strength = std::clamp(waveScale / 10, 0.0f, 1.0f);
  StageRect shown = ShownStage(kEdgeInset);
  size_t used = 0;
  float spacing = CrestSpacing();
  auto draw = [&](explore::Vec2 centre, float radius, bool trough, const std::function<bool(explore::Vec2)>& heard) {
    if (strength <= 0 || radius <= 0) return;
    bool whole = false;
    for (auto& arc : ShownRuns(centre, radius, PointsPerTurn(radius), heard, whole)) {
      bool loop = whole && AllInside(arc, shown);
      for (auto& run : InsideRuns(arc, whole, shown)) {
        explore::LineRenderer& drawn = PooledLine(lines_, Owner(), used++, kSortingOrder);
        drawn.loop = loop;
        drawn.points = std::move(run);
        float alpha = strength * kFadeDistance / (kFadeDistance + radius);
        drawn.width = trough ? troughWidth : crestWidth;
        drawn.color = trough ? troughColor.WithAlpha(alpha * kTroughShare) : crestColor.WithAlpha(alpha);
      }
    }
  };
  for (const Crest& c : crests_) {
    explore::Vec2 centre = Flat(c.centre);
    // The crests reach every point whose path from the speaker misses the wall; the echo, the crests of the speaker's
    // mirror image behind the wall, every point whose path from that image comes through it.
    explore::Vec2 image = walled ? Mirrored(centre, line.middle, line.normal) : centre;
    for (bool trough : {false, true}) {
      float r = trough ? c.radius - spacing / 2 : c.radius;
      draw(centre, r, trough, [&](explore::Vec2 p) { return !walled || !ThroughWall(line, centre, p); });
      if (walled) draw(image, r, trough, [&](explore::Vec2 p) { return ThroughWall(line, image, p); });
    }
  }
  HideFrom(lines_, used);
}

}  // namespace SoundWave
