#include "simulations/physics/double_slit_interference/sine_wave.h"

#include <cmath>

#include "engine/scene/schema.h"
#include "simulations/physics/double_slit_interference/game_controller.h"

namespace DoubleSlit {

COMPONENT(SimpleSineWave, FIELDS(lineRenderer, points, frequency, amplitude, length, center, wavelengthWidth),
          REQUIRED(lineRenderer));
COMPONENT(KeepWithinStrip, FIELDS(line, halfWidth), REQUIRED(line));

namespace {
constexpr float kLineDepth = -10;  // in front of the graph's screen
}

// y = amplitude × sin(w × frequency × (x − centre)) over `length` units centred on the entry's centre. The first
// point is placed from the centre as it stood before this drawing, the rest from the entry's.
void SimpleSineWave::Draw() {
  auto* lab = GameController::Instance();
  const ValuesList* g = lab ? lab->GraphEntry() : nullptr;
  if (!g || points <= 0) return;
  lineRenderer->SetPointCount(static_cast<size_t>(points) + 1);
  for (int i = 0; i <= points; ++i) {
    float c = center;
    float x = c + (length / static_cast<float>(points)) * static_cast<float>(i - points / 2);
    center = g->x;
    wavelengthWidth = g->y;
    float y = amplitude * std::sin(g->y * frequency * (x - center));
    lineRenderer->SetPoint(static_cast<size_t>(i), {x, y, kLineDepth});
  }
}

std::vector<explore::Vec3> WithinStrip(const std::vector<explore::Vec3>& points, float halfWidth) {
  std::vector<explore::Vec3> kept;
  auto inside = [halfWidth](const explore::Vec3& p) { return p.x >= -halfWidth && p.x <= halfWidth; };
  // Where the segment from a to b crosses the edge at x = edge.
  auto crossing = [](const explore::Vec3& a, const explore::Vec3& b, float edge) {
    float t = (edge - a.x) / (b.x - a.x);
    return explore::Vec3{edge, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  };
  for (size_t i = 0; i < points.size(); ++i) {
    const explore::Vec3& p = points[i];
    if (i > 0 && inside(p) != inside(points[i - 1])) {
      const explore::Vec3& q = points[i - 1];
      float edge = (inside(p) ? q.x : p.x) < 0 ? -halfWidth : halfWidth;
      kept.push_back(crossing(q, p, edge));
    }
    if (inside(p)) kept.push_back(p);
  }
  return kept;
}

void KeepWithinStrip::OnLateFrame() {
  if (line->points.empty()) return;
  if (line->points.front().x >= -halfWidth && line->points.back().x <= halfWidth) return;
  line->points = WithinStrip(line->points, halfWidth);
}

}  // namespace DoubleSlit
