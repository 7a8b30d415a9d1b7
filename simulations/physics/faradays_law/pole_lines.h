#pragma once
// The field lines of one magnetic pole, traced every frame through the summed field of this pole and its partners.
// Each line leaves along its own arm (children of `Reference`, set in the scene) and runs its full length in steps
// of half a world unit.
#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace FaradaysLaw {

using explore::Color;
using explore::LineRenderer;
using explore::Object;
using explore::Ref;
using explore::Vec3;

constexpr float kLineStep = 0.5f;  // world units between traced points
constexpr float kLineWidth = 0.05f;
constexpr float kArmStart = 0.1f;     // arm stretch of point 0
constexpr float kArmPerPoint = 0.5f;  // and the stretch added per point
constexpr int kLongLinePoints = 100;  // lines 4 and 5 of the "Right" pole while the magnet moves toward Min
constexpr int kLongLineFirst = 4;
constexpr int kArrowPoint = 3;        // each line's arrowhead sits on this traced point, clear of its pole
constexpr float kArrowLength = 0.3f;  // world units

// Marks a line object and names its drawing.
class LineReference : public explore::Component {
 public:
  Ref<Object> Line;
};

class ChargeController : public explore::Component {
 public:
  Ref<Object> QPos;
  std::vector<Ref<Object>> Other;
  float Charge = 0;
  Color mat = Color::Hex("#FFFFFF");
  Ref<Object> Reference;
  std::vector<int> ReferenceMinimumRequiredLines;
  int maxLines = 0;
  explore::SpriteRef ArrowHead;  // drawn on each line, pointing the way the field runs (from N towards S)

  void OnStart() override { Initialization(); }
  void OnLateFrame() override;

  void Initialization();
  void ChangeNumberOfLines();
  void DrawPointField();
  void DrawLinesTesting();
  void Normalization();
  void Status(bool on);
  void SetTransparnecy(float alpha);

  int LineCount() const { return static_cast<int>(lines_.size()); }
  // The last drawn vertex of line k (for counting lines that end inside the coil).
  bool LastVertex(int k, Vec3& out) const;

 private:
  struct Line {
    Ref<Object> holder;  // "Line", child of QPos
    std::vector<Ref<Object>> points;
    Ref<Object> drawingObject;  // "L"
    Ref<LineRenderer> drawing;
    Ref<Object> arrow;
  };
  void PlaceArrow(Line& line, int used);
  Vec3 ArmTip(int line, int point) const;
  std::vector<ChargeController*> Partners() const;
  std::vector<Line> lines_;
  std::vector<Vec3> scratch_;
  bool built_ = false;
};

// The summed field at p from a pole and its partners, with the falloff the lab uses.
Vec3 PoleField(Vec3 p, Vec3 ownPosition, float ownCharge, const std::vector<std::pair<Vec3, float>>& partners);

}  // namespace FaradaysLaw
