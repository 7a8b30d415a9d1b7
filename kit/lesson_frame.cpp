#include "kit/lesson_frame.h"

#include "engine/animation/tween.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "kit/game_clock.h"
#include "shell/navigation/navigation.h"

namespace explore::kit {

constexpr float kDialogEaseSeconds = 0.25f;

COMPONENT(LessonFrame, FIELDS(help), HANDLERS(OnLeave, OnRestart, OnHelp, OnCloseHelp));

void LessonFrame::OnLeave() { navigation::Leave(); }
void LessonFrame::OnRestart() { navigation::Restart(); }
void LessonFrame::OnHelp() {
  if (!help) return;
  help->SetActive(true);
  // Reading the help costs nothing: the lesson stands still until the card closes.
  if (!game_clock::Paused()) {
    game_clock::Pause();
    pausedForHelp_ = true;
  }
  // Dialogs ease in within a quarter of a second.
  if (auto* group = help->Get<CanvasGroup>()) {
    group->alpha = 0;
    Ref<CanvasGroup> g(group);
    Tween::Value(Ref<Entity>(group), 0, 1, kDialogEaseSeconds, [g](float a) {
      if (auto* c = g.Get()) c->alpha = a;
    }).IgnoreTimeScale();
  }
}
void LessonFrame::OnCloseHelp() {
  if (help) help->SetActive(false);
  if (pausedForHelp_) game_clock::Resume();
  pausedForHelp_ = false;
}

}  // namespace explore::kit
