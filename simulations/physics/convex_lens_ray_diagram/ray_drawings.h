#pragma once
// The three ray drawings of the lens lab, one at a time. Each shares one life: switched on, it makes its lines,
// locks the object's drag and grows every ray over half a second; once grown, it draws the live rays from the
// object's tip through the lens to the image's tip every frame and lets the object be dragged again; switched off,
// it takes its lines away, stops growing them and unlocks the drag.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "simulations/physics/convex_lens_ray_diagram/optics.h"

namespace OpticGeometry {

// Rays lie over the apparatus, as on a sorting layer in front of it.
constexpr int kForeground = 100;
constexpr float kRayWidth = 0.05f;
constexpr float kGrowSeconds = 0.5f;
// An arrowhead half way along the first leg of a ray's light and its longest beyond the lens shows which way the
// light goes; a leg shorter than a few heads carries none.
constexpr float kHeadLength = 0.45f;
constexpr float kHeadShortestLeg = 5 * kHeadLength;
// Heads of rays that run close keep a head's length between them, centre to centre twice its length.
constexpr float kHeadClearance = 2 * kHeadLength;
constexpr int kHeadsPerRay = 2;  // to the lens and on from it to the image

class RayDrawing : public explore::Component {
 public:
  explore::Color lineColor = explore::Color::White();  // the rays' look
  // Dashes stretched along a line traced back to a virtual image, which no light takes.
  explore::SpriteRef dashSprite;
  explore::SpriteRef arrowHead;  // drawn in the rays' colour on their light, none if unset
  // Shown only while this drawing is on: the lens's name on a pill while the fan's rays cross it.
  std::vector<explore::Ref<explore::Object>> shownWhileOn;
  bool initialLineDrawn = false;

  void OnDisable() override;

 protected:
  // Lines named "LineRenderer_0" onwards, children of this drawing.
  void CreateLines(int count, int pointsAtCreation, int order);
  explore::LineRenderer* Line(int i) const;
  // A line's points as the stage shows them: cut where they leave the camera's view.
  void SetLine(int i, const Points& points);
  // A live ray: its light on one line, and the line traced back to a virtual image, dashed, on another (folded
  // away for a real image).
  void SetRay(int light, int back, const Ray& ray);
  // A ray grown over `seconds`: start to mid on line a in the first half, mid to end on line b in the second; then
  // both lines fold to the origin and the live rays take over.
  explore::Routine DrawLineOverTime(int a, int b, explore::Vec3 start, explore::Vec3 mid, explore::Vec3 end,
                                    float seconds);
  // A ray grown from start to end on line a over half of `seconds`.
  explore::Routine DrawLineOverTimeSingle(int a, int b, explore::Vec3 start, explore::Vec3 end, float seconds);
  void LockDrag(bool locked);
  // Places every line's heads on the legs their rays gave, clear of each other; called once a frame's rays are set.
  void SettleHeads();

  std::vector<explore::Ref<explore::LineRenderer>> lineRenderers;
  // The line whose heads are placed before every other's, where heads crowd: the ray straight through the centre,
  // which a pupil should see pass through.
  int leadLine = -1;

 private:
  // The legs that line i's heads (kHeadsPerRay of them, its children) stand on, as its points stand; none while it
  // grows or folds. SettleHeads then places every line's heads on their legs, clear of each other.
  void PlaceHeads(int i, bool shown);
  std::vector<explore::Ref<explore::Object>> heads;
  std::vector<std::optional<Leg>> headLegs_;

  explore::Routine Grow(int line, explore::Vec3 from, explore::Vec3 to, float seconds);
  void Fold(int a, int b);
};

// Rays from the tip through the lens's top, centre and bottom. Lines 0 to 2 carry their light, 3 to 5 the lines
// traced back to a virtual image.
class LensRaycastSimulation : public RayDrawing {
 public:
  explore::Ref<explore::Object> objectPivot, lensTop, lensPivot, lensBottom, imagePivot;

  void OnEnable() override;
  void OnFrame() override;
};

// A fan of rays spread over 120° from the tip: those that meet the lens go on to the image, the others run off. Ray
// j's light is on line 2j, its line traced back to a virtual image on line 2j + 1.
class ManyRaycastSimulation : public RayDrawing {
 public:
  int numberOfRays = 20;
  float rayDistance = 100;
  explore::Ref<explore::Object> pivot, imagePivot;
  int hitLayers = -1;  // every layer

  void OnEnable() override;
  void OnFrame() override;

 private:
  explore::Vec3 Direction(int j) const;
};

// The three principal rays: parallel then through F, through F' then parallel, and straight through the centre,
// with their backward extensions when the image is virtual: lines 0 to 2 and 3 to 5.
class PrincipalRaycastSimulation : public RayDrawing {
 public:
  explore::Ref<explore::Object> longCollider;  // the lens's plane, for the casts; there only while this is on
  float rayDistance = 10000;
  int numberOfRays = 10;
  explore::Ref<explore::Object> pivot, imagePivot;
  int hitLayers = -1;

  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;
};

}  // namespace OpticGeometry
