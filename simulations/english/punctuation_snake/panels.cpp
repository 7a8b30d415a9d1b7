/*
 * Runs the panels around a round of the snake game. Enabling a panel starts its Enter routine,
 * which grows the pieces in turn; the button handler calls on the shared SnakeGameManager, shrinks
 * the pieces for the next entrance and hides the panel. OnNext moves currentQuestion on, while the
 * title and retry handlers leave it alone. Music stops when a win or lose panel opens and resumes
 * from its button. Separately, TopButtons toggles muting and the scaler fits its object to the
 * screen.
 */
#include "simulations/english/punctuation_snake/panels.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/screen.h"
#include "kit/dialog.h"
#include "shell/audio_manager.h"
#include "shell/navigation/navigation.h"
#include "simulations/english/punctuation_snake/snake_game.h"

namespace SnakeP {

using explore::Object;
using explore::Vec3;
namespace Tween = explore::Tween;

COMPONENT(Snake_MainMenu, FIELDS(exitBtn, playBtn, titleBoard, titleText), HANDLERS(OnPlay));
COMPONENT(Snake_WinPanel, FIELDS(nextBtn, exitBtn, board, sentence), HANDLERS(OnNext));
COMPONENT(Snake_LosePanel, FIELDS(retryBtn, exitBtn, board, reason), HANDLERS(OnRetry));

namespace {
// A panel's pieces grow one after another, all in place within 0.3 s.
constexpr float kPopSeconds = 0.1f;
constexpr float kPlayMusicVolume = 0.5f;

// An unset piece gives a default handle, so the Enter routines need no null test of their own.
explore::TweenHandle Grow(const Ref<Object>& o) {
  return o ? Tween::Scale(o, Vec3::One(), kPopSeconds) : explore::TweenHandle();
}
// Without this a panel shown again would have its pieces at full size already, and Grow would have
// nothing to animate.
void Shrink(const Ref<Object>& o) {
  if (o) o->SetLocalScale({0, 0, 1});
}
explore::AudioManager* Audio() { return explore::AudioManager::Instance(); }
void Play(const char* name) {
  if (auto* a = Audio()) a->Play(name);
}
void Stop(const char* name) {
  if (auto* a = Audio()) a->Stop(name);
}
}  // namespace

// An owner without a Dialog is simply switched on.
void SnakePanel::Show() {
  if (auto* d = Owner().Get<explore::kit::Dialog>())
    d->Show();
  else
    Owner().SetActive(true);
}

void SnakePanel::Hide() {
  if (auto* d = Owner().Get<explore::kit::Dialog>())
    d->Hide();
  else
    Owner().SetActive(false);
}

// ---- the title ----

void Snake_MainMenu::OnEnable() { StartRoutine(Enter()); }

explore::Routine Snake_MainMenu::Enter() {
  co_await Grow(titleBoard);
  co_await Grow(titleText);
  co_await Grow(playBtn);
}

// Closes the title even when there is no manager, unlike OnNext, which then leaves its panel open.
void Snake_MainMenu::OnPlay() {
  if (auto* a = Audio()) a->SetMusicVolume(kPlayMusicVolume);
  auto* manager = SnakeGameManager::Instance();
  if (manager) manager->ChangeQuestion();
  if (manager && manager->snakeObject) manager->snakeObject->SetEnabled(true);
  Shrink(titleBoard);
  Shrink(titleText);
  Shrink(playBtn);
  Hide();
}

// ---- the win panel ----

void Snake_WinPanel::OnEnable() {
  Play("win");
  Stop("music");
  auto* manager = SnakeGameManager::Instance();
  // currentQuestion can be outside myStrings, as OnNext raises it before testing for the end; the
  // label then keeps its text.
  if (sentence && manager && manager->currentQuestion >= 0 &&
      manager->currentQuestion < static_cast<int>(manager->myStrings.size()))
    sentence->SetText(manager->myStrings[manager->currentQuestion].punctuation);
  StartRoutine(Enter());
}

explore::Routine Snake_WinPanel::Enter() {
  // The round grows the stars in.
  co_await Grow(board);
  co_await Grow(nextBtn);
  co_await Grow(exitBtn);
}

void Snake_WinPanel::Shrink() {
  // The qualifier is needed: inside this class the member Shrink() hides the free function of the
  // same name.
  SnakeP::Shrink(nextBtn);
  SnakeP::Shrink(exitBtn);
  SnakeP::Shrink(board);
}

void Snake_WinPanel::OnNext() {
  auto* manager = SnakeGameManager::Instance();
  if (!manager) return;
  ++manager->currentQuestion;
  // With 10 sentences, Next on index 9 makes 10 and restarts. The return keeps ChangeQuestion from
  // running with an index past the end.
  if (manager->currentQuestion == manager->totalQuestions) {
    explore::navigation::Restart();
    return;
  }
  Play("music");
  manager->ChangeQuestion();
  Shrink();
  Hide();
}

// ---- the lose panel ----

void Snake_LosePanel::OnEnable() {
  Play("gameOver");
  Stop("music");
  auto* manager = SnakeGameManager::Instance();
  // The manager must have set loseReason before this panel is enabled, since it is read just once
  // here.
  if (manager && reason) reason->SetText(manager->loseReason);
  // On the first sentence, going back to it is trying it again: one button, in the middle, says so.
  bool onFirst = !manager || manager->currentQuestion == 0;
  if (exitBtn) exitBtn->SetActive(!onFirst);
  if (auto* rect = retryBtn ? retryBtn->Get<explore::RectLayout>() : nullptr) {
    // The scene's x is saved before the first overwrite. Read afresh each time, it would be 0
    // after a loss on the first sentence, and the button would stay in the middle later on.
    if (!retryX_) retryX_ = rect->anchoredPosition.x;
    rect->anchoredPosition.x = onFirst ? 0 : *retryX_;
  }
  StartRoutine(Enter());
}

explore::Routine Snake_LosePanel::Enter() {
  co_await Grow(board);
  co_await Grow(retryBtn);
  co_await Grow(exitBtn);
}

void Snake_LosePanel::OnRetry() {
  Play("music");
  // currentQuestion is unchanged, so the same sentence comes back.
  if (auto* manager = SnakeGameManager::Instance()) manager->ChangeQuestion();
  Shrink(retryBtn);
  Shrink(exitBtn);
  Shrink(board);
  Hide();
}

// The comparison is strict: 1600 by 1000 gives exactly 1.6 and is a "Tablet", 1920 by 1080 gives
// about 1.78 and is "Mobile". A height of zero counts as ratio 0, so "Tablet".
const char* DeviceFor(float width, float height) {
  float ratio = height > 0 ? width / height : 0;
  return ratio > SnakePunctuationScaler::TabletLandscapeAspectRatioThreshold ? "Mobile" : "Tablet";
}

}  // namespace SnakeP

// ---- the top bar's music button ----

COMPONENT(TopButtons, FIELDS(musicBtn, retryBtn, exitBtn, musicOnSprite, musicOffSprite, musicIcon), HANDLERS(OnMusic));
COMPONENT(SnakePunctuationScaler, FIELDS(mobileCustomScale, tabCustomScale));

void TopButtons::OnStart() {
  // Looks for the child only when the scene has not set the icon.
  if (!musicIcon && musicBtn)
    if (explore::Object* icon = musicBtn->Find("Icon"))
      musicIcon = explore::Ref<explore::Image>(icon->Get<explore::Image>());
}

void TopButtons::OnMusic() {
  if (!musicIcon) return;
  auto* audio = explore::AudioManager::Instance();
  // The sprite on show is the only record of the state, so it must start as musicOnSprite while
  // sound is on. Without an audio manager the icon still flips.
  bool wasOn = musicIcon->sprite == musicOnSprite;
  musicIcon->SetSprite(wasOn ? musicOffSprite : musicOnSprite);
  if (!audio) return;
  audio->MuteMusicVolume(wasOn);
  audio->MuteSoundVolume(wasOn);
}

// ---- the sentence card's size for the screen ----

void SnakePunctuationScaler::OnFrame() {
  explore::Vec2 size = explore::Screen().size;
  float ratio = size.y > 0 ? size.x / size.y : 0;
  const char* device = SnakeP::DeviceFor(size.x, size.y);
  // Said once for each screen shape, not every frame.
  if (ratio != lastRatio_) {
    explore::Log::Info("Aspect Ratio: " + explore::FormatGeneral(ratio));
    explore::Log::Info(std::string("Detected device: ") + device);
    // Starts at -1, which no real ratio equals, so the first frame is logged too.
    lastRatio_ = ratio;
  }
  // The view compares characters; comparing the bare pointers would test addresses instead.
  float s = std::string_view(device) == "Tablet" ? tabCustomScale : mobileCustomScale;
  Owner().SetLocalScale({s, s, s});
}
