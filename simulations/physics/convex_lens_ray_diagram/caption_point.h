#pragma once
// Where an arrow's name stands. The image's: beside the middle of its arrow on the side away from the lens; where
// that runs off the stage, beyond the tip; then beyond its foot; last beside the arrow on the lens's side, where its
// rays come in. The object's stands over its tip on the side away from the lens, where no ray leaves, slid along the
// stage's edge where it must, then tries the same places. Each takes the first place that lies wholly on the stage,
// clear of the tip where the rays meet, of the focal points' names along the axis, of the other arrow and of the
// names it gives way to, so that however large the image grows and wherever it stands the name never covers what
// the rays show. While the image lies beyond the stage's view, the name goes too, rather than wait at the stage's
// edge for an image that is not seen.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_layout.h"

namespace OpticGeometry {

// The places the name may take, in the order tried, as the middle of its pill in screen pixels.
struct CaptionPlaces {
  explore::Vec2 beside, beyondTip, lensSide, beyondFoot;
};
// For an arrow from `foot` to `tip` (screen pixels), drawn `halfShaft` pixels either side of its line, with the lens
// towards `-away` (1: the lens lies to the left), a pill of `pill` pixels kept `gap` pixels from the arrow.
CaptionPlaces CaptionPlacesFor(explore::Vec2 foot, explore::Vec2 tip, float halfShaft, float away, explore::Vec2 pill,
                               float gap);

class CaptionPoint : public explore::Component {
 public:
  explore::Ref<explore::Object> point;  // what the name is pinned to
  explore::Ref<explore::Object> tip;
  explore::Ref<explore::RectLayout> pill;       // the name's pill, whose size it keeps clear
  explore::Ref<explore::SpriteRenderer> avoid;  // the other arrow
  // Names this one gives way to: the other arrow's, the lens's.
  std::vector<explore::Ref<explore::RectLayout>> avoidNames;
  float halfWidth = 0.45f;  // the arrow's, at magnification 1, in world units
  float gap = 12;           // design pixels from the arrow to the pill
  float edgeGap = 8;        // design pixels the pill keeps inside the stage
  // Design pixels either side of the axis that a name keeps off, clear of the line and the points' marks.
  float axisBand = 10;
  bool beyondTipFirst = false;  // the object's name: over its tip first

  void OnLateFrame() override;
};

}  // namespace OpticGeometry
