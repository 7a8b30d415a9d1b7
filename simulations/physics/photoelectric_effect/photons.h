#pragma once
// The lamp's photons: a hub that sends them from the lamp at the chosen rate and works out what each does when it
// reaches the metal, a pool they are taken from and returned to, and on each photon its flight and its drawn wave.
#include <vector>

#include "engine/core/random.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/label.h"
#include "simulations/physics/photoelectric_effect/electrons.h"

namespace PHOTOELECTRIC_EFFECT {

class PhotonManager : public explore::SingleInstance<PhotonManager, explore::InstanceRule::kLatestReplaces> {
 public:
  explore::Ref<explore::Object> Target, EmissionPoint;
  float Energy = 3;             // eV, hundredths
  float Wavelength = 413;       // nm
  float Frequency = 725;        // THz
  float SurfaceEnergy = 2.75f;  // the work function, eV
  std::string SurfaceEnergyText;
  float Intensity = 5;                          // photons a second
  explore::Ref<explore::Object> RandomHolders;  // its children are where freed electrons fly to
  explore::Vec3 Offset;
  // The lamp's window, lit in the colour of its light.
  explore::Ref<explore::SpriteRenderer> lampGlow;
  // The newest freed electron's kinetic energy, on its pill over the graph's top right, where no point, line, photon
  // or electron reaches.
  explore::Ref<explore::Label> newestReading;
  explore::Ref<explore::Object> newestBacking;

  void OnCreate() override;
  void OnStart() override;
  // Sets the photons' energy (eV), wavelength (nm) and frequency (THz), and the lamp's colour.
  void SetLight(float energy, float wavelength, float frequency);
  void OnPhotonReachingTheSurface(explore::Vec3 surfacePoint, float energy, float wavelength, float frequency);
  // Takes the newest electron's reading away, as a new light or metal does.
  void ForgetNewest();
  // Photons sent so far, and electrons freed: for the pupil's test.
  int PhotonsSent() const { return sent_; }
  int ElectronsFreed() const { return freed_; }

 private:
  explore::Routine Emit();
  void SendPhoton();
  explore::Random random_;
  int sent_ = 0, freed_ = 0;
};

class PhotonController : public explore::Component {
 public:
  explore::Vec3 Target;  // zero: none
  float Energy = 0, WaveLength = 0, Frequency = 0;
  float speed = 10;  // world units a second

  void OnFrame() override;
  void OnDisable() override { Target = {}; }
};

// The photon's wave packet, drawn along its direction of flight by a line of 100 points.
class SinWaveController : public explore::Component {
 public:
  explore::Ref<explore::LineRenderer> lr;
  float TotalLength = 2;
  float WaveSize = 0.5f;
  int MidWiseLength = 4;
  float Amplitude = 0.2f;
  float Speed = 3000;  // degrees of phase a second
  float factor = 0;

  void OnFrame() override;
  void OnDisable() override;
};

class PhotonPoolManager : public explore::SingleInstance<PhotonPoolManager, explore::InstanceRule::kLatestReplaces> {
 public:
  explore::Ref<explore::Object> Reference, InitiatingPoint, PhotonTemplate;
  int poolSize = 10;

  void OnCreate() override;
  explore::Object& GetPhotonFromPool();
  void ReturnPhotonToPool(explore::Object& photon);
  // Every photon in flight goes back to the pool: the lamp's light has changed.
  void ReturnAllPhotons();

 private:
  std::vector<explore::Ref<explore::Object>> inFlight_;
};

}  // namespace PHOTOELECTRIC_EFFECT
