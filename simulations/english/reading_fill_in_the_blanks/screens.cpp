/*
 * Runs the screens around the quiz as four components that react to clicks and scene events. The
 * menu plays its entrance as a chain of tweens, then swaps itself for the gameplay panel. The
 * game-over screen reads its totals from the shared GameManager when it is asked to update, and
 * passes the star count back to the round. The review panel steps an index through the same
 * question list and shows one entry at a time. The sound switch drives both mute settings and its
 * two buttons from one lambda.
 */
#include "simulations/english/reading_fill_in_the_blanks/screens.h"

#include "engine/animation/tween.h"
#include "engine/scene/schema.h"
#include "shell/audio_manager.h"
#include "shell/navigation/navigation.h"
#include "simulations/english/reading_fill_in_the_blanks/game.h"

namespace TheDyingSun {

using explore::Object;
using explore::Ref;
using explore::Vec3;

COMPONENT(MainMenu, FIELDS(gameplayPanel, playBtn, playButtonTransform, mainLogo, banner, targetX, buttonTargetY));
COMPONENT(GameOver,
          FIELDS(animationPanel, scorePanel, resultPanel, correctAnswer, wrongAnswer, notDoneAnswer, resultButton,
                 retryButton, ExitButton, GameOverTextImage, outcomeText, outcomeHeading),
          HANDLERS(LoadScene));
COMPONENT(ResultPanel, FIELDS(questionText, answersList, left, right, crossBtn, pageText, index));
COMPONENT(SoundController, FIELDS(on, off));

namespace {

// The listener is registered through the owner and keeps a bare pointer to it, so the owner must
// outlive any click that can still reach the lambda. A button left unset is skipped.
template <class T, class F>
void Wire(const Ref<explore::Button>& button, T* owner, F call) {
  if (!button) return;
  owner->Listen(button->onClick, [owner, call] { (owner->*call)(); });
}

void Show(const Ref<Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

// Without a GameManager the count is 0, so the `index < QuestionCount()` tests fail and no
// question is read.
int QuestionCount() {
  GameManager* game = GameManager::Instance();
  return game ? static_cast<int>(game->questionOptions.questions.size()) : 0;
}

}  // namespace

// ---- the main menu ----

void MainMenu::OnStart() {
  PlaySound("main");
  Wire(playBtn, this, &MainMenu::OnStartButtonClick);
  // The button is wired before this exit, so a menu without a logo skips the animation but can
  // still start the game.
  if (!mainLogo) return;
  Ref<MainMenu> self(this);
  // Each step starts in the completion callback of the one before: logo, banner, then play button,
  // 0.1 s apiece. A missing piece ends the chain there, so without a banner the play button does
  // not move either. The callbacks run later, which is why each tests `self` again before touching
  // a field.
  explore::Tween::Scale(mainLogo, {1, 1, 1}, kLogoSeconds).SetEase(explore::Ease::OutQuad).OnComplete([self] {
    if (!self || !self->banner) return;
    // Only x is animated; the banner keeps its current height. The button below does the reverse,
    // keeping x and moving to `buttonTargetY`.
    explore::Vec2 to{self->targetX, self->banner->anchoredPosition.y};
    explore::Tween::AnchoredPosition(self->banner, to, kBannerSeconds)
        .SetEase(explore::Ease::OutQuad)
        .OnComplete([self] {
          if (!self || !self->playButtonTransform) return;
          explore::Vec2 up{self->playButtonTransform->anchoredPosition.x, self->buttonTargetY};
          explore::Tween::AnchoredPosition(self->playButtonTransform, up, kPlayButtonSeconds)
              .SetEase(explore::Ease::OutQuad);
        });
  });
}

void MainMenu::OnStartButtonClick() {
  SetMusicVolume(kPlayingMusicVolume);
  PlaySound("drag");
  Show(gameplayPanel, true);
  Owner().SetActive(false);
}

// ---- the end ----

void GameOver::OnStart() {
  PlaySound("gameOver");
  Wire(resultButton, this, &GameOver::OnResultButtonClick);
  Wire(retryButton, this, &GameOver::OnRetryButtonClick);
  if (ExitButton) Listen(ExitButton->onClick, [] { explore::navigation::Leave(); });
}

void GameOver::ShowOutcome(bool allFilled) {
  if (outcomeText) outcomeText->SetText(allFilled ? "Every blank is filled!" : "Out of health!");
  if (outcomeHeading) outcomeHeading->SetText(allFilled ? "Well done!" : "Game over");
}

void GameOver::AnimateGameOverText() {
  if (GameOverTextImage)
    explore::Tween::Scale(GameOverTextImage, {1, 1, 1}, kGameOverTextSeconds).SetEase(explore::Ease::OutBack);
}

void GameOver::UpdateGameOverUI() {
  GameManager* game = GameManager::Instance();
  Show(animationPanel, false);
  Show(scorePanel, true);
  // This looks up the game for itself, so it may come before the null test. With no game the
  // panels still swap, but the three count labels keep their text.
  CalculateStars();
  if (!game) return;
  // The sentences not right at the first try, parted into those tried with a wrong word and those never tried: a
  // game lost on sentence 1 has not answered the other seven wrongly.
  std::vector<bool> wrongDrop;
  // Only -1 stands for a sentence never tried, so an attempt numbered 0 still counts: {0, -1, 2}
  // becomes {true, false, true}.
  for (int attempt : game->alreadyAttempted) wrongDrop.push_back(attempt != -1);
  Tally tally = TallyAnswers(wrongDrop, game->isFilled);
  if (correctAnswer) correctAnswer->SetText(std::to_string(game->correctAttempt));
  if (wrongAnswer) wrongAnswer->SetText(std::to_string(tally.wrong));
  if (notDoneAnswer) notDoneAnswer->SetText(std::to_string(tally.notDone));
}

// The round lights the stars that the first-try answers earn, growing them in one after another.
void GameOver::CalculateStars() {
  GameManager* game = GameManager::Instance();
  if (game && game->round) game->round->Finish(StarsFor(game->correctAttempt));
}

void GameOver::OnResultButtonClick() {
  PlaySound("drag");
  Show(resultPanel, true);
}

void GameOver::OnRetryButtonClick() {
  PlaySound("drag");
  // The restart happens after the click handler has returned, so the handle is tested again when
  // the timer fires.
  After(kRestartDelay, [self = Ref<GameOver>(this)] {
    if (self) self->LoadScene();
  });
}

void GameOver::LoadScene() { explore::navigation::Restart(); }

// ---- the review ----

void ResultPanel::OnStart() {
  GameManager* game = GameManager::Instance();
  if (questionText && game && index < QuestionCount())
    questionText->SetText(game->questionOptions.questions[index].question);
  Wire(crossBtn, this, &ResultPanel::OnCrossButtonClick);
  Wire(left, this, &ResultPanel::OnClickPreviousButton);
  Wire(right, this, &ResultPanel::OnClickNextButton);
  // From here on OnEnable does its work. An activation before this point returns early, and the
  // panel finishes its start hidden.
  started_ = true;
  Owner().SetActive(false);
}

void ResultPanel::OnEnable() {
  if (!started_) return;
  DisableAll();
  ShowEntry();
}

void ResultPanel::DisableAll() {
  for (const Ref<Object>& entry : answersList) Show(entry, false);
}

// The question list and `answersList` are checked separately, because their lengths can differ: a
// sentence without an entry still gets its text and page number. `index` counts from 0, so index 2
// of 8 questions reads "Sentence 3 of 8".
void ResultPanel::ShowEntry() {
  GameManager* game = GameManager::Instance();
  if (questionText && game && index >= 0 && index < QuestionCount())
    questionText->SetText(game->questionOptions.questions[index].question);
  if (pageText) pageText->SetText("Sentence " + std::to_string(index + 1) + " of " + std::to_string(QuestionCount()));
  if (index < 0 || index >= static_cast<int>(answersList.size()) || !answersList[index]) return;
  Object& entry = *answersList[index].Get();
  entry.SetActive(true);
  // The children are switched on one by one as well, so the word and its mark show whatever state
  // they were left in.
  for (auto& child : entry.Children()) child->SetActive(true);
}

void ResultPanel::OnClickPreviousButton() {
  PlaySound("drag");
  index = Wrap(index, -1, QuestionCount());
  // Hiding the whole list means the previous index need not be remembered, and no two entries stay
  // visible together.
  DisableAll();
  ShowEntry();
}

void ResultPanel::OnClickNextButton() {
  PlaySound("drag");
  index = Wrap(index, +1, QuestionCount());
  DisableAll();
  ShowEntry();
}

// `index` is left alone, so opening the panel again returns to the sentence last viewed.
void ResultPanel::OnCrossButtonClick() {
  PlaySound("drag");
  Owner().SetActive(false);
}

// ---- sound ----

void SoundController::OnStart() {
  Ref<SoundController> self(this);
  auto mute = [self](bool muted) {
    if (!self) return;
    // The bank is optional: without one nothing is muted, but the buttons still change places.
    if (auto* bank = explore::AudioManager::Instance()) {
      bank->MuteMusicVolume(muted);
      bank->MuteSoundVolume(muted);
    }
    if (self->on) self->on->Owner().SetActive(!muted);
    if (self->off) self->off->Owner().SetActive(muted);
  };
  if (on) Listen(on->onClick, [mute] { mute(true); });
  if (off) Listen(off->onClick, [mute] { mute(false); });
}

}  // namespace TheDyingSun
