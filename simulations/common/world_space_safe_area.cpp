/*
 * Refits an object's scale to the screen on each frame. The result is worked out from the scale
 * recorded in OnStart, not from the current one, so repeated calls do not shrink the object
 * further and a rotated screen is followed both ways.
 */
#include "simulations/common/world_space_safe_area.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/screen.h"

namespace explore {

COMPONENT(WorldSpaceSafeArea, FIELDS(defaultLandscapeAspectRatio, defaultPortraitAspectRatio, originalScale),
          HANDLERS(AdjustScaleToScreen));

Vec3 SafeAreaScale(Vec3 original, float width, float height, float landscapeAspect, float portraitAspect) {
  if (height <= 0) return original;
  bool portrait = height > width;
  // A 1024 × 768 screen against 1.7777778 gives 1.3333 / 1.7777778 = 0.75, so a part of 0.8
  // becomes 0.6.
  float factor = width / height / (portrait ? portraitAspect : landscapeAspect);
  // The product is clamped, not the factor, so a part above 1 is cut to 1 even at factor 1.
  auto part = [&](float v) { return std::clamp(v * factor, 0.0f, 1.0f); };
  return {part(original.x), part(original.y), part(original.z)};
}

void WorldSpaceSafeArea::OnStart() {
  originalScale = Owner().LocalScale();
  recorded_ = true;
}

void WorldSpaceSafeArea::AdjustScaleToScreen() {
  if (!recorded_) return;  // the scale is recorded on the first frame
  Vec2 size = Screen().size;
  Owner().SetLocalScale(
      SafeAreaScale(originalScale, size.x, size.y, defaultLandscapeAspectRatio, defaultPortraitAspectRatio));
}

Object* WorldSpaceSafeArea::First() {
  auto* scaler = World::Current().FindFirst<WorldSpaceSafeArea>();
  return scaler ? &scaler->Owner() : nullptr;
}

}  // namespace explore
