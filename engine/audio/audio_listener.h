#pragma once
// The scene's ears, on its camera. Switching the listener off silences everything the scene plays, and switching it
// on brings it back; the sources play on meanwhile. A scene with no listener at all is heard, so lessons need none.
#include "engine/scene/schema.h"

namespace explore {

class AudioListener : public Component {
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace explore
