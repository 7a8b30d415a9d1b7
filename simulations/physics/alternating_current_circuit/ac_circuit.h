#pragma once
// The alternating-current lab's components: the graph with its clock, the labels of its peak lines, the control
// card's handlers and the markers that swing to and fro with the current.
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "simulations/common/flow_markers.h"
#include "simulations/common/wave_plot.h"

namespace AlternatingCurrent {

using explore::Label;
using explore::LineRenderer;
using explore::Object;
using explore::Ref;
using explore::Slider;
using explore::SpriteRef;
using explore::SpriteRenderer;
using explore::Vec3;

// The graph of voltage and current against time; the card's controls reach it through Instance.
class AlternatingCurrentController
    : public explore::SingleInstance<AlternatingCurrentController, explore::InstanceRule::kLatestReplaces,
                                     explore::wave::CurrentWavePlot> {
 public:
  void OnStart() override;
  void OnFrame() override;
};

// A label that follows the left end of a peak guide line, and hides with it.
class AlternatingCurrentTextController : public explore::Component {
 public:
  Ref<LineRenderer> Target;
  Vec3 offset;           // design pixels left and below the line's end
  bool atCrest = false;  // held by the guide line's crest end, not by its end on the value axis
  Ref<Label> thisText, thisChildText;
  void OnLateFrame() override;
};

class UIController : public explore::Component {
 public:
  Ref<Slider> TimeSlider;
  Ref<Slider> FrequencySlider;
  Ref<Label> FrequencyText;
  Ref<Slider> VoltageSlider;
  Ref<Label> VoltageText;
  Ref<Slider> ResistanceSlider;
  Ref<Label> ResistanceText;
  std::vector<SpriteRef> ResistanceSprite, ResistanceSpriteBG;
  Ref<SpriteRenderer> ResistanceRenderer;
  Ref<Object> GraphTop, GraphBottom;

  void OnStart() override;
  void OnFrequency();
  void OnVoltage();
  void OnResistance();
};

// Markers swinging about their rest points with the phase of the time slider; the bulb pulses and the current arrow
// shrinks, vanishes and flips with the current, and the markers hide with it while no current flows.
class AlternatingCurrentFlowController : public explore::flow::FlowMarkers {
 public:
  Ref<Slider> MovementSlider;
  Ref<SpriteRenderer> BulbSprite;
  Ref<Object> currentArrow, currentSymbol;

  void OnStart() override { Build(); }
  void OnFrame() override;
  void GetNormalizedPeak();

 private:
  bool markersShown_ = true;
};

}  // namespace AlternatingCurrent
