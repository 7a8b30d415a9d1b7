#include "simulations/physics/convex_lens_ray_diagram/caption_point.h"

#include "engine/scene/schema.h"

namespace OpticGeometry {

COMPONENT(CaptionPoint, FIELDS(image, tip, gap), REQUIRED(image, tip));

void CaptionPoint::OnLateFrame() {
  explore::Vec3 base = image->Position(), end = tip->Position();
  float away = end.y < base.y ? -gap : gap;
  Owner().SetPosition({end.x, end.y + away, end.z});
}

}  // namespace OpticGeometry
