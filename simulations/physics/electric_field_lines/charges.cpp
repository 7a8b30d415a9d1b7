/*
 * Builds a fixed pool of line objects for a charge once, then works only on the ones in use. A new
 * charge value picks how many of the pool show and the angle between them. The late frame then
 * finds the direction of the other charge, traces and clips the points, and hands them to the
 * renderers and arrowheads, in that order because each step reads what the one before left. A
 * controller reads its partner's position and charge but writes only its own lines. A separate
 * component turns the charge into labels and a sign picture.
 */
#include "simulations/physics/electric_field_lines/charges.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/format.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "simulations/common/field_lines.h"
#include "simulations/common/line_arrow.h"

namespace ElectricField {

namespace field = explore::field;
using explore::World;

COMPONENT(LineReference, FIELDS(Line));
COMPONENT(ChargeController,
          FIELDS(QPos, Other, otherCharge, Charge, numberOfSurfaces, numberOfLines, mat, armLength, ArrowHead,
                 LeftBottom, RightTop),
          HANDLERS(ThisCharge, SetTransparnecy), REQUIRED(QPos, Other, otherCharge));
COMPONENT(SnappingController, FIELDS(target, text, backing, positive, negative, neutral, sp, readout));
COMPONENT(InputController, BASE(explore::AreaDrag));

void ChargeController::Initialization() {
  // A second call must not build a second pool. Without QPos nothing is marked as built, so the
  // late frame keeps skipping this charge.
  if (built_ || !QPos) return;
  built_ = true;
  World& world = World::Current();
  lines_.resize(static_cast<size_t>(std::max(numberOfLines, 0)));
  for (Line& line : lines_) {
    Object& holder = world.CreateObject("Line", QPos.Get());
    line.holder = Ref<Object>(&holder);
    // At least one point per line, because DrawPointField writes point 0 without checking.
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
    if (ArrowHead) line.arrow = Ref<Object>(&explore::NewLineArrowHead(world, ArrowHead, mat, kArrowLength));
  }
  // The facing has to be known first: the fan laid out by the next call is turned by it.
  RotationAdjustment();
  ChangeNumberOfLines();
}

void ChargeController::ChangeNumberOfLines() {
  field::LineFan fan = field::FanFor(std::abs(Charge), numberOfLines);
  if (Charge == 0) fan = {0, 0};
  // Capped at the pool size, so loops up to shown_ can index lines_ unchecked. With numberOfLines
  // at 0 nothing is shown, whatever the charge.
  shown_ = std::min(fan.count, static_cast<int>(lines_.size()));
  step_ = fan.stepDegrees;
  for (int k = 0; k < static_cast<int>(lines_.size()); ++k) {
    Line& line = lines_[static_cast<size_t>(k)];
    bool shown = k < shown_;
    if (line.holder) line.holder->SetActive(shown);
    if (line.drawingObject) line.drawingObject->SetActive(shown);
    // Arrowheads are only switched off here. Switching one on waits for PlaceArrow, which needs
    // the traced points.
    if (line.arrow && !shown) line.arrow->SetActive(false);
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
  // A missing partner controller counts as a neutral charge, so the line is traced through this
  // charge's field alone.
  int otherValue = otherCharge ? otherCharge->Charge : 0;
  explore::StageCorners stage = explore::CornersOf(LeftBottom.Get(), RightTop.Get());
  for (int k = 0; k < shown_; ++k) {
    auto& points = lines_[static_cast<size_t>(k)].points;
    // Point 0 is the seed of the trace and is set afresh because the charge may have moved or
    // turned since the last frame.
    points[0] = field::FanStart(own, facing_, k, step_, armLength * kArmStart);
    field::TraceTwoChargeLine(points, own, Charge, other, otherValue);
    if (LeftBottom && RightTop) field::ClipToStage(points, stage.low.XY(), stage.high.XY());
  }
}

void ChargeController::DrawLinesTesting() {
  float sign = field::TwoChargeSign(Charge, otherCharge ? otherCharge->Charge : 0);
  std::vector<Vec3> placed;
  for (int k = 0; k < shown_; ++k) {
    Line& line = lines_[static_cast<size_t>(k)];
    if (line.drawing) line.drawing->points = line.points;
    PlaceArrow(line, sign);
    // Where many lines crowd together, an arrowhead that would lie on one already drawn is left off, so that the
    // heads never merge into a solid band round the charge.
    Object* arrow = line.arrow.Get();
    if (!arrow || !arrow->ActiveSelf()) continue;
    Vec3 at = arrow->Position();
    bool crowded = false;
    // Earlier lines win: a head is tested only against those of this charge already kept, at 1.2 *
    // 0.8 = 0.96 units. PlaceArrow switches heads back on each frame, so the choice is made anew
    // as the lines move.
    for (const Vec3& q : placed) crowded = crowded || explore::Distance(q, at) < kArrowSpacing;
    if (crowded)
      arrow->SetActive(false);
    else
      placed.push_back(at);
  }
}

// A line is traced from its own charge, with the field or against it (`sign`); its arrowhead points the way the
// field runs. A short line (one that meets the other half of its line midway) carries none: its partner shows it.
void ChargeController::PlaceArrow(Line& line, float sign) {
  Object* arrow = line.arrow.Get();
  if (!arrow) return;
  const std::vector<Vec3>& p = line.points;
  float length = 0;
  for (size_t i = 1; i < p.size(); ++i) length += explore::Distance(p[i - 1], p[i]);
  float at = std::max(kArrowClear, length * kArrowAlong);
  bool shown = line.drawingObject && line.drawingObject->ActiveSelf() && length > kArrowClear + 2 * kArrowLength;
  arrow->SetActive(shown);
  if (!shown) return;
  float run = 0;
  size_t i = 1;
  // Stops with i on the last point at the latest, so p[i] and p[i - 1] both exist; a line of fewer
  // than two points has zero length and returned above.
  for (; i + 1 < p.size(); ++i) {
    run += explore::Distance(p[i - 1], p[i]);
    if (run >= at) break;
  }
  Vec3 d = (p[i] - p[i - 1]) * sign;
  // Two points that coincide give no direction to turn the head to.
  if (d.Length() < 1e-5f) {
    arrow->SetActive(false);
    return;
  }
  arrow->SetPosition((p[i] + p[i - 1]) * 0.5f);
  arrow->SetLocalEuler({0, 0, std::atan2(d.y, d.x) * explore::kRadToDeg});
  if (auto* head = arrow->Get<explore::SpriteRenderer>()) head->color = line.drawing ? line.drawing->color : mat;
}

void ChargeController::OnLateFrame() {
  if (!built_) return;
  RotationAdjustment();
  DrawPointField();
  DrawLinesTesting();
}

void ChargeController::ThisCharge(float value) {
  Charge = explore::TruncateToInt(value);
  // Before the pool exists the value is only stored; Initialization ends by laying out the lines
  // for it.
  if (built_) ChangeNumberOfLines();
}

void ChargeController::SetTransparnecy(float alpha) {
  // Kept in mat as well, so lines built later start with this alpha. Arrowheads take theirs from
  // the line's renderer when they are next placed.
  mat.a = alpha;
  for (Line& line : lines_)
    if (line.drawing) line.drawing->color.a = alpha;
}

const std::vector<Vec3>& ChargeController::LinePoints(int k) const {
  // Static, so the reference handed back for a hidden or out-of-range line outlives the call.
  static const std::vector<Vec3> kNone;
  if (k < 0 || k >= shown_) return kNone;
  return lines_[static_cast<size_t>(k)].points;
}

std::string ChargeText(int charge) {
  if (charge == 0) return "";
  // Formatted from the magnitude, since the sign is put in front separately as a true minus rather
  // than a hyphen.
  std::string size = explore::FormatReading(static_cast<float>(std::abs(charge)), 0, kChargeUnit);
  return (charge > 0 ? "+" : "\u2212") + size;
}

void SnappingController::OnLateFrame() {
  if (!target) return;
  int c = target->Charge;
  if (text) text->SetText(ChargeText(c));
  // Unlike the label on the stage, which goes blank, the read-out still states a zero.
  if (readout) readout->SetText(c == 0 ? explore::FormatReading(0.0f, 0, kChargeUnit) : ChargeText(c));
  if (backing) backing->SetActive(c != 0);
  if (sp) sp->sprite = c > 0 ? positive : c == 0 ? neutral : negative;
}

}  // namespace ElectricField
