#pragma once
// Where the image's name stands: beside the middle of its arrow, on the side away from the lens (or, near the
// stage's edge, beyond the tip), so that it never covers the tip where the rays meet, however large the image grows.
// While the image lies beyond the stage's view, the name goes too, rather than wait at the stage's edge for an image
// that is not seen.
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace OpticGeometry {

class CaptionPoint : public explore::Component {
 public:
  explore::Ref<explore::Object> point;  // what the name is pinned to
  explore::Ref<explore::Object> tip;
  float halfWidth = 0.45f;  // the arrow's, at magnification 1
  float gap = 2.4f;         // world units from the arrow's side to the name's middle

  void OnLateFrame() override;
};

}  // namespace OpticGeometry
