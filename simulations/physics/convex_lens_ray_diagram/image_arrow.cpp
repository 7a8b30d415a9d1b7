#include "simulations/physics/convex_lens_ray_diagram/image_arrow.h"

#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "simulations/physics/convex_lens_ray_diagram/optics.h"

namespace OpticGeometry {

COMPONENT(ImageArrow, FIELDS(head, length), REQUIRED(head));

void ImageArrow::OnLateFrame() {
  explore::Object* image = Owner().Parent();
  auto* shaft = Owner().Get<explore::SpriteRenderer>();
  if (!image || !shaft) return;
  float share = ShaftWidthShare(image->LocalScale().y);
  // The head is drawn at the object's size or smaller, never stretched: in the holder's frame it is scaled back by
  // the share, and stands with its point at the arrow's point. The shaft runs into the head's middle, hidden by it.
  head->Owner().SetLocalScale({1, share, 1});
  head->Owner().SetLocalPosition({0, -length, 0});
  shaft->size.y = length - head->size.y * share / 2;
  head->color = shaft->color;
  head->flipX = shaft->flipX;
}

}  // namespace OpticGeometry
