#pragma once
// The weights and the drag that hangs them on the beam's hooks. A hung weight becomes a child of its hook and moves
// with it, hanging plumb however the beam tilts; picked up it rides a little above the finger so the pupil sees it.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "simulations/common/node_snap.h"

namespace Torque {

// A weight. Child 0 is its picture, free or hung; its last child is its label, moved while it hangs.
class Info : public explore::node_snap::Piece {
 public:
  float Power = 0;  // kg
  explore::Vec2 OriginalScale{1, 1};
  explore::Vec3 localPos;   // the label's place while free, taken before the first frame
  explore::Vec3 targetPos;  // and while hung
  explore::SpriteRef Unengaged, Engaged;

  void OnCreate() override;
  void OnStart() override;
  void Restart();
  int Kind() const override { return 0; }

 protected:
  void ShowPose() override;
};

class TouchController : public explore::node_snap::SnapDrag {
 public:
  std::vector<explore::Ref<explore::Object>> Nodes_, Weights;
  explore::Ref<explore::Object> WeightContainer;  // the parent of a weight that is not hung
  float lift = 6;                                 // how far above the finger a picked-up weight rides

  bool IfNodeEngaged(const explore::Object* node) const { return IfThisNodeEngaged(0, node); }

 protected:
  std::vector<explore::Ref<explore::Object>> Nodes(int) const override { return Nodes_; }
  std::vector<explore::Ref<explore::Object>> Pieces(int) const override { return Weights; }
  void PickedUp(explore::Object& weight) override;
  void Dragged(explore::Object& weight, explore::Vec2 p) override;
  void Dropped(explore::Object& weight) override;
};

}  // namespace Torque
