/*
 * Runs a countdown that costs a life when it runs out, and takes lives away until the fail panel
 * shows. The timer lowers currentTime frame by frame; a running timer that starts a frame at zero
 * calls DecreaseHealth and refills at the end of that frame. Losing the last life disables the
 * timer in turn, and the two components find each other by scene search.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "simulations/english/family_words/family_rules.h"
#include "simulations/english/family_words/family_words.h"

namespace Vacob_Hero_Simulation {

namespace Log = explore::Log;

COMPONENT(Timer, FIELDS(startTime, timerText, currentTime, timerRunning));
COMPONENT(HealthSystem, FIELDS(maxHealth, currentHealth, healthImages));

Timer* SceneTimer() { return FirstInScene<Timer>(); }

HealthSystem* SceneHealth() { return FirstInScene<HealthSystem>(); }

// ---- the countdown ----

void Timer::OnStart() {
  currentTime = startTime;
  UpdateTimerDisplay(currentTime);
}

void Timer::UpdateTimerDisplay(float seconds) {
  if (timerText) timerText->SetText(CountdownText(seconds));
}

void Timer::OnFrame() {
  if (!timerRunning) return;
  if (currentTime > 0) {
    // The clamp lands on exactly 0: 0.01 s left and a 0.016 s frame give 0, which is displayed,
    // and the run-out follows on the next frame.
    currentTime = std::clamp(currentTime - explore::FrameTime(), 0.0f, startTime);
    UpdateTimerDisplay(currentTime);
    return;
  }
  // Run out: a life is lost and the same question gets a fresh ten seconds.
  timerRunning = false;
  // timerRunning stays false until the routine has refilled currentTime.
  StartRoutine(RestartAtEndOfFrame());
  if (HealthSystem* health = SceneHealth()) health->DecreaseHealth();
}

explore::Routine Timer::RestartAtEndOfFrame() {
  co_await explore::EndOfFrame();
  currentTime = startTime;
  UpdateTimerDisplay(currentTime);
  timerRunning = true;
}

void Timer::StopTimer() {
  timerRunning = false;
  Log::Info("Timer Stopped!");
}

void Timer::ResetTimer() {
  currentTime = startTime;
  UpdateTimerDisplay(currentTime);
}

// ---- the lives ----

void HealthSystem::DecreaseHealth() {
  if (currentHealth < 1) return;
  --currentHealth;
  // After the decrement the count is the index of the image to hide: going from 3 to 2 hides
  // healthImages[2].
  if (currentHealth < static_cast<int>(healthImages.size()) && healthImages[currentHealth])
    healthImages[currentHealth]->SetActive(false);
  if (currentHealth > 0) return;
  Level_2Manage* manager = Level_2Manage::Instance();
  if (manager) ShowPanel(manager->level_fail);
  if (GamPlay* level = GamPlay::Instance()) {
    std::string plain = std::to_string(level->score);
    if (level->scoreText) level->scoreText->SetText(plain);
    if (level->level_failtext) level->level_failtext->SetText(plain);
  }
  if (Timer* timer = SceneTimer()) timer->SetEnabled(false);
}

}  // namespace Vacob_Hero_Simulation
