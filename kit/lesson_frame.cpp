#include "kit/lesson_frame.h"

#include "engine/animation/tween.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "kit/dialog.h"
#include "kit/game_clock.h"
#include "shell/navigation/navigation.h"

namespace explore::kit {

constexpr float kDialogEaseSeconds = 0.25f;
constexpr float kFadedTopBar = 0.45f;  // the bar behind a dialog under it reads as dimmed, as the screen does

COMPONENT(LessonFrame, FIELDS(help, topBar), HANDLERS(OnLeave, OnRestart, OnHelp, OnCloseHelp));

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

void LessonFrame::OnLateFrame() {
  auto* group = topBar ? topBar->Owner().Get<CanvasGroup>() : nullptr;
  if (!group) return;
  bool under = false;
  for (Dialog* d : World::Current().FindAll<Dialog>()) {
    auto* canvas = d->Owner().Get<Canvas>();
    if (d->Showing() && canvas && canvas->sortOrder < topBar->sortOrder) under = true;
  }
  group->alpha = under ? kFadedTopBar : 1;
}

}  // namespace explore::kit
