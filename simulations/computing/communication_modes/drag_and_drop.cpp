/*
 * Carries a card from press to drop: the press claims the hub's single drag, moves follow the
 * pointer, and the release either sends the card home or puts it on the target and judges it. A
 * judged card locks interaction on the hub until a timer fires. A wrong card then goes home and
 * unlocks by itself, while a right one hands over to the UI controller, which unlocks only if
 * another pair follows.
 */
#include "simulations/computing/communication_modes/mode_rules.h"
#include "simulations/computing/communication_modes/modes_game.h"

namespace DCModes {

COMPONENT(DragAndDrop,
          FIELDS(ModeName, sortingGroup, CorrectIcon, WrongIcon, _initialPos, _offset, _dragging, distToMode));

namespace {
constexpr int kDraggedOrder = 3;  // above the other cards and the target
constexpr int kRestingOrder = 2;
constexpr float kFeedbackSeconds = 1;
}  // namespace

void DragAndDrop::OnStart() { _initialPos = Owner().Position(); }

void DragAndDrop::SetOrder(int order) {
  if (sortingGroup) sortingGroup->sortingOrder = order;
}

void DragAndDrop::OnPointerPress(const explore::PointerEvent& e) {
  auto* game = GameController::Instance();
  if (!game || !game->canDrag() || !game->canInteract()) return;
  explore::Vec3 p = Owner().Position();
  // Keeps the grabbed point under the pointer: a card at x = 2 pressed at 2.5 stores -0.5, so a
  // pointer at 5 puts it at 4.5.
  _offset = {p.x - e.world.x, p.y - e.world.y, 0};
  _dragging = true;
  game->SetDraggingState(true);
  SetOrder(kDraggedOrder);
  if (auto* audio = game->GetAudioController()) audio->PlayPickSound();
}

void DragAndDrop::Follow(const explore::Vec3& pointer) {
  explore::Vec3 p = Owner().Position();
  Owner().SetPosition({pointer.x + _offset.x, pointer.y + _offset.y, p.z});
}

void DragAndDrop::OnPointerDrag(const explore::PointerEvent& e) {
  if (_dragging) Follow(e.world);
}

void DragAndDrop::OnPointerRelease(const explore::PointerEvent& e) {
  // A press that was refused leaves _dragging false, so its release must not move or judge the
  // card.
  if (!_dragging) return;
  Follow(e.world);
  _dragging = false;
  auto* game = GameController::Instance();
  if (game) game->SetDraggingState(false);
  CheckIfSnapable();
  SetOrder(kRestingOrder);
  if (game && game->GetAudioController()) game->GetAudioController()->PlayDropSound();
}

void DragAndDrop::CheckIfSnapable() {
  auto* game = GameController::Instance();
  auto* ui = game ? game->GetUiController() : nullptr;
  if (!ui) return;
  explore::Vec3 target = ui->GetModePositon();
  distToMode = (Owner().Position() - target).Length();
  // The limit is inclusive. A miss leaves the interaction state alone, so another card can be
  // picked at once.
  if (!Snaps(distToMode)) {
    Owner().SetPosition(_initialPos);
    return;
  }
  Owner().SetPosition(target);
  CheckAnswer();
}

void DragAndDrop::CheckAnswer() {
  auto* game = GameController::Instance();
  if (!game) return;
  // Makes OnPointerPress refuse further cards while the tick or cross is showing.
  game->SetInteractionState(false);
  if (game->GetAnswer() == ModeName) {
    if (CorrectIcon) CorrectIcon->SetActive(true);
    // The clue of an earlier wrong card would stand under the tick as if this one were wrong too.
    if (auto* ui = game->GetUiController()) ui->ShowClue(false);
    After(kFeedbackSeconds, [this] { CheckIfWon(); });
  } else {
    if (WrongIcon) WrongIcon->SetActive(true);
    if (auto* ui = game->GetUiController()) ui->ShowClue(true);
    After(kFeedbackSeconds, [this] { EnableInteractionOnWrongAnswer(); });
  }
}

void DragAndDrop::EnableInteractionOnWrongAnswer() {
  if (WrongIcon) WrongIcon->SetActive(false);
  Owner().SetPosition(_initialPos);
  if (auto* game = GameController::Instance()) game->SetInteractionState(true);
}

void DragAndDrop::CheckIfWon() {
  auto* game = GameController::Instance();
  if (auto* ui = game ? game->GetUiController() : nullptr) ui->CheckIfWon(*this);
}

// Runs on the card that was right, before the next pair appears; without it the tick and the card
// would stay on the target.
void DragAndDrop::OnLevelClear() {
  if (CorrectIcon) CorrectIcon->SetActive(false);
  Owner().SetPosition(_initialPos);
}

}  // namespace DCModes
