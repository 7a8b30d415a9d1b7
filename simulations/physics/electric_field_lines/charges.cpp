#include "simulations/physics/electric_field_lines/charges.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/format.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "simulations/common/field_lines.h"

namespace ElectricField {

namespace field = explore::field;
using explore::World;

COMPONENT(LineReference, FIELDS(Line));
COMPONENT(ChargeController, FIELDS(QPos, Other, otherCharge, Charge, numberOfSurfaces, numberOfLines, mat, armLength),
          HANDLERS(ThisCharge, SetTransparnecy), REQUIRED(QPos, Other, otherCharge));
COMPONENT(SnappingController, FIELDS(target, text, positive, negative, neutral, sp));
COMPONENT(InputController, BASE(explore::AreaDrag));

void ChargeController::Initialization() {
  if (built_ || !QPos) return;
  built_ = true;
  World& world = World::Current();
  lines_.resize(static_cast<size_t>(std::max(numberOfLines, 0)));
  for (Line& line : lines_) {
    Object& holder = world.CreateObject("Line", QPos.Get());
    line.holder = Ref<Object>(&holder);
    line.points.assign(static_cast<size_t>(std::max(numberOfSurfaces, 1)), QPos->Position());
  }
  for (Line& line : lines_) {
    Object& l = world.CreateObject("L");
    l.SetPosition(QPos->Position());
    l.SetLocalScale({0, 0, 0});
    auto& renderer = l.Add<LineRenderer>();
    renderer.color = mat;
    renderer.width = kLineWidth;
    renderer.points = line.points;
    line.drawingObject = Ref<Object>(&l);
    line.drawing = Ref<LineRenderer>(&renderer);
    line.holder->Add<LineReference>().Line = Ref<Object>(&l);
  }
  RotationAdjustment();
  ChangeNumberOfLines();
}

void ChargeController::ChangeNumberOfLines() {
  field::LineFan fan = field::FanFor(std::abs(Charge), numberOfLines);
  if (Charge == 0) fan = {0, 0};
  shown_ = std::min(fan.count, static_cast<int>(lines_.size()));
  step_ = fan.stepDegrees;
  for (int k = 0; k < static_cast<int>(lines_.size()); ++k) {
    Line& line = lines_[static_cast<size_t>(k)];
    bool shown = k < shown_;
    if (line.holder) line.holder->SetActive(shown);
    if (line.drawingObject) line.drawingObject->SetActive(shown);
    if (!shown || !QPos) continue;
    // Laid out along the arm: point i at (0.1 + 0.5 i) arm lengths. Tracing rewrites all but point 0.
    for (size_t i = 0; i < line.points.size(); ++i)
      line.points[i] =
          field::FanStart(QPos->Position(), facing_, k, step_, armLength * (kArmStart + 0.5f * static_cast<float>(i)));
  }
}

void ChargeController::RotationAdjustment() {
  if (QPos && Other) facing_ = field::FacingDegrees(QPos->Position(), Other->Position());
}

void ChargeController::DrawPointField() {
  if (!QPos || !Other) return;
  Vec3 own = QPos->Position();
  Vec3 other = Other->Position();
  int otherValue = otherCharge ? otherCharge->Charge : 0;
  for (int k = 0; k < shown_; ++k) {
    auto& points = lines_[static_cast<size_t>(k)].points;
    points[0] = field::FanStart(own, facing_, k, step_, armLength * kArmStart);
    field::TraceTwoChargeLine(points, own, Charge, other, otherValue);
  }
}

void ChargeController::DrawLinesTesting() {
  for (int k = 0; k < shown_; ++k) {
    Line& line = lines_[static_cast<size_t>(k)];
    if (line.drawing) line.drawing->points = line.points;
  }
}

void ChargeController::OnLateFrame() {
  if (!built_) return;
  RotationAdjustment();
  DrawPointField();
  DrawLinesTesting();
}

void ChargeController::ThisCharge(float value) {
  Charge = explore::TruncateToInt(value);
  if (built_) ChangeNumberOfLines();
}

void ChargeController::SetTransparnecy(float alpha) {
  mat.a = alpha;
  for (Line& line : lines_)
    if (line.drawing) line.drawing->color.a = alpha;
}

const std::vector<Vec3>& ChargeController::LinePoints(int k) const {
  static const std::vector<Vec3> kNone;
  if (k < 0 || k >= shown_) return kNone;
  return lines_[static_cast<size_t>(k)].points;
}

std::string ChargeText(int charge) {
  if (charge > 0) return "+" + std::to_string(charge);
  if (charge == 0) return "";
  return std::to_string(charge);
}

void SnappingController::OnLateFrame() {
  if (!target) return;
  int c = target->Charge;
  if (text) text->SetText(ChargeText(c));
  if (sp) sp->sprite = c > 0 ? positive : c == 0 ? neutral : negative;
}

}  // namespace ElectricField
