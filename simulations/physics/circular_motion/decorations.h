#pragma once
// What keeps the lab's flat arrows readable while the view tilts: the end-on picture of the axial vectors in the top
// view, the shorter of two overlapping arrows drawn in front, the arc of the angle swept, and the right-angle mark
// between radius and velocity. Each reads the running lab's current ω and α.
#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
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

class MaxRotController : public explore::Component {
 public:
  explore::Ref<explore::TiltView> Pivot;
  std::vector<explore::Ref<explore::Object>> UpwardsConflicted;  // the axial arrows
  explore::Ref<explore::Object> UpwardImage, DownwardImage;      // end-on pictures for the top and side views
  void OnLateFrame() override;
};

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
