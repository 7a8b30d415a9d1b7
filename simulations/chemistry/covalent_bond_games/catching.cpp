/*
 * Carries a falling atom from first contact to its end, either caught in the flask or destroyed on
 * the floor. The mouth raises RegisterElementAction, and the flask answers by freezing the atom,
 * parenting it to itself and handing its symbol to the LevelController for judging. A falling atom
 * is held in the LevelController's list and a caught one in registeredElements, so each reset
 * destroys only the atoms of its own list. Dragging goes through the GameController's flags, which
 * the press sets and the release or the match's end clears.
 */
#include "simulations/chemistry/covalent_bond_games/catching.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/physics_scene/collider2d.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_input.h"
#include "simulations/chemistry/covalent_bond_games/controllers.h"

namespace CovalentBond {

COMPONENT(ElementItem, FIELDS(element_Text, element_Sprite, rb, looks, Id), REQUIRED(element_Text));
COMPONENT(FlaskItem, FIELDS(CracObject, moveSpeedX, minLimitX, maxLimitX, slots, settleSeconds, settledScale));
COMPONENT(ElementDetector);
COMPONENT(DestroyElement);

namespace {
constexpr float kSpeedFactor = 10;  // the flask moves at most moveSpeedX × this many units a second
}  // namespace

// ---- a falling atom ----

void ElementItem::OnCreate() {
  if (!rb) rb = Ref<explore::Rigidbody2D>(Owner().Get<explore::Rigidbody2D>());
}

// Id is set even when no look matches; the atom then keeps its present ball and colour. The loop
// does not stop at a match, so a later entry for the same atom overrides an earlier one.
void ElementItem::SetId(const std::string& atom) {
  Id = atom;
  SetElementText(atom);
  for (const AtomLook& look : looks) {
    if (look.Atom != atom) continue;
    if (element_Sprite && look.sprite) element_Sprite->sprite = look.sprite;
    if (element_Text) element_Text->color = look.textColor;
  }
}

void ElementItem::SetElementText(const std::string& text) {
  if (element_Text) element_Text->SetText(text);
}

void ElementItem::Settle() {
  if (rb) rb->SetEnabled(false);
  // Every collider on the atom is switched off, as one left on would strike the glass while the
  // atom rides inside.
  for (auto& c : Owner().Components())
    if (auto* collider = explore::ComponentAs<explore::Collider2D>(c.get())) collider->SetEnabled(false);
}

void ElementItem::OnContactBegin(const explore::ContactEvent& e) {
  // Glass rings when an atom strikes the flask's rim or sides.
  if (e.trigger || !e.other) return;
  // The search goes up through the parents, so glass colliders on children of the flask count too.
  if (e.other->GetInParent<FlaskItem>())
    if (auto* audio = Audio()) audio->PlaySfx_GlassHit();
}

// ---- the flask ----

void FlaskItem::OnCreate() { _initialPos = Owner().Position(); }

void FlaskItem::OnEnable() {
  Listen(Events().RegisterElementAction, [this](ElementItem& atom) { OnElementDetection(atom); });
}

explore::Vec3 FlaskItem::GetMouseWorldPos() const {
  auto* input = explore::UiInput::Current();
  auto* camera = explore::Camera::Main();
  if (!input || !camera) return Owner().Position();
  return camera->ScreenToStage(input->FrameInput().position, Owner().Position().z);
}

void FlaskItem::OnPointerPress(const explore::PointerEvent&) {
  auto* game = GameController::Instance();
  if (!game || !game->canDrag() || !game->canInteract()) return;
  game->SetDraggingState(true);
  if (CracObject) CracObject->SetActive(false);
  explore::Vec3 at = GetMouseWorldPos();
  // Keeps the flask from jumping to the pointer: pressed at x = 1.4 with the flask at 1, the
  // offset is -0.4, and a pointer at 3 asks for 2.6.
  _dragOffset = {Owner().Position().x - at.x, Owner().Position().y - at.y};
}

void FlaskItem::OnFrame() {
  auto* game = GameController::Instance();
  auto* input = explore::UiInput::Current();
  if (!game || !game->dragging() || !input || game->GetCurrentMode() != GameMode::Classic) return;
  explore::Vec3 p = Owner().Position();
  float target = std::clamp(GetMouseWorldPos().x + _dragOffset.x, minLimitX, maxLimitX);
  float step = moveSpeedX * kSpeedFactor * explore::FrameTime();
  // Within one step it lands exactly on the target, as a full step would overshoot and swing back.
  // With moveSpeedX 5 and a frame of 0.02 s the step is 5 × 10 × 0.02 = 1 unit.
  p.x = std::fabs(target - p.x) <= step ? target : p.x + (target > p.x ? step : -step);
  Owner().SetPosition(p);
  // Read after the move, so the frame of the release still counts. When the match's end has
  // cleared the drag, this is not reached and ResetFlask shows the hint again.
  if (input->FrameInput().up) {
    game->SetDraggingState(false);
    if (CracObject) CracObject->SetActive(true);
  }
}

void FlaskItem::ResetFlask() {
  Owner().SetPosition(_initialPos);
  for (auto& atom : registeredElements)
    if (atom) explore::World::Current().Destroy(atom->Owner());
  registeredElements.clear();
  if (CracObject) CracObject->SetActive(true);
}

void FlaskItem::OnElementDetection(ElementItem& atom) {
  auto* game = GameController::Instance();
  if (game && game->isMatchOver()) return;  // a late atom changes nothing
  // A second contact of the same atom must not count it twice.
  for (auto& a : registeredElements)
    if (a.Get() == &atom) return;
  atom.Settle();
  atom.Owner().SetParent(&Owner());
  registeredElements.emplace_back(&atom);
  // It comes to rest in the next free place inside the flask, and rides there.
  size_t place = std::min(registeredElements.size(), slots.size());
  // The new atom is already in the list, so the first takes slot 0. Atoms beyond the last slot
  // share it, and without slots the atom stays where it was caught.
  if (place > 0 && slots[place - 1]) {
    // The slot's local position becomes the atom's under the flask, so slots must be placed in the
    // flask's own space.
    explore::Vec3 rest = slots[place - 1]->LocalPosition();
    explore::Tween::MoveLocal(Ref<explore::Object>(&atom.Owner()), rest, settleSeconds);
    // A little smaller in the glass, so that three sit side by side on its floor clear of its walls.
    explore::Tween::Scale(Ref<explore::Object>(&atom.Owner()), explore::Vec3::One() * settledScale, settleSeconds);
  }
  if (game)
    if (auto* levels = game->GetLevelControllerRef()) {
      // Off the falling list first, so that ResetData leaves this atom to ResetFlask.
      levels->UnregisterElement(atom);
      levels->PotAtoms(atom.GetId());
    }
}

// ---- the mouth and the floor ----

void ElementDetector::OnContactBegin(const explore::ContactEvent& e) {
  if (!e.other) return;
  if (auto* atom = e.other->Get<ElementItem>(); atom && atom->Enabled()) Events().RegisterElementAction.Raise(*atom);
}

void DestroyElement::OnContactBegin(const explore::ContactEvent& e) {
  if (!e.other) return;
  auto* atom = e.other->Get<ElementItem>();
  if (!atom) return;
  // The list lets go of the atom before it is destroyed; without a hub it is destroyed all the
  // same.
  if (auto* game = GameController::Instance())
    if (auto* levels = game->GetLevelControllerRef()) levels->UnregisterElement(*atom);
  explore::World::Current().Destroy(*e.other);
}

}  // namespace CovalentBond
