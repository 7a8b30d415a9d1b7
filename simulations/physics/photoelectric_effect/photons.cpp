/*
 * Runs the lamp's photons from launch to arrival. A routine on the hub takes a photon from the
 * pool at intervals set by the intensity, then loads it with a goal and the current light. The
 * photon flies itself there frame by frame while its wave is redrawn around it. On arrival it
 * reports to the hub, which decides whether an electron leaves and updates the reading and the
 * graph, and then it goes back to the pool. A change of light recalls the photons in flight.
 */
#include "simulations/physics/photoelectric_effect/photons.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "simulations/common/visible_colour.h"
#include "simulations/physics/photoelectric_effect/electrons.h"
#include "simulations/physics/photoelectric_effect/graph.h"
#include "simulations/physics/photoelectric_effect/rules.h"

namespace PHOTOELECTRIC_EFFECT {

COMPONENT(PhotonManager,
          FIELDS(Target, EmissionPoint, Energy, Wavelength, Frequency, SurfaceEnergy, SurfaceEnergyText, Intensity,
                 RandomHolders, lampGlow, newestReading, newestBacking),
          REQUIRED(Target, EmissionPoint, RandomHolders));
COMPONENT(PhotonController, FIELDS(Energy, WaveLength, Frequency, speed));
COMPONENT(SinWaveController, FIELDS(lr, TotalLength, WaveSize, MidWiseLength, Amplitude, Speed), REQUIRED(lr));
COMPONENT(PhotonPoolManager, FIELDS(Reference, InitiatingPoint, PhotonTemplate, poolSize),
          REQUIRED(Reference, PhotonTemplate));

namespace {
// Light the eye cannot see is drawn grey, light enough to show on the dark stage.
constexpr explore::Color kInvisibleGrey{0.72f, 0.74f, 0.8f, 1};
// A photon closer than this to its target has reached the metal: its wave's front touches it.
constexpr float kArrivalDistance = 1;
constexpr float kDegrees = 3.14159265f / 180;
// Where a returned photon's wave is parked.
constexpr explore::Vec3 kParked{1000, 1000, 1000};

explore::Color LightColour(float nanometres) {
  return explore::light::IsVisible(nanometres) ? explore::light::VisibleColour(nanometres) : kInvisibleGrey;
}
}  // namespace

void PhotonManager::OnCreate() {
  if (!Register()) return;
  random_ = explore::Random::FromPlatform();
}

// The offset is measured once here, so moving the lamp or the target afterwards does not change
// later flights.
void PhotonManager::OnStart() {
  Offset = Target->Position() - EmissionPoint->Position();
  StartRoutine(Emit());
}

void PhotonManager::SetLight(float energy, float wavelength, float frequency) {
  Energy = energy;
  Wavelength = wavelength;
  Frequency = frequency;
  if (lampGlow) lampGlow->color = LightColour(wavelength);
  // The photons of the old light are gone with it, so that every electron from now on is the new light's.
  if (PhotonPoolManager* pool = PhotonPoolManager::Instance()) pool->ReturnAllPhotons();
  ForgetNewest();
}

void PhotonManager::ForgetNewest() {
  if (newestReading) newestReading->Owner().SetActive(false);
  if (newestBacking) newestBacking->SetActive(false);
}

// The rate is read afresh for each wait, so a new intensity takes effect with the next photon.
explore::Routine PhotonManager::Emit() {
  while (true) {
    // The floor of 0.1 keeps the division finite: an intensity of 0 still sends a photon every 10
    // seconds, while 5 sends one every 0.2.
    co_await explore::Seconds(1 / std::max(Intensity, 0.1f));
    SendPhoton();
  }
}

void PhotonManager::SendPhoton() {
  PhotonPoolManager* pool = PhotonPoolManager::Instance();
  if (!pool) return;
  explore::Object& photon = pool->GetPhotonFromPool();
  auto* flight = photon.Get<PhotonController>();
  if (!flight) return;
  flight->Target = photon.Position() + Offset;
  // The wave is drawn along the photon's own x axis: turn it to face its way.
  photon.SetLocalAngle(std::atan2(Offset.y, Offset.x) / kDegrees);
  // Each photon carries its own copy of the light, and it is this copy that is judged on arrival.
  flight->Energy = Energy;
  flight->WaveLength = Wavelength;
  flight->Frequency = Frequency;
  if (auto* wave = photon.Get<SinWaveController>()) {
    // For example, 3.30 eV gives a wave size of 0.25 and a speed of 4000, halfway between the two
    // ends.
    WaveLook look = PhotonWave(Energy);
    wave->Speed = look.speed;
    wave->WaveSize = look.waveSize;
    if (wave->lr) wave->lr->color = LightColour(Wavelength);
  }
  ++sent_;
}

// A photon exactly at the work function frees nothing. With 4.00 eV on 2.75 eV and a random share
// of 0.5, the electron gets 0.625 + 0.3125 = 0.9375 eV.
void PhotonManager::OnPhotonReachingTheSurface(explore::Vec3, float energy, float, float frequency) {
  if (!FreesElectron(energy, SurfaceEnergy)) return;
  ElectronPoolManager* pool = ElectronPoolManager::Instance();
  if (!pool) return;
  float kinetic = ElectronEnergy(energy, SurfaceEnergy, random_.Value());
  explore::Object& electron = pool->GetElectronFromPool();
  if (auto* e = electron.Get<ElectronController>()) {
    size_t count = RandomHolders->ChildCount();
    if (count > 0)
      e->Target = RandomHolders->Child(static_cast<size_t>(random_.Range(0, static_cast<int>(count)))).Position();
    // Drawn speed is proportional to kinetic energy, not to its square root as for a real
    // electron: 1.25 eV gives 6.25.
    e->speed = kinetic * 5;
  }
  if (newestReading) {
    newestReading->SetText("Newest electron\n" + ElectronLabel(kinetic, MaxKineticEnergy(energy, SurfaceEnergy)));
    newestReading->Owner().SetActive(true);
    if (newestBacking) newestBacking->SetActive(true);
  }
  ++freed_;
  if (GraphController* graph = GraphController::Instance()) graph->GeneratePoint(kinetic, frequency);
}

void PhotonController::OnFrame() {
  if (Target == explore::Vec3{}) return;
  explore::Vec3 at = Owner().Position();
  explore::Vec3 toGoal = Target - at;
  float step = speed * explore::FrameTime();
  float left = toGoal.Length();
  // Landing on the goal when the step would reach it prevents overshooting, and also avoids
  // dividing by zero when nothing is left to fly.
  at = left <= step ? Target : at + toGoal * (step / left);
  Owner().SetPosition(at);
  if ((Target - at).Length() < kArrivalDistance) {
    explore::Vec3 goal = Target;
    if (PhotonManager* hub = PhotonManager::Instance())
      hub->OnPhotonReachingTheSurface(goal, Energy, WaveLength, Frequency);
    if (PhotonPoolManager* pool = PhotonPoolManager::Instance()) pool->ReturnPhotonToPool(Owner());
  }
}

void SinWaveController::OnFrame() {
  factor += explore::FrameTime() * Speed;
  // Whole turns are dropped so the phase stays small and keeps its float precision: 500 degrees
  // becomes 140.
  factor = std::fmod(factor, 360.0f);
  lr->SetPointCount(kWavePoints);
  explore::Mat4 toWorld = Owner().LocalToWorld();
  for (int i = 0; i < kWavePoints; ++i) {
    float s = TotalLength / kWavePoints * i;
    float y = WaveHeight(i, factor, WaveSize, TotalLength, Amplitude, MidWiseLength);
    // Points are stored in world space, centred on the photon: a length of 2 runs from -1 to 0.98.
    lr->SetPoint(static_cast<size_t>(i), toWorld.TransformPoint({s - TotalLength / 2, y, 0}));
  }
}

// Being in world space, the points would not follow the photon back to the pool, so each is moved
// away here.
void SinWaveController::OnDisable() {
  if (!lr) return;
  for (size_t i = 0; i < lr->points.size(); ++i) lr->SetPoint(i, kParked);
}

// The pool takes its own place first because the copies start from it. Its size is only the
// opening stock, not a limit.
void PhotonPoolManager::OnCreate() {
  if (!Register()) return;
  explore::Vec3 at = Reference->Position();
  Owner().SetPosition({at.x, at.y, 0});
  for (int i = 0; i < poolSize; ++i) {
    explore::Object& copy = explore::World::Current().Instantiate(*PhotonTemplate, &Owner());
    copy.SetActive(false);
    copy.SetPosition(Owner().Position());
  }
}

// The pool's children are its idle photons, so a photon in use must be moved out from under it.
// When none is idle a new one is made, which later joins the stock.
explore::Object& PhotonPoolManager::GetPhotonFromPool() {
  explore::Object* photon = Owner().ChildCount() > 0 ? &Owner().Child(0) : nullptr;
  if (!photon) {
    photon = &explore::World::Current().Instantiate(*PhotonTemplate, &Owner());
    photon->SetPosition(Owner().Position());
  }
  photon->SetParent(Owner().Parent());
  photon->SetActive(true);
  inFlight_.emplace_back(photon);
  return *photon;
}

void PhotonPoolManager::ReturnAllPhotons() {
  std::vector<explore::Ref<explore::Object>> flying;
  // Returning a photon erases it from the in-flight list, so the loop walks a swapped-out copy
  // that those erasures cannot disturb.
  flying.swap(inFlight_);
  for (const explore::Ref<explore::Object>& photon : flying)
    if (explore::Object* o = photon.Get()) ReturnPhotonToPool(*o);
}

// Deactivating clears the photon's goal, so it stays put until it is launched again. The position
// is reset because the next launch measures its goal from there.
void PhotonPoolManager::ReturnPhotonToPool(explore::Object& photon) {
  std::erase_if(inFlight_, [&](const explore::Ref<explore::Object>& r) { return r.Get() == &photon; });
  photon.SetActive(false);
  photon.SetParent(&Owner());
  photon.SetPosition(Owner().Position());
}

}  // namespace PHOTOELECTRIC_EFFECT
