#pragma once
// A mark or pop-up that hides itself each time it is shown: a tick or cross stays 1.21 s; a "+7" grows, rises and
// goes in 1.2 s. Either way it is back at its own size and place when it hides, ready for the next showing.
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace Heart {

class EnableDisableElement : public explore::Component {
 public:
  bool isScaleUp = true;    // grows while it shows; otherwise it only waits
  bool isScaleOnly = true;  // while growing it also rises

  void OnEnable() override;

 private:
  explore::Routine Show();
  bool placed_ = false;
  explore::Vec3 start_;  // where it stands before any showing
};

}  // namespace Heart
