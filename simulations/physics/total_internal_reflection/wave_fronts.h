#pragma once
// The wave view's crests: lines across each beam one wavelength apart, moving on with the light. Light keeps its
// frequency across the boundary, so in a medium of index n its wavelength is λ / n: the crests close up in a denser
// medium and meet the boundary in step on both sides, which is Snell's law seen as waves.
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

namespace TotalInternalReflection {

// A crest: a segment from a to b.
struct Crest {
  explore::Vec3 a, b;
};

// The distances along a beam, from `from` to `to`, at which a crest stands: the wave's phase, counted in wavelengths
// from its source, is a whole number there. `phaseAtStart` is the phase at distance 0.
std::vector<float> CrestDistances(float from, float to, float phaseAtStart, float wavelength);

// The part of a segment on one side of the boundary (y ≥ 0 above, y ≤ 0 below); none when it lies wholly on the
// other side.
std::optional<Crest> OnSide(Crest c, bool above);

// Draws the crests of the three beams in the wave view, from the light model's beams; none in the ray view.
class WaveFronts : public explore::Component {
 public:
  explore::Ref<explore::SpriteRenderer> crest;  // the template of one crest line
  float wavelength = 0.1f;                      // in medium 1 of index 1, world units
  float frequency = 0.8f;                       // crests a second
  float thickness = 0.0125f;
  int most = 96;

  void OnStart() override;
  void OnLateFrame() override;

 private:
  void Draw(const std::vector<std::pair<Crest, float>>& crests);
  std::vector<explore::SpriteRenderer*> pool_;
};

}  // namespace TotalInternalReflection
