/*
 * Turns the card's slider and metal choices into the light, the surface and the readings. The
 * slider's position gives the photon energy, which goes to PhotonManager with its wavelength and
 * frequency; the chosen metal's work function goes to both the photons and the graph. Both paths
 * end in ShowMaxEnergy, since that reading depends on the energy and the metal together. The
 * photon and graph instances may be absent, and then only the card and the surface change.
 */
#include "simulations/physics/photoelectric_effect/controls.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/scene/schema.h"
#include "kit/game_clock.h"
#include "simulations/physics/photoelectric_effect/graph.h"
#include "simulations/physics/photoelectric_effect/photons.h"
#include "simulations/physics/photoelectric_effect/rules.h"

namespace PHOTOELECTRIC_EFFECT {

COMPONENT(UIController,
          FIELDS(EnergySlider, text, lightName, IntensitySlider, SurfaceRenderer, CuSurface, AuSurface, OtherSurface,
                 workFunction, threshold, surfaceName, maxEnergy),
          HANDLERS(OnEnergy, OnIntensity, OnSurfaceSelection, OnSlow, OnNudge),
          REQUIRED(EnergySlider, text, IntensitySlider, SurfaceRenderer));

// Runs the handlers once by hand, so that the photons, graph and labels agree with the sliders and
// metal_ before the pupil touches anything.
void UIController::OnStart() {
  OnEnergy();
  OnIntensity();
  OnSurfaceSelection(static_cast<float>(metal_));
}

// Both parts are rounded to whole hundredths before they are added, so fractions in the slider's
// value don't build up. With the slider at 110 above 1.65 eV: (165 + 110) / 100 = 2.75 eV.
float UIController::Energy() const {
  return (std::nearbyint(kLowestEnergy * 100) + std::nearbyint(EnergySlider->Value())) / 100.0f;
}

void UIController::OnEnergy() {
  float energy = Energy();
  text->SetText(PhotonLabel(energy));
  if (lightName) lightName->SetText(LightName(energy));
  if (PhotonManager* photons = PhotonManager::Instance())
    photons->SetLight(energy, static_cast<float>(WavelengthNm(energy)), static_cast<float>(FrequencyTHz(energy)));
  ShowMaxEnergy();
}

void UIController::OnIntensity() {
  if (PhotonManager* photons = PhotonManager::Instance()) photons->Intensity = IntensitySlider->Value();
}

void UIController::OnSurfaceSelection(float index) {
  // Cleared before the index is checked, so old points go even when the index names no metal.
  if (GraphController* graph = GraphController::Instance()) graph->RemoveAllPoints();
  if (PhotonManager* photons = PhotonManager::Instance()) photons->ForgetNewest();
  int i = static_cast<int>(std::nearbyint(index));
  // An index outside the table changes only the sprite: metal_, the work function and the labels
  // stay with the last valid metal.
  if (i < 0 || i >= kMetalCount) {
    SurfaceRenderer->sprite = OtherSurface;
    return;
  }
  // Must be set before ShowMaxEnergy below, which looks the metal up through metal_.
  metal_ = i;
  const Metal& metal = MetalAt(i);
  SurfaceRenderer->sprite = metal.surface == Surface::Copper ? CuSurface
                            : metal.surface == Surface::Gold ? AuSurface
                                                             : OtherSurface;
  if (PhotonManager* photons = PhotonManager::Instance()) {
    photons->SurfaceEnergy = metal.workFunction;
    photons->SurfaceEnergyText = MetalLabel(metal);
  }
  if (GraphController* graph = GraphController::Instance()) graph->ShowMetal(metal.workFunction);
  if (workFunction)
    workFunction->SetText(std::string(metal.name) + ": φ = " + explore::FormatReading(metal.workFunction, 2, "eV"));
  if (threshold)
    threshold->SetText("Threshold f₀ = " + explore::FormatReading(ThresholdFrequencyTHz(metal.workFunction), 0, "THz"));
  if (surfaceName) surfaceName->SetText(std::string(metal.name) + " surface");
  ShowMaxEnergy();
}

void UIController::OnSlow(bool on) { explore::game_clock::SetSlowMotion(on, explore::game_clock::kSlowMotion); }

// Goes through the slider because Energy() reads nothing else: within its range, a nudge of -5
// from 110 gives 105, or 2.70 eV.
void UIController::OnNudge(float hundredths) { EnergySlider->SetValue(EnergySlider->Value() + hundredths); }

void UIController::ShowMaxEnergy() {
  if (maxEnergy) maxEnergy->SetText(MaxEnergyReading(Energy(), MetalAt(metal_).workFunction));
}

}  // namespace PHOTOELECTRIC_EFFECT
