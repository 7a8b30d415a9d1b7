/*
 * Fills the HUD's row of collected operators and brings in the pieces of the dialogs. The row is
 * also the game's record of what has been collected: the controller asks isExist before it scores
 * a catch and calls FillImage. Each dialog's entrance is a routine that awaits one piece's growth
 * before it starts the next. The start and difficulty panels play theirs from OnStart, while the
 * result panels play it whenever they are enabled and shrink their pieces again when disabled.
 */
#include "simulations/computing/falling_operators/panels.h"

#include "engine/animation/tween.h"
#include "engine/scene/schema.h"
#include "kit/dialog.h"
#include "simulations/computing/falling_operators/catch_game.h"
#include "simulations/computing/falling_operators/catch_rules.h"

namespace ComputerOperators {

using explore::Object;
namespace Tween = explore::Tween;
using explore::Vec3;

COMPONENT(GamePanel, FIELDS(title, titleText, musicBtn, soundBtn, defaultSprite, collectedItems, ind),
          HANDLERS(OnMusic, OnSound));
COMPONENT(StartPanel, FIELDS(ballsList, title, startBtn));
COMPONENT(LevelSelection, FIELDS(levelBoard, easyBtn, mediumBtn, hardBtn));
COMPONENT(WinPanel, FIELDS(leftStar, midStar, rightStar, text, playBtn, homeBtn, exitBtn, boardImage));
COMPONENT(LosePanel, FIELDS(leftStar, midStar, rightStar, text, homeBtn, retryBtn, boardImage));

namespace {
// Each panel's pieces grow one after another, the whole panel in place within 0.3 s.
constexpr float kTitleSeconds = 0.06f;
constexpr float kBoardSeconds = 0.12f;
constexpr float kChoiceSeconds = 0.06f;
constexpr float kPopSeconds = 0.04f;

// Sets only the final scale, so a piece must already be small for its growth to be seen. A missing
// piece gives an empty handle in place of a tween.
explore::TweenHandle Grow(const Ref<Object>& o, float seconds) {
  return o ? Tween::Scale(o, Vec3::One(), seconds) : explore::TweenHandle();
}
void Shrink(const Ref<Object>& o) {
  if (o) o->SetLocalScale({0, 0, 1});
}
}  // namespace

// ---- the HUD ----

void GamePanel::OnStart() {
  if (titleText) titleText->SetText(title);
}

// Compares sprite references, not names. A null picture matches a slot that has no sprite, and so
// counts as collected.
bool GamePanel::isExist(const explore::SpriteRef& picture) const {
  for (auto& slot : collectedItems)
    if (slot && slot->sprite == picture) return true;
  return false;
}

void GamePanel::FillImage(const explore::SpriteRef& picture) {
  // Only the slots there are: a catch past the last one is not drawn.
  if (ind >= 0 && ind < static_cast<int>(collectedItems.size()) && collectedItems[ind])
    collectedItems[ind]->SetSprite(picture);
  // Advances even when nothing was drawn, so ind counts the pictures handed in since the last
  // reset and can pass the number of slots.
  ++ind;
}

void GamePanel::ResetImage() {
  for (auto& slot : collectedItems)
    if (slot) slot->SetSprite(defaultSprite);
  ind = 0;
}

// The first child's own active flag holds the state, so there is no separate on or off field to
// keep in step.
void GamePanel::Flip(const Ref<Object>& button) {
  if (!button || button->ChildCount() == 0) return;
  Object& icon = button->Child(0);
  icon.SetActive(!icon.ActiveSelf());
  // The crossed-out icon, when the button has one, stands in for the icon while it is hidden.
  if (button->ChildCount() > 1) button->Child(1).SetActive(!icon.ActiveSelf());
}

// ---- dialogs ----

void GameDialog::Show() {
  // Without a kit dialog on the same object, activating the object is enough, as Hide and Showing
  // work on that same flag.
  if (auto* d = Owner().Get<explore::kit::Dialog>())
    d->Show();
  else
    Owner().SetActive(true);
}

void GameDialog::Hide() { Owner().SetActive(false); }

void StartPanel::OnStart() { StartRoutine(Enter()); }

explore::Routine StartPanel::Enter() {
  co_await Grow(title, kTitleSeconds);
  // Not awaited: the start button grows together with the first ball.
  Grow(startBtn, kTitleSeconds);
  for (auto& ball : ballsList) co_await Grow(ball, kTitleSeconds);
}

void LevelSelection::OnStart() { StartRoutine(Enter()); }

explore::Routine LevelSelection::Enter() {
  co_await Grow(levelBoard, kBoardSeconds);
  co_await Grow(easyBtn, kChoiceSeconds);
  co_await Grow(mediumBtn, kChoiceSeconds);
  co_await Grow(hardBtn, kChoiceSeconds);
}

void ResultPanel::OnEnable() { StartRoutine(Enter()); }

// Undoes the entrance, so that the next time the panel is shown its pieces can grow from nothing
// again.
void ResultPanel::OnDisable() {
  for (auto& o : Shrunk()) Shrink(o);
}

// The board takes 0.12 s, the first button 0.04 s and the three stars 0.04 s each, 0.28 s in all.
// The other two buttons run beside the stars and are done after 0.24 s.
explore::Routine ResultPanel::Enter() {
  co_await Grow(boardImage, kBoardSeconds);
  co_await Grow(FirstButton(), kPopSeconds);
  // Two strands at once: home then the second button, and the stars one after another.
  if (homeBtn)
    Grow(homeBtn, kPopSeconds).OnComplete([second = SecondButton()] { Grow(second, kPopSeconds); });
  else
    Grow(SecondButton(), kPopSeconds);
  co_await Grow(leftStar, kPopSeconds);
  co_await Grow(midStar, kPopSeconds);
  co_await Grow(rightStar, kPopSeconds);
}

}  // namespace ComputerOperators
