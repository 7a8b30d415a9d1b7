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
constexpr float kArmStart = 0.1f;  // point 0 starts this fraction of the arm from the centre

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
  float armLength = 0.5f;  // the layout arm: lines start a tenth of it from the centre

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
    std::vector<Vec3> points;
  };
  std::vector<Line> lines_;
  int shown_ = 0;
  float step_ = 0;    // degrees between lines
  float facing_ = 0;  // degrees: the direction of the other charge
  bool built_ = false;
};

// The signed value beside a charge, and the picture of its sign.
class SnappingController : public explore::Component {
 public:
  Ref<ChargeController> target;
  Ref<explore::Label> text;
  explore::SpriteRef positive, negative, neutral;
  Ref<explore::SpriteRenderer> sp;
  void OnLateFrame() override;
};
std::string ChargeText(int charge);

// Dragging either charge inside the stage.
class InputController : public explore::AreaDrag {};

}  // namespace ElectricField
