// The panels around the board: the loading animation, the level menu, the end of a level, the instructions and the
// exit confirmation.
#include "engine/scene/routine.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_layout.h"
#include "kit/dialog.h"
#include "kit/game_clock.h"
#include "shell/navigation/navigation.h"
#include "simulations/english/punctuation_levels/punctuation.h"

namespace Punctuation {

// Leads the pupil from a loading animation to a menu of levels, from a level to the board, and
// from a finished level on to the next one, back or out. Panels do their work as they are shown
// and hidden: showing one builds its buttons, texts or timers, and hiding it clears them for the
// next time. They share state through the single-instance handlers: the level counter and score,
// the stored unlocked level, and the panels to load. The counter has to be set before the board's
// panel is loaded.
COMPONENT(MenuPanel, FIELDS(loadingContainer));
COMPONENT(LevelPanel, FIELDS(btnExit, levelTemplate, levelContainer));
COMPONENT(LevelButton, FIELDS(level, number, lockIcon, lockedInk), HANDLERS(OnClick));
COMPONENT(CompletePanel, FIELDS(btnBack, btnNext, btnMenu, stars, txtLevels, txtScore, txtVerdict));
COMPONENT(InstructionPanel, FIELDS(btnOK));
COMPONENT(ExitPanel, FIELDS(btnNo, btnYes));

namespace {
constexpr float kLoadingStepSeconds = 0.3f;
constexpr float kBackBesideX = -110;  // design pixels from the card's centre, when a second button stands beside it

UIHandler* Ui() { return UIHandler::Instance(); }

void SetShown(const Ref<explore::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}
template <class T>
void SetShown(const Ref<T>& c, bool shown) {
  if (c) c->Owner().SetActive(shown);
}

// Each step stays alone for 0.3 s before the next joins it, so three steps take 0.9 s. With no
// container or no steps nothing is awaited and the level panel is loaded straight away.
explore::Routine Loading(Ref<explore::Object> container) {
  for (size_t i = 0; container && i < container->ChildCount(); ++i) {
    container->Child(i).SetActive(true);
    co_await explore::Seconds(kLoadingStepSeconds);
  }
  if (auto* ui = Ui()) ui->LoadPanel(ui->levelPanel.Get());
}
}  // namespace

// ---- loading ----

void MenuPanel::OnStart() {
  // The level list has to be filled before the level menu opens, since that makes one button per
  // entry.
  if (auto* data = PunctuationDataHandler::Instance()) data->LoadLevelData();
}

void MenuPanel::OnEnable() { StartRoutine(Loading(loadingContainer)); }

void MenuPanel::OnDisable() {
  // Stopping the routine keeps a loading cut short from opening the level panel later. Hiding the
  // steps lets the next run start from none.
  StopRoutines();
  for (size_t i = 0; loadingContainer && i < loadingContainer->ChildCount(); ++i)
    loadingContainer->Child(i).SetActive(false);
}

// ---- level menu ----

void LevelPanel::OnStart() {
  if (btnExit)
    Listen(btnExit->onClick, [] {
      auto* ui = Ui();
      if (!ui || !ui->exitPanel || !ui->exitPanel->btnYes) return;
      UIHandler::Show(ui->exitPanel.Get());
      Play("Click");
      // The exit panel is shared, so the action for Yes is given anew at each opening.
      ui->exitPanel->OnYes([] { explore::navigation::Leave(); });
    });
  Play("BG");
}

// The buttons are made afresh at each showing, so a level unlocked since the last one appears
// open. Hiding the panel destroys every child of the container, so the template has to live
// outside it.
void LevelPanel::OnEnable() { AddLevelButtons(); }

void LevelPanel::OnDisable() {
  if (!levelContainer) return;
  // At the end of the frame: the button that was pressed may still be raising its click.
  auto& world = explore::World::Current();
  for (auto& child : levelContainer->Children()) world.Destroy(*child);
}

void LevelPanel::AddLevelButtons() {
  auto* data = PunctuationDataHandler::Instance();
  if (!data || !levelTemplate || !levelContainer) return;
  int unlocked = data->Unlocked();
  auto& world = explore::World::Current();
  for (int i = 0; i < static_cast<int>(data->levelDataList.size()); ++i) {
    explore::Object& copy = world.Instantiate(*levelTemplate, levelContainer.Get());
    copy.SetName("Level " + std::to_string(i + 1));
    if (auto* b = copy.Get<LevelButton>()) {
      b->level = i;
      // Both numbers are indices from 0: with 2 stored, levels 1 to 3 are open and level 4 is the
      // first locked.
      bool locked = unlocked < i;
      SetShown(b->lockIcon, locked);
      if (locked) {
        if (b->number) b->number->color = b->lockedInk;
        if (auto* lock = b->lockIcon ? b->lockIcon->Get<explore::Image>() : nullptr) lock->color = b->lockedInk;
      }
    }
    if (auto* button = copy.Get<explore::Button>()) button->SetInteractable(unlocked >= i);
    copy.SetActive(true);
  }
}

void LevelButton::OnStart() {
  if (number) number->SetText(std::to_string(level + 1));
}

void LevelButton::OnClick() {
  auto* game = GameplayHandler::Instance();
  auto* ui = Ui();
  if (!game || !ui) return;
  game->levelCounter = level;
  ui->LoadPanel(ui->gameplayPanel.Get());
  Play("Click");
}

// ---- end of a level ----

void CompletePanel::OnStart() {
  if (btnBack)
    Listen(btnBack->onClick, [] {
      if (auto* game = GameplayHandler::Instance()) game->BackToBoard();
      Play("Click");
    });
  if (btnNext)
    Listen(btnNext->onClick, [] {
      auto* game = GameplayHandler::Instance();
      auto* ui = Ui();
      if (!game || !ui) return;
      // Raised before the panel loads, so that the board opens on the next level, and before the
      // store, which is given the new index. Nothing here checks the end of the list: EnableStars
      // hides this button on the last level.
      ++game->levelCounter;
      ui->LoadPanel(ui->gameplayPanel.Get());
      if (auto* data = PunctuationDataHandler::Instance())
        data->StoreUnlocked(UnlockedAfterNext(data->Unlocked(), game->levelCounter));
      Play("Click");
    });
  if (btnMenu)
    Listen(btnMenu->onClick, [] {
      if (auto* ui = Ui()) ui->LoadPanel(ui->menuPanel.Get());
      Play("Click");
    });
}

void CompletePanel::OnEnable() {
  EnableStars();
  UpdateTexts();
}

void CompletePanel::OnDisable() { DisableStars(); }

// Chooses the buttons, verdict and sound from the score; the stars themselves are lit by the round
// on submit. With a first star at 2, a score of 1 leaves Back alone in the middle as "Try again",
// and 2 puts Next beside it. The last level shows Menu whatever the score.
void CompletePanel::EnableStars() {
  auto* game = GameplayHandler::Instance();
  auto* data = PunctuationDataHandler::Instance();
  const LevelData* level = game ? game->Level() : nullptr;
  if (!level || !data) return;
  int c = game->correctCounter();
  // With no star thresholds the bar is 0, so a score of 0 already passes.
  int first = level->Stars.empty() ? 0 : level->Stars[0];
  bool last = game->levelCounter + 1 == static_cast<int>(data->levelDataList.size());
  bool next = !last && c >= first;
  SetShown(btnNext, next);
  SetShown(btnMenu, last);
  // Alone, the back button takes the middle.
  if (btnBack) {
    if (auto* r = btnBack->Layout()) r->anchoredPosition.x = next || last ? kBackBesideX : 0;
    // Below a star, going back to the board is trying the level again.
    if (auto* caption = btnBack->Owner().GetInChildren<explore::Label>(true))
      caption->SetText(c < first ? "Try again" : "Back");
  }
  if (txtVerdict)
    txtVerdict->SetText(c >= first
                            ? (last ? "Well done! That was the last level." : "Well done! The next level is open.")
                            : "Score " + std::to_string(first) + " for a star: try again.");
  Play(c < first ? "Failed" : "Winner");
}

void CompletePanel::UpdateTexts() {
  auto* game = GameplayHandler::Instance();
  const LevelData* level = game ? game->Level() : nullptr;
  if (!level) return;
  if (txtLevels) txtLevels->SetText("Level-" + std::to_string(game->levelCounter + 1));
  if (txtScore) txtScore->SetText(std::to_string(game->correctCounter()) + " / " + std::to_string(level->Total));
}

void CompletePanel::DisableStars() {
  if (stars) explore::kit::LightStars(*stars, 0);
}

// ---- instructions and exit ----

void InstructionPanel::OnStart() {
  if (btnOK) Listen(btnOK->onClick, [this] { Owner().SetActive(false); });
}

void ExitPanel::OnStart() {
  if (btnNo)
    Listen(btnNo->onClick, [this] {
      Owner().SetActive(false);
      Play("Click");
    });
}

void ExitPanel::OnYes(std::function<void()> action) {
  // Ends the earlier subscription, or one press of Yes would also run the action from a previous
  // opening.
  yes_.End();
  if (btnYes) yes_ = btnYes->onClick.Subscribe(std::move(action));
}

void ExitPanel::OnEnable() { explore::game_clock::Pause(); }
void ExitPanel::OnDisable() { explore::game_clock::Resume(); }
// Keeps the clock from staying stopped if the panel is destroyed while open. A panel hidden first
// and destroyed later resumes twice for one pause.
void ExitPanel::OnDestroy() { explore::game_clock::Resume(); }

}  // namespace Punctuation
