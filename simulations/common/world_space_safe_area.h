#pragma once
// Shrinks an apparatus on screens narrower than the shape it was laid out for, so that it still fits: its scale is
// its own scale × (screen aspect ÷ reference aspect), each part kept within 0 … 1. Objects made as its children (the
// direct-current markers) follow it.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace explore {

// The scale for a screen of `width` × `height`: portrait screens are compared with the portrait reference.
Vec3 SafeAreaScale(Vec3 original, float width, float height, float landscapeAspect, float portraitAspect);

class WorldSpaceSafeArea : public Component {
 public:
  float defaultLandscapeAspectRatio = 1.7777778f;
  float defaultPortraitAspectRatio = 0.5625f;
  Vec3 originalScale;

  void OnStart() override;
  void OnFrame() override { AdjustScaleToScreen(); }
  void AdjustScaleToScreen();

  // The first object in the scene that carries a scaler, or null.
  static Object* First();

 private:
  bool recorded_ = false;
};

}  // namespace explore
