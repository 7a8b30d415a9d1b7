#pragma once
// The kit's frame of every lesson: the top bar's leave, help and restart, and the help card.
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
};

}  // namespace explore::kit
