/*
 * Turns toggles, taps and drags into flags on the light model and into shown or hidden scene
 * objects; the model reads its flags when it next redraws. The ray and wave toggles are held as a
 * pair by silent writes, while the laser's switch drives the two beam toggles, whose own handlers
 * show or hide the beams. A tray card and its copy in the world share one drag: the card spawns
 * and moves the copy, then enables the copy's own dragging on release. Contact with a tray after a
 * release sends the copy back through the card's Reset.
 */
#include "simulations/physics/total_internal_reflection/controls.h"

#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "simulations/physics/total_internal_reflection/light_model.h"
#include "simulations/physics/total_internal_reflection/optics.h"

namespace TotalInternalReflection {

using explore::Vec2;
using explore::Vec3;

COMPONENT(UIHandler, FIELDS(toggleNormal, toggleRay, toggleWave, toggleReflection, toggleRefraction, normalReference),
          REQUIRED(toggleNormal, toggleRay, toggleWave, toggleReflection, toggleRefraction, normalReference));
COMPONENT(OnOffLaser, FIELDS(OnSprite, OffSprite, isOn));
COMPONENT(LensRotationMovement);
// Only the template is required, since currentObject stays empty until the first press.
COMPONENT(DragAndDropUIItem, FIELDS(spawnTemplate, currentObject, isCreated), REQUIRED(spawnTemplate));
COMPONENT(DragAndDrop, FIELDS(screenPoint, offset, isUp));
COMPONENT(Tray, FIELDS(item), REQUIRED(item));

namespace {
// The lab redraws at up to this many frames a second, so that the beams follow a turning laser smoothly.
constexpr int kFrameRateCap = 200;
// How the beam toggles look while they wait for the laser.
constexpr float kWaitingAlpha = 0.45f;
// The tray that takes a placed tool back.
constexpr const char* kTrayTag = "T1";

// Switches the whole object rather than the renderer: SimulateLight rewrites the renderers'
// enabled flags, so a choice kept there would be lost.
void ShowObjectOf(const explore::Ref<explore::SpriteRenderer>& sprite, bool shown) {
  if (sprite) sprite->Owner().SetActive(shown);
}

// The point of the stage under a screen point.
Vec3 StagePoint(Vec2 screen) {
  explore::Camera* camera = explore::Camera::Main();
  if (!camera) return {};
  Vec3 p = camera->ScreenToWorld({screen.x, screen.y, 0});
  return {p.x, p.y, 0};
}
}  // namespace

void UIHandler::OnCreate() {
  explore::Time::SetTargetFrameRate(kFrameRateCap);
  Register();
}

void UIHandler::OnStart() {
  Listen(toggleNormal->onChange, [this](bool on) { normalReference->SetActive(on); });
  Listen(toggleRay->onChange, [this](bool on) { OnRay(on); });
  Listen(toggleWave->onChange, [this](bool on) { OnWave(on); });
  Listen(toggleReflection->onChange, [](bool on) {
    if (auto* model = TotalInternalReflection::Instance()) ShowObjectOf(model->reflectionSpriteRenderer, on);
  });
  Listen(toggleRefraction->onChange, [this](bool on) { OnRefraction(on); });
}

// Also runs when the pupil taps the lit ray toggle off; the two writes then light it again, so the
// pair cannot end with both off. They are silent so that one toggle's handler does not set off the
// other's.
void UIHandler::OnRay(bool on) {
  toggleWave->SetOnSilently(false);
  toggleRay->SetOnSilently(true);
  auto* model = TotalInternalReflection::Instance();
  // With on false the view has not changed, so the model is left alone.
  if (!on || !model) return;
  // The refracted ray comes back with the ray view only while its own toggle is on.
  ShowObjectOf(model->refractionSpriteRenderer, toggleRefraction->IsOn());
  model->isWave = false;
}

void UIHandler::OnWave(bool on) {
  toggleWave->SetOnSilently(true);
  toggleRay->SetOnSilently(false);
  auto* model = TotalInternalReflection::Instance();
  if (!on || !model) return;
  // The refracted picture gives way to the band in refractionMesh, whose object keeps following
  // the refraction toggle.
  ShowObjectOf(model->refractionSpriteRenderer, false);
  model->isWave = true;
}

void UIHandler::OnRefraction(bool on) {
  auto* model = TotalInternalReflection::Instance();
  if (!model) return;
  ShowObjectOf(model->refractionSpriteRenderer, on && !model->isWave);
  // The band's object may stay active in the ray view, because the model empties its mesh there.
  model->refractionMesh->SetActive(on);
}

void OnOffLaser::OnPointerTap(const explore::PointerEvent& e) {
  if (e.dragging) return;
  isOn = !isOn;
  if (auto* handler = UIHandler::Instance()) {
    for (auto* toggle : {handler->toggleRefraction.Get(), handler->toggleReflection.Get()}) {
      toggle->SetInteractable(isOn);
      // Not silent, so the toggles' handlers run and show or hide the beams. Switching the laser
      // on turns both toggles on, even one the pupil had turned off before.
      toggle->SetOn(isOn);
      // The kit's switch draws on pictures of its own, which a control's dimming does not reach: it fades whole.
      if (auto* look = toggle->Owner().Get<explore::CanvasGroup>()) look->alpha = isOn ? 1 : kWaitingAlpha;
    }
  }
  // SimulateLight leaves this flag alone, so it holds the switch's state, and DrawBands copies it
  // to the incident band.
  if (auto* model = TotalInternalReflection::Instance()) model->laserSpriteRenderer->SetEnabled(isOn);
  // The lit or dark picture belongs to the first child of the switch's parent, so the order of the
  // children matters.
  explore::Object* laser = Owner().Parent();
  if (laser && laser->ChildCount() > 0)
    if (auto* look = laser->Child(0).Get<explore::SpriteRenderer>()) look->sprite = isOn ? OnSprite : OffSprite;
}

void OnOffLaser::OnPointerPress(const explore::PointerEvent&) {
  if (auto* model = TotalInternalReflection::Instance()) model->isDragging = true;
}

void OnOffLaser::OnPointerRelease(const explore::PointerEvent&) {
  if (auto* model = TotalInternalReflection::Instance()) model->isDragging = false;
}

void LensRotationMovement::OnPointerPress(const explore::PointerEvent&) {
  // The same flag as the laser's body sets: OnFrame turns the holder while it is true and clears
  // it itself at the wave view's limit.
  if (auto* model = TotalInternalReflection::Instance()) model->isDragging = true;
}

void LensRotationMovement::OnPointerRelease(const explore::PointerEvent&) {
  if (auto* model = TotalInternalReflection::Instance()) model->isDragging = false;
}

void DragAndDropUIItem::OnUiPress(const explore::PointerEvent& e) {
  // Both must hold to refuse a new copy: if the reference is empty, a press spawns again even with
  // the flag set.
  if (isCreated && currentObject) return;
  explore::Object& copy = explore::World::Current().Instantiate(*spawnTemplate, StagePoint(e.screen),
                                                                explore::Quat::Identity(), spawnTemplate->Parent());
  copy.SetActive(true);
  currentObject = explore::Ref<explore::Object>(&copy);
  // Only the picture goes; this card still handles the rest of the same drag and its release.
  if (auto* image = Owner().Get<explore::Image>()) image->SetEnabled(false);
  isCreated = true;
}

void DragAndDropUIItem::OnUiDrag(const explore::PointerEvent& e) {
  // No snapping here, unlike in DragAndDrop; the first drop snaps once, on release.
  if (currentObject) currentObject->SetPosition(StagePoint(e.screen));
}

void DragAndDropUIItem::OnUiRelease(const explore::PointerEvent&) {
  explore::Object* copy = currentObject.Get();
  if (!copy) return;
  if (auto* sprite = copy->Get<explore::SpriteRenderer>()) sprite->sortingOrder = 0;
  if (auto* drag = copy->Get<DragAndDrop>()) {
    // The copy's pointer and contact handlers do nothing until this.
    drag->SetEnabled(true);
    // The first drop is the copy's own release: onto the point of incidence when near it, and back to the tray
    // when over it.
    Vec3 at = copy->Position();
    Vec2 snapped = SnapToIncidence(at.XY());
    copy->SetPosition({snapped.x, snapped.y, at.z});
    // Opens OnContactStay, which ignores a tool that is still held.
    drag->isUp = true;
  }
}

void DragAndDropUIItem::Reset() {
  if (auto* image = Owner().Get<explore::Image>()) image->SetEnabled(true);
  isCreated = false;
  if (explore::Object* copy = currentObject.Get()) explore::World::Current().Destroy(*copy);
  currentObject.Reset();
}

void DragAndDrop::OnPointerPress(const explore::PointerEvent& e) {
  if (!Enabled()) return;
  explore::Camera* camera = explore::Camera::Main();
  if (!camera) return;
  // The depth on the screen is kept for the whole drag, so the pointer is always projected onto
  // the tool's own plane.
  screenPoint = camera->WorldToScreen(Owner().Position());
  // Keeps the tool from jumping its centre to the finger: a tool at x = 2 grabbed at x = 2.5 has
  // offset -0.5, and with the pointer at 4 it sits at 3.5.
  offset = Owner().Position() - camera->ScreenToWorld({e.screen.x, e.screen.y, screenPoint.z});
  isUp = false;
}

void DragAndDrop::OnPointerDrag(const explore::PointerEvent& e) {
  if (!Enabled()) return;
  explore::Camera* camera = explore::Camera::Main();
  if (!camera) return;
  Vec3 p = camera->ScreenToWorld({e.screen.x, e.screen.y, screenPoint.z});
  // The snap changes only the position, not the offset, so dragging on past the reach frees the
  // tool again.
  Vec2 at = SnapToIncidence({p.x + offset.x, p.y + offset.y});
  Owner().SetPosition({at.x, at.y, p.z + offset.z});
}

void DragAndDrop::OnContactStay(const explore::ContactEvent& contact) {
  if (!Enabled() || !contact.trigger || !isUp) return;
  explore::Object* tray = contact.other.Get();
  if (!tray || tray->Tag() != kTrayTag) return;
  // The card is looked for on the tray itself, then among its children, and last through a Tray
  // component that names it.
  auto* item = tray->Get<DragAndDropUIItem>();
  if (!item) item = tray->GetInChildren<DragAndDropUIItem>();
  if (!item)
    if (auto* holder = tray->Get<Tray>()) item = holder->item.Get();
  // Reset destroys the card's copy, which may be this very object, so it stays the last step.
  if (item) item->Reset();
}

}  // namespace TotalInternalReflection
