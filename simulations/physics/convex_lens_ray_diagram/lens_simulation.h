#pragma once
// The lens model: every frame it works out the image of the object with the thin-lens rules and places, scales,
// flips and fades the image object, and it keeps the markers of F and 2F on both sides of the lens.
#include "engine/scene/object.h"
#include "engine/scene/single_instance.h"

namespace OpticGeometry {

class LensSimulation : public explore::SingleInstance<LensSimulation> {
 public:
  // Set while a ray drawing grows; the object cannot be dragged meanwhile.
  bool islocked = false;
  explore::Ref<explore::Object> objectTransform, lensTransform, imageTransform;
  explore::Ref<explore::Object> focalPointF, focalPoint2F, focalPointNegativeF, focalPointNegative2F;
  float focalLength = 5;
  float diameter = 1;
  float initialObjectXPosition = -10, initialObjectYPosition = 2;
  float minimumObjectXDistance = 1, maximumObjectXDistance = 20, objectYBoundary = 5;
  // The image's tip, which the rays run to.
  explore::Ref<explore::Object> realImagePivot;
  // Where the image's picture (its first child) and its tip stand in the image's own units, for each kind of
  // image: the picture is an inverted arrow, so a real image shows it as it is and a virtual one mirrors it upright.
  explore::Vec3 realHolderAt{0.1f, 0, 0}, virtualHolderAt;
  explore::Vec3 realPivotAt{-0.075f, -1.168f, 0}, virtualPivotAt{0.075f, -1.163f, 0};

  void OnStart() override;
  void OnFrame() override;

  void PositionFocalPoints();
  void UpdateImagePositionAndScale();
};

}  // namespace OpticGeometry
