#pragma once
// The lab's controls: the view and beam toggles, the laser's switch and turning handle, and the protractor that the
// pupil drags in from its tray onto the point of incidence and back.
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"

namespace TotalInternalReflection {

// Wires the toggles: the normal, the ray and wave views (a pair of which exactly one shows as on) and the reflected
// and refracted beams.
class UIHandler : public explore::SingleInstance<UIHandler> {
 public:
  explore::Ref<explore::Toggle> toggleNormal, toggleRay, toggleWave, toggleReflection, toggleRefraction;
  explore::Ref<explore::Object> normalReference;  // the dashed normal at the point of incidence

  void OnCreate() override;
  void OnStart() override;

 private:
  void OnRay(bool on);
  void OnWave(bool on);
  void OnRefraction(bool on);
};

// The laser's on-off switch: it lights or darkens the laser and, through the two beam toggles, its beams. Its touch
// reaches over the laser's body, so it flips on a tap, not a press: a finger that presses the body to turn the
// laser and slides away leaves the light as it was.
class OnOffLaser : public explore::Component {
 public:
  explore::SpriteRef OnSprite, OffSprite;
  bool isOn = true;

  // A tap flips the switch; a finger that presses it and slides turns the laser, as one on the grip does.
  void OnPointerTap(const explore::PointerEvent& e) override;
  void OnPointerPress(const explore::PointerEvent&) override;
  void OnPointerRelease(const explore::PointerEvent&) override;
};

// The handle that turns the laser: the light model turns it while this is held.
class LensRotationMovement : public explore::Component {
 public:
  void OnPointerPress(const explore::PointerEvent&) override;
  void OnPointerRelease(const explore::PointerEvent&) override;
};

// A tool in a tray: pressed, it puts a copy of its template in the world under the finger and hides itself until the
// copy is dropped back on the tray.
class DragAndDropUIItem : public explore::Control {
 public:
  explore::Ref<explore::Object> spawnTemplate;
  explore::Ref<explore::Object> currentObject;
  bool isCreated = false;

  void OnUiPress(const explore::PointerEvent& e) override;
  void OnUiDrag(const explore::PointerEvent& e) override;
  void OnUiRelease(const explore::PointerEvent& e) override;
  bool TakesDrag() const override { return true; }
  void RefreshLook(bool) override {}
  void Reset();
};

// A tray for a tool on the stage. The tool is a card on a canvas, which no world object can hold as a child, so the
// tray names it.
class Tray : public explore::Component {
 public:
  explore::Ref<DragAndDropUIItem> item;
};

// A tool placed in the world: dragged about, it snaps onto the point of incidence when dropped close to it, and goes
// back to its tray when released over it.
class DragAndDrop : public explore::Component {
 public:
  explore::Vec3 screenPoint, offset;
  bool isUp = false;

  void OnPointerPress(const explore::PointerEvent& e) override;
  void OnPointerDrag(const explore::PointerEvent& e) override;
  void OnPointerRelease(const explore::PointerEvent&) override { isUp = true; }
  void OnContactStay(const explore::ContactEvent& contact) override;
};

}  // namespace TotalInternalReflection
