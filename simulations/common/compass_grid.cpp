/*
 * Turns and brightens a grid of compass objects from the summed inverse-square fields of a few
 * signed poles. The functions in the compass namespace hold the arithmetic and touch no scene
 * object; the component methods gather positions, call them and write the results back. The grid
 * is built at start from two on-screen corner markers. Each frame then shows or hides the copies
 * by the stage's edges, turns them and hands them a brightness measure, which GridCompass makes
 * into alpha.
 */
#include "simulations/common/compass_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace explore {

COMPONENT(MagnetPole, FIELDS(sign, value));
COMPONENT(GridCompass, FIELDS(V, tick, strength));
COMPONENT(CompassGrid,
          FIELDS(charge1, charge2, LeftBottom, RightTop, compass, container, charges, MainCompass, compassScale,
                 keepInVanishingField, turnMainCompass, strength),
          HANDLERS(ChangeFieldVisibility, FlipPoles));

namespace compass {

// The sign only picks the direction of a pole's share of B; a adds value / r whatever the sign, so
// flipping poles never changes the glow.
FieldSample FieldAt(Vec3 p, const std::vector<Pole>& poles) {
  FieldSample s;
  for (const Pole& q : poles) {
    if (q.sign == 0) continue;
    Vec3 d = q.sign > 0 ? p - q.position : q.position - p;
    float r = Distance(p, q.position);
    // Exactly on a pole this avoids dividing by a zero length. The factor on the next line is then
    // infinite and zero times infinity is NaN, which HeadingFor has to catch.
    Vec3 u = d.Length() < kNoField ? Vec3{} : d / d.Length();
    s.B += u * (q.value / (r * r));
    s.a += q.value / r;
  }
  return s;
}

GridBounds GridAround(Vec2 low, Vec2 high) {
  return {static_cast<int>(std::ceil(low.x - kGridMargin)), static_cast<int>(std::ceil(low.y - kGridMargin)),
          static_cast<int>(std::floor(high.x + kGridMargin)), static_cast<int>(std::floor(high.y + kGridMargin))};
}

std::vector<Vec3> GridPoints(const GridBounds& b) {
  std::vector<Vec3> out;
  for (int x = b.left; x < b.right; ++x)
    for (int y = b.bottom; y < b.top; ++y) out.push_back({static_cast<float>(x), static_cast<float>(y), 0});
  return out;
}

// On a pole the nearness is infinite, which would carry on into the alpha, so it is replaced by
// the full measure.
float Measure(float nearness) {
  float v = std::fabs(nearness);
  return std::isinf(v) ? kMaxV : v;
}

bool HeadingFor(Vec3 B, bool keepWhenVanishing, float& degrees) {
  // A NaN field fails this comparison, so even a guarded compass sitting on a pole goes on to the
  // next test.
  if (keepWhenVanishing && B.SquaredLength() < kVanishingSquared) return false;
  // The negated comparison is also true for NaN, which a plain "less than" would let through to
  // atan2.
  if (!(B.Length() >= kNoField) || !std::isfinite(B.Length())) {
    degrees = 0;
    return true;
  }
  degrees = std::atan2(B.y, B.x) * kRadToDeg;
  return true;
}

bool WhollyOnStage(Vec2 p, float reach, Vec2 low, Vec2 high) {
  return p.x - reach >= low.x && p.x + reach <= high.x && p.y - reach >= low.y && p.y + reach <= high.y;
}

std::string PercentText(float fraction) { return std::to_string(TruncateToInt(fraction * 100)) + " %"; }

}  // namespace compass

// With no slider the strength counts as 1. The colour is rewritten each frame, so a tint set
// elsewhere on this sprite does not last.
void GridCompass::OnFrame() {
  float s = strength ? strength->Value() : 1;
  if (Owner().ChildCount())
    if (auto* picture = Owner().Child(0).Get<SpriteRenderer>()) picture->color = {1, 1, 1, compass::Glow(V, s)};
  if (tick) Log::Info(FormatGeneral(V) + " is V and " + FormatGeneral(MaxV) + " is MaxV");
}

namespace {

// Without a main camera both corners map to the origin.
Vec3 ScreenToStage(Vec2 screen) {
  Camera* cam = Camera::Main();
  if (!cam) return {};
  return cam->ScreenToStage(screen);
}

void Turn(Object& o, Vec3 B, bool keep) {
  float degrees = 0;
  if (compass::HeadingFor(B, keep, degrees)) o.SetLocalEuler({0, 0, degrees});
}
}  // namespace

// Hidden compasses are turned and rated too, so they are already right when the stage moves and
// they reappear.
void CompassGrid::OnFrame() {
  KeepOnStage();
  DrawResultantPotential();
  if (turnMainCompass) DrawPotentialAtPoint();
}

// Appends to allPoints without clearing it, so it is meant to run once, from OnStart; a second
// call would add a second set of copies.
void CompassGrid::DrawObjects() {
  if (!compass || !LeftBottom || !RightTop) return;
  Vec3 low = ScreenToStage(LeftBottom->ScreenRect().Center());
  Vec3 high = ScreenToStage(RightTop->ScreenRect().Center());
  compass::GridBounds b = compass::GridAround(low.XY(), high.XY());
  LeftBottomPoint = {static_cast<float>(b.left), static_cast<float>(b.bottom), 0};
  RightTopPoint = {static_cast<float>(b.right), static_cast<float>(b.top), 0};
  World& world = World::Current();
  for (Vec3 p : compass::GridPoints(b)) {
    Object& c = world.Instantiate(*compass, container.Get());
    c.SetPosition(p);
    c.SetLocalEuler({0, 0, 0});
    c.SetLocalScale({compassScale, compassScale, 1});
    c.SetActive(true);
    allPoints.push_back(Ref<Object>(&c));
  }
}

void CompassGrid::KeepOnStage() {
  if (!LeftBottom || !RightTop) return;
  Vec2 low = ScreenToStage(LeftBottom->ScreenRect().Center()).XY();
  Vec2 high = ScreenToStage(RightTop->ScreenRect().Center()).XY();
  for (auto& ref : allPoints) {
    Object* c = ref.Get();
    if (!c) continue;
    float reach = 0;
    // Half the longer side is used whatever the heading, so turning a needle never switches its
    // compass on or off. A 0.7 by 0.2 needle at scale 1 reaches 0.35.
    if (c->ChildCount())
      if (auto* needle = c->Child(0).Get<SpriteRenderer>())
        reach = std::max(needle->size.x, needle->size.y) / 2 * std::fabs(c->LocalScale().x);
    c->SetActive(compass::WhollyOnStage(c->Position().XY(), reach, low, high));
  }
}

// Rebuilt on every call so that moved or flipped poles count at once. The returned reference is to
// a shared buffer that the next call overwrites.
const std::vector<compass::Pole>& CompassGrid::Poles() {
  poles_.clear();
  for (auto& q : charges)
    if (q) poles_.push_back({q->Owner().Position(), q->sign, q->value});
  return poles_;
}

void CompassGrid::DrawResultantPotential() {
  const auto& poles = Poles();
  for (auto& ref : allPoints) {
    Object* c = ref.Get();
    if (!c) continue;
    compass::FieldSample s = compass::FieldAt(c->Position(), poles);
    // Strength is left out here because a positive factor does not change a direction; GridCompass
    // applies it to the glow.
    Turn(*c, s.B, keepInVanishingField);
    if (auto* needle = c->Get<GridCompass>()) needle->SetV(s.a);
  }
}

void CompassGrid::DrawPotentialAtPoint() {
  if (!MainCompass) return;
  float s = strength ? strength->Value() : 1;
  // At strength 0 the field becomes zero, and HeadingFor then gives heading 0, or no new heading
  // when keepInVanishingField is set.
  Turn(*MainCompass, compass::FieldAt(MainCompass->Position(), Poles()).B * s, keepInVanishingField);
}

// Switches the child rather than the compass itself, whose active flag KeepOnStage rewrites every
// frame.
void CompassGrid::ChangeFieldVisibility(bool on) {
  for (auto& ref : allPoints)
    if (Object* c = ref.Get(); c && c->ChildCount()) c->Child(0).SetActive(on);
}

// Changes the poles on charge1 and charge2, while the field is summed over charges; the compasses
// reverse only if both name the same poles.
void CompassGrid::FlipPoles() {
  for (Object* o : {charge1.Get(), charge2.Get()})
    if (o)
      if (auto* pole = o->Get<MagnetPole>()) pole->sign = -pole->sign;
}

void FlipMagnet(Object* innerField, SpriteRenderer* magnet, const SpriteRef& oneWay, const SpriteRef& otherWay) {
  if (auto* grid = CompassGrid::Instance()) grid->FlipPoles();
  if (innerField) {
    Vec3 s = innerField->LocalScale();
    innerField->SetLocalScale({-s.x, s.y, s.z});
  }
  if (magnet) {
    // The second test must stay an else: run on its own it would swap the new sprite straight
    // back. A sprite that is neither form is left alone.
    if (magnet->sprite == oneWay) {
      magnet->sprite = otherWay;
    } else if (magnet->sprite == otherWay) {
      magnet->sprite = oneWay;
    }
  }
}

}  // namespace explore
