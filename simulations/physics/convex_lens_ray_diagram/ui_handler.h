#pragma once
// The lab's controls: the focal-length and diameter sliders with their readings, the switches for F, 2F, the
// virtual image, the labels and the sideways-only lock, the three ray drawings (one at a time), and the zoom.
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "simulations/physics/convex_lens_ray_diagram/ray_drawings.h"

namespace OpticGeometry {

// The lab's frame rate, for smooth rays while the object is dragged.
constexpr int kFrameRate = 200;
// The zoom: the perspective camera's field of view in steps of 5°, between 55° and 100°.
constexpr float kZoomStep = 5, kNarrowestView = 55, kWidestView = 100;

class UIHandler : public explore::SingleInstance<UIHandler> {
 public:
  explore::Ref<explore::Button> zoomInButton, zoomOutButton;
  explore::Ref<explore::Slider> focalSlider, diameterSlider;
  explore::Ref<explore::Label> focalText, diameterText;
  explore::Ref<explore::Toggle> fToggle, twoFToggle, virtualImageToggle, labelsToggle, lockToggle;
  // The three ray drawings' switches: through the lens's top, centre and bottom; the fan; the principal rays.
  explore::Ref<explore::Toggle> marginalToggle, principalToggle, manyToggle;
  std::vector<explore::Ref<explore::Object>> fPoints, twoFPoints;
  // The stage's names; the first is the image's caption.
  std::vector<explore::Ref<explore::Object>> labels;
  explore::Ref<LensRaycastSimulation> r1;
  explore::Ref<ManyRaycastSimulation> r2;
  explore::Ref<PrincipalRaycastSimulation> r3;
  bool virtualImage = true;
  bool isInVirtual = false;
  bool isLocked = false;

  void OnCreate() override;
  void OnStart() override;

  void OnFocalLength(float s);
  void OnDiameter(float s);
  void ZoomIn();
  void ZoomOut();

 private:
  // One drawing on (or none): the other two switches go off without raising their handlers.
  void ShowDrawing(int which, bool on);
  void DisableAll();
};

}  // namespace OpticGeometry
