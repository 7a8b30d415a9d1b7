#pragma once
// The intensity graph of the results view: a sine line whose crests stand on the bright fringes of the graph's
// screen below it, from the graph table's entry for the three sliders' steps.
#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/scene/component.h"

namespace DoubleSlit {

class SimpleSineWave : public explore::Component {
 public:
  explore::Ref<explore::LineRenderer> lineRenderer;  // its own line
  int points = 1000;
  float frequency = 0.1f;
  float amplitude = 2;
  float length = 40;
  float center = 0;
  float wavelengthWidth = 1;

  void OnStart() override { Draw(); }
  void OnFrame() override { Draw(); }

 private:
  void Draw();
};

// Keeps a line within the strip it is drawn over: the points beyond ±`halfWidth` (in the line's own x) are left
// out and the line ends exactly on the strip's edges. The sine line is longer than its strip, since it is centred a
// quarter of a spacing from the strip's middle so that a crest stands there, and would otherwise overhang one edge
// and stop short of the other.
class KeepWithinStrip : public explore::Component {
 public:
  explore::Ref<explore::LineRenderer> line;
  float halfWidth = 24;

  void OnLateFrame() override;
};

// The points of a polyline that lie within −halfWidth ≤ x ≤ halfWidth, with the line's crossings of those edges.
std::vector<explore::Vec3> WithinStrip(const std::vector<explore::Vec3>& points, float halfWidth);

}  // namespace DoubleSlit
