/*
 * Connects the lab's sliders, switches and zoom buttons to the lens, the stage's markings and the
 * three ray drawings. OnStart reads the starting values and attaches the listeners; after that,
 * changes arrive through them. Slider handlers write to the shared LensSimulation and scale its
 * lens, while ShowDrawing keeps at most one drawing enabled, leaving the drawings to set
 * themselves up and clean up as they are switched.
 */
#include "simulations/physics/convex_lens_ray_diagram/ui_handler.h"

#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "kit/shown.h"
#include "simulations/physics/convex_lens_ray_diagram/lens_simulation.h"
#include "simulations/physics/convex_lens_ray_diagram/optics.h"

namespace OpticGeometry {

// The zoom buttons are not required, so OnStart tests them before listening; the required sliders,
// labels and switches are used unchecked.
COMPONENT(UIHandler,
          FIELDS(zoomInButton, zoomOutButton, focalSlider, diameterSlider, focalText, diameterText, fToggle, twoFToggle,
                 virtualImageToggle, labelsToggle, lockToggle, marginalToggle, principalToggle, manyToggle, fPoints,
                 twoFPoints, labels, r1, r2, r3, virtualImage, isInVirtual, isLocked),
          HANDLERS(ZoomIn, ZoomOut),
          REQUIRED(focalSlider, diameterSlider, focalText, diameterText, fToggle, twoFToggle, virtualImageToggle,
                   labelsToggle, lockToggle, marginalToggle, principalToggle, manyToggle, r1, r2, r3));

void UIHandler::OnCreate() {
  // An instance that fails to register leaves the frame rate alone.
  if (!Register()) return;
  explore::Time::SetTargetFrameRate(kFrameRate);
}

void UIHandler::OnStart() {
  // Read directly, because the listeners below report later changes, not the state at the start.
  virtualImage = virtualImageToggle->IsOn();
  isLocked = lockToggle->IsOn();
  Listen(lockToggle->onChange, [this](bool on) { isLocked = on; });
  Listen(marginalToggle->onChange, [this](bool on) { ShowDrawing(0, on); });
  Listen(principalToggle->onChange, [this](bool on) { ShowDrawing(1, on); });
  Listen(manyToggle->onChange, [this](bool on) { ShowDrawing(2, on); });
  Listen(fToggle->onChange, [this](bool on) { explore::kit::SetShown(fPoints, on); });
  Listen(twoFToggle->onChange, [this](bool on) { explore::kit::SetShown(twoFPoints, on); });
  Listen(labelsToggle->onChange, [this](bool on) { explore::kit::SetShown(labels, on); });
  Listen(virtualImageToggle->onChange, [this](bool on) { virtualImage = on; });
  Listen(focalSlider->onChange, [this](float s) { OnFocalLength(s); });
  Listen(diameterSlider->onChange, [this](float s) { OnDiameter(s); });
  if (zoomInButton) Listen(zoomInButton->onClick, [this] { ZoomIn(); });
  if (zoomOutButton) Listen(zoomOutButton->onClick, [this] { ZoomOut(); });
  // The readings and the lens's shape for the sliders' starting values.
  OnFocalLength(focalSlider->Value());
  OnDiameter(diameterSlider->Value());
}

void UIHandler::DisableAll() {
  if (r1) r1->SetEnabled(false);
  if (r2) r2->SetEnabled(false);
  if (r3) r3->SetEnabled(false);
}

// The switch named for the marginal rays drives the rays through three lens points (r1), the one named
// `principalToggle` the fan (r2) and `manyToggle` the principal rays (r3); their captions say what each draws.
void UIHandler::ShowDrawing(int which, bool on) {
  explore::Toggle* toggles[] = {marginalToggle.Get(), principalToggle.Get(), manyToggle.Get()};
  // Silence matters: a raised handler would re-enter this method with the other index and switch
  // off the toggle just pressed.
  for (int i = 0; i < 3; ++i)
    if (i != which) toggles[i]->SetOnSilently(false);
  // The old drawing goes off before the new one comes on. In the other order its OnDisable would
  // release the drag lock that the new drawing takes while it grows.
  DisableAll();
  if (!on) return;
  if (which == 0) r1->SetEnabled(true);
  if (which == 1) r2->SetEnabled(true);
  if (which == 2) r3->SetEnabled(true);
}

// The focal length sets the lens's x scale and keeps y, while OnDiameter sets y and keeps x, so
// the two can run in either order. Without a lens the reading stays unchanged too.
void UIHandler::OnFocalLength(float s) {
  LensSimulation* lens = LensSimulation::Instance();
  if (!lens) return;
  lens->focalLength = s;
  focalText->SetText(FocalText(s));
  explore::Object& l = *lens->lensTransform;
  l.SetLocalScale({LensThickness(s), l.LocalScale().y, 1});
}

void UIHandler::OnDiameter(float s) {
  LensSimulation* lens = LensSimulation::Instance();
  if (!lens) return;
  lens->diameter = s;
  explore::Object& l = *lens->lensTransform;
  l.SetLocalScale({l.LocalScale().x, s, 1});
  diameterText->SetText(DiameterText(s));
}

// A narrower field of view magnifies the stage. The limit is tested before the step: 60° goes to
// 55°, and the next press does nothing. ZoomOut mirrors this at 100°.
void UIHandler::ZoomIn() {
  if (explore::Camera* camera = explore::Camera::Main(); camera && camera->fieldOfView > kNarrowestView)
    camera->fieldOfView -= kZoomStep;
}

void UIHandler::ZoomOut() {
  if (explore::Camera* camera = explore::Camera::Main(); camera && camera->fieldOfView < kWidestView)
    camera->fieldOfView += kZoomStep;
}

}  // namespace OpticGeometry
