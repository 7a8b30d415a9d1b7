#include "simulations/physics/faradays_law/pole_lines.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "simulations/common/area_drag.h"
#include "simulations/common/field_lines.h"
#include "simulations/common/line_arrow.h"
#include "simulations/physics/faradays_law/magnet.h"

namespace FaradaysLaw {

using explore::World;

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
// A line shorter than this carries no head: three heads' length, so the head stands clear of its ends.
constexpr float kArrowShortestLine = 3 * kArrowLength;
// Where along its line a head is tried, as a share of the line's length, nearest half way first.
constexpr float kArrowPlaces[] = {0.5f, 0.4f, 0.6f, 0.3f, 0.7f, 0.25f, 0.75f};
// A line that ends this near a south face ran into it (its sink reaches kSinkDepth round the face, and the last
// step may fall short by one drawn step).
constexpr float kJoinReach = kSinkDepth + 2 * kDrawnStep + kCoilFaceInset;
}  // namespace

COMPONENT(LineReference, FIELDS(Line));
COMPONENT(ChargeController,
          FIELDS(QPos, Other, Charge, mat, Reference, ReferenceMinimumRequiredLines, maxLines, ArrowHead, LeftBottom,
                 RightTop, FaceHeight, Through),
          HANDLERS(Status, SetTransparnecy));

Vec3 ChargeController::ArmTip(int line, int point) const {
  Object& arm = Reference->Child(static_cast<size_t>(line));
  Vec3 scale = arm.LocalScale();
  arm.SetLocalScale({kArmStart + kArmPerPoint * point, scale.y, scale.z});
  Object* tip = arm.ChildCount() && arm.Child(0).ChildCount() ? &arm.Child(0).Child(0) : nullptr;
  return tip ? tip->Position() : arm.Position();
}

void ChargeController::Initialization() {
  if (!Reference || !QPos || built_) return;
  built_ = true;
  World& world = World::Current();
  int count = static_cast<int>(Reference->ChildCount());
  maxLines = count;
  ReferenceMinimumRequiredLines.resize(static_cast<size_t>(count), 0);
  Reference->SetPosition(QPos->Position());
  Reference->SetRotation(QPos->Rotation());
  lines_.resize(static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) {
    Line& line = lines_[static_cast<size_t>(k)];
    Object& holder = world.CreateObject("Line", QPos.Get());
    line.holder = Ref<Object>(&holder);
    int points = std::max(ReferenceMinimumRequiredLines[static_cast<size_t>(k)], 0);
    for (int i = 0; i < points; ++i) {
      Object& p = world.CreateObject("", &holder);
      p.SetPosition(ArmTip(k, i));
      line.points.push_back(Ref<Object>(&p));
    }
  }
  for (int k = 0; k < count; ++k) {
    Line& line = lines_[static_cast<size_t>(k)];
    line.drawing = NewDrawing("L");
    line.drawingObject = Ref<Object>(&line.drawing->Owner());
    line.holder->Add<LineReference>().Line = line.drawingObject;
    line.returning = NewDrawing("L again");
    line.returnObject = Ref<Object>(&line.returning->Owner());
    if (ArrowHead) line.arrow = Ref<Object>(&explore::NewLineArrowHead(world, ArrowHead, mat, kArrowLength));
  }
  if (Through)
    for (int k = 0; k < kInsideLines; ++k) inside_.push_back(NewDrawing("L inside"));
  ChangeNumberOfLines();
}

Ref<LineRenderer> ChargeController::NewDrawing(const char* name) {
  Object& l = World::Current().CreateObject(name);
  l.SetPosition(QPos->Position());
  l.SetLocalScale({0, 0, 0});
  auto& renderer = l.Add<LineRenderer>();
  renderer.color = mat;
  renderer.width = kLineWidth;
  return Ref<LineRenderer>(&renderer);
}

void ChargeController::OnLateFrame() {
  Normalization();
  if (!Reference || !built_) return;
  ChangeNumberOfLines();
  DrawPointField();
  DrawLinesTesting();
}

void ChargeController::ChangeNumberOfLines() {
  Reference->SetPosition(QPos->Position());
  Reference->SetRotation(QPos->Rotation());
  for (int k = 0; k < LineCount(); ++k) {
    Line& line = lines_[static_cast<size_t>(k)];
    bool shown = k < maxLines;
    line.holder->SetActive(shown);
    line.drawingObject->SetActive(shown);
    line.returnObject->SetActive(shown);
    if (!shown) continue;
    for (size_t i = 0; i < line.points.size(); ++i) line.points[i]->SetPosition(ArmTip(k, static_cast<int>(i)));
  }
}

std::vector<ChargeController*> ChargeController::Partners() const {
  std::vector<ChargeController*> out;
  for (auto& o : Other)
    if (o)
      if (auto* c = o->Get<ChargeController>()) out.push_back(c);
  return out;
}

void ChargeController::DrawPointField() {
  for (auto& line : lines_) line.traced.clear();
  if (Charge <= 0) return;  // a south pole's lines are the ones that end on it
  std::vector<ChargeController*> poles = Partners();
  poles.push_back(this);
  std::vector<explore::field::Source> sources;
  explore::field::NorthLine how;
  for (ChargeController* pole : poles) {
    Vec3 at = pole->Owner().Position();
    explore::field::AddFace(sources, at, pole->Charge, pole->FaceHeight);
    if (pole->Charge < 0)
      how.sinks.push_back({at.x - kSinkDepth, at.y - pole->FaceHeight / 2 - kSinkDepth, 2 * kSinkDepth,
                           pole->FaceHeight + 2 * kSinkDepth});
  }
  explore::StageCorners stage = explore::CornersOf(LeftBottom.Get(), RightTop.Get());
  how.low = stage.low.XY();
  how.high = stage.high.XY();
  how.step = kDrawnStep;
  how.maxLength = kLongestLine;
  if (!LeftBottom || !RightTop) how.low = {-1e6f, -1e6f}, how.high = {1e6f, 1e6f};
  Vec3 centre = Owner().Position();
  for (int k = 0; k < LineCount(); ++k) {
    Line& line = lines_[static_cast<size_t>(k)];
    if (ReferenceMinimumRequiredLines[static_cast<size_t>(k)] <= 0 || line.points.empty() || k >= maxLines) continue;
    // The arm's direction, from the face's edge nearest it: lines leave the face side by side.
    Vec3 d = explore::field::Direction(line.points[0]->Position() - centre);
    Vec3 start = centre + Vec3{d.x * kFaceReach, d.y * (FaceHeight / 2 + kFaceReach), 0};
    line.traced = explore::field::TraceNorthLine(start, sources, how);
    JoinFaces(line.traced, poles);
  }
}

// A line is traced from just off its north face to just short of the south face it runs into: drawn so, it would
// begin and end in mid-air beside the faces. It is drawn on from the face it leaves and into the face it meets.
void ChargeController::JoinFaces(std::vector<Vec3>& traced, const std::vector<ChargeController*>& poles) const {
  if (traced.empty()) return;
  // Straight across to the face's plane, at the line's own height: no hook at the face's corners. A coil's face is
  // its first turn, a little inside the end of its picture.
  auto onFace = [](const ChargeController& pole, Vec3 near) {
    float x = pole.Owner().Position().x;
    if (pole.Through) x += (pole.Through->Owner().Position().x > x ? 1.0f : -1.0f) * kCoilFaceInset;
    return Vec3{x, near.y, near.z};
  };
  traced.insert(traced.begin(), onFace(*this, traced.front()));
  Vec3 end = traced.back();
  for (const ChargeController* pole : poles) {
    if (pole->Charge >= 0) continue;
    Vec3 face = onFace(*pole, end);
    float half = pole->FaceHeight / 2;
    if (std::fabs(end.x - face.x) <= kJoinReach && std::fabs(end.y - pole->Owner().Position().y) <= half + kJoinReach) {
      traced.push_back(face);
      return;
    }
  }
}

void ChargeController::DrawLinesTesting() {
  explore::StageCorners stage = explore::CornersOf(LeftBottom.Get(), RightTop.Get());
  bool clipped = LeftBottom && RightTop;
  std::vector<Vec3> placed;
  for (int k = 0; k < LineCount(); ++k) {
    Line& line = lines_[static_cast<size_t>(k)];
    if (!line.drawing) continue;
    std::vector<std::vector<Vec3>> runs;
    if (clipped)
      runs = explore::field::RunsOnStage(line.traced, stage.low.XY(), stage.high.XY());
    else if (!line.traced.empty())
      runs.push_back(line.traced);
    line.drawing->points = runs.empty() ? std::vector<Vec3>{} : runs.front();
    line.returning->points = runs.size() > 1 ? runs.back() : std::vector<Vec3>{};
    PlaceArrow(line, placed);
  }
  DrawInside();
}

// Straight through the coil's hollow from its south end to its north end, spread over the face.
void ChargeController::DrawInside() {
  if (inside_.empty()) return;
  bool shown = Charge > 0 && maxLines > 0 && Through;
  for (size_t k = 0; k < inside_.size(); ++k) {
    auto& points = inside_[k]->points;
    points.clear();
    if (!shown) continue;
    float y = FaceHeight * 0.6f * (static_cast<float>(k) / (inside_.size() - 1) - 0.5f);
    Vec3 from = Through->Owner().Position() + Vec3{0, y, 0};
    Vec3 to = Owner().Position() + Vec3{0, y, 0};
    points = {from, to};
  }
}

void ChargeController::PlaceArrow(Line& line, std::vector<Vec3>& placed) {
  Object* arrow = line.arrow.Get();
  if (!arrow) return;
  const std::vector<Vec3>& points = line.drawing->points;
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += (points[i] - points[i - 1]).Length();
  bool shown = Charge > 0 && length > kArrowShortestLine && line.drawingObject && line.drawingObject->ActiveSelf() &&
               line.drawing->Enabled();
  arrow->SetActive(false);
  if (!shown) return;
  std::optional<explore::StageCorners> stage;
  if (LeftBottom && RightTop) stage = explore::CornersOf(LeftBottom.Get(), RightTop.Get());
  // Half way along first, where the line is well clear of both its ends, then a little either side of it. A line
  // is traced along the field, from N, so its head points the way the field runs.
  for (float share : kArrowPlaces) {
    float run = 0;
    size_t i = 1;
    for (; i + 1 < points.size(); ++i) {
      run += (points[i] - points[i - 1]).Length();
      if (run >= length * share) break;
    }
    Vec3 a = points[i - 1], b = points[i];
    Vec3 d = b - a;
    if (d.Length() < 1e-4f) continue;
    Vec3 at = (a + b) * 0.5f;
    // A head that would stand across the stage's edge is left off, as the line itself is cut there.
    if (stage && (at.x - kArrowLength < stage->low.x || at.x + kArrowLength > stage->high.x ||
                  at.y - kArrowLength < stage->low.y || at.y + kArrowLength > stage->high.y))
      continue;
    bool crowded = std::any_of(placed.begin(), placed.end(),
                               [&](const Vec3& other) { return (other - at).Length() < kArrowSpacing; });
    if (crowded) continue;
    placed.push_back(at);
    arrow->SetActive(true);
    arrow->SetPosition(at);
    arrow->SetLocalEuler({0, 0, std::atan2(d.y, d.x) * kDegreesPerRadian});
    if (auto* head = arrow->Get<explore::SpriteRenderer>()) head->color = line.drawing->color;
    return;
  }
}

void ChargeController::Normalization() {
  if (Owner().Name() != "Right" || !MovementController::Instance()) return;
  int wanted = MovementController::Instance()->dir == Direction::right ? 0 : kLongLinePoints;
  for (int k = kLongLineFirst; k < kLongLineFirst + 2; ++k) {
    if (static_cast<size_t>(k) >= ReferenceMinimumRequiredLines.size()) continue;
    ReferenceMinimumRequiredLines[static_cast<size_t>(k)] = wanted;
    if (static_cast<size_t>(k) < lines_.size() && lines_[static_cast<size_t>(k)].drawing)
      lines_[static_cast<size_t>(k)].drawing->points.resize(
          std::min<size_t>(static_cast<size_t>(wanted), lines_[static_cast<size_t>(k)].points.size()));
  }
}

void ChargeController::Status(bool on) {
  for (auto& line : lines_) {
    if (line.drawing) line.drawing->SetEnabled(on);
    if (line.returning) line.returning->SetEnabled(on);
  }
  for (auto& inside : inside_)
    if (inside) inside->SetEnabled(on);
}

void ChargeController::SetTransparnecy(float alpha) {
  mat.a = alpha;
  for (auto& line : lines_) {
    if (line.drawing) line.drawing->color.a = alpha;
    if (line.returning) line.returning->color.a = alpha;
  }
  for (auto& inside : inside_)
    if (inside) inside->color.a = alpha;
}

bool ChargeController::LastVertex(int k, Vec3& out) const {
  if (k < 0 || k >= LineCount()) return false;
  auto& line = lines_[static_cast<size_t>(k)];
  if (!line.drawing || line.drawing->points.empty()) return false;
  out = line.drawing->points.back();
  return true;
}

}  // namespace FaradaysLaw
