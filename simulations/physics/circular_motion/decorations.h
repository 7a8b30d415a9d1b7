#pragma once
// What keeps the lab's flat arrows readable while the view tilts: the end-on picture of the axial vectors in the top
// view, the shorter of two overlapping arrows drawn in front, the arc of the angle swept, and the right-angle mark
// between radius and velocity. Each reads the running lab's current ω and α.
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_layout.h"
#include "simulations/common/tilt_view.h"
#include "simulations/physics/circular_motion/vector_arrow.h"

namespace CircularMotion {

constexpr float kEndOnBelow = 15;  // tilts under this look down the axis: the axial arrows are seen end on
constexpr float kSideAbove = 89;
constexpr float kArcRadius = 0.45f;  // world units, whatever the circle's size
constexpr int kArcPoints = 64;

// Which pictures of the axial vectors a tilt shows.
struct AxialLook {
  bool arrows, endOn, sideOn;
};
AxialLook AxialLookAt(float tilt);

// Drawing orders of the ω (c1) and α (c2) layers, or of two in-plane arrows: the shorter in front; with
// `canBeNegative`, a negative value goes behind.
struct Orders {
  int c1, c2;
};
Orders LayerOrders(float length1, float length2, float omega, float alpha, bool canBeNegative, int minLayer);

// The arc from the start direction to the body: anticlockwise for ω > 0, clockwise for ω < 0.
std::vector<explore::Vec3> ArcPoints(float sweptAngle, float omega, float radius);

// Seen end on, an axial vector is a dot (⊙) when it points at the viewer and a cross (⊗) when it points away. The
// disc shows ω's way (α's when ω is 0); its label names α too, and says so when α points the other way.
struct EndOn {
  bool shown = false;
  bool towardViewer = false;
  const char* label = "";
};
// `omega` and `alpha` are the vectors' components toward the viewer (their signs are all that count).
EndOn EndOnLook(float omega, float alpha);

class MaxRotController : public explore::Component {
 public:
  explore::Ref<explore::TiltView> Pivot;
  std::vector<explore::Ref<explore::Object>> UpwardsConflicted;  // the axial arrows: ω, then α
  explore::Ref<explore::Object> UpwardImage, DownwardImage;      // end-on pictures for the top and side views
  explore::SpriteRef OutOfScreen, IntoScreen;                    // the end-on disc's two faces
  explore::Ref<explore::Label> UpwardLabel;
  explore::Ref<explore::Object> UpwardLabelBacking;  // its pill, fitted to its words
  // Pictures hidden while the axis is seen end on, where they would stand on the centre (the hand on the tube).
  std::vector<explore::Ref<explore::Object>> SideOnOnly;
  void OnLateFrame() override;

 private:
  void ShowEndOn();
  float TowardViewer(size_t arrow, float value) const;
};

// An arrow's name, hidden while the arrow is seen shorter than the name's pill (end on, or of no size), so that
// names do not pile up on the body. A name that would stand on a picture it must not hide (the hand on the tube,
// the body, another arrow's head) or on a name placed before it steps aside, across the screen, to the nearer side.
constexpr float kLabelledArrowPixels = 40;  // design pixels: as wide as a name's pill
constexpr float kAsideGap = 10;  // design pixels kept between a name and what it stepped aside from, as it moves
class ArrowLabel : public explore::Component {
 public:
  explore::Ref<VectorArrow> arrow;
  explore::Ref<explore::Object> label;
  explore::Ref<explore::Object> backing;                          // the name's pill, shown with it
  std::vector<explore::Ref<explore::SpriteRenderer>> avoid;       // never covered: the hand, the body
  std::vector<explore::Ref<explore::SpriteRenderer>> avoidHeads;  // other arrows' heads, kept clear where it can
  std::vector<explore::Ref<explore::RectLayout>> avoidNames;      // the pills of the names placed before this one
  // Shorter on screen than this (design pixels), the arrow shows no name.
  float minPixels = kLabelledArrowPixels;
  void OnLateFrame() override;

 private:
  void StepAside(const explore::Camera& camera);
  explore::Vec2 home_;  // the name's own offset from its point, as the scene gives it
  bool homed_ = false;
};

// How far across the screen (pixels) a box centred at `at`, `half` its size each way, moves to stand clear of
// `box`, with `gap` between: 0 when they do not meet, else to the nearer side.
float AsideShift(explore::Vec2 at, explore::Vec2 half, explore::Rect box, float gap);

class LayeringController : public explore::Component {
 public:
  explore::Ref<VectorArrow> c1, c2;
  int minLayer = 2;
  bool canBeNegative = false;
  void OnLateFrame() override;
};

class SignedAngleCalculator : public explore::Component {
 public:
  explore::Ref<explore::LineRenderer> Angle;
  void OnLateFrame() override;
};

class PerpendicularHandler : public explore::Component {
 public:
  void OnFrame() override;
};

}  // namespace CircularMotion
