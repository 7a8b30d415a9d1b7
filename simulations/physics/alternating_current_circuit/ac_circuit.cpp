/*
 * Ties the sliders, the graph and the moving circuit together through one shared graph, which the
 * card's handlers and the flow controller reach by Instance. The frequency and voltage handlers
 * write the graph's scale and restart its clock, while the resistance handler updates the
 * resistor's display and restarts the clock. Each frame the flow controller combines the time
 * slider's phase with the graph's PeakValue2 into a single drive, so markers, bulb and current
 * arrow stay in step. Without a graph the read-outs still update and the drive is 0.
 */
#include "simulations/physics/alternating_current_circuit/ac_circuit.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/rect_layout.h"
#include "kit/controls.h"
#include "simulations/common/resistor_picture.h"
#include "simulations/physics/alternating_current_circuit/alternating_current.h"

namespace AlternatingCurrent {

COMPONENT(AlternatingCurrentController,
          FIELDS(minPoint, maxPoint, numberOfPoints, frequency, VoltageWave, CurrentWave, CurrentWaveEdge,
                 VoltageIndicator, CurrentIndicator, VoltageWaveMat, CurrentWaveMat, PeakValue1, ResistanceSlider,
                 MovementSlider, FrequencySlider, PauseSprite, PlaySprite, PlayImage, SlowMoToggle, V, I),
          HANDLERS(OnTimeSlider, OnPlay, OnReset, OnForward, OnReverse, OnVoltageVisibility, OnCurrentVisibility));
COMPONENT(AlternatingCurrentTextController, FIELDS(Target, offset, atCrest, thisText, thisChildText));
COMPONENT(UIController,
          FIELDS(TimeSlider, FrequencySlider, FrequencyText, VoltageSlider, VoltageText, ResistanceSlider,
                 ResistanceText, ResistanceSprite, ResistanceSpriteBG, ResistanceRenderer, GraphTop, GraphBottom),
          HANDLERS(OnFrequency, OnVoltage, OnResistance));
COMPONENT(AlternatingCurrentFlowController,
          FIELDS(LengthPerPart, Marker, CoilEdges, MovementSlider, BulbSprite, currentArrow, currentSymbol));

namespace {
const char* const kHertz = "Hz";
const char* const kVolts = "V";
}  // namespace

void AlternatingCurrentController::OnStart() {
  for (auto* wave : {VoltageWave.Get(), CurrentWave.Get()})
    if (wave) wave->SetPointCount(static_cast<size_t>(numberOfPoints));
  if (VoltageWave) VoltageWave->color = VoltageWaveMat;
  if (CurrentWave) CurrentWave->color = CurrentWaveMat;
  StartRoutine(PlayWave());
}

void AlternatingCurrentController::OnFrame() {
  MakeWave();
  SetV();
}

// Visibility is settled before the early return, so the label hides with its line even when there
// is no camera or too few points to place it by.
void AlternatingCurrentTextController::OnLateFrame() {
  bool shown = Target && Target->ActiveAndEnabled();
  for (auto* label : {thisText.Get(), thisChildText.Get()})
    if (label) label->SetEnabled(shown);
  auto* cam = explore::Camera::Main();
  if (!shown || !cam || !thisText || Target->points.size() < 2) return;
  auto* rect = thisText->Owner().Get<explore::RectLayout>();
  float scale = rect ? rect->Scale() : 0;
  // A scale of 0 also stands for a missing rect, so this guards both the divisions and the uses of
  // rect below.
  if (scale <= 0) return;
  Vec3 screen = cam->WorldToScreen(Target->points[atCrest ? 0 : 1]);
  rect->anchorMin = rect->anchorMax = {0, 0};
  // Dividing by the scale turns screen pixels into the design pixels of offset: at scale 2, screen
  // x 300 with offset 10 gives 140.
  rect->anchoredPosition = {screen.x / scale - offset.x, screen.y / scale - offset.y};
}

// Runs each handler once, so the graph and the read-outs start from the sliders' own values.
void UIController::OnStart() {
  OnFrequency();
  OnVoltage();
  OnResistance();
}

void UIController::OnFrequency() {
  auto* graph = AlternatingCurrentController::Instance();
  if (!FrequencySlider) return;
  float s = FrequencySlider->Value();
  if (graph) {
    // The graph's frequency counts quarter waves across its width, not hertz: 100 Hz is stored as
    // 24.
    graph->frequency = QuarterWaves(s);
    graph->RestartClock();
  }
  if (FrequencyText) FrequencyText->SetText(explore::kit::ReadoutText(s, 0, kHertz));
}

void UIController::OnVoltage() {
  auto* graph = AlternatingCurrentController::Instance();
  if (!VoltageSlider) return;
  float v = VoltageSlider->Value();
  if (graph && GraphTop && GraphBottom) {
    // The height comes from the two end objects: 6 units apart, 200 V gives an amplitude of 1.5.
    graph->PeakValue1 = VoltageAmplitude(v, GraphTop->Position().y - GraphBottom->Position().y);
    graph->RestartClock();
  }
  if (VoltageText) VoltageText->SetText(explore::kit::ReadoutText(v, 0, kVolts));
}

void UIController::OnResistance() {
  explore::ShowResistance(ResistanceSlider.Get(), ResistanceText.Get(), ResistanceRenderer.Get(), ResistanceSprite,
                          ResistanceSpriteBG);
  if (auto* graph = AlternatingCurrentController::Instance()) graph->RestartClock();
}

void AlternatingCurrentFlowController::GetNormalizedPeak() {
  auto* graph = AlternatingCurrentController::Instance();
  NormalizedPeak = Drive(MovementSlider ? MovementSlider->Value() : 0, graph ? graph->PeakValue2 : 0);
}

void AlternatingCurrentFlowController::OnFrame() {
  GetNormalizedPeak();
  Swing(NormalizedPeak);
  float g = ArrowScale(NormalizedPeak);
  // The glow takes the size of g and the arrow its sign: PeakValue2 0.75 gives g = 3.75 / 35,
  // about 0.107, at a quarter cycle and -0.107 at three quarters.
  if (BulbSprite) BulbSprite->color = {1, 1, 1, std::fabs(g)};
  if (currentArrow) currentArrow->SetLocalScale({1, g, 1});
  // With no current at this instant there is no direction to show: the markers' arrows go with the current arrow,
  // rather than stay pointing as they did before the clock went back to 0.
  bool flowing = std::fabs(g) >= kSymbolThreshold;
  if (currentSymbol) currentSymbol->SetActive(flowing);
  // Switches the markers only when the state changes. The flag starts true, so a first frame at
  // phase 0 hides them.
  if (flowing != markersShown_) {
    SetMarkersActive(flowing);
    markersShown_ = flowing;
  }
}

}  // namespace AlternatingCurrent
