#pragma once
// A polyline through points, in world space or in the object's own space.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"

namespace explore {

class LineRenderer : public Component {
 public:
  std::vector<Vec3> points;
  float width = 0.05f;
  Color color = Color::White();
  SpriteRef sprite;  // stretched once along the line, tinted by `color`; none: a plain line
  bool loop = false;
  bool worldSpace = true;
  int sortingOrder = 0;

  void SetPointCount(size_t n) { points.resize(n); }
  void SetPoint(size_t i, Vec3 p) {
    if (i < points.size()) points[i] = p;
  }
};

}  // namespace explore
