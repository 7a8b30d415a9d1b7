#include "kit/lesson_frame.h"

#include "engine/scene/schema.h"
#include "shell/navigation/navigation.h"

namespace explore::kit {

COMPONENT(LessonFrame, FIELDS(help), HANDLERS(OnLeave, OnRestart, OnHelp, OnCloseHelp));

void LessonFrame::OnLeave() { navigation::Leave(); }
void LessonFrame::OnRestart() { navigation::Restart(); }
void LessonFrame::OnHelp() {
  if (help) help->SetActive(true);
}
void LessonFrame::OnCloseHelp() {
  if (help) help->SetActive(false);
}

}  // namespace explore::kit
