#pragma once
// The kit's frame of every lesson: the top bar's leave, help and restart, and the help card, under which the
// lesson stands still.
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace explore::kit {

class LessonFrame : public Component {
 public:
  Ref<Object> help;  // the help dialog, hidden until asked for
  // The top bar: while a dialog drawn under it shows (a start card, which leaves Leave and Help working), the bar
  // fades with the rest of the screen behind the dialog's dim, and its buttons still take taps.
  Ref<Canvas> topBar;

  void OnLeave();
  void OnRestart();
  void OnHelp();
  void OnCloseHelp();
  void OnLateFrame() override;

 private:
  bool pausedForHelp_ = false;  // the help card paused the lesson, so closing it lets it go on
};

}  // namespace explore::kit
