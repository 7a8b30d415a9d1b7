#pragma once
// The pieces around the lab's model: the two arrows drawn so that the shorter shows through the longer, their labels
// on screen, the pinch zoom, and the meshes of the stand, rod and apples.
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace ConservationOfAngularMomentum {

constexpr float kThinner = 0.9f;        // the longer arrow's width, so that the shorter one shows round it
constexpr float kHeadLength = 1.7f;     // an arrow head's length at full size, in the stand's units
constexpr float kSmallestHead = 0.35f;  // the head of the shortest arrow, as a share of its full size
// A head is drawn at full size on a shaft at least twice its length, and smaller on a shorter one, so that a short
// arrow is not all head: `length` is the arrow's value times its scale, kArrowUnit stand units each.
float HeadSize(float length);
constexpr float kBeside = 1.0f;  // each arrow's distance from the axis, in the stand's units: heads 0.95 wide pass

// The ω and L arrows both point along the axis. They are drawn side by side, one either side of the axis across
// the view, so that neither hides the other (nor the pole) at any lengths; the longer one is also drawn thinner.
// With both equal, L is the thinner.
class OverlayController : public explore::Component {
 public:
  explore::Ref<explore::Object> OmegaVector, MomentumVector, OmegaVectorHead, MomentumVectorHead;
  void OnLateFrame() override;
};

// A label that follows a point of the apparatus on screen, `Offset` design pixels away, and shows only while that
// point's arrow is long enough to see. The label's first child, if any, shows with it.
class TextSnapController : public explore::Component {
 public:
  explore::Ref<explore::Object> SnapElement;
  explore::Vec3 Offset;
  void OnStart() override;
  void OnLateFrame() override;

 private:
  std::string EndOnMark(const explore::Camera& camera) const;
  std::string name_;  // the label's own text, which an end-on mark follows
};
constexpr float kEndOn = 0.97f;  // the share of an arrow's direction along the view beyond which it is seen end on

constexpr float kStartSize = 10, kMinSize = 10, kMaxSize = 30;
constexpr float kPinchPixels = 40;  // finger spread per step of the size; the wheel's step stands for it

// The view's zoom: two fingers spreading (or the wheel) bring it closer, closing them move it off, between size 10
// (the stage as the scene fits it) and 30 (three times as much world in view).
class CameraController : public explore::Component {
 public:
  explore::Ref<explore::Camera> cam;
  float size = kStartSize;
  void OnStart() override;
  void OnFrame() override;
  void SetVal(float val);

 private:
  void Apply();
  explore::Vec2 fitted_;  // the stage the scene fits at size 10
};
// One pinch: the size grows as the fingers close by `spread` pixels (negative when they move apart).
float PinchedSize(float size, float closing);

// Gives its object's mesh renderer a solid of revolution about y: `profile` lists (radius, y) points from the bottom.
class LatheMesh : public explore::Component {
 public:
  std::vector<explore::Vec2> profile;
  int segments = 48;
  void OnCreate() override;
};

// Gives its object's mesh renderer a sphere of radius 1; the object's scale shapes it (a leaf is a flat one).
class SphereMesh : public explore::Component {
 public:
  void OnCreate() override;
};

}  // namespace ConservationOfAngularMomentum
