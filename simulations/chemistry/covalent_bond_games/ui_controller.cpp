/*
 * Moves the player between menu, match and result by showing and hiding panels, and tells the hub,
 * flask and level controller about each move. A mode handler swaps the panels, points the round's
 * clock at its own label and then starts the game through the hub. A match ends in MatchOver,
 * which stops the level's routines and leaves the result panel to a delayed routine. From there
 * the next-match and back handlers reset the flask and level data before play or the menu returns.
 * The paused flag is shared by these handlers, so both clear it before going on.
 */
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "kit/game_clock.h"
#include "kit/shown.h"
#include "shell/navigation/navigation.h"
#include "simulations/chemistry/covalent_bond_games/bond_drawing.h"
#include "simulations/chemistry/covalent_bond_games/catching.h"
#include "simulations/chemistry/covalent_bond_games/controllers.h"

namespace CovalentBond {

COMPONENT(UiController,
          FIELDS(flaskRef, MenuUI, ClassicUI, ClassicObject, CovalentBondsUI, CovalentBondsObject, OptionsUI,
                 MatchOver_WonUI, MatchOver_LoseUI, GameStatusUI, CheckResultButtonCovalentBonds, PauseButtonIcon,
                 PausedUI, ClassicBG_Sprite, CovalentBondsBG_Sprite, Pause_Sprite, Resume_Sprite, GameUiBG_Image,
                 ClassicTimer_Text, CovalentBondsTimer_Text, TargetClassic_Text, TargetCovalentBonds_Text,
                 MatchOverWon_Text, MatchOverLose_Text, MatchOverWonDetail_Text, MatchOverLoseDetail_Text,
                 GameStatus_Text, GameStatusDetail_Text, Caught_Text, Valence_Text, WonStars, WonTime_Text, Hint_Text,
                 MenuHint, ClassicHint, CovalentBondsHint, statusSeconds),
          HANDLERS(ClassicFn, CovalentBondsFn, PauseToggleFn, BackFn, NextButtonFn, CheckResultFn, ExitButtonFn,
                   TimeUp),
          REQUIRED(flaskRef, MenuUI, ClassicUI, ClassicObject, CovalentBondsUI, CovalentBondsObject, OptionsUI,
                   MatchOver_WonUI, MatchOver_LoseUI));

namespace {
// The end of a match: the flask's hint comes back after this long, and the panel this long after that (real time,
// so that a paused game still ends).
constexpr float kBeforeHint = 0.3f;
// The two waits run one after the other, so the result panel opens about 0.3 + 0.7 = 1.0 second
// after the match ends.
constexpr float kBeforePanel = 0.7f;

// Can be null, so callers test the result before using it.
GameController* Hub() { return GameController::Instance(); }

void Click() {
  if (auto* audio = Audio()) audio->PlaySfx_Click();
}

// A label that isn't assigned is skipped, so callers can pass optional ones without a test.
void SetText(const Ref<explore::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}
}  // namespace

void UiController::OnStart() {
  // Registers this controller with the hub, which holds the reference from then on.
  if (auto* game = Hub()) game->_uiControllerRef = Ref<UiController>(this);
  // The scene opens on the menu, over the bench with its flask.
  explore::kit::SetShown({ClassicUI, CovalentBondsUI, CovalentBondsObject, OptionsUI, GameStatusUI, PausedUI}, false);
  explore::kit::SetShown(MenuUI, true);
}

void UiController::ClassicFn() {
  Click();
  explore::kit::SetShown({MenuUI, CovalentBondsUI, CovalentBondsObject}, false);
  explore::kit::SetShown({ClassicUI, OptionsUI, ClassicObject}, true);
  if (GameUiBG_Image) GameUiBG_Image->sprite = ClassicBG_Sprite;
  SetText(Hint_Text, ClassicHint);
  if (auto* game = Hub()) {
    // Each mode has its own clock label, so the round is switched to this one before the game
    // starts.
    if (game->round) game->round->clockText = ClassicTimer_Text;
    game->PlayGame(GameMode::Classic);
  }
}

void UiController::CovalentBondsFn() {
  Click();
  explore::kit::SetShown({MenuUI, ClassicUI, ClassicObject}, false);
  // MatchOver switches this button off; without this line a second drawing match would have no way
  // to check the result.
  if (CheckResultButtonCovalentBonds) CheckResultButtonCovalentBonds->Owner().SetActive(true);
  explore::kit::SetShown({CovalentBondsUI, OptionsUI, CovalentBondsObject}, true);
  if (GameUiBG_Image) GameUiBG_Image->sprite = CovalentBondsBG_Sprite;
  SetText(Hint_Text, CovalentBondsHint);
  if (auto* game = Hub()) {
    if (game->round) game->round->clockText = CovalentBondsTimer_Text;
    game->PlayGame(GameMode::CovalentBonds);
  }
}

void UiController::PauseToggleFn() {
  Click();
  isPaused = !isPaused;
  if (PauseButtonIcon) PauseButtonIcon->sprite = isPaused ? Resume_Sprite : Pause_Sprite;
  explore::kit::SetShown(PausedUI, isPaused);
  auto* game = Hub();
  if (isPaused) {
    explore::game_clock::Pause();
    // Nothing can be caught or drawn while the clock stands still.
    if (game) {
      game->SetInteractionState(false);
      game->SetDraggingState(false);
    }
  } else {
    explore::game_clock::Resume();
    // Resuming after the match has ended must not let the player interact again, so interaction
    // comes back only while a match is still on.
    if (game && !game->isMatchOver()) game->SetInteractionState(true);
  }
}

// When paused, the toggle does the unpausing: it restarts the clock, hides the paused panel and
// plays the click itself, hence the else.
void UiController::BackFn() {
  if (isPaused)
    PauseToggleFn();
  else
    Click();
  explore::kit::SetShown({ClassicUI, ClassicObject, CovalentBondsUI, CovalentBondsObject, OptionsUI, GameStatusUI},
                         false);
  explore::kit::SetShown(MatchOver_LoseUI ? &MatchOver_LoseUI->Owner() : nullptr, false);
  explore::kit::SetShown(MatchOver_WonUI ? &MatchOver_WonUI->Owner() : nullptr, false);
  if (flaskRef) flaskRef->ResetFlask();
  ShowMenu();
  auto* game = Hub();
  // Has to follow the unpausing above, which may have switched interaction back on.
  if (game) game->SetInteractionState(false);
  if (auto* levels = game ? game->GetLevelControllerRef() : nullptr) levels->ResetData();
  if (game) game->StopTimer();
}

void UiController::ShowMenu() {
  explore::kit::SetShown(MenuUI, true);
  SetText(Hint_Text, MenuHint);
}

void UiController::NextButtonFn() {
  // A match won while paused starts the next one running, as Home does.
  if (isPaused) PauseToggleFn();
  if (flaskRef) flaskRef->ResetFlask();
  auto* game = Hub();
  if (auto* levels = game ? game->GetLevelControllerRef() : nullptr) levels->ResetData();
  explore::kit::SetShown(MatchOver_LoseUI ? &MatchOver_LoseUI->Owner() : nullptr, false);
  explore::kit::SetShown(MatchOver_WonUI ? &MatchOver_WonUI->Owner() : nullptr, false);
  // Replays the mode just played; with no hub it falls back to the classic game.
  if (game && game->GetCurrentMode() == GameMode::CovalentBonds)
    CovalentBondsFn();
  else
    ClassicFn();
}

// Only raises the event; judging the drawing is left to its listeners.
void UiController::CheckResultFn() {
  Click();
  Events().CheckCovalentBondsResultAction.Raise();
}

void UiController::ExitButtonFn() {
  Click();
  if (auto* game = Hub()) game->SetInteractionState(false);
  explore::navigation::Leave();
}

// Losing on time shows the player the answer: the target's atoms in the classic game, otherwise
// the current structure's own answer. With no level controller or structure the detail stays
// empty.
void UiController::TimeUp() {
  auto* game = Hub();
  auto* levels = game ? game->GetLevelControllerRef() : nullptr;
  std::string answer;
  // A non-null levels implies a non-null game, so game needs no test of its own here.
  if (levels && game->GetCurrentMode() == GameMode::Classic)
    answer = FormulaText(levels->TargetSymbol) + " is made of " + AtomsInWords(levels->TargetSymbol) + ".";
  else if (auto* structure = levels ? levels->CurrentStructure() : nullptr)
    answer = structure->Answer();
  MatchOver("Time's up!", false, answer);
}

// The first ending wins: once the hub reports the match over, later calls are dropped, so a
// time-up arriving after a win can't replace its text or start a second end sequence.
void UiController::MatchOver(const std::string& text, bool isWon, const std::string& detail) {
  auto* game = Hub();
  if (!game || game->isMatchOver()) return;
  if (auto* levels = game->GetLevelControllerRef()) levels->StopRoutines();
  game->OnMatchOver();
  explore::kit::SetShown(OptionsUI, false);
  if (CheckResultButtonCovalentBonds) CheckResultButtonCovalentBonds->Owner().SetActive(false);
  // The text is written now, while the panel that shows it opens only at the end of the sequence.
  SetText(isWon ? MatchOverWon_Text : MatchOverLose_Text, text);
  SetText(isWon ? MatchOverWonDetail_Text : MatchOverLoseDetail_Text, detail);
  StartRoutine(EndSequence(text, isWon, detail));
}

// Parameters are taken by value because the routine outlives the call that starts it; references
// to the caller's strings could dangle after the first wait.
explore::Routine UiController::EndSequence(std::string, bool isWon, std::string) {
  co_await explore::RealSeconds(kBeforeHint);
  if (flaskRef)
    if (auto* hint = flaskRef->GetCracObject()) hint->SetActive(true);
  co_await explore::RealSeconds(kBeforePanel);
  // Looked up after the waits rather than carried across them.
  auto* game = Hub();
  if (auto* audio = Audio()) isWon ? audio->PlaySfx_Win() : audio->PlaySfx_Lose();
  if (game && game->round) {
    auto& round = *game->round;
    round.result = isWon ? MatchOver_WonUI : MatchOver_LoseUI;
    // A loss assigns empty references, so stars and time label from an earlier win don't carry
    // over to this result.
    round.resultStars = isWon ? WonStars : Ref<explore::Object>();
    round.resultText = isWon ? WonTime_Text : Ref<explore::Label>();
    round.resultShowsTime = true;
    // With a round present, the panel is handed over and finishing is left to it; the branch below
    // opens the panel directly, without stars.
    round.Finish(StarsFor(isWon, game->SecondsLeft()));
  } else if (auto* panel = (isWon ? MatchOver_WonUI : MatchOver_LoseUI).Get()) {
    panel->Show();
  }
}

void UiController::GameStatus(const std::string& text, const std::string& detail) {
  SetText(GameStatus_Text, text);
  SetText(GameStatusDetail_Text, detail);
  explore::kit::SetShown(GameStatusUI, true);
  // Numbers each message so that an old timer can't hide a newer one. If message A gets 1 and B
  // then gets 2, A's timer finds 1 against 2 and does nothing, and B stays up for its full time.
  int shown = ++statusShown_;
  AfterReal(statusSeconds, [this, shown] {
    if (shown == statusShown_) explore::kit::SetShown(GameStatusUI, false);
  });
}

void UiController::SetClassicTargetText(const std::string& text) { SetText(TargetClassic_Text, text); }
void UiController::SetCovalentBondsTargetText(const std::string& text) { SetText(TargetCovalentBonds_Text, text); }
void UiController::SetCaughtText(const std::string& text) { SetText(Caught_Text, text); }
void UiController::SetValenceText(const std::string& text) { SetText(Valence_Text, text); }

}  // namespace CovalentBond
