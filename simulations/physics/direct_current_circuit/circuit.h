#pragma once
// The direct-current lab's components: the control card's handlers, the markers of the conventional current and the
// graph of voltage and current against time.
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "simulations/common/flow_markers.h"
#include "simulations/common/wave_plot.h"

namespace DirectCurrent {

using explore::Label;
using explore::Object;
using explore::Ref;
using explore::Slider;
using explore::SpriteRef;
using explore::SpriteRenderer;
using explore::Toggle;

// Shows the slider values and turns the cell and the resistor's colour code to match them.
class UIController : public explore::Component {
 public:
  Ref<Slider> VoltageSlider;
  Ref<Label> VoltageText;
  Ref<Object> CellRenderer;
  Ref<Slider> ResistanceSlider;
  Ref<Label> ResistanceText;
  std::vector<SpriteRef> ResistanceSprite;    // the colour code of each whole resistance, 1 ohm first
  std::vector<SpriteRef> ResistanceSpriteBG;  // the resistor's body for each resistance
  Ref<SpriteRenderer> ResistanceRenderer;     // the body; its first child shows the colour code

  void OnStart() override;
  void OnVoltage();
  void OnResistance();
};

// Markers of the conventional current, circulating from the cell's + terminal as fast as the current is large.
class DirectCurrentFlowController : public explore::flow::FlowMarkers {
 public:
  Ref<Slider> voltageSlider, resistanceSlider;
  Ref<SpriteRenderer> BulbSprite;  // the bulb's glow
  Ref<Toggle> SlowMo;

  void OnStart() override;
  void OnFrame() override;
  void GetNormalizedPeak();
  void OnChargesVisibility(bool on);
  void OnReset();

 private:
  bool shown_ = true;    // the "Show current" switch
  bool visible_ = true;  // what the markers show now
  explore::Routine BuildSoon();
  // Shows the markers while the switch is on and a current flows: standing still round a circuit that carries none,
  // they would still say that a current flows.
  void ShowMarkers();
};

// The graph: a level voltage trace and a level current trace, redrawn from the sliders every frame.
class DirectCurrentController : public explore::wave::CurrentWavePlot {
 public:
  Ref<Slider> VoltageSlider;
  void OnFrame() override { MakeWave(); }
  void MakeWave();
};

}  // namespace DirectCurrent
