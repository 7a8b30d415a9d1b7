/*
 * Overwrites the object's local scale each late frame; an object without a parent counts as
 * unmirrored.
 */
#include "simulations/common/scale_adjuster.h"

#include "engine/scene/object.h"
#include "engine/scene/schema.h"

namespace explore {

COMPONENT(ScaleAdjuster);

void ScaleAdjuster::OnLateFrame() {
  const Object* parent = Owner().Parent();
  Owner().SetLocalScale(UnmirroredScale(parent ? parent->LocalScale().x : 1));
}

}  // namespace explore
