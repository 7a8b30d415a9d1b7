#pragma once
// The field lines of the magnet and of the coil, traced every frame through the summed field of every pole. Lines are
// drawn from the north poles only: each leaves its pole's face in the direction of its own arm (children of
// `Reference`, set in the scene), follows the field round and ends on a south face. A line that leaves the stage is
// traced on off it, and drawn again where it comes back in, so no line ends in mid-air. A south pole draws no lines of
// its own: the lines that end on it are its lines. Each pole is the face of its end (`FaceHeight` tall), so lines leave
// it side by side and do not squeeze into a point. Inside the hollow coil the field runs back from its south end to
// its north end (`Through` is the coil's other end), which closes the coil's loops as in the textbook picture.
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
constexpr float kLongestLine = 120;  // world units: enough to loop round off the stage and back
constexpr float kLineWidth = 0.05f;
constexpr float kFaceReach = 0.25f;      // world units off its face where a line starts
constexpr float kSinkDepth = 0.15f;      // a line this near a south face ends on it
constexpr int kInsideLines = 3;          // lines drawn through the coil's hollow
constexpr float kCoilFaceInset = 0.26f;  // world units from the end of the coil's picture in to its first turn
constexpr float kArmStart = 0.1f;        // arm stretch of point 0
constexpr float kArmPerPoint = 0.5f;     // and the stretch added per point
constexpr int kLongLinePoints = 100;     // lines 4 and 5 of the "Right" pole while the magnet moves toward Min
constexpr int kLongLineFirst = 4;
constexpr float kArrowLength = 0.7f;   // world units: big enough to read on the narrowest stage
constexpr float kArrowSpacing = 1.1f;  // world units kept between two heads of one pole's lines, so none clump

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
  float FaceHeight = 0;           // world units: the height of the pole's face
  Ref<ChargeController> Through;  // the other end of a hollow body (the coil), through which the field runs back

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
  // The last drawn vertex of line k.
  bool LastVertex(int k, Vec3& out) const;
  // Line k as traced this frame, on the stage and off it (empty for a south pole's lines and hidden ones).
  const std::vector<Vec3>& Traced(int k) const { return lines_[static_cast<size_t>(k)].traced; }

 private:
  struct Line {
    Ref<Object> holder;  // "Line", child of QPos
    std::vector<Ref<Object>> points;
    Ref<Object> drawingObject;  // "L"
    Ref<LineRenderer> drawing;
    Ref<Object> returnObject;  // where a line that left the stage comes back in
    Ref<LineRenderer> returning;
    Ref<Object> arrow;
    std::vector<Vec3> traced;
  };
  // Places the line's head half way along it, or as near half way as keeps it `kArrowSpacing` from the heads
  // already placed (`placed`, which it joins); a line with no such place, or too short to carry one, has none.
  void PlaceArrow(Line& line, std::vector<Vec3>& placed);
  Vec3 ArmTip(int line, int point) const;
  std::vector<ChargeController*> Partners() const;
  Ref<LineRenderer> NewDrawing(const char* name);
  void DrawInside();
  void JoinFaces(std::vector<Vec3>& traced, const std::vector<ChargeController*>& poles) const;
  std::vector<Line> lines_;
  std::vector<Ref<LineRenderer>> inside_;
  bool built_ = false;
};

}  // namespace FaradaysLaw
