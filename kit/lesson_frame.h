#pragma once
// The kit's frame of every lesson: the top bar's leave, help and restart, and the help card, under which the
// lesson stands still.
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace explore::kit {

class LessonFrame : public Component {
 public:
  Ref<Object> help;  // the help dialog, hidden until asked for

  void OnLeave();
  void OnRestart();
  void OnHelp();
  void OnCloseHelp();

 private:
  bool pausedForHelp_ = false;  // the help card paused the lesson, so closing it lets it go on
};

}  // namespace explore::kit
