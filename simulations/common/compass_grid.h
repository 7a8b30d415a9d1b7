#pragma once
// A grid of small compasses over the stage that turn along the field of a bar magnet's two poles and glow more
// strongly the nearer they are to them. Each pole is an inverse-square source pointing away from (sign +1) or toward
// (sign -1) itself. Labs give the components their own names (the pole, the compass, the grid) over these.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/slider.h"

namespace explore {

namespace compass {

constexpr float kMaxV = 1.11f;               // the brightness measure of a fully lit compass
constexpr float kNoField = 1e-5f;            // a shorter field has no direction
constexpr float kVanishingSquared = 1e-10f;  // below this squared field a guarded compass keeps its heading
constexpr int kGridMargin = 2;               // world units the grid reaches past the visible area

struct Pole {
  Vec3 position;
  int sign;  // +1 away from the pole, -1 toward it, 0 ignored
  float value;
};

// B, the summed field of the poles at p, and a, the summed nearness (value / r) that sets a compass's glow.
struct FieldSample {
  Vec3 B;
  float a = 0;
};
FieldSample FieldAt(Vec3 p, const std::vector<Pole>& poles);

// One compass per whole world unit of [low, high] widened by the margin; the right and top bounds are excluded.
struct GridBounds {
  int left, bottom, right, top;
  int Count() const { return std::max(right - left, 0) * std::max(top - bottom, 0); }
};
GridBounds GridAround(Vec2 low, Vec2 high);
std::vector<Vec3> GridPoints(const GridBounds& bounds);  // column by column, bottom to top

// Whether a compass at p, its needle reaching `reach` from its centre whichever way it turns, lies wholly on the
// stage [low, high]: the grid reaches past the stage, and a compass cut by the stage's edge is not shown.
bool WhollyOnStage(Vec2 p, float reach, Vec2 low, Vec2 high);

// The brightness measure of a nearness: its size, and a compass exactly on a pole counts as full.
float Measure(float nearness);
// The alpha of a compass's picture at a strength between 0 and 1.
inline float Glow(float measure, float strength) { return measure * strength / kMaxV; }

// The turn about z, in degrees, that points a compass's north tip (drawn along +x) along B. A field too short to
// have a direction gives the unturned heading, or with `keepWhenVanishing` no new heading at all (false).
bool HeadingFor(Vec3 B, bool keepWhenVanishing, float& degrees);

// A slider's fraction as the labs show it: the whole part of value × 100, truncated, and " %".
std::string PercentText(float fraction);

}  // namespace compass

// One pole of the magnet.
class MagnetPole : public Component {
 public:
  int sign = 1;
  float value = 1;
};

// One compass: it glows with the strength slider and the measure the grid gives it.
class GridCompass : public Component {
 public:
  static constexpr float MaxV = compass::kMaxV;
  float V = 0;
  bool tick = false;  // log V every frame
  Ref<Slider> strength;

  void SetV(float v) { V = compass::Measure(v); }
  void OnFrame() override;
};

// Builds the grid on its first frame from the visible area, then turns and rates every compass each frame.
// Flipping a magnet's poles: every compass of the grid turns round, the field drawn inside the magnet mirrors, and
// the magnet's picture swaps between its two (N-left and N-right) forms.
void FlipMagnet(Object* innerField, SpriteRenderer* magnet, const SpriteRef& oneWay, const SpriteRef& otherWay);

class CompassGrid : public explore::SingleInstance<CompassGrid, explore::InstanceRule::kLatestReplaces> {
 public:
  Ref<Object> charge1, charge2;          // the magnet's two poles, flipped together
  Ref<RectLayout> LeftBottom, RightTop;  // the area to cover, on screen
  Ref<Object> compass;                   // the template copied for each compass
  Ref<Object> container;                 // where the copies go
  std::vector<Ref<MagnetPole>> charges;  // the poles whose fields are summed
  Ref<Object> MainCompass;               // turned every frame when `turnMainCompass` is set
  float compassScale = 1;
  bool keepInVanishingField = false;
  bool turnMainCompass = false;
  // The magnet's strength, when the lab sets one: at zero the magnet has no field, so nothing turns toward it and the
  // main compass stands unrotated.
  Ref<Slider> strength;
  Vec3 LeftBottomPoint, RightTopPoint;
  std::vector<Ref<Object>> allPoints;

  void OnStart() override { DrawObjects(); }
  void OnFrame() override;

  void DrawObjects();
  // Shows the compasses that lie wholly on the stage as it is now (the stage card moves when the screen turns).
  void KeepOnStage();
  void DrawResultantPotential();
  void DrawPotentialAtPoint();
  void ChangeFieldVisibility(bool on);
  // Swaps the magnet's poles: every compass reverses.
  void FlipPoles();

 private:
  const std::vector<compass::Pole>& Poles();
  std::vector<compass::Pole> poles_;
};

}  // namespace explore
