#include "simulations/physics/faradays_law/pole_lines.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "simulations/common/area_drag.h"
#include "simulations/common/field_lines.h"
#include "simulations/physics/faradays_law/magnet.h"

namespace FaradaysLaw {

using explore::World;

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}  // namespace

COMPONENT(LineReference, FIELDS(Line));
COMPONENT(ChargeController,
          FIELDS(QPos, Other, Charge, mat, Reference, ReferenceMinimumRequiredLines, maxLines, ArrowHead, LeftBottom,
                 RightTop),
          HANDLERS(Status, SetTransparnecy));

Vec3 PoleField(Vec3 p, Vec3 ownPosition, float ownCharge, const std::vector<std::pair<Vec3, float>>& partners) {
  std::vector<explore::field::Source> sources{{ownPosition, ownCharge}};
  for (auto& [position, charge] : partners) sources.push_back({position, charge});
  return explore::field::FieldAt(p, sources);
}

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
    Object& l = world.CreateObject("L");
    l.SetPosition(QPos->Position());
    l.SetLocalScale({0, 0, 0});
    auto& renderer = l.Add<LineRenderer>();
    renderer.color = mat;
    renderer.width = kLineWidth;
    renderer.points.resize(line.points.size());
    line.drawingObject = Ref<Object>(&l);
    line.drawing = Ref<LineRenderer>(&renderer);
    line.holder->Add<LineReference>().Line = Ref<Object>(&l);
    if (ArrowHead) {
      Object& a = world.CreateObject("Arrow");
      auto& head = a.Add<explore::SpriteRenderer>();
      head.sprite = ArrowHead;
      head.size = {kArrowLength, kArrowLength * 0.7f};
      head.color = mat;
      head.sortingOrder = 3;
      a.SetActive(false);
      line.arrow = Ref<Object>(&a);
    }
  }
  ChangeNumberOfLines();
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
  if (Charge == 0) return;  // nothing is traced: the lines stay straight along their arms
  std::vector<explore::field::Source> sources{{Owner().Position(), Charge}};
  for (ChargeController* c : Partners()) sources.push_back({c->Owner().Position(), c->Charge});
  explore::StageCorners stage = explore::CornersOf(LeftBottom.Get(), RightTop.Get());
  explore::field::LineEnds ends{stage.low.XY(), stage.high.XY(), kDrawnStep, kPoleReach, 0};
  if (!LeftBottom || !RightTop) ends.low = {-1e6f, -1e6f}, ends.high = {1e6f, 1e6f};
  float sign = Charge > 0 ? 1.0f : -1.0f;
  for (int k = 0; k < LineCount(); ++k) {
    Line& line = lines_[static_cast<size_t>(k)];
    int used =
        std::min<int>(ReferenceMinimumRequiredLines[static_cast<size_t>(k)], static_cast<int>(line.points.size()));
    line.traced.clear();
    if (used <= 0) continue;
    // A line runs on until it meets a pole or the stage's edge: one cut short ends in mid-air.
    ends.maxLength = std::max(kLineStep * static_cast<float>(used - 1), kLongestLine);
    line.traced = explore::field::TraceToEnd(line.points[0]->Position(), sources, 0, sign, ends);
  }
}

void ChargeController::DrawLinesTesting() {
  for (int k = 0; k < LineCount(); ++k) {
    Line& line = lines_[static_cast<size_t>(k)];
    if (!line.drawing) continue;
    int used =
        std::min<int>(ReferenceMinimumRequiredLines[static_cast<size_t>(k)], static_cast<int>(line.points.size()));
    if (Charge != 0) {
      line.drawing->points = used > 0 ? line.traced : std::vector<Vec3>{};
    } else {
      line.drawing->points.resize(static_cast<size_t>(std::max(used, 0)));
      for (int i = 0; i < used; ++i)
        line.drawing->points[static_cast<size_t>(i)] = line.points[static_cast<size_t>(i)]->Position();
    }
    PlaceArrow(line);
  }
}

void ChargeController::PlaceArrow(Line& line) {
  Object* arrow = line.arrow.Get();
  if (!arrow) return;
  const std::vector<Vec3>& points = line.drawing->points;
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += (points[i] - points[i - 1]).Length();
  bool shown = Charge != 0 && length > 2 * kArrowFirst && line.drawingObject && line.drawingObject->ActiveSelf() &&
               line.drawing->Enabled();
  arrow->SetActive(shown);
  if (!shown) return;
  // Half way along, where the line is well clear of both its ends. A line is traced away from its pole, along the
  // field from N and against it from S.
  float run = 0;
  size_t i = 1;
  for (; i + 1 < points.size(); ++i) {
    run += (points[i] - points[i - 1]).Length();
    if (run >= length / 2) break;
  }
  Vec3 a = points[i - 1], b = points[i];
  Vec3 d = (b - a) * (Charge > 0 ? 1.0f : -1.0f);
  if (d.Length() < 1e-4f) {
    arrow->SetActive(false);
    return;
  }
  arrow->SetPosition((a + b) * 0.5f);
  arrow->SetLocalEuler({0, 0, std::atan2(d.y, d.x) * kDegreesPerRadian});
  if (auto* head = arrow->Get<explore::SpriteRenderer>()) head->color = line.drawing->color;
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
  explore::Log::Info("Hello");
  for (auto& line : lines_)
    if (line.drawing) line.drawing->SetEnabled(on);
}

void ChargeController::SetTransparnecy(float alpha) {
  mat.a = alpha;
  for (auto& line : lines_)
    if (line.drawing) line.drawing->color.a = alpha;
}

bool ChargeController::LastVertex(int k, Vec3& out) const {
  if (k < 0 || k >= LineCount()) return false;
  auto& line = lines_[static_cast<size_t>(k)];
  if (!line.drawing || line.drawing->points.empty()) return false;
  out = line.drawing->points.back();
  return true;
}

}  // namespace FaradaysLaw
