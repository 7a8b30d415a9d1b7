#pragma once
// The flags the lab's parts share: whether the lab is paused, and whether play was pressed since the weights'
// constraints were last applied. They belong to the running scene, and the stopwatch's manager clears them when it
// starts, so a visit never begins paused because the last one was left paused.
#include "engine/scene/scene_messages.h"

namespace SpringAndMasses_Physics {

struct LabFlags {
  bool Is_Paused = false;
  bool Is_TimeScale = false;
};

inline LabFlags& Flags() { return explore::SceneShared<LabFlags>(); }

}  // namespace SpringAndMasses_Physics
