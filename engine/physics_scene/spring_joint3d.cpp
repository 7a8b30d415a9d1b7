/*
 * Registers an enabled joint with the current Physics3D, if there is one, and lists its fields for
 * the schema; no spring force is computed here.
 */
#include "engine/physics_scene/spring_joint3d.h"

#include "engine/physics_scene/physics3d_system.h"
#include "engine/physics_scene/rigidbody3d.h"
#include "engine/scene/schema.h"

namespace explore {

void SpringJoint::OnEnable() {
  if (Physics3D* p = Physics3D::Current()) p->Register(*this);
}

COMPONENT(SpringJoint, FIELDS(connectedBody, anchor, connectedAnchor, autoConfigureConnectedAnchor, spring, damper,
                              minDistance, maxDistance, massScale, connectedMassScale));

}  // namespace explore
