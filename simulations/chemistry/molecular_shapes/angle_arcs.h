#pragma once
// The bond-angle arcs: a see-through fan with a bright rim between the two bonds it measures, in their plane, and
// its label just beyond the rim, turned to the camera. An arc seen edge on fades out.
#include <string>
#include <vector>

#include "engine/core/math.h"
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
  float fadeStartThreshold = 0.3f;
  // The drawn angle, in degrees.
  float Spans() const;
  // How much of the arc shows, seen along `view`: 1 face on, fading to 0 edge on.
  float Opacity(explore::Vec3 view) const;
};

// Which labels to show: the best ranked (lowest) first, each only if it keeps clear of those already shown, so that
// a crowded shape reads one clear label per place. Boxes are screen rectangles; returns one flag per box.
std::vector<bool> ClearLabels(const std::vector<explore::Rect>& boxes, const std::vector<float>& ranks);

class MoleculesAngleController : public explore::SingleInstance<MoleculesAngleController> {
 public:
  explore::Ref<explore::Object> nucleus;  // the arcs are placed under it
  std::vector<explore::Ref<explore::Object>> anglesList;

  // An arc between two bond directions (others: every other domain's direction), labelled `label`.
  explore::Object& CreateNewAngle(explore::Vec3 from, explore::Vec3 to, const std::vector<explore::Vec3>& others,
                                  const std::string& label, bool shown);
  void ClearAllAngles();
  void ShowAngles(bool on);
  // Fades arcs seen edge on, turns the labels to the camera and keeps them from running into each other.
  void OnLateFrame() override;
};

}  // namespace MolecularShapes
