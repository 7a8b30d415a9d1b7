#pragma once
// The air-pressure surface: every 0.8 s a ring of compressed air starts at the speaker, grows at the speed of sound
// (slowed down, the same speed for every tone) and fades as it spreads. Up to eight rings run at once, each in a slot
// of named numbers on the surface's renderer, which RingSurfaceView draws.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "simulations/physics/sound_waves/ripple_effect.h"

namespace SoundWave {

constexpr int kRingSlots = 8;
constexpr float kRingSeconds = 0.8f;

// The name of slot n's number: RingProperty("_Distance", 3) is "_Distance3".
std::string RingProperty(const char* name, int slot);

class CollisionScript : public explore::Component {
 public:
  explore::Ref<explore::Object> soundObject;  // the ring centre
  int waveNumber = 0;                         // the slot used last, 1 to 8
  float distanceX = 0, distanceZ = 0;         // this surface's offset from the sound object at the last ring start
  std::vector<float> waveAmplitude;
  float magnitudeDivider = 1;
  std::vector<explore::Vec2> impactPos;  // ring centres; the flat stage's depth is its y
  std::vector<float> distance;           // ring radii
  float magnitude = 1;
  explore::Ref<explore::SpriteRenderer> mesh;  // the surface, whose numbers hold the rings

  void OnStart() override;
  void OnFrame() override;
  void StartRing();

 private:
  // How far the sound has travelled since the lab opened, in units of _Distance: each ring's front records it as it
  // starts (_Start), so that the view draws every ring's crests on one tone's crest grid.
  float travelled_ = 0;
};

// A running ring as the surface's numbers hold it, in world metres: its centre, how far its front has come, how far
// the sound had travelled when it started (its crests stand on the grid of one steady tone counted from then) and its
// amplitude.
struct SurfaceRing {
  explore::Vec2 centre;
  float front = 0, start = 0, amplitude = 0;
};
// World metres of radius per unit of _Distance: 0.686 a frame at 60 frames a second is then 3 m/s on screen, the
// speed of the stage's crests.
constexpr float kWorldPerDistance = 3.0f / (0.686f * 60);
// The rings running on the surface, the innermost (youngest) first.
std::vector<SurfaceRing> RunningRings(const explore::SpriteRenderer& surface);
// The wavelength of the tone that plays, λ = 343 / f, in metres; 0 without a tone.
float PlayedWavelength();

// Draws the surface's rings from its numbers: each ring is a short train of crests a wavelength apart (so they close
// up at a higher pitch), as bright as the ring's amplitude, the radius _Distance × kWorldPerDistance. A train runs
// back to where the next ring's front starts, its crests on the grid of one steady tone (TrainCrests), so that the
// crests of two trains stand a wavelength apart too.
class RingSurfaceView : public explore::Component {
 public:
  explore::Ref<explore::SpriteRenderer> surface;
  explore::Color crestColor = explore::Color(0.75f, 0.85f, 1.0f, 1.0f);
  float crestWidth = 0.06f;
  static constexpr float kTrainLength = 2.4f;  // metres a ring's crests take, the gap between two rings

  void OnLateFrame() override;

 private:
  std::vector<explore::Ref<explore::LineRenderer>> lines_;
  float spacing_ = kTrainLength;  // the last tone played
};

// The air's particles, over all of the stage that shows. Each stands still at its rest place until a ring's front
// reaches it, then is carried to and fro along the line from the speaker by that ring's crests (AirDisplacement), so
// that the air crowds on the bright rings, the compressions, spreads out between them, and the crowds travel out with
// the rings at the speed of the sound; a fainter ring moves the air less.
class AirParticles : public explore::Component {
 public:
  explore::Ref<explore::SpriteRenderer> surface;  // whose numbers hold the rings
  explore::Ref<explore::ParticleSystem> drawing;  // draws the particles
  float spacing = 0.12f;                          // metres between rest places, on a jittered grid
  float squeeze = 0.75f;                          // the share a ring at full amplitude shrinks the gaps on its crests
  int seed = 3;

  void OnLateFrame() override;
  const std::vector<explore::Vec2>& RestPlaces() const { return rest_; }
  const std::vector<explore::Vec2>& Places() const { return placed_; }

 private:
  // Rest places on a jittered grid over the shown stage, laid again when the screen's shape changes what shows.
  void Spread(const StageRect& shown);
  std::vector<explore::Vec2> rest_, placed_;
  StageRect spreadOver_;
};

}  // namespace SoundWave
