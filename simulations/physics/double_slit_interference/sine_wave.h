#pragma once
// The intensity graph of the results view: a sine line whose crests stand on the bright fringes of the graph's
// screen below it, from the graph table's entry for the three sliders' steps.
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

}  // namespace DoubleSlit
