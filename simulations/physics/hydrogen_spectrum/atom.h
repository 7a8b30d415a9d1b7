#pragma once
// The atom: nine circular orbits about the nucleus, a point on each where an electron can stand (all on one ray
// 10° above the axis), and the two electrons, a start one on orbit 4 and an end one on orbit 2 when the lab opens.
// The orbits that reach past the stage are drawn only as far as the stage shows them.
#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/single_instance.h"

namespace HydrogenSpectrum {

class DimentionalArrowHandler;

class HydrogenSpectrum : public explore::SingleInstance<HydrogenSpectrum> {
 public:
  int numberOfLines = 40;  // points of orbit 1; orbit i has i times as many
  int numberOfOrbits = 9;
  float pointsAngle = 10;  // degrees above the axis of the ray the orbit points lie on
  explore::Color orbitColor = explore::Color::Hex("#8EA2D6");
  float orbitWidth = 0.1f;
  std::vector<explore::Ref<explore::LineRenderer>> lineRenderers;
  explore::Ref<explore::Object> StartElectron, EndElectron;
  std::vector<explore::Ref<explore::Object>> Points;
  explore::Ref<DimentionalArrowHandler> arrowHandler;

  void OnStart() override;
  // Draws again what of each orbit the stage shows, when the view has changed.
  void OnLateFrame() override;

 private:
  void DrawOrbits();
  explore::Rect view_;
};

// The part of a circle about the origin that lies inside a rectangle holding its rightmost point: the arc through
// angle 0, from where it leaves the rectangle below to where it leaves it above (the whole circle, closed, when it
// never leaves). Points at most `step` degrees apart, the ends on the rectangle's edge.
std::vector<explore::Vec3> VisibleArc(float radius, explore::Rect view, float step, bool* whole);

}  // namespace HydrogenSpectrum
