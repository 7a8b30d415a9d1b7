/*
 * Runs the quiz on the scene: GameManager holds the shared state, and the chips, the pager and the
 * health bar reach it or are driven by it. At the start it builds one blank per option in file
 * order, then shuffles the options for the chips, so a blank's index always equals its question's
 * index. A chip let go judges its own word, hands itself to Release for the marks and costs, then
 * moves itself according to the answer. After a right or wrong drop CheckIsGameOver decides
 * whether to end the game, and the score board follows after a delay.
 */
#include "simulations/english/reading_fill_in_the_blanks/game.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_layout.h"
#include "kit/shown.h"
#include "shell/audio_manager.h"
#include "shell/navigation/navigation.h"
#include "simulations/english/reading_fill_in_the_blanks/screens.h"

namespace TheDyingSun {

using explore::Object;
using explore::Ref;

COMPONENT(HealthBar, FIELDS(bar100, bar80, bar60, bar40, energyIcon, crossIcon, bar, icon), HANDLERS(InitialHealth));
COMPONENT(ChangeQuestion, FIELDS(questionText, previousButton, nextButton, pageText, nextCue),
          HANDLERS(OnClickPreviousButton, OnClickNextButton));
// These three members are not declared in the class itself; they come from its Control base.
COMPONENT(DragAndDropOption, FIELDS(interactable, dense, hitPadding));
// Names must match the members exactly. State built during play, such as isFilled, attempted and
// fillBlanks, is not listed.
COMPONENT(GameManager,
          FIELDS(optionButtons, blankContainer, answerContainer, blankOptionTemplate, startOverBtn, healthBar, gameOver,
                 questionDataRoot, tick, cross, mainMenuPanel, gamePlayPanel, changeQuestion, questionsJson, round),
          HANDLERS(LoadScene));

namespace {

explore::RectLayout* LayoutOf(const Object& o) { return o.Get<explore::RectLayout>(); }

bool Overlap(explore::Rect a, explore::Rect b) {
  // The comparisons are strict, so rectangles that only share an edge do not overlap: x 0 with
  // width 10 against x 10 gives false.
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

void ShowChild(Object& o, size_t index, bool shown) {
  if (o.ChildCount() > index) o.Child(index).SetActive(shown);
}

}  // namespace

void PlaySound(const std::string& name) {
  if (auto* bank = explore::AudioManager::Instance()) bank->Play(name);
}
void StopSound(const std::string& name) {
  if (auto* bank = explore::AudioManager::Instance()) bank->Stop(name);
}
void SetMusicVolume(float volume) {
  if (auto* bank = explore::AudioManager::Instance()) bank->SetMusicVolume(volume);
}

// ---- health ----

void HealthBar::ChangeBar(int value) {
  if (std::optional<BarLook> look = BarFor(value)) {
    if (bar) {
      const explore::SpriteRef& picture = look->picture == 100  ? bar100
                                          : look->picture == 80 ? bar80
                                          : look->picture == 60 ? bar60
                                                                : bar40;
      // At 0 the bar keeps the picture it has and only the icon changes, although BarFor names
      // picture 40 there.
      if (value != 0) bar->SetSprite(picture);
    }
    if (look->empty && icon) icon->SetSprite(crossIcon);
  }
}

// ChangeBar only ever sets the cross, so this is where the energy icon comes back.
void HealthBar::InitialHealth() {
  if (icon) icon->SetSprite(energyIcon);
  if (bar) bar->SetSprite(bar100);
}

// ---- paging ----

void ChangeQuestion::OnStart() {
  // The button callbacks can outlive this component, so they hold a Ref and test it before each
  // call.
  Ref<ChangeQuestion> self(this);
  if (previousButton)
    Listen(previousButton->onClick, [self] {
      if (self) self->OnClickPreviousButton();
    });
  if (nextButton)
    Listen(nextButton->onClick, [self] {
      if (self) self->OnClickNextButton();
    });
}

void ChangeQuestion::InitialQuestion() {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  const auto& questions = game->questionOptions.questions;
  // OnStart calls this before PlayGame has sized isFilled, so the bounds test is needed: an empty
  // list reads as not filled, and no cue is shown.
  int i = game->currentQuestionIndex;
  // A filled blank reads as the sentence whole, with the pupil's word in it.
  bool filled = i >= 0 && i < static_cast<int>(game->isFilled.size()) && game->isFilled[i];
  if (questionText && i >= 0 && i < static_cast<int>(questions.size()))
    questionText->SetText(filled ? Completed(questions[i].question, game->BlankOption(i)) : questions[i].question);
  if (pageText) pageText->SetText("Sentence " + std::to_string(i + 1) + " of " + std::to_string(questions.size()));
  // On the last sentence to be filled there is nowhere left to point, so the cue stays off.
  bool othersOpen = std::find(game->isFilled.begin(), game->isFilled.end(), false) != game->isFilled.end();
  CueNext(filled && othersOpen);
}

void ChangeQuestion::CueNext(bool cue) {
  auto* image = nextButton ? nextButton->Owner().Get<explore::Image>() : nullptr;
  // The search may return the button's own image, in which case the first child is asked for its
  // image instead.
  auto* icon = nextButton ? nextButton->Owner().GetInChildren<explore::Image>(true) : nullptr;
  if (icon == image && nextButton && nextButton->Owner().ChildCount() > 0)
    icon = nextButton->Owner().Child(0).Get<explore::Image>();
  if (!image || !icon) return;
  // The resting colours are stored on the first call, before anything is tinted. Stored later,
  // they could be the cue colours, and the button would never go back.
  if (!restColor_) restColor_ = image->color, restIcon_ = icon->color;
  image->color = cue ? nextCue : *restColor_;
  icon->color = cue ? explore::Color::White() : *restIcon_;
}

void ChangeQuestion::OnClickPreviousButton() {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  PlaySound("drag");
  // With eight sentences, going back from index 0 gives 7.
  game->currentQuestionIndex =
      Wrap(game->currentQuestionIndex, -1, static_cast<int>(game->questionOptions.questions.size()));
  game->EnableDisableBlanks();
  InitialQuestion();
}

void ChangeQuestion::OnClickNextButton() {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  PlaySound("drag");
  game->currentQuestionIndex =
      Wrap(game->currentQuestionIndex, +1, static_cast<int>(game->questionOptions.questions.size()));
  // The order of these two calls is free: the text comes from the blank's name, not from whether
  // it is active.
  InitialQuestion();
  game->EnableDisableBlanks();
}

// ---- the chips ----

void DragAndDropOption::OnStart() {
  // The place where the chip starts is its home, used by every flight back.
  if (auto* rect = Layout()) initialPosition = rect->anchoredPosition;
}

std::string DragAndDropOption::Text() const {
  if (Owner().ChildCount() == 0) return {};
  auto* label = Owner().Child(0).Get<explore::Label>();
  return label ? label->Text() : std::string();
}

void DragAndDropOption::OnUiPress(const explore::PointerEvent& e) {
  GameManager* game = GameManager::Instance();
  auto* rect = Layout();
  // A press refused here leaves dragging_ false, so the drag and release that follow do nothing
  // either.
  if (!game || !rect || game->Ended()) return;
  // Caught on its way home: it stops flying, and a cross it left on an empty blank goes.
  explore::Tween::KillAll(*rect);
  // On a filled blank child 1 is the tick, which must stay, so the mark is hidden only while the
  // blank is open.
  if (Object* blank = game->CurrentBlank();
      blank && !game->isFilled.empty() && !game->isFilled[game->currentQuestionIndex])
    ShowChild(*blank, 1, false);
  dragging_ = true;
  game->isDraging = true;
  // Keeps the chip from jumping to the finger: with the chip at x 100 and the press at 90 the
  // offset is 10, so a finger at 140 puts the chip at 150.
  offset_ = rect->anchoredPosition - rect->AnchoredAt(e.screen);
}

void DragAndDropOption::OnUiDrag(const explore::PointerEvent& e) {
  GameManager* game = GameManager::Instance();
  auto* rect = Layout();
  if (!dragging_ || !game || !rect) return;
  // Drag events keep coming while the finger moves, so the sound starts again only once it has
  // stopped.
  if (auto* bank = explore::AudioManager::Instance(); bank && !bank->IsAlreadyPlaying("drag")) bank->Play("drag");
  // Drawn over the other chips while it moves.
  Owner().SetSiblingIndex(Owner().Parent() ? Owner().Parent()->ChildCount() - 1 : 0);
  rect->anchoredPosition = rect->AnchoredAt(e.screen) + offset_;
}

void DragAndDropOption::OnUiRelease(const explore::PointerEvent& e) {
  GameManager* game = GameManager::Instance();
  if (!dragging_ || !game) return;
  dragging_ = false;
  game->isDraging = false;
  Object* blank = game->CurrentBlank();
  explore::RectLayout* blankRect = blank ? LayoutOf(*blank) : nullptr;
  // Two tests of different strictness: a right word needs only to touch the blank, while a wrong
  // one costs health only if the finger itself is over it. A wrong chip that grazes the blank
  // flies home free.
  bool touching = blankRect && Layout() && Overlap(Layout()->ScreenRect(), blankRect->ScreenRect());
  bool over = blankRect && blankRect->ScreenRect().Contains(e.screen);
  // Must be set before Release, which reads it from the chip.
  isCorrect = touching && ChipFits(Text(), game->BlankOption(game->currentQuestionIndex));
  switch (game->Release(*this, over)) {
    case GameManager::Drop::Right:
      if (auto* rect = Layout()) rect->anchoredPosition = initialPosition;
      Owner().SetActive(false);
      // Release has already marked the question filled, so this redraw shows the whole sentence
      // and may cue the next button.
      if (game->changeQuestion) game->changeQuestion->InitialQuestion();
      break;
    case GameManager::Drop::Returned:
      FlyBack();
      return;  // no end test
    case GameManager::Drop::Wrong: {
      // The blank of the drop is remembered, because the pupil may page on during the half-second
      // flight and CurrentBlank would then be another one.
      Ref<Object> shown(blank);
      FlyBack([shown] {
        if (shown) ShowChild(*shown.Get(), 1, false);
      });
      break;
    }
  }
  game->CheckIsGameOver();
}

void DragAndDropOption::FlyBack(std::function<void()> then) {
  auto* rect = Layout();
  if (!rect) return;
  auto tween = explore::Tween::AnchoredPosition(Ref<explore::RectLayout>(rect), initialPosition, kReturnSeconds)
                   .SetEase(explore::Ease::OutQuad);
  if (then) tween.OnComplete(std::move(then));
}

// ---- the game ----

void GameManager::OnCreate() {
  if (!Register()) return;
  // The questions are loaded at creation because OnStart builds the blanks from them.
  FillOptionList();
  if (round) round->livesFormat = HealthText;
}

void GameManager::FillOptionList() {
  if (!questionsJson) return;
  std::string error;
  // If parsing fails, questionOptions stays as it was and the reason is logged.
  if (auto parsed = ParseQuestions(questionsJson->text, &error))
    questionOptions = std::move(*parsed);
  else
    explore::Log::Error("The question file cannot be read: " + error);
}

void GameManager::OnStart() {
  // Must come before PlayGame, which shuffles the options: blanks built afterwards would no longer
  // line up with their questions.
  FillBlankAndAnswers();
  if (mainMenuPanel) mainMenuPanel->Owner().SetActive(true);
  if (gamePlayPanel) gamePlayPanel->SetActive(false);
  if (startOverBtn)
    Listen(startOverBtn->onClick, [] {
      // The end of the game sets the music to 0, so it is turned up again before the restart.
      SetMusicVolume(1);
      PlaySound("drag");
      if (GameManager* game = GameManager::Instance())
        game->After(kRestartDelay, [] { explore::navigation::Restart(); });
    });
  if (changeQuestion) changeQuestion->InitialQuestion();
  PlayGame();
}

void GameManager::FillBlankAndAnswers() {
  explore::World& world = explore::World::Current();
  for (const Ref<Object>& container : {blankContainer, answerContainer})
    if (container)
      for (auto& child : container->Children()) world.Destroy(*child);
  fillBlanks.clear();
  ResultPanel* review = ResultPanel::Instance();
  if (review) review->answersList.clear();
  if (!blankOptionTemplate) return;
  Object& model = *blankOptionTemplate.Get();
  for (const std::string& option : questionOptions.options) {
    // The template itself is renamed and relabelled before each copy, so the copies carry the
    // word. The name matters: BlankOption reads it as the right answer. After the loop the
    // template keeps the last option's name.
    model.SetName(option);
    if (model.ChildCount() > 0)
      if (auto* word = model.Child(0).Get<explore::Label>()) word->SetText(option);
    if (blankContainer) fillBlanks.emplace_back(&world.Instantiate(model, blankContainer.Get()));
    if (answerContainer) {
      Object& copy = world.Instantiate(model, answerContainer.Get());
      if (review) review->answersList.emplace_back(&copy);
    }
  }
}

void GameManager::PlayGame() {
  correctAttempt = 0;
  wrongAttempt = kWrongCountBase;
  currentQuestionIndex = 0;
  EnableDisableBlanks();
  // Only the chips use the order from here on; the blanks keep their words in their names.
  questionOptions.options = Shuffled(questionOptions.options, explore::Random::Shared());
  FillOptionButtons();
  totalQuestions = static_cast<int>(questionOptions.questions.size());
  // -1 stands for no wrong drop yet; both lists are indexed by question, as currentQuestionIndex
  // is.
  alreadyAttempted.assign(totalQuestions, -1);
  isFilled.assign(totalQuestions, false);
}

void GameManager::FillOptionButtons() {
  // Stops at the shorter list, so spare chips keep the text they had and spare options get no
  // chip.
  for (size_t i = 0; i < optionButtons.size() && i < questionOptions.options.size(); ++i) {
    Object* chip = optionButtons[i] ? &optionButtons[i]->Owner() : nullptr;
    if (!chip || chip->ChildCount() == 0) continue;
    if (auto* label = chip->Child(0).Get<explore::Label>()) label->SetText(ChipCaption(questionOptions.options[i]));
  }
}

void GameManager::EnableDisableBlanks() {
  for (size_t i = 0; i < fillBlanks.size(); ++i)
    if (fillBlanks[i]) fillBlanks[i]->SetActive(static_cast<int>(i) == currentQuestionIndex);
}

Object* GameManager::CurrentBlank() const {
  if (currentQuestionIndex < 0 || currentQuestionIndex >= static_cast<int>(fillBlanks.size())) return nullptr;
  return fillBlanks[currentQuestionIndex].Get();
}

// The blank's own word: the blanks are named after the options, in file order, before the chips are shuffled.
const std::string& GameManager::BlankOption(int index) const {
  // The function returns a reference, so the empty answer must be an object that outlives the
  // call.
  static const std::string none;
  if (index < 0 || index >= static_cast<int>(fillBlanks.size()) || !fillBlanks[index]) return none;
  return fillBlanks[index]->Name();
}

GameManager::Drop GameManager::Release(DragAndDropOption& chip, bool overBlank) {
  Object* blank = CurrentBlank();
  int q = currentQuestionIndex;
  bool filled = q >= 0 && q < static_cast<int>(isFilled.size()) && isFilled[q];
  // Past this point the blank exists and the game is still running.
  if (ended_ || !blank) return Drop::Returned;
  if (chip.isCorrect && !filled) {
    PlaySound("correct");
    // Only a blank without an earlier wrong drop counts as a first try, while attempted counts
    // each filled blank. A wrong word and then the right one gives correctAttempt 0 and attempted
    // 1.
    if (alreadyAttempted[q] == -1) ++correctAttempt;
    ++attempted;
    isFilled[q] = true;
    ShowChild(*blank, 0, true);
    ShowChild(*blank, 1, true);
    if (blank->ChildCount() > 1)
      if (auto* mark = blank->Child(1).Get<explore::Image>()) mark->SetSprite(tick);
    return Drop::Right;
  }
  if (filled || !overBlank) return Drop::Returned;
  PlaySound("wrong");
  // Stays 0 however many wrong words follow, so the question can no longer earn a first try.
  alreadyAttempted[q] = 0;
  // The first wrong drop takes 100 to 80, and the returned rest picks the bar's picture. Without a
  // round the rest counts as 0.
  int left = round ? round->LoseLife(kWrongDropCost) : 0;
  if (healthBar) healthBar->ChangeBar(left);
  ShowChild(*blank, 1, true);
  if (blank->ChildCount() > 1)
    if (auto* mark = blank->Child(1).Get<explore::Image>()) mark->SetSprite(cross);
  return Drop::Wrong;
}

void GameManager::CheckIsGameOver() {
  // Play goes on while health is at least 1 and a blank is open: 20 health with 7 of 8 filled
  // continues, and a fifth wrong drop ends it. ended_ makes the ending run once.
  if (ended_ || (Health() >= 1 && attempted != totalQuestions)) return;
  ended_ = true;
  SetMusicVolume(0);
  for (const char* name : {"drag", "correct", "wrong"}) StopSound(name);
  if (questionDataRoot) questionDataRoot->SetActive(false);
  if (gameOver) {
    explore::kit::SetShown(&gameOver->Owner(), true);
    // Filling every blank is the win, however much health was lost on the way.
    gameOver->ShowOutcome(attempted == totalQuestions);
    gameOver->AnimateGameOverText();
  }
  // The Ref is tested because the manager may be gone when the five seconds are up.
  After(kScoreBoardDelay, [self = Ref<GameManager>(this)] {
    if (self) self->ShowScoreBoard();
  });
}

void GameManager::ShowScoreBoard() {
  if (gameOver) gameOver->UpdateGameOverUI();
}

// Restarts at once, without the short delay of the start-over button.
void GameManager::LoadScene() { explore::navigation::Restart(); }

}  // namespace TheDyingSun
