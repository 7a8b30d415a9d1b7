#pragma once
// A spring between the 3D body on its own object and a connected body, or a fixed point in the world without one.
//
// The spring pulls the two anchors together while they are farther apart than maxDistance or nearer than
// minDistance (both 0: always towards each other), with `spring` newtons per unit and `damper` newtons per unit of
// speed along it. `anchor` is in the own object's frame; `connectedAnchor` in the connected body's, or a world point.
// With autoConfigureConnectedAnchor the connected anchor is worked out, each time the joint connects to a body (or
// to none) and each time `anchor` changes, as the point where the own anchor then is: the spring rests as it stands.
// A mass scale makes the spring move that side as though its mass were so many times more.
//
// Every field can change at run time, connectedBody included; the physics reads them before each step. The joint
// acts while it is enabled on a shown object with a body; it ends with either body.
#include "engine/physics3d/physics3d.h"
#include "engine/scene/component.h"

namespace explore {

class Rigidbody;

class SpringJoint : public Component {
 public:
  Ref<Rigidbody> connectedBody;
  Vec3 anchor;
  Vec3 connectedAnchor;
  bool autoConfigureConnectedAnchor = true;
  float spring = 10;
  float damper = 0.2f;
  float minDistance = 0, maxDistance = 0;
  float massScale = 1, connectedMassScale = 1;

  void OnEnable() override;
  JointId3D Id() const { return id_; }

 private:
  friend class Physics3D;
  JointId3D id_;
};

}  // namespace explore
