#include "simulations/physics/equilibrium_of_torques/weights.h"

#include "engine/render/sprite_renderer.h"

namespace Torque {

COMPONENT(Info, BASE(explore::node_snap::Piece), FIELDS(Power, OriginalScale, localPos, targetPos, Unengaged, Engaged));
COMPONENT(TouchController, BASE(explore::node_snap::SnapDrag), type.Field("Nodes", &TouchController::Nodes_),
          FIELDS(Weights, WeightContainer, lift));

using explore::Object;
using explore::Vec3;

void Info::OnCreate() {
  Vec3 s = Owner().LocalScale();
  OriginalScale = {s.x, s.y};
  if (Owner().ChildCount() > 0) localPos = Owner().Child(Owner().ChildCount() - 1).LocalPosition();
}

void Info::OnStart() { OriginalPosition = Owner().Position().XY(); }

void Info::Restart() {
  Owner().SetPosition({OriginalPosition.x, OriginalPosition.y, 0});
  Owner().SetLocalScale({OriginalScale.x, OriginalScale.y, 1});
  EngagedNode.Reset();
}

void Info::ShowPose() {
  Object& o = Owner();
  if (!Engaged || !Unengaged || o.ChildCount() == 0) return;
  auto* picture = o.Child(0).Get<explore::SpriteRenderer>();
  Object& label = o.Child(o.ChildCount() - 1);
  if (EngagedNode) {
    // A weight hangs plumb from its hook however the beam tilts: its picture, its mass and its force arrow stand
    // upright under the hook, and the arrow starts on the line the weight pulls along.
    o.SetRotation(explore::Quat::Identity());
    if (picture) {
      picture->sprite = Engaged;
      // Right of the pivot the hook turns the other way, towards it.
      picture->flipX = EngagedNode->Position().x > 0;
    }
    label.SetLocalPosition(targetPos);
  } else {
    if (picture) {
      picture->sprite = Unengaged;
      picture->flipX = false;
    }
    label.SetLocalPosition(localPos);
  }
}

void TouchController::PickedUp(Object& weight) {
  if (WeightContainer) weight.SetParent(WeightContainer.Get());
  weight.SetLocalEuler({0, 0, 0});
}

void TouchController::Dragged(Object& weight, explore::Vec2 p) {
  weight.SetPosition({p.x - offset.x, p.y - offset.y + lift, 0});
  FindNearestNode(0);
}

void TouchController::Dropped(Object& weight) {
  auto* info = weight.Get<Info>();
  if (!info) return;
  // A tap with no drag between press and release finds no hook: the weight goes back where it started.
  if (!FoundNode()) {
    info->Restart();
    return;
  }
  weight.SetParent(NearestNode.Get());
  weight.SetLocalPosition({0, 0, 0});
  weight.SetLocalEuler({0, 0, 0});
  // It keeps its size on a beam drawn at another scale.
  Vec3 s = NearestNode->LossyScale();
  weight.SetLocalScale({info->OriginalScale.x / s.x, info->OriginalScale.y / s.y, 1});
  info->EngagedNode = NearestNode;
}

}  // namespace Torque
