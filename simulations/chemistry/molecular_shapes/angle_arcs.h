#pragma once
// The bond-angle arcs: a see-through fan with a bright rim between the two bonds it measures, in their plane, and
// its label just beyond the rim, turned to the camera. An arc seen edge on fades out.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/object.h"
#include "engine/scene/single_instance.h"

namespace MolecularShapes {

// World units: the fan's radius and where its label stands from the central atom.
constexpr float kArcRadius = 1.05f;
constexpr float kLabelDistance = 1.5f;

// The plane of an arc from a to b: their common normal, or, for bonds opposite each other, the side furthest from
// every other domain (so the half circle runs through the emptiest part of the molecule); among sides equally clear,
// the one that shows the half circle face on along `view`. Returns the unit direction at the arc's middle.
explore::Vec3 ArcMiddle(explore::Vec3 a, explore::Vec3 b, const std::vector<explore::Vec3>& others,
                        explore::Vec3 view = explore::Vec3::Forward());

// One arc on show, with what it spans.
class AngleArc : public explore::Component {
 public:
  explore::Vec3 from, to;  // unit directions of its two bonds
  explore::Vec3 normal;    // of its plane
  // Unit directions of the rim points its label may stand beside, best first.
  std::vector<explore::Vec3> anchors;
  std::vector<explore::Vec3> rim;  // points along its rim, from its centre (world units)
  float rimRadius = 0;             // world units
  float fadeStartThreshold = 0.3f;
  // The drawn angle, in degrees.
  float Spans() const;
  // How much of the arc shows, seen along `view`: 1 face on, fading to 0 edge on.
  float Opacity(explore::Vec3 view) const;
};

// Where a label of half-extents (halfWidth, halfHeight) stands, seen along a view whose screen axes are `right` and
// `up`: just beyond the rim point `anchor` · rimRadius, pushed out along the anchor's direction on the screen until
// its near edge clears the rim by `gap` (world units throughout).
explore::Vec3 LabelPlace(explore::Vec3 anchor, float rimRadius, explore::Vec3 right, explore::Vec3 up, float halfWidth,
                         float halfHeight, float gap);

// Whether a screen box and a convex polygon (a fan seen from the camera: its centre and its rim) overlap.
bool BoxMeetsConvex(const explore::Rect& box, const std::vector<explore::Vec2>& polygon);

// Which labels to show: first one per group (the labels of one value), each at the best ranked (lowest) of its
// places that keeps clear of the labels already shown, the groups taken in the order of their best ranks; so that a
// crowded shape reads every value once, none running into another. Boxes are screen rectangles; returns one flag
// per box.
// `blocked` are the screen boxes of what no label may cover (the atoms and bonds). Then, where room is left, up to
// `perGroup` labels of a group show, each of another owner (`owners` names the label a place belongs to; none given,
// every place is its own), at places marked `repeatable` (all, when none are given).
std::vector<bool> ClearLabels(const std::vector<explore::Rect>& boxes, const std::vector<float>& ranks,
                              const std::vector<int>& groups, const std::vector<explore::Rect>& blocked = {},
                              const std::vector<int>& owners = {}, int perGroup = 1,
                              const std::vector<bool>& repeatable = {});

class MoleculesAngleController : public explore::SingleInstance<MoleculesAngleController> {
 public:
  explore::Ref<explore::Object> nucleus;  // the arcs are placed under it
  // Screen cards that stand over the stage (the menu's button, the geometry card): no label hides under them.
  std::vector<explore::Ref<explore::Object>> covers;
  std::vector<explore::Ref<explore::Object>> anglesList;

  // An arc between two bond directions (others: every other domain's direction), labelled `label`.
  explore::Object& CreateNewAngle(explore::Vec3 from, explore::Vec3 to, const std::vector<explore::Vec3>& others,
                                  const std::string& label, bool shown);
  void ClearAllAngles();
  void ShowAngles(bool on);
  // Fades arcs seen edge on, turns the labels to the camera and keeps them from running into each other.
  void OnLateFrame() override;

 private:
  // The screen boxes no label may take: the central atom, the outer atoms, the bonds and the lone pairs on show,
  // the cards over the stage, and everything beyond the stage.
  std::vector<explore::Rect> Taken(const explore::Camera& camera) const;
};

}  // namespace MolecularShapes
