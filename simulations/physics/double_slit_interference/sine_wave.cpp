#include "simulations/physics/double_slit_interference/sine_wave.h"

#include <cmath>

#include "engine/scene/schema.h"
#include "simulations/physics/double_slit_interference/game_controller.h"

namespace DoubleSlit {

COMPONENT(SimpleSineWave, FIELDS(lineRenderer, points, frequency, amplitude, length, center, wavelengthWidth),
          REQUIRED(lineRenderer));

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

}  // namespace DoubleSlit
