#include "simulations/chemistry/molecular_shapes/angle_arcs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <set>

#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_layout.h"
#include "simulations/chemistry/molecular_shapes/domain_models.h"
#include "simulations/chemistry/molecular_shapes/shape_rules.h"

namespace MolecularShapes {

using explore::Color;
using explore::MeshData;
using explore::MeshRenderer;
using explore::Object;
using explore::Quat;
using explore::Rect;
using explore::Vec3;

COMPONENT(AngleArc, FIELDS(fadeStartThreshold));
COMPONENT(MoleculesAngleController, FIELDS(nucleus, covers), REQUIRED(nucleus));

namespace {

const Color kFanColour = Color::Hex("#FBBF24").WithAlpha(0.30f);
const Color kRimColour = Color::Hex("#FCD34D").WithAlpha(0.95f);
const Color kLabelColour = Color::Hex("#FFE8A3");
constexpr int kSegmentsPer180 = 36;
constexpr float kWideDegrees = 150;
constexpr float kWideReach = 1.4f;
constexpr float kRimWidth = 0.05f;
constexpr float kLabelSize = 0.38f;    // world units; at the farthest zoom still above the smallest type
constexpr float kLabelHidden = 0.12f;  // an arc fainter than this has no label
// A label's width per character, as a share of its height (Inter's bold figures).
constexpr float kCharacterWidth = 0.66f;
constexpr float kFigureHeight = 0.75f;  // of the type's size: how tall its figures stand
// World units between an arc's rim and its label: just beyond it, or further out where that place is taken.
constexpr float kLabelGaps[] = {0.08f, 0.45f, 0.8f};
constexpr float kLabelMargin = 0.1f;   // world units kept clear round a label by the others
constexpr float kOffMiddle = 0.15f;    // how much worse a label reads off its arc's middle
constexpr int kLabelsPerValue = 2;     // a value on several arcs is written on up to this many, where they fit
constexpr float kRepeatAlpha = 0.6f;   // and only on arcs seen this nearly face on
constexpr float kLabelLift = 2.6f;     // world units towards the camera: beyond the molecule's reach
constexpr float kNearestShare = 0.3f;  // of the way to the camera, at the nearest zoom still well clear of it
// How much worse a label reads over a fan (its own or another's) that shows: it is dimmed and reads as that arc's.
constexpr float kOverFan = 1.5f;
// A value whose every arc is seen edge on still has its label, by the arc it measures, after every other place.
constexpr float kEdgeOnRank = 10;
constexpr size_t kFanOutlineStep = 4;  // rim points kept in a fan's outline on the screen

// Characters, not bytes: "°" is two bytes of UTF-8.
int Characters(const std::string& text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Points from a round `middle` on the great circle through a and b: the arc's points at this radius.
std::vector<Vec3> ArcPoints(Vec3 a, Vec3 middle, Vec3 b, float radius) {
  float first = AngleBetween(a, middle), second = AngleBetween(middle, b);
  float total = first + second;
  int n = std::max(4, static_cast<int>(std::ceil(total / 180 * kSegmentsPer180)));
  std::vector<Vec3> points;
  for (int i = 0; i <= n; ++i) {
    float along = total * static_cast<float>(i) / n;
    Vec3 d =
        along <= first
            ? explore::SlerpUnclamped(Quat::Identity(), Quat::FromTo(a, middle), along / first) * a
            : explore::SlerpUnclamped(Quat::Identity(), Quat::FromTo(middle, b), (along - first) / second) * middle;
    points.push_back(d.Normalized() * radius);
  }
  return points;
}

// Triangles seen from both sides: a flat fan is read from either face as the camera goes round.
void AddTwoSided(MeshData& m, uint32_t i, uint32_t j, uint32_t k) {
  m.indices.insert(m.indices.end(), {i, j, k, i, k, j});
}

std::shared_ptr<const MeshData> Fan(const std::vector<Vec3>& rim, Vec3 normal) {
  auto m = std::make_shared<MeshData>();
  m->positions.push_back(Vec3::Zero());
  for (Vec3 p : rim) m->positions.push_back(p);
  m->normals.assign(m->positions.size(), normal);
  m->uvs.assign(m->positions.size(), {0, 0});
  for (uint32_t i = 1; i + 1 < m->positions.size(); ++i) AddTwoSided(*m, 0, i, i + 1);
  return m;
}

std::shared_ptr<const MeshData> Rim(const std::vector<Vec3>& outer, float width, Vec3 normal) {
  auto m = std::make_shared<MeshData>();
  for (Vec3 p : outer) {
    m->positions.push_back(p);
    m->positions.push_back(p * ((p.Length() - width) / p.Length()));
  }
  m->normals.assign(m->positions.size(), normal);
  m->uvs.assign(m->positions.size(), {0, 0});
  for (uint32_t i = 0; i + 3 < m->positions.size(); i += 2) {
    AddTwoSided(*m, i, i + 1, i + 2);
    AddTwoSided(*m, i + 1, i + 3, i + 2);
  }
  return m;
}

// Where an arc's label may stand, best first: off its middle, or a third of the way from either end where the
// middle is crowded; never where another domain runs (ClF₃'s 175° arc passes its equatorial bond).
std::vector<Vec3> LabelAnchors(const std::vector<Vec3>& rim, const std::vector<Vec3>& others) {
  constexpr float kClearDegrees = 20;
  std::vector<Vec3> anchors;
  for (size_t at : {rim.size() / 2, rim.size() / 3, rim.size() - 1 - rim.size() / 3}) {
    Vec3 d = rim[at].Normalized();
    bool clear = std::none_of(others.begin(), others.end(), [&](Vec3 o) { return AngleBetween(d, o) < kClearDegrees; });
    if (clear) anchors.push_back(d);
  }
  if (anchors.empty()) anchors.push_back(rim[rim.size() / 3].Normalized());
  return anchors;
}

}  // namespace

Vec3 ArcMiddle(Vec3 a, Vec3 b, const std::vector<Vec3>& others, Vec3 view) {
  a = a.Normalized(), b = b.Normalized();
  Vec3 sum = a + b;
  if (sum.Length() > 0.05f) return sum.Normalized();
  // Opposite bonds: every direction at right angles to them is a middle; take the one furthest from the rest.
  Vec3 side = std::abs(a.y) < 0.9f ? Vec3::Up() : Vec3::Right();
  Vec3 u = explore::Cross(a, side).Normalized(), v = explore::Cross(a, u).Normalized();
  Vec3 best = u;
  float bestGap = -1, bestFacing = 2;
  constexpr int kTries = 72;
  constexpr float kEquallyClear = 1;  // degrees
  for (int i = 0; i < kTries; ++i) {
    float r = 2 * explore::kPi * i / kTries;
    Vec3 m = u * std::cos(r) + v * std::sin(r);
    float gap = 180;
    for (Vec3 o : others) gap = std::min(gap, AngleBetween(m, o));
    // The arc's plane holds a and m: it faces the view best when m lies across the view, not along it.
    float facing = std::abs(explore::Dot(m, view.Normalized()));
    bool clearer = gap > bestGap + kEquallyClear;
    bool asClear = std::abs(gap - bestGap) <= kEquallyClear;
    if (clearer || (asClear && facing < bestFacing - 0.01f))
      bestGap = std::max(gap, bestGap), best = m, bestFacing = facing;
  }
  return best;
}

float AngleArc::Spans() const { return AngleBetween(from, to); }

float AngleArc::Opacity(Vec3 view) const {
  float d = std::abs(explore::Dot(normal, view));
  return std::clamp((d - fadeStartThreshold) / (1 - fadeStartThreshold), 0.0f, 1.0f);
}

bool BoxMeetsConvex(const explore::Rect& box, const std::vector<explore::Vec2>& polygon) {
  if (polygon.size() < 3) return false;
  // Two convex shapes are apart exactly when some axis, the box's own or a polygon edge's normal, separates them.
  float minX = polygon[0].x, maxX = minX, minY = polygon[0].y, maxY = minY;
  for (explore::Vec2 p : polygon)
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  if (maxX < box.x || minX > box.x + box.width || maxY < box.y || minY > box.y + box.height) return false;
  const explore::Vec2 corners[] = {
      {box.x, box.y}, {box.x + box.width, box.y}, {box.x, box.y + box.height}, {box.x + box.width, box.y + box.height}};
  for (size_t i = 0; i < polygon.size(); ++i) {
    explore::Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    explore::Vec2 normal{b.y - a.y, a.x - b.x};
    if (normal.x == 0 && normal.y == 0) continue;
    auto along = [&](explore::Vec2 p) { return normal.x * p.x + normal.y * p.y; };
    float lowP = along(polygon[0]), highP = lowP;
    for (explore::Vec2 p : polygon) lowP = std::min(lowP, along(p)), highP = std::max(highP, along(p));
    float lowB = along(corners[0]), highB = lowB;
    for (explore::Vec2 c : corners) lowB = std::min(lowB, along(c)), highB = std::max(highB, along(c));
    if (highB < lowP || lowB > highP) return false;
  }
  return true;
}

Vec3 LabelPlace(Vec3 anchor, float rimRadius, Vec3 right, Vec3 up, float halfWidth, float halfHeight, float gap) {
  Vec3 rim = anchor * rimRadius;
  float sx = explore::Dot(rim, right), sy = explore::Dot(rim, up);
  float length = std::hypot(sx, sy);
  if (length < 1e-4f) sx = 0, sy = 1, length = 1;  // an arc seen end on, its label hidden: any side will do
  sx /= length, sy /= length;
  float reach = std::abs(sx) * halfWidth + std::abs(sy) * halfHeight;
  return rim + (right * sx + up * sy) * (reach + gap);
}

std::vector<bool> ClearLabels(const std::vector<explore::Rect>& boxes, const std::vector<float>& ranks,
                              const std::vector<int>& groups, const std::vector<explore::Rect>& blocked,
                              const std::vector<int>& owners, int perGroup, const std::vector<bool>& repeatable) {
  auto overlap = [](const explore::Rect& a, const explore::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  // The groups in `first` take their places before the rest; within that, places go best first, so every group
  // takes its best place clear of those taken before it.
  auto place = [&](const std::vector<int>& first) {
    auto turn = [&](size_t i) {
      return static_cast<size_t>(std::find(first.begin(), first.end(), groups[i]) - first.begin());
    };
    std::vector<size_t> order(boxes.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return turn(a) != turn(b) ? turn(a) < turn(b) : ranks[a] < ranks[b]; });
    std::vector<bool> shown(boxes.size(), false);
    std::set<int> done;
    std::vector<explore::Rect> kept = blocked;
    for (size_t i : order) {
      if (std::isinf(ranks[i]) || done.contains(groups[i])) continue;
      bool clear = std::none_of(kept.begin(), kept.end(), [&](const explore::Rect& k) { return overlap(k, boxes[i]); });
      if (clear) kept.push_back(boxes[i]), shown[i] = true, done.insert(groups[i]);
    }
    return std::pair{shown, done};
  };
  std::set<int> wanted;
  for (size_t i = 0; i < boxes.size(); ++i)
    if (!std::isinf(ranks[i])) wanted.insert(groups[i]);
  // A group left out goes first next time, as long as that shows more groups.
  std::vector<int> first;
  auto [best, placed] = place(first);
  for (size_t attempt = 0; attempt < wanted.size() && placed.size() < wanted.size(); ++attempt) {
    std::vector<int> next;
    for (int g : wanted)
      if (!placed.contains(g)) next.push_back(g);
    for (int g : first)
      if (std::find(next.begin(), next.end(), g) == next.end()) next.push_back(g);
    first = next;
    auto [shown, done] = place(first);
    if (done.size() > placed.size()) best = shown, placed = done;
  }
  // Then more labels of a group, each of another owner (another arc), best first, where they run into nothing.
  auto owner = [&](size_t i) { return owners.empty() ? static_cast<int>(i) : owners[i]; };
  std::vector<explore::Rect> kept = blocked;
  std::set<int> labelled;
  std::map<int, int> count;
  for (size_t i = 0; i < boxes.size(); ++i)
    if (best[i]) kept.push_back(boxes[i]), labelled.insert(owner(i)), ++count[groups[i]];
  std::vector<size_t> order(boxes.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return ranks[a] < ranks[b]; });
  for (size_t i : order) {
    if (std::isinf(ranks[i]) || labelled.contains(owner(i)) || count[groups[i]] >= perGroup) continue;
    if (!repeatable.empty() && !repeatable[i]) continue;
    if (std::any_of(kept.begin(), kept.end(), [&](const explore::Rect& k) { return overlap(k, boxes[i]); })) continue;
    kept.push_back(boxes[i]), labelled.insert(owner(i)), ++count[groups[i]], best[i] = true;
  }
  return best;
}

std::vector<explore::Rect> MoleculesAngleController::Taken(const explore::Camera& camera) const {
  std::vector<explore::Rect> boxes;
  Object* centre = nucleus.Get();
  if (!centre) return boxes;
  Vec3 up = camera.Owner().Up();
  auto block = [&](Vec3 at, float radius) {
    Vec3 middle = camera.WorldToScreen(at);
    float r = (camera.WorldToScreen(at + up * radius).XY() - middle.XY()).Length();
    boxes.push_back({middle.x - r, middle.y - r, 2 * r, 2 * r});
  };
  block(centre->Position(), kNucleusRadius);
  // Each bond's outer atom and its rod, and each lone pair's lobe, as round stretches along them.
  constexpr float kRodReach = 0.2f, kLobeReach = 0.26f;
  for (auto& domain : centre->Children()) {
    if (!domain->Active() || domain->Tag() == "T1") continue;
    Vec3 from = domain->Position(), along = domain->Up();
    if (domain->Tag() == kLonePairTag) {
      if (ShowsLobe(*domain))
        for (float at : {0.75f, 1.15f, 1.5f}) block(from + along * at, kLobeReach);
      continue;
    }
    if (Object* atom = domain->Find("Sphere")) block(atom->Position(), kAtomRadius);
    for (float at : {0.65f, 0.95f, 1.25f, 1.55f}) block(from + along * at, kRodReach);
  }
  for (const auto& card : covers)
    if (card && card->Active())
      if (auto* layout = card->Get<explore::RectLayout>()) boxes.push_back(layout->ScreenRect());
  // Beyond the stage on each side.
  constexpr float kFar = 1e5f;
  Rect stage = camera.ViewportPixels();
  boxes.push_back({stage.x - kFar, -kFar, kFar, 3 * kFar});
  boxes.push_back({stage.x + stage.width, -kFar, kFar, 3 * kFar});
  boxes.push_back({-kFar, stage.y - kFar, 3 * kFar, kFar});
  boxes.push_back({-kFar, stage.y + stage.height, 3 * kFar, kFar});
  return boxes;
}

void MoleculesAngleController::OnLateFrame() {
  explore::Camera* camera = explore::Camera::Main();
  if (!camera) return;
  explore::Object& eye = camera->Owner();
  Vec3 view = eye.Forward();
  auto onScreen = [&](Vec3 at) { return camera->WorldToScreen(at).XY(); };
  // Every fan on show as the camera sees it, with how much of it shows.
  struct Outline {
    std::vector<explore::Vec2> points;
    float alpha;
  };
  std::vector<Outline> fans;
  for (auto& ref : anglesList) {
    Object* arc = ref.Get();
    if (!arc || !arc->Active()) continue;
    auto* a = arc->Get<AngleArc>();
    Outline fan{{onScreen(arc->Position())}, a->Opacity(view)};
    for (size_t i = 0; i < a->rim.size(); i += kFanOutlineStep)
      fan.points.push_back(onScreen(arc->Position() + a->rim[i]));
    if (!a->rim.empty()) fan.points.push_back(onScreen(arc->Position() + a->rim.back()));
    fans.push_back(std::move(fan));
  }
  // Every place each label may take, with its screen box and how well it reads there.
  struct Place {
    explore::WorldText* text;
    Object* label;
    Vec3 at;
    float alpha;
    float score;   // higher first
    bool overFan;  // its box runs over a fan that shows
  };
  std::vector<Place> places;
  std::vector<explore::Rect> boxes;
  std::vector<int> values;  // the places of labels of one value share a number
  std::vector<int> owners;  // and the places of one label
  std::vector<bool> near;   // places where a value may be written again
  size_t arcs = 0;
  std::vector<std::string> seen;
  std::vector<bool> valueShows;  // some arc of the value is seen well enough to carry its label
  for (auto& ref : anglesList) {
    Object* arc = ref.Get();
    if (!arc || !arc->Active()) continue;
    auto* a = arc->Get<AngleArc>();
    float alpha = a->Opacity(view);
    ++arcs;
    for (auto& child : arc->Children()) {
      if (auto* r = child->Get<MeshRenderer>())
        r->color.a = (child->Name() == "Fan" ? kFanColour.a : kRimColour.a) * alpha;
      auto* t = child->Get<explore::WorldText>();
      if (!t) continue;
      // The label stands face on to the camera, as it is drawn, just outside its arc's rim as seen from the camera;
      // it stays readable until its fan is nearly edge on.
      child->SetRotation(eye.Rotation());
      t->color.a = 0;
      float labelAlpha = alpha < kLabelHidden ? 0 : std::min(1.0f, alpha * 3);
      float halfHeight = t->fontSize / 2, halfWidth = t->fontSize * kCharacterWidth * Characters(t->text) / 2;
      auto same = std::find(seen.begin(), seen.end(), t->text);
      int value = static_cast<int>(same - seen.begin());
      if (same == seen.end()) seen.push_back(t->text), valueShows.push_back(false);
      if (labelAlpha > 0) valueShows[value] = true;
      // Beside its rim; or, for an arc seen edge on, whose rim runs along its bonds on the screen, beside the central
      // atom across the molecule's plane.
      std::vector<Vec3> anchors = a->anchors;
      float reach = a->rimRadius;
      if (labelAlpha == 0) anchors = {a->normal, -a->normal}, reach = kNucleusRadius;
      size_t tries = anchors.size() * std::size(kLabelGaps);
      for (size_t k = 0; k < tries; ++k) {
        Vec3 anchor = anchors[k % anchors.size()];
        float gap = kLabelGaps[k / anchors.size()];
        Vec3 at = arc->Position() + LabelPlace(anchor, reach, eye.Right(), eye.Up(), halfWidth, halfHeight, gap);
        Vec3 centre = camera->WorldToScreen(at);
        float perUnit = (camera->WorldToScreen(at + eye.Up()).XY() - centre.XY()).Length();
        float high = 2 * (halfHeight + kLabelMargin) * perUnit, wide = 2 * (halfWidth + kLabelMargin) * perUnit;
        explore::Rect box{centre.x - wide / 2, centre.y - high / 2, wide, high};
        // The best place for a value: on an arc seen face on, off to the side of the atom rather than in front of
        // or behind it, on the near side, off the arc's middle only where the middle is taken, and over no fan.
        float along = explore::Dot((at - arc->Position()).Normalized(), view);
        float score = labelAlpha * (1.2f - std::abs(along)) - 0.3f * along - kOffMiddle * static_cast<float>(k);
        // Over a fan where its figures are: the margin kept from other labels may lie over one.
        float inkWide = 2 * halfWidth * perUnit, inkHigh = 2 * halfHeight * kFigureHeight * perUnit;
        explore::Rect ink{centre.x - inkWide / 2, centre.y - inkHigh / 2, inkWide, inkHigh};
        float overFan = 0;
        for (const Outline& fan : fans) {
          float shows = std::min(1.0f, fan.alpha * 3);
          if (shows > overFan && BoxMeetsConvex(ink, fan.points)) overFan = shows;
        }
        score -= kOverFan * overFan;
        places.push_back({t, child.get(), at, labelAlpha, score, overFan > 0});
        boxes.push_back(box);
        values.push_back(value);
        owners.push_back(static_cast<int>(arcs));
        // A value written again stands right by its arc, seen nearly face on, so that it reads as that arc's.
        near.push_back(k < anchors.size() && labelAlpha >= kRepeatAlpha);
      }
      child->SetPosition(places[places.size() - tries].at);
    }
  }
  // A label whose arc is too faint to show takes no place, unless every arc of its value is seen edge on: then the
  // value still reads (SnCl₂'s one angle, turned edge on), last of all.
  std::vector<float> ranks;  // lower first
  for (Place& p : places) {
    int value = values[ranks.size()];
    if (p.alpha > 0)
      ranks.push_back(-p.score);
    else if (!valueShows[value])
      ranks.push_back(kEdgeOnRank - p.score), p.alpha = 1;
    else
      ranks.push_back(std::numeric_limits<float>::infinity());
  }
  // Each value once, where it reads best and runs into no other, nor covers an atom, a bond or a fan; then the values
  // left out where they run into a fan, in the room the others left.
  std::vector<explore::Rect> taken = Taken(*camera);
  std::vector<float> clean = ranks;
  for (size_t i = 0; i < places.size(); ++i)
    if (places[i].overFan) clean[i] = std::numeric_limits<float>::infinity();
  std::vector<bool> clear = ClearLabels(boxes, clean, values, taken, owners, kLabelsPerValue, near);
  std::set<int> placed;
  for (size_t i = 0; i < places.size(); ++i)
    if (clear[i]) placed.insert(values[i]), taken.push_back(boxes[i]);
  std::vector<float> rest = ranks;
  for (size_t i = 0; i < places.size(); ++i)
    if (placed.contains(values[i])) rest[i] = std::numeric_limits<float>::infinity();
  std::vector<bool> late = ClearLabels(boxes, rest, values, taken, owners);
  for (size_t i = 0; i < places.size(); ++i) clear[i] = clear[i] || late[i];
  // A label shown stands in front of the molecule on its line of sight, made smaller in step so that it keeps its
  // place and size on the screen: no fan or atom it would stand behind dims or hides it.
  Vec3 from = eye.Position();
  for (size_t i = 0; i < places.size(); ++i)
    if (clear[i]) {
      Vec3 sight = places[i].at - from;
      float share = std::max(kNearestShare, 1 - kLabelLift / sight.Length());
      places[i].label->SetPosition(from + sight * share);
      places[i].label->SetLocalScale({share, share, share});
      places[i].text->color.a = places[i].alpha;
    }
}

Object& MoleculesAngleController::CreateNewAngle(Vec3 from, Vec3 to, const std::vector<Vec3>& others,
                                                 const std::string& label, bool shown) {
  explore::World& world = explore::World::Current();
  Object& arc = world.CreateObject("Angle " + label, nucleus.Get());
  arc.SetTag("T1");
  explore::Camera* camera = explore::Camera::Main();
  Vec3 middle = ArcMiddle(from, to, others, camera ? camera->Owner().Forward() : Vec3::Forward());
  Vec3 normal = explore::Cross(from.Normalized(), middle).Normalized();
  auto& a = arc.Add<AngleArc>();
  a.from = from.Normalized(), a.to = to.Normalized(), a.normal = normal;

  // A nearly straight angle is drawn wider, outside the smaller arcs that share its plane (ClF₃'s 175° round its two
  // 87.5°s), and its label stands beyond theirs.
  float reach = a.Spans() > kWideDegrees ? kWideReach : 1;
  std::vector<Vec3> rim = ArcPoints(a.from, middle, a.to, kArcRadius * reach);
  Object& fan = world.CreateObject("Fan", &arc);
  auto& fanRenderer = fan.Add<MeshRenderer>();
  fanRenderer.mesh = Fan(rim, normal);
  fanRenderer.color = kFanColour, fanRenderer.lit = false, fanRenderer.translucent = true;
  Object& edge = world.CreateObject("Rim", &arc);
  auto& edgeRenderer = edge.Add<MeshRenderer>();
  edgeRenderer.mesh = Rim(rim, kRimWidth, normal);
  edgeRenderer.color = kRimColour, edgeRenderer.lit = false, edgeRenderer.translucent = true;

  Object& text = world.CreateObject("Label", &arc);
  a.anchors = LabelAnchors(rim, others);
  a.rim = rim;
  a.rimRadius = kArcRadius * reach;
  text.SetLocalPosition(a.anchors[0] * kLabelDistance * reach);
  auto& words = text.Add<explore::WorldText>();
  words.text = label;
  words.fontSize = kLabelSize;
  words.size = {1.6f, 0.5f};
  words.color = kLabelColour;
  words.style = explore::FontStyle::Bold;
  words.faceCamera = true;
  words.sortingOrder = 5;

  arc.SetActive(shown);
  anglesList.push_back(explore::Ref<Object>(&arc));
  return arc;
}

void MoleculesAngleController::ClearAllAngles() {
  for (auto& a : anglesList)
    if (Object* o = a.Get()) explore::World::Current().Destroy(*o);
  anglesList.clear();
}

void MoleculesAngleController::ShowAngles(bool on) {
  for (auto& a : anglesList)
    if (Object* o = a.Get()) o->SetActive(on);
}

}  // namespace MolecularShapes
