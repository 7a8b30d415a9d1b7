#pragma once
// Two point charges on a flat stage, each drawing its own field lines through the field of both. The lines are
// retraced every frame, so they follow the charges as the pupil drags them and changes their values.
#include <string>
#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "simulations/common/area_drag.h"

namespace ElectricField {

using explore::Color;
using explore::LineRenderer;
using explore::Object;
using explore::Ref;
using explore::Vec3;

constexpr float kLineWidth = 0.05f;
constexpr float kArmStart = 0.1f;     // point 0 starts this fraction of the arm from the centre
constexpr float kArrowLength = 0.8f;  // world units: 16 px or more on the narrowest stage
constexpr float kArrowClear = 1.0f;   // world units of line an arrowhead keeps from the charge it leaves
constexpr float kArrowAlong = 0.4f;   // how far along its drawn length a line carries its arrowhead
constexpr float kArrowSpacing = 1.2f * kArrowLength;  // the closest two of one charge's arrowheads may stand

// Marks a line object (a child of its charge) and names the object that draws it.
class LineReference : public explore::Component {
 public:
  Ref<Object> Line;
};

class ChargeController : public explore::Component {
 public:
  Ref<Object> QPos;  // the charge itself
  Ref<Object> Other;
  Ref<ChargeController> otherCharge;
  int Charge = 0;
  int numberOfSurfaces = 80;  // points per line
  int numberOfLines = 32;     // line objects made at start: the most lines the charge can show
  Color mat = Color::White();
  float armLength = 0.5f;               // the layout arm: lines start a tenth of it from the centre
  Ref<explore::RectLayout> LeftBottom;  // the stage's corners: a line stops at its edge
  Ref<explore::RectLayout> RightTop;
  explore::SpriteRef ArrowHead;  // drawn on each line, pointing the way the field runs: from + towards −

  void OnStart() override { Initialization(); }
  void OnLateFrame() override;

  void Initialization();
  void ChangeNumberOfLines();
  void RotationAdjustment();
  void DrawPointField();
  void DrawLinesTesting();
  void ThisCharge(float value);
  void SetTransparnecy(float alpha);

  int ShownLines() const { return shown_; }
  float Facing() const { return facing_; }
  // The traced points of line k (empty for a line that is not shown).
  const std::vector<Vec3>& LinePoints(int k) const;

 private:
  struct Line {
    Ref<Object> holder;         // "Line", child of QPos
    Ref<Object> drawingObject;  // "L"
    Ref<LineRenderer> drawing;
    Ref<Object> arrow;
    std::vector<Vec3> points;
  };
  void PlaceArrow(Line& line, float sign);
  std::vector<Line> lines_;
  int shown_ = 0;
  float step_ = 0;    // degrees between lines
  float facing_ = 0;  // degrees: the direction of the other charge
  bool built_ = false;
};

// The signed value beside a charge, and the picture of its sign. The value's backing shows only with a value.
class SnappingController : public explore::Component {
 public:
  Ref<ChargeController> target;
  Ref<explore::Label> text;
  Ref<Object> backing;
  explore::SpriteRef positive, negative, neutral;
  Ref<explore::SpriteRenderer> sp;
  Ref<explore::Label> readout;  // the charge's slider read-out, written alike ("0 nC" for a neutral charge)
  void OnLateFrame() override;
};
// "+2 nC", "−3 nC", and nothing for a neutral charge.
std::string ChargeText(int charge);
inline constexpr const char* kChargeUnit = "nC";

// Dragging either charge inside the stage.
class InputController : public explore::AreaDrag {};

}  // namespace ElectricField
