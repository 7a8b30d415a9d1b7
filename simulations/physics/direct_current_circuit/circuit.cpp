/*
 * Runs a direct-current lab from a voltage and a resistance slider: the card's readings, the
 * moving charge markers with the bulb's glow, and two flat graph traces. The card changes through
 * its handlers, whereas the markers and the graph read the sliders again every frame. The flow
 * controller reduces both sliders to NormalizedPeak, which sets the glow, the markers' motion and,
 * together with the visibility switch, whether they are seen.
 */
#include "simulations/physics/direct_current_circuit/circuit.h"

#include "engine/core/format.h"
#include "engine/scene/schema.h"
#include "kit/controls.h"
#include "shell/navigation/navigation.h"
#include "simulations/common/resistor_picture.h"
#include "simulations/common/world_space_safe_area.h"
#include "simulations/physics/direct_current_circuit/direct_current.h"

namespace DirectCurrent {

COMPONENT(UIController,
          FIELDS(VoltageSlider, VoltageText, CellRenderer, ResistanceSlider, ResistanceText, ResistanceSprite,
                 ResistanceSpriteBG, ResistanceRenderer),
          HANDLERS(OnVoltage, OnResistance));
COMPONENT(DirectCurrentFlowController,
          FIELDS(LengthPerPart, Marker, CoilEdges, NormalizedPeak, voltageSlider, resistanceSlider, BulbSprite, SlowMo),
          HANDLERS(OnChargesVisibility, OnReset));
COMPONENT(DirectCurrentController, FIELDS(minPoint, maxPoint, numberOfPoints, VoltageWave, CurrentWave, CurrentWaveEdge,
                                          PeakValue1, ResistanceSlider, VoltageSlider));

constexpr float kBuildDelay = 0.5f;  // seconds before the path and markers are built
// The card's read-outs: the value rounded half to even, and its unit.
const char* const kVolts = "V";
// Markers are hidden by a transparent colour rather than switched off, so Circulate goes on being
// called for them.
const explore::Color kShown{0, 0, 0, 1};
const explore::Color kHidden{0, 0, 0, 0};

// Runs both handlers once, so the card matches the sliders before either is moved.
void UIController::OnStart() {
  OnVoltage();
  OnResistance();
}

void UIController::OnVoltage() {
  if (!VoltageSlider) return;
  float v = VoltageSlider->Value();
  if (CellRenderer) CellRenderer->SetLocalScale(CellScale(v));
  if (VoltageText) VoltageText->SetText(explore::WithMinusSign(explore::kit::ReadoutText(v, 0, kVolts)));
}

void UIController::OnResistance() {
  explore::ShowResistance(ResistanceSlider.Get(), ResistanceText.Get(), ResistanceRenderer.Get(), ResistanceSprite,
                          ResistanceSpriteBG);
}

void DirectCurrentFlowController::OnStart() { StartRoutine(BuildSoon()); }

// The markers take their colour after Build, so that new ones match the switch and the current at
// that moment. Until then Built() keeps OnFrame from recolouring.
explore::Routine DirectCurrentFlowController::BuildSoon() {
  co_await explore::Seconds(kBuildDelay);
  Build(explore::WorldSpaceSafeArea::First());
  ShowMarkers();
}

// visible_ remembers what was last applied, and OnFrame compares against it.
void DirectCurrentFlowController::ShowMarkers() {
  visible_ = shown_ && NormalizedPeak != 0;
  SetMarkerColour(visible_ ? kShown : kHidden);
}

// A missing slider counts as 0 for the voltage and 1 for the resistance.
void DirectCurrentFlowController::GetNormalizedPeak() {
  NormalizedPeak = Drive(voltageSlider ? voltageSlider->Value() : 0, resistanceSlider ? resistanceSlider->Value() : 1);
}

void DirectCurrentFlowController::OnFrame() {
  // Comes first, because the glow, the motion and the visibility test below all use the fresh
  // value.
  GetNormalizedPeak();
  if (BulbSprite) BulbSprite->color = {1, 1, 1, GlowAlpha(NormalizedPeak)};
  Circulate(NormalizedPeak, SlowMo && SlowMo->IsOn() ? kSlowMotion : 1);
  // Recolours just when the wanted state differs from the applied one, for instance when the
  // current drops to zero while the switch is on.
  if (Built() && (shown_ && NormalizedPeak != 0) != visible_) ShowMarkers();
}

void DirectCurrentFlowController::OnChargesVisibility(bool on) {
  shown_ = on;
  ShowMarkers();
}

void DirectCurrentFlowController::OnReset() { explore::navigation::Restart(); }

void DirectCurrentController::MakeWave() {
  if (!VoltageWave || !CurrentWave || !minPoint || !maxPoint) return;
  float ohms = ResistanceSlider ? ResistanceSlider->Value() : 1;
  Levels l = TraceLevels(PeakValue1, VoltageSlider ? VoltageSlider->Value() : 0, ohms);
  // The resistance is a divisor, so it must not be zero; a missing slider gives 1. A PeakValue1 of
  // 6 over 3 ohms gives 2.
  PeakValue2 = PeakValue1 / ohms;
  Vec3 a = minPoint->Position(), b = maxPoint->Position();
  auto level = [&](std::vector<Vec3>& trace, float height) {
    // Two points are the least that make a line, and they keep the divisor size - 1 above zero.
    // With five points from x = -4 to 4, k = 1 gives t = 0.25 and x = -2. Height is measured from
    // minPoint, and maxPoint gives just the right-hand end.
    if (trace.size() < 2) trace.resize(2);
    for (size_t k = 0; k < trace.size(); ++k) {
      float t = static_cast<float>(k) / static_cast<float>(trace.size() - 1);
      trace[k] = {a.x + (b.x - a.x) * t, a.y + height, a.z};
    }
  };
  level(VoltageWave->points, l.voltage);
  level(CurrentWave->points, l.current);
  // Copied after the current trace is levelled, so the edge follows this frame's points.
  if (CurrentWaveEdge) CurrentWaveEdge->points = CurrentWave->points;
}

}  // namespace DirectCurrent
