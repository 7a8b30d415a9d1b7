/*
 * Shows the panels and pairs and plays the sounds, with the hub deciding what is next and what is
 * switched on. Both components register with the hub in OnStart, because the cards reach them
 * through it. Play shows the first pair and starts the clock; after each right card CheckIfWon
 * either ends the play or brings up the next pair.
 */
#include "engine/core/log.h"
#include "kit/dialog.h"
#include "kit/shown.h"
#include "simulations/computing/communication_modes/modes_game.h"

namespace DCModes {

COMPONENT(UiController,
          FIELDS(MenuUI, GameUI, ConfirmExitUI, SoundButton, MusicButton, SoundOnSprite, SoundOffSprite, MusicOnSprite,
                 MusicOffSprite, Object1, Object2, Name1, Name2, Clue, Cable, Airwaves, Mode),
          HANDLERS(PlayButtonFn, ExitButtonFn, CancelExitFn, SoundButtonFn, MusicButtonFn));
COMPONENT(AudioController, FIELDS(MusicSrc, SfxSrc, PickClip, DropClip));

// ---- panels ----

void UiController::SetIcon(const Ref<explore::Object>& button, const explore::SpriteRef& icon) {
  // The icon is expected on the button's first child; a button without one is left as it is.
  if (!button || button->ChildCount() == 0) return;
  if (auto* image = button->Child(0).Get<explore::Image>()) image->SetSprite(icon);
}

void UiController::OnStart() {
  auto* game = GameController::Instance();
  if (!game) return;
  game->SetUiControllerRef(this);
  explore::kit::SetShown(ConfirmExitUI, false);
  explore::kit::SetShown(GameUI, false);
  explore::kit::SetShown(MenuUI, true);
}

// ---- buttons ----

void UiController::PlayButtonFn() {
  auto* game = GameController::Instance();
  if (!game) return;
  explore::kit::SetShown(MenuUI, false);
  explore::kit::SetShown(GameUI, true);
  ShowLevel(game->GetRandomLevel());
  // Started here and not in OnStart, so time spent on the menu is not counted.
  game->StartTimer();
}

void UiController::ExitButtonFn() { explore::kit::SetShown(ConfirmExitUI, true); }
void UiController::CancelExitFn() { explore::kit::SetShown(ConfirmExitUI, false); }

void UiController::SoundButtonFn() {
  auto* game = GameController::Instance();
  if (!game) return;
  // Toggle first: the icon is picked from the new state.
  game->ToggleSound();
  SetIcon(SoundButton, game->isSoundOn() ? SoundOnSprite : SoundOffSprite);
}

void UiController::MusicButtonFn() {
  auto* game = GameController::Instance();
  if (!game) return;
  game->ToggleMusic();
  SetIcon(MusicButton, game->isMusicOn() ? MusicOnSprite : MusicOffSprite);
}

// ---- levels ----

void UiController::ShowLevel(const Level& level) {
  if (Object1) Object1->sprite = level.Object1;
  if (Object2) Object2->sprite = level.Object2;
  if (Name1) Name1->SetText(level.Name1);
  if (Name2) Name2->SetText(level.Name2);
  if (Cable) Cable->SetActive(!level.Wireless);
  if (Airwaves) Airwaves->SetActive(level.Wireless);
  // The text is set while the clue is hidden, so a wrong card later has only to reveal it.
  if (Clue) Clue->SetText("Not that one. " + level.Clue);
  ShowClue(false);
}

void UiController::ShowClue(bool shown) {
  if (Clue) explore::kit::SetShown(&Clue->Owner(), shown);
}

explore::Vec3 UiController::GetModePositon() const { return Mode ? Mode->Position() : explore::Vec3{}; }

// Called by a right card once its tick has been shown for a second, with interaction still locked.
// Of six pairs, the first five calls go on to the next pair; the sixth finishes the round and
// leaves the lock on, so no card can be picked up after the end.
void UiController::CheckIfWon(DragAndDrop& card) {
  auto* game = GameController::Instance();
  if (!game) return;
  if (game->isLevelCleared()) {
    ShowClue(false);  // a clue belongs to its pair, not to the scoreboard
    game->Finish();
    return;
  }
  explore::Log::Info("next level");
  // Sends the card home before unlocking, so the new pair starts with an empty target.
  card.OnLevelClear();
  game->SetInteractionState(true);
  ShowLevel(game->GetRandomLevel());
}

// ---- sound ----

void AudioController::OnStart() {
  if (auto* game = GameController::Instance()) game->SetAudioControllerRef(this);
  PlayMusic();
}

void AudioController::PlayMusic() {
  auto* game = GameController::Instance();
  // Without a hub the music plays. ToggleMusic flips the flag before calling this, or switching on
  // would do nothing.
  if (MusicSrc && (!game || game->isMusicOn())) MusicSrc->Play();
}

void AudioController::StopMusic() {
  if (MusicSrc) MusicSrc->Stop();
}

void AudioController::PlayEffect(const explore::SoundRef& clip) {
  auto* game = GameController::Instance();
  if (!SfxSrc || (game && !game->isSoundOn())) return;
  // Pick and drop sounds share one source, so the clip is set anew before each play.
  SfxSrc->clip = clip;
  SfxSrc->Play();
}

}  // namespace DCModes
