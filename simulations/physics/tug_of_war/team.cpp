#include "simulations/physics/tug_of_war/team.h"

#include <algorithm>

#include "simulations/physics/tug_of_war/cart.h"

namespace Basics {

COMPONENT(Info, BASE(explore::node_snap::Piece), FIELDS(manType, Power, homeLift));
COMPONENT(TouchController, BASE(explore::node_snap::SnapDrag), FIELDS(BluePoints, BlueMen, RedPoints, RedMen));

void Info::ShowPose() {
  explore::Object& o = Owner();
  if (o.ChildCount() < 3) return;
  int pose = 0;
  if (EngagedNode) {
    ForceController* fc = ForceController::Instance();
    pose = fc && fc->HasStarted ? 2 : 1;
  }
  for (size_t i = 0; i < 3; ++i) o.Child(i).SetActive(static_cast<int>(i) == pose);
  if (o.ChildCount() > 3) o.Child(3).SetLocalPosition(LabelPlace());
}

explore::Vec3 Info::LabelPlace() const {
  float behind = manType == ManType::BlueMan ? kHand : -kHand;  // the picture's middle, behind the hands
  if (!EngagedNode) return {behind, kLabelAbove + homeLift, 0};
  // On the rope the team stands closer than a value is wide at 4:3: the values go under the feet in a staircase,
  // a row lower for each knot further out, so that neighbours stand clear of each other at every screen shape.
  const std::string& knot = EngagedNode->Name();
  int index = knot.empty() ? 1 : std::clamp(knot.back() - '0', 1, 4);
  return {behind, kLabelBelow - kLabelStep * static_cast<float>(index - 1), 0};
}

}  // namespace Basics
