#pragma once
// The image's arrow drawn as a ray diagram draws one: a shaft and a head. The lens model scales the image by the
// magnification; a magnified image grows taller with the object's shaft and head (its holder drawn narrower by the
// shaft's width share), and a diminished one shrinks whole. The head keeps the shaft's colour and mirroring.
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

namespace OpticGeometry {

// On the image's holder, whose own sprite is the shaft, under the image object.
class ImageArrow : public explore::Component {
 public:
  explore::Ref<explore::SpriteRenderer> head;  // a child of the holder, pivot at its point
  float length = 3;                            // world units from the foot to the point, at magnification 1

  void OnLateFrame() override;
};

}  // namespace OpticGeometry
