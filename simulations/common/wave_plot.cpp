/*
 * Draws voltage and current traces from quarter waves and runs the tick counter behind the dots
 * and the time slider. PlayWave calls Tick once a frame, which advances the counter while playing;
 * the counter then gives the dots' sample, the slider's phase and, in offset, the whole cycles
 * run. A drag of the slider goes the other way, turning phase and offset back into a counter. The
 * traces are filled in place, so MakeWave has to run before SetV and the dots can read current
 * heights.
 */
#include "simulations/common/wave_plot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_input.h"

namespace explore::wave {

namespace {
constexpr float kDegToRadAsWritten = 0.017453292f;

// An index past the end overwrites the last position, and an empty trace stays empty: the traces
// are not resized here, so their length must be set beforehand.
void Write(std::vector<Vec3>& trace, int index, Vec3 p) {
  if (trace.empty()) return;
  trace[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(trace.size()) - 1))] = p;
}
}  // namespace

void Sampler::GetWavePositionOnPoint(float a, float b, WaveCycleType t, CrustTroughType k) {
  // A quarter cut off at the right edge is shorter than q; dividing by the full q keeps its slope
  // instead of squeezing 90° into the remainder.
  float w = std::max(b - a, q);
  float sampleWidth = (g.x1 - g.x0) / static_cast<float>(g.numberOfPoints);
  // step and index carry on from one quarter to the next, which keeps the samples evenly spaced
  // across the joins. A sample exactly on a join belongs to the earlier quarter.
  while (step <= b) {
    float theta = (step - a) / w * 90 * kDegToRadAsWritten;
    float f = t == WaveCycleType::cos ? std::cos(theta) : std::sin(theta);
    float sign = k == CrustTroughType::trough ? -1.0f : 1.0f;
    Write(voltage, index, {step, g.y0 + sign * f * peakVoltage, g.z0});
    Write(current, index, {step, g.y0 + sign * f * peakCurrent, g.z0});
    ++index;
    step += sampleWidth;
  }
}

void DrawQuarterWaves(const Graph& g, float peakVoltage, float peakCurrent, std::vector<Vec3>& voltage,
                      std::vector<Vec3>& current) {
  if (g.frequency <= 0 || g.numberOfPoints <= 0 || g.x1 <= g.x0) return;  // no quarter wave would ever end
  float q = (g.x1 - g.x0) / g.frequency;
  Sampler s{g, q, peakVoltage, peakCurrent, voltage, current, 0, g.x0};
  float min = g.x0, max = g.x0 + q;
  // The extra q lets in a last quarter that is only partly on the graph. On a graph from 0 to 10
  // at frequency 2.5, q is 4 and the ends are 4, 8 and 12; the third piece is clamped to 8 to 10,
  // and 16 ends the loop.
  for (int c = 0; max <= g.x1 + q; ++c) {
    // c runs through a cycle of four: 0 is sin above the baseline, 1 cos above, 2 sin below, 3 cos
    // below.
    s.GetWavePositionOnPoint(std::clamp(min, g.x0, g.x1), std::clamp(max, g.x0, g.x1),
                             c % 2 == 1 ? WaveCycleType::cos : WaveCycleType::sin,
                             (c / 2) % 2 == 1 ? CrustTroughType::trough : CrustTroughType::crust);
    min = max;
    max += q;
  }
}

int FirstCrestSample(int numberOfPoints, float frequency) {
  return RoundToInt(static_cast<float>(numberOfPoints) / frequency);
}

float TicksPerCycle(float frequencySlider) { return kTicksPerCycleAtOne / frequencySlider; }

float Phase(float counter, float ticksPerCycle) {
  float r = std::fmod(counter, ticksPerCycle);
  // fmod keeps the sign of the counter, so −5 in a cycle of 300 becomes 295.
  return r < 0 ? r + ticksPerCycle : r;
}

int CyclesElapsed(float counter, float ticksPerCycle) { return TruncateToInt(counter / ticksPerCycle); }

int CounterAtPhase(float phase, float ticksPerCycle, int cycles) {
  // The two parts are made whole separately. At 300 ticks a cycle, phase 0.25 after one cycle
  // gives 75 + 300 = 375.
  return RoundToInt(ticksPerCycle * phase) + TruncateToInt(ticksPerCycle * static_cast<float>(cycles));
}

int IndicatorSample(int counter, int samples) {
  if (counter < 0 || samples <= 0) return -1;
  return counter % samples;
}

Graph CurrentWavePlot::CurrentGraph() const {
  // A missing end counts as the origin; with both missing the width is 0 and DrawQuarterWaves
  // leaves the traces alone.
  Vec3 a = minPoint ? minPoint->Position() : Vec3{};
  Vec3 b = maxPoint ? maxPoint->Position() : Vec3{};
  return {a.x, b.x, a.y, a.z, frequency, numberOfPoints};
}

float CurrentWavePlot::Resistor() const { return ResistanceSlider ? ResistanceSlider->Value() : 1; }

void CurrentWavePlot::MakeWave() {
  if (!VoltageWave || !CurrentWave) return;
  // Ohm's law sets the current's height: a peak of 3 over a resistance of 2 gives 1.5.
  PeakValue2 = PeakValue1 / Resistor();
  Graph g = CurrentGraph();
  DrawQuarterWaves(g, PeakValue1, PeakValue2, VoltageWave->points, CurrentWave->points);
  // Copied after drawing, so the edge follows the same samples as the current trace.
  if (CurrentWaveEdge) CurrentWaveEdge->points = CurrentWave->points;
}

void CurrentWavePlot::SetV() {
  // Lays a level line from the first crest back to the trace's left end.
  auto guide = [&](LineRenderer* wave, LineRenderer* line) {
    if (!wave || !line || wave->points.empty()) return;
    int n = std::clamp(FirstCrestSample(numberOfPoints, frequency), 0, static_cast<int>(wave->points.size()) - 1);
    Vec3 p = wave->points[static_cast<size_t>(n)];
    line->SetPointCount(2);
    line->SetPoint(0, p);
    line->SetPoint(1, {wave->points[0].x, p.y, p.z});
  };
  guide(VoltageWave.Get(), V.Get());
  guide(CurrentWave.Get(), I.Get());
}

float CurrentWavePlot::GetWavelength() const { return TicksPerCycle(FrequencySlider ? FrequencySlider->Value() : 50); }

float CurrentWavePlot::NormalizedWave() const {
  float l = GetWavelength();
  return Phase(static_cast<float>(counter), l) / l;
}

void CurrentWavePlot::MoveIndicators() {
  if (!indicators_ || !VoltageWave || !CurrentWave) return;
  int sample = IndicatorSample(counter, static_cast<int>(VoltageWave->points.size()));
  if (sample < 0) return;
  if (VoltageIndicator) VoltageIndicator->SetPosition(VoltageWave->points[static_cast<size_t>(sample)]);
  // The sample is counted on the voltage trace, so a shorter current trace needs its own bound.
  if (CurrentIndicator && sample < static_cast<int>(CurrentWave->points.size()))
    CurrentIndicator->SetPosition(CurrentWave->points[static_cast<size_t>(sample)]);
}

void CurrentWavePlot::SetVisibility() {
  if (!indicators_) return;
  int count = VoltageWave ? static_cast<int>(VoltageWave->points.size()) : 0;
  bool on = IndicatorSample(counter, count) >= 0;
  if (VoltageIndicator) VoltageIndicator->SetActive(on);
  if (CurrentIndicator) CurrentIndicator->SetActive(on);
}

void CurrentWavePlot::Tick(int ticks) {
  // Runs while paused too, so the dots follow when the traces are redrawn or the counter is
  // changed from outside.
  MoveIndicators();
  if (isPlaying) {
    counter += ticks;
    MoveIndicators();  // the dots stand where the time slider reads, not a frame behind it
    if (MovementSlider) MovementSlider->SetValue(NormalizedWave());
    offset = CyclesElapsed(static_cast<float>(counter), GetWavelength());
    // With nothing selected, OnTimeSlider takes later moves of the slider as the clock's and
    // leaves the counter alone.
    if (auto* input = UiInput::Current()) input->ClearSelection();
  }
  SetVisibility();
}

Routine CurrentWavePlot::PlayWave() {
  counter = 0;
  for (;;) {
    // Read again each frame, so switching slow motion takes effect without restarting the routine.
    bool slow = SlowMoToggle && SlowMoToggle->IsOn();
    Tick(slow ? kTicksPerFrameSlow : kTicksPerFrame);
    co_await NextFrame();
  }
}

void CurrentWavePlot::OnTimeSlider() {
  auto* input = UiInput::Current();
  auto* selected = input ? input->Selected() : nullptr;
  // The slider's object must bear exactly this name, or drags are ignored.
  if (!selected || selected->Owner().Name() != "TimeSlider" || !MovementSlider) return;  // moved by the clock
  counter = CounterAtPhase(MovementSlider->Value(), GetWavelength(), offset);
}

void CurrentWavePlot::ShowPlaying() {
  if (PlayImage) PlayImage->sprite = isPlaying ? PauseSprite : PlaySprite;
}

void CurrentWavePlot::OnPlay() {
  isPlaying = !isPlaying;
  ShowPlaying();
}

void CurrentWavePlot::OnForward() {
  counter += kStepTicks;
  offset = CyclesElapsed(static_cast<float>(counter), GetWavelength());
  if (MovementSlider) MovementSlider->SetValue(NormalizedWave());
  MoveIndicators();
  SetVisibility();
}

void CurrentWavePlot::OnReverse() {
  counter -= kStepTicks;
  // Taken before the counter is held at 0: stepping back from 5 gives −5, and −5 / 300 still
  // truncates to cycle 0.
  offset = CyclesElapsed(static_cast<float>(counter), GetWavelength());
  if (counter < 0) counter = 0;
  if (MovementSlider) MovementSlider->SetValue(NormalizedWave());
  MoveIndicators();
  SetVisibility();
}

void CurrentWavePlot::RestartClock() {
  counter = 0;
  offset = 0;
  if (MovementSlider) MovementSlider->SetValue(0);
  MoveIndicators();
  SetVisibility();
}

void CurrentWavePlot::OnReset() {
  // Unlike RestartClock, this stops the clock and leaves the dots to the next Tick.
  isPlaying = false;
  ShowPlaying();
  counter = 0;
  offset = 0;
  if (MovementSlider) MovementSlider->SetValue(0);
}

namespace {
void ShowTrace(LineRenderer* line, bool on) {
  if (line) line->SetEnabled(on);
}
void ShowPicture(Object* o, bool on) {
  if (!o) return;
  // Hides the picture and not the object, because SetVisibility sets the object's active state on
  // every Tick and would undo the choice.
  if (auto* s = o->Get<SpriteRenderer>()) s->SetEnabled(on);
}
}  // namespace

void CurrentWavePlot::OnVoltageVisibility(bool on) {
  ShowTrace(VoltageWave.Get(), on);
  ShowPicture(VoltageIndicator.Get(), on);
  ShowTrace(V.Get(), on);
}

void CurrentWavePlot::OnCurrentVisibility(bool on) {
  ShowTrace(CurrentWave.Get(), on);
  ShowPicture(CurrentIndicator.Get(), on);
  ShowTrace(I.Get(), on);
}

}  // namespace explore::wave
