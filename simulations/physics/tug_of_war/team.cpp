#include "simulations/physics/tug_of_war/team.h"

#include "simulations/physics/tug_of_war/cart.h"

namespace Basics {

COMPONENT(Info, FIELDS(manType, Power, NODE_SNAP_PIECE_FIELDS));
COMPONENT(TouchController, FIELDS(BluePoints, BlueMen, RedPoints, RedMen, NODE_SNAP_DRAG_FIELDS));

void Info::ShowPose() {
  explore::Object& o = Owner();
  if (o.ChildCount() < 3) return;
  int pose = 0;
  if (EngagedNode) {
    ForceController* fc = ForceController::Instance();
    pose = fc && fc->HasStarted ? 2 : 1;
  }
  for (size_t i = 0; i < 3; ++i) o.Child(i).SetActive(static_cast<int>(i) == pose);
}

}  // namespace Basics
