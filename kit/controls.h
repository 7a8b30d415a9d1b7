#pragma once
// Small helpers the kit's controls are built with.
#include <string>

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace explore::kit {

// Shows a slider's value and unit: "12", "2.5 V". Whole numbers round half to even. A slider that moves in steps of
// some quantity (a battery in steps of 0.05 V) shows its value times `scale`, and one whose first step is not zero
// (a distance of 1.0 m at step 0) adds `offset` to that.
class ValueReadout : public Component {
 public:
  Ref<Slider> slider;
  Ref<Label> label;
  std::string unit;
  int decimals = 0;
  float scale = 1;
  float offset = 0;
  void OnStart() override;
  void Show(float value);
};
// What a readout shows for a slider's value.
float ReadoutValue(float value, float scale, float offset);
std::string ReadoutText(float value, int decimals, const std::string& unit);

// Runs its calls when its toggle is turned on, and not when it is turned off.
class WhenChosen : public Component {
 public:
  Ref<Toggle> toggle;
  Listeners<> onChosen;
  void OnStart() override;
};

// Keeps a camera drawing into a rectangle of the canvas (the stage card), whatever the screen's shape.
class StageViewport : public Component {
 public:
  Ref<Camera> camera;
  Ref<RectLayout> area;
  void OnCreate() override { Apply(); }
  void OnFrame() override { Apply(); }
  void Apply();
};

}  // namespace explore::kit

namespace explore::kit {

// Pins a canvas element to a point of the world, as seen by the main camera: a label that follows an apparatus.
class WorldPin : public Component {
 public:
  Ref<Object> target;
  Vec2 offset;  // world units from the target
  // Kept wholly inside the camera's view, sliding along its edge, as a word about an apparatus near the stage's
  // edge must be read whole.
  bool keepInView = false;
  float edgeGap = 0;  // design pixels it then keeps from the view's edge
  void OnLateFrame() override;
};

}  // namespace explore::kit
