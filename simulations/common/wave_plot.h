#pragma once
// The voltage and current of a circuit drawn as two traces against time. The traces are built from quarter waves
// (sin rising, cos falling, then the same below the baseline), so `frequency` quarter waves span the graph. The time
// is a counter of ticks; one cycle lasts 15000 ÷ (frequency slider) ticks.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace explore::wave {

enum class WaveCycleType { sin, cos };
enum class CrustTroughType { crust, trough };

constexpr float kTicksPerCycleAtOne = 15000;  // ticks of one cycle at a frequency slider value of 1
constexpr int kTicksPerFrame = 31;
constexpr int kTicksPerFrameSlow = 1;
constexpr int kStepTicks = 10;

struct Graph {
  float x0, x1, y0, z0;
  float frequency;     // quarter waves across the graph; must be positive
  int numberOfPoints;  // samples across the graph's width
};

// Writes the two traces: y0 + peak × sin(90° × (x − x0) / q), one sample every width / numberOfPoints from x0 to x1.
// Samples past the traces' last position all land on it.
void DrawQuarterWaves(const Graph& g, float peakVoltage, float peakCurrent, std::vector<Vec3>& voltage,
                      std::vector<Vec3>& current);
// One quarter wave from a to b (a segment cut short at the right end keeps the full width q).
struct Sampler {
  const Graph& g;
  float q;
  float peakVoltage, peakCurrent;
  std::vector<Vec3>& voltage;
  std::vector<Vec3>& current;
  int index = 0;
  float step = 0;
  void GetWavePositionOnPoint(float a, float b, WaveCycleType t, CrustTroughType k);
};

// The sample of the first crest, where the peak guide lines start: numberOfPoints ÷ frequency, halves to even.
int FirstCrestSample(int numberOfPoints, float frequency);

float TicksPerCycle(float frequencySlider);
// The phase within the present cycle, 0 ≤ phase < 1.
float Phase(float counter, float ticksPerCycle);
int CyclesElapsed(float counter, float ticksPerCycle);
// The counter for a phase dragged within the present cycle.
int CounterAtPhase(float phase, float ticksPerCycle, int cycles);
// The trace sample an indicator stands on: the graph spans whole cycles of ticks, one tick a sample, so the
// indicators start again at its left end when they reach its right and stay in phase with the clock. -1 before the
// clock starts or on an empty trace.
int IndicatorSample(int counter, int samples);

// The graph: traces redrawn every frame, a time counter run by play, step and reset, and (when the scene gives them)
// indicators riding the traces, peak guide lines and a time slider.
class CurrentWavePlot : public Component {
 public:
  Ref<Object> minPoint, maxPoint;  // the graph's ends; the baseline height and depth come from minPoint
  Ref<RectLayout> Left, Right;     // anchors the ends are moved onto at start
  int numberOfPoints = 100;
  float frequency = 12;
  Ref<LineRenderer> VoltageWave, CurrentWave;
  // A dark edge drawn under the current trace, so that it still shows where it runs along the voltage trace.
  Ref<LineRenderer> CurrentWaveEdge;
  Ref<Object> VoltageIndicator, CurrentIndicator;
  Color VoltageWaveMat = Color::White(), CurrentWaveMat = Color::White();
  float PeakValue1 = 3;
  float PeakValue2 = 3;
  float Resistance = 1;
  int counter = 0;
  Ref<Slider> ResistanceSlider, MovementSlider, FrequencySlider;
  bool isPlaying = false;
  SpriteRef PauseSprite, PlaySprite;
  Ref<Image> PlayImage;
  Ref<Toggle> SlowMoToggle;
  Ref<LineRenderer> V, I;
  int offset = 0;

  void MakeWave();
  void SetV();
  float GetWavelength() const;
  float NormalizedWave() const;
  void OnTimeSlider();
  void OnPlay();
  void OnReset();
  void OnForward();
  void OnReverse();
  void ResetIndicators() { OnReset(); }
  // Time back to zero without stopping it, the time slider with it, for a change of the circuit.
  void RestartClock();
  void SetVisibility();
  void OnVoltageVisibility(bool on);
  void OnCurrentVisibility(bool on);

 protected:
  Graph CurrentGraph() const;
  float Resistor() const;
  void MoveIndicators();
  void ShowPlaying();
  // One frame of time: counts `ticks` while playing.
  void Tick(int ticks);
  Routine PlayWave();
  bool indicators_ = true;  // the reduced graph has none
};

}  // namespace explore::wave
