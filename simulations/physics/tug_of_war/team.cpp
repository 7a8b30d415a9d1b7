#include "simulations/physics/tug_of_war/team.h"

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
  // On the rope the team stands close: the values go under the feet, on knots 1 and 3 a row lower than on 2 and 4.
  const std::string& knot = EngagedNode->Name();
  bool odd = !knot.empty() && (knot.back() - '0') % 2 == 1;
  return {behind, odd ? kLabelBelowFar : kLabelBelow, 0};
}

}  // namespace Basics
