#pragma once
// A finger's area on a small thing of the stage: a press within `diameter` design pixels of its object's place on the
// screen reaches the object as a press on its collider would, however small it is drawn, while its collider keeps
// its own size for contacts and drops. Where the areas of neighbours overlap, the press goes to the one whose centre
// is nearest; a collider under the point at the same depth still comes first.
#include "engine/scene/component.h"

namespace explore {

class TouchArea : public Component {
 public:
  float diameter = 64;  // design pixels, the house's touch size
};

}  // namespace explore
