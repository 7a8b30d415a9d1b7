#pragma once
// The two teams: members dragged onto the knots of the rope, each showing one of three poses, and the drag that
// snaps them there.
#include <string>
#include <vector>

#include "engine/scene/schema.h"
#include "simulations/common/node_snap.h"

namespace Basics {

enum class ManType { BlueMan, RedMan };

constexpr float kHand = 0.27f;        // a member's hands are its origin; its picture sits this far behind them
constexpr float kLabelAbove = 0.95f;  // its value over its head, at home
constexpr float kLabelBelow = -1.1f;  // and on the rope, on the ground under its feet, on knot 1
constexpr float kLabelStep = 0.75f;   // a row lower for each knot further out: a label's height at 4:3

// A team member: its pull, and its poses as its first three children (off the rope, holding it, pulling).
class Info : public explore::node_snap::Piece {
 public:
  ManType manType = ManType::BlueMan;  // "type" names the component itself in a scene
  float Power = 0;                     // newtons
  float homeLift = 0;                  // at home its value stands this much higher, clear of its neighbours'

  int Kind() const override { return static_cast<int>(manType); }
  // Where its value label stands, from its hands: its fourth child "Label point" is kept there.
  explore::Vec3 LabelPlace() const;

 protected:
  void ShowPose() override;
};

class TouchController : public explore::node_snap::SnapDrag {
 public:
  std::vector<explore::Ref<explore::Object>> BluePoints, BlueMen, RedPoints, RedMen;

  void FindNearestNodeForBlueMan() { FindNearestNode(static_cast<int>(ManType::BlueMan)); }
  void FindNearestNodeForRedMan() { FindNearestNode(static_cast<int>(ManType::RedMan)); }
  bool IfThisBlueNodeEngaged(const explore::Object* node) const {
    return IfThisNodeEngaged(static_cast<int>(ManType::BlueMan), node);
  }
  bool IfThisRedNodeEngaged(const explore::Object* node) const {
    return IfThisNodeEngaged(static_cast<int>(ManType::RedMan), node);
  }

 protected:
  std::vector<explore::Ref<explore::Object>> Nodes(int kind) const override {
    return kind == static_cast<int>(ManType::RedMan) ? RedPoints : BluePoints;
  }
  std::vector<explore::Ref<explore::Object>> Pieces(int kind) const override {
    return kind == static_cast<int>(ManType::RedMan) ? RedMen : BlueMen;
  }
};

}  // namespace Basics

ENUM_NAMES(Basics::ManType, "BlueMan", "RedMan");
