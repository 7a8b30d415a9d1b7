#include "simulations/chemistry/molecular_shapes/angle_arcs.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "simulations/chemistry/molecular_shapes/shape_rules.h"

namespace MolecularShapes {

using explore::Color;
using explore::MeshData;
using explore::MeshRenderer;
using explore::Object;
using explore::Quat;
using explore::Vec3;

COMPONENT(AngleArc, FIELDS(fadeStartThreshold));
COMPONENT(MoleculesAngleController, FIELDS(nucleus), REQUIRED(nucleus));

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
// A label's width per character, as a share of its height (Inter's bold figures, with room between labels).
constexpr float kCharacterWidth = 0.62f;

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

// Where an arc's label stands: off its middle, unless another bond runs there (ClF₃'s 175° arc passes its
// equatorial bond), then a third of the way along, clear of it.
Vec3 LabelDirection(const std::vector<Vec3>& rim, const std::vector<Vec3>& others) {
  constexpr float kClearDegrees = 20;
  Vec3 middle = rim[rim.size() / 2].Normalized();
  for (Vec3 o : others)
    if (AngleBetween(middle, o) < kClearDegrees) return rim[rim.size() / 3].Normalized();
  return middle;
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

std::vector<bool> ClearLabels(const std::vector<explore::Rect>& boxes, const std::vector<float>& ranks) {
  std::vector<size_t> order(boxes.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return ranks[a] < ranks[b]; });
  auto overlap = [](const explore::Rect& a, const explore::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  std::vector<bool> shown(boxes.size(), false);
  std::vector<explore::Rect> kept;
  for (size_t i : order) {
    bool clear = std::none_of(kept.begin(), kept.end(), [&](const explore::Rect& k) { return overlap(k, boxes[i]); });
    if (clear) kept.push_back(boxes[i]), shown[i] = true;
  }
  return shown;
}

void MoleculesAngleController::OnLateFrame() {
  explore::Camera* camera = explore::Camera::Main();
  if (!camera) return;
  explore::Object& eye = camera->Owner();
  Vec3 view = eye.Forward();
  struct Shown {
    explore::WorldText* text;
    float alpha;
  };
  std::vector<Shown> labels;
  std::vector<explore::Rect> boxes;
  std::vector<float> ranks;  // lower first
  for (auto& ref : anglesList) {
    Object* arc = ref.Get();
    if (!arc || !arc->Active()) continue;
    auto* a = arc->Get<AngleArc>();
    float alpha = a->Opacity(view);
    for (auto& child : arc->Children()) {
      if (auto* r = child->Get<MeshRenderer>())
        r->color.a = (child->Name() == "Fan" ? kFanColour.a : kRimColour.a) * alpha;
      auto* t = child->Get<explore::WorldText>();
      if (!t) continue;
      // The label stands face on to the camera, as it is drawn; it stays readable until its fan is nearly edge on.
      child->SetRotation(eye.Rotation());
      float labelAlpha = alpha < kLabelHidden ? 0 : std::min(1.0f, alpha * 3);
      Vec3 at = child->Position();
      Vec3 centre = camera->WorldToScreen(at);
      float high = (camera->WorldToScreen(at + eye.Up() * t->fontSize).XY() - centre.XY()).Length();
      float wide = high * kCharacterWidth * static_cast<float>(t->text.size());
      // The best place for a value: on an arc seen face on, off to the side of the atom rather than in front of or
      // behind it, and on the near side.
      float along = explore::Dot(at.Normalized(), view);
      float score = labelAlpha > 0 ? labelAlpha * (1.2f - std::abs(along)) - 0.3f * along : -1e9f;
      labels.push_back({t, labelAlpha});
      boxes.push_back({centre.x - wide / 2, centre.y - high / 2, wide, high});
      ranks.push_back(-score);
    }
  }
  // Each value once, where it reads best; then none that runs into another.
  for (size_t i = 0; i < labels.size(); ++i)
    for (size_t j = 0; j < labels.size(); ++j)
      if (j != i && labels[j].text->text == labels[i].text->text && ranks[j] < ranks[i]) {
        ranks[i] = 1e9f;
        break;
      }
  std::vector<bool> clear = ClearLabels(boxes, ranks);
  for (size_t i = 0; i < labels.size(); ++i)
    labels[i].text->color.a = clear[i] && ranks[i] < 1e8f ? labels[i].alpha : 0;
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
  text.SetLocalPosition(LabelDirection(rim, others) * kLabelDistance * reach);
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
