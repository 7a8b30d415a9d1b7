#pragma once
// Pause and slow motion for every lesson, over the engine's time scale:
//
//   game_clock::Pause();                // a dialog opens: physics, timers and tweens stand still
//   game_clock::Resume();               // back at the pace it had, normal or slow
//   game_clock::SetSlowMotion(on);      // the slow-motion switch; a lab may name its own pace
//
// The pace belongs to the scene: a new scene starts at normal speed, unpaused.
namespace explore::game_clock {

// A quarter of real time, the labs' usual slow motion.
inline constexpr float kSlowMotion = 0.25f;

void Pause();
void Resume();
bool Paused();

// Slow motion at this pace, or normal speed. While paused, the new pace waits for Resume.
void SetSlowMotion(bool on, float pace = kSlowMotion);
bool SlowMotion();

}  // namespace explore::game_clock
