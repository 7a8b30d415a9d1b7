/*
 * Shows the pupil the state of the oxidation game: the menu and play panels, the card that carries
 * the falling formula, the timer and count, and the brief notes after an answer. OnStart puts all
 * of it at rest with the menu up, and OnPlay swaps the panels before asking GameplayHandler for
 * the first fall. The other public methods only display what they are given. The points and the
 * answer note share Flash, which runs on tweens, while the break picture has a routine of its own.
 */
#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/scene/schema.h"
#include "kit/shown.h"
#include "simulations/chemistry/oxidation_states/game_rules.h"
#include "simulations/chemistry/oxidation_states/gameplay.h"

namespace CHM11C10OXIDATIONSTATE {

using explore::Vec2;

COMPONENT(UIHandler,
          FIELDS(pnlMenu, pnlGame, txtTimer, txtCount, txtFormula, formulaCard, txt10Score, txtAnswer, txtAnswerText,
                 padCaption, imgBreak, pad, txtHeading, txtRightLine),
          HANDLERS(OnPlay), REQUIRED(pnlMenu, pnlGame, txtFormula, formulaCard));

namespace {
constexpr float kPointsSeconds = 0.9f;  // the "+10" rises and fades
constexpr float kAnswerSeconds = 2.2f;  // long enough to read "In H2SO4, S is +6"
constexpr float kPointsRise = 90;       // design pixels
constexpr float kBreakHoldSeconds = 1;  // the break picture stays this long at full strength
constexpr float kWaitingAlpha = 0.55f;  // the buttons while they still ignore presses
}  // namespace

void UIHandler::OnStart() {
  ShowCount(CountText(0));
  HideFormula();
  // Kept from the scene's layout so that each answer note starts from the same place.
  if (txtAnswer) answerPlace_ = txtAnswer->anchoredPosition;
  for (auto* flash : {txt10Score.Get(), txtAnswer.Get()})
    if (flash) flash->Owner().SetActive(false);
  if (imgBreak) imgBreak->alpha = 0;
  explore::kit::SetShown(pnlGame, false);
  pnlMenu->Show();
}

void UIHandler::OnPlay() {
  PlaySound("Click");
  pnlMenu->Hide();
  explore::kit::SetShown(pnlGame, true);
  if (auto* game = GameplayHandler::Instance()) game->BeginFall();
}

void UIHandler::ShowFormula(const std::string& richText) {
  txtFormula->SetText(richText);
  formulaCard->Owner().SetActive(true);
}

void UIHandler::PlaceFormula(Vec2 at) { formulaCard->anchoredPosition = at; }

Vec2 UIHandler::FormulaPosition() const { return formulaCard->anchoredPosition; }

void UIHandler::HideFormula() { formulaCard->Owner().SetActive(false); }

void UIHandler::ShowTimer(const std::string& text) {
  if (txtTimer) txtTimer->SetText(text);
}

void UIHandler::ShowCount(const std::string& text) {
  if (txtCount) txtCount->SetText(text);
}

void UIHandler::ShowButtonsReady(bool ready) {
  if (pad) pad->alpha = ready ? 1 : kWaitingAlpha;
}

// Puts the object at its starting place in full strength, then moves and fades it over the same
// time. The move is tied to the layout and the fade to its owner, so both are killed first;
// otherwise an unfinished flash would go on writing the same position and alpha as the new one.
void UIHandler::Flash(const Ref<explore::RectLayout>& what, Vec2 at, float seconds, float rise,
                      std::function<void()> done) {
  if (!what) return;
  explore::Object& o = what->Owner();
  explore::Tween::KillAll(*what);
  explore::Tween::KillAll(o);
  what->anchoredPosition = at;
  o.SetActive(true);
  auto* group = o.Get<explore::CanvasGroup>();
  if (group) {
    group->alpha = 1;
    Ref<explore::CanvasGroup> fading(group);
    explore::Tween::Value(Ref<explore::Entity>(&o), 1, 0, seconds, [fading](float a) {
      if (fading) fading->alpha = a;
    }).SetEase(explore::Ease::InQuad);
  }
  Ref<explore::Object> shown(&o);
  // The end of the move is what hides the object and calls done. The answer note has a rise of 0,
  // so its move goes nowhere and serves purely as a timer.
  explore::Tween::AnchoredPosition(what, at + Vec2{0, rise}, seconds).OnComplete([shown, done] {
    if (shown) shown->SetActive(false);
    if (done) done();
  });
}

void UIHandler::FlashPoints(Vec2 at) { Flash(txt10Score, at, kPointsSeconds, kPointsRise); }

void UIHandler::FlashAnswer(const std::string& note) {
  if (txtAnswerText) txtAnswerText->SetText(note);
  explore::kit::SetShown(padCaption, false);
  Ref<explore::Object> caption = padCaption;
  Flash(txtAnswer, answerPlace_, kAnswerSeconds, 0, [caption] { explore::kit::SetShown(caption, true); });
}

void UIHandler::FlashBreak() {
  if (!imgBreak) return;
  // Two routines at once would pull the same alpha up and down.
  breakFlash_.Stop();
  breakFlash_ = StartRoutine(BreakFlash());
}

// Starts from the alpha it finds, so a flash restarted at 0.4 needs 0.6 s to reach full strength,
// not a whole second. The picture is tested again after each wait because it may have been
// destroyed meanwhile.
explore::Routine UIHandler::BreakFlash() {
  Ref<explore::CanvasGroup> picture = imgBreak;
  while (picture && picture->alpha < 1) {
    picture->alpha = std::min(1.0f, picture->alpha + explore::FrameTime());
    co_await explore::NextFrame();
  }
  co_await explore::Seconds(kBreakHoldSeconds);
  while (picture && picture->alpha > 0) {
    picture->alpha = std::max(0.0f, picture->alpha - explore::FrameTime());
    co_await explore::NextFrame();
  }
}

void UIHandler::ShowGameOver(int score) {
  if (txtHeading) txtHeading->SetText(ResultHeading(score));
  if (txtRightLine) txtRightLine->SetText(RightLine(score));
}

}  // namespace CHM11C10OXIDATIONSTATE
