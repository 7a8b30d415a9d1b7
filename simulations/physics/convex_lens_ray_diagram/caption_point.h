#pragma once
// Where the image's name stands: a little beyond its tip, under a real image that hangs below the axis and over a
// virtual one that stands on it, so that the name never lies across the arrow however large it grows.
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace OpticGeometry {

class CaptionPoint : public explore::Component {
 public:
  explore::Ref<explore::Object> image, tip;
  float gap = 0.8f;  // world units beyond the tip

  void OnLateFrame() override;
};

}  // namespace OpticGeometry
