#pragma once
// The ripples on the stage: crests that start at the sources' screen points, one after another a wavelength apart,
// and spread at one speed whatever the tone. Drawn as circles; a wall, when one is shown, stops them and sends back
// its echo, the circles of a source mirrored behind the wall.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/single_instance.h"

namespace SoundWave {

class RippleEffect : public explore::SingleInstance<RippleEffect> {
 public:
  // The three settings the lab gives.
  float waveSpeed = 0.5f;      // world speed of a crest: waveSpeed × kWorldPerSpeed metres a second (slowed down)
  float waveFrequency = 1.5f;  // the tone's frequency, as (waveFrequency − 1) × 1000 Hz; crests lie λ = 343 / f apart
  float waveScale = 5;         // 0 to 10: how strongly the crests show
  // Where ripples start, in screen pixels from the bottom left: one point a source.
  std::vector<explore::Vec2> targetPoints;
  explore::Ref<explore::Object> wall;  // reflects while shown
  explore::Color crestColor = explore::Color(0.75f, 0.85f, 1.0f, 1.0f);
  float crestWidth = 0.045f;
  // Half a wavelength behind every crest runs a trough, drawn fainter and thinner.
  explore::Color troughColor = explore::Color(0.45f, 0.55f, 0.85f, 1.0f);
  float troughWidth = 0.025f;
  float reach = 14;  // metres from its start at which a crest is let go

  static constexpr float kWorldPerSpeed = 6;  // 3 m/s on screen at the speed 0.5

  // A source writes its screen point every frame; only points written in the last frame start crests.
  void SetPoint(size_t index, explore::Vec2 screen);
  void AddPoint(explore::Vec2 screen);
  void RemovePointAt(size_t index);
  // Lets every running crest go, as a new experiment starts with still air.
  void Clear() { crests_.clear(); }

  float CrestSpeed() const { return waveSpeed * kWorldPerSpeed; }
  float CrestSpacing() const;  // metres between crests

  struct Crest {
    explore::Vec3 centre;
    float radius = 0;
  };
  const std::vector<Crest>& Crests() const { return crests_; }

  void OnStart() override;
  void OnFrame() override;

 private:
  void Draw();
  std::vector<Crest> crests_;
  std::vector<uint64_t> written_;  // the frame each point was last written in
  std::vector<explore::Ref<explore::LineRenderer>> lines_;
  float sinceCrest_ = 0;

 public:
  // The pool of crest lines under `owner`: line `index`, made when first needed.
  static explore::LineRenderer& PooledLine(std::vector<explore::Ref<explore::LineRenderer>>& pool,
                                           explore::Object& owner, size_t index, int sortingOrder);
  static void HideFrom(std::vector<explore::Ref<explore::LineRenderer>>& pool, size_t used);
};

// Where a circle lies on one side of a line: the arc of angles (radians) that stays on the side the normal points to.
struct Arc {
  bool none = false;
  bool whole = false;
  float from = 0, to = 0;
};
Arc ArcOnSide(explore::Vec2 centre, float radius, explore::Vec2 linePoint, explore::Vec2 normal);
// A point mirrored in a line.
explore::Vec2 Mirrored(explore::Vec2 point, explore::Vec2 linePoint, explore::Vec2 normal);

// The part of the stage the camera shows, in world units, and the runs of a line that stay inside it: a crest is
// drawn only where the stage card shows it.
struct StageRect {
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool Contains(explore::Vec3 p) const { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }
};
StageRect ShownStage(float inset);
// Each run starts and ends on the rectangle's edge where the line crosses it. A closed line wholly inside is one run,
// drawn as a loop (AllInside).
std::vector<std::vector<explore::Vec3>> InsideRuns(const std::vector<explore::Vec3>& points, bool closed,
                                                   const StageRect& rect);
bool AllInside(const std::vector<explore::Vec3>& points, const StageRect& rect);
// Points round a circle from angle `from` to `to` (radians), `perTurn` to a whole turn.
std::vector<explore::Vec3> CirclePoints(explore::Vec2 centre, float radius, float from, float to, int perTurn);

}  // namespace SoundWave
