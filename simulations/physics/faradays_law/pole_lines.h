#pragma once
// The field lines of one magnetic pole, traced every frame through the summed field of this pole and its partners.
// Each line leaves along its own arm (children of `Reference`, set in the scene) and follows the field in short
// steps, up to half a world unit for each of its points, until it ends on a pole it runs into or at the stage's edge
// (between `LeftBottom` and `RightTop`). A line stepped coarsely and without an end overshoots the pole it meets and
// folds back on itself in a spike; one cut to its points' length ends in mid-air.
#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_layout.h"

namespace FaradaysLaw {

using explore::Color;
using explore::LineRenderer;
using explore::Object;
using explore::Ref;
using explore::Vec3;

constexpr float kLineStep = 0.5f;    // world units of line for each of its points
constexpr float kDrawnStep = 0.08f;  // world units between drawn points: fine enough to read as a curve
constexpr float kPoleReach = 0.2f;   // a line this near a pole it runs into ends on it
constexpr float kLongestLine = 60;   // world units: enough to loop round the stage and back
constexpr float kLineWidth = 0.05f;
constexpr float kArmStart = 0.1f;     // arm stretch of point 0
constexpr float kArmPerPoint = 0.5f;  // and the stretch added per point
constexpr int kLongLinePoints = 100;  // lines 4 and 5 of the "Right" pole while the magnet moves toward Min
constexpr int kLongLineFirst = 4;
constexpr float kArrowFirst = 1.5f;   // world units from its pole to the nearest a line's arrowhead sits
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
  explore::SpriteRef ArrowHead;         // drawn on each line, pointing the way the field runs (from N towards S)
  Ref<explore::RectLayout> LeftBottom;  // the stage's corners: lines end at its edge
  Ref<explore::RectLayout> RightTop;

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
    std::vector<Vec3> traced;
  };
  void PlaceArrow(Line& line);
  Vec3 ArmTip(int line, int point) const;
  std::vector<ChargeController*> Partners() const;
  std::vector<Line> lines_;
  bool built_ = false;
};

// The summed field at p from a pole and its partners, with the falloff the lab uses.
Vec3 PoleField(Vec3 p, Vec3 ownPosition, float ownCharge, const std::vector<std::pair<Vec3, float>>& partners);

}  // namespace FaradaysLaw
