#pragma once
// The ripples on the stage: crests that start at the sources' screen points, one after another a wavelength apart,
// and spread at one speed whatever the tone. Drawn as circles; a wall, when one is shown, stops them and sends back
// its echo, the circles of a source mirrored behind the wall.
#include <cstdint>
#include <functional>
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

// A wall on the stage: a segment with its middle, its unit normal, its unit direction along it and half its length.
struct WallLine {
  explore::Vec2 middle, normal, along;
  float half = 0;
};
// Whether the straight path from `from` to `to` passes through the wall, not round its ends: a speaker's sound does
// not reach a point whose path goes through it (the wall's shadow), and its echo reaches only points whose path from
// the speaker's mirror image does.
bool ThroughWall(const WallLine& wall, explore::Vec2 from, explore::Vec2 to);
// The runs of a circle (`perTurn` points to a whole turn) on which `shown` holds, each ending where it stops holding,
// found to a small share of a step; `whole` says that it holds all round.
std::vector<std::vector<explore::Vec3>> ShownRuns(explore::Vec2 centre, float radius, int perTurn,
                                                  const std::function<bool(explore::Vec2)>& shown, bool& whole);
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
