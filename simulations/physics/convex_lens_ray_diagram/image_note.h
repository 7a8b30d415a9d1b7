#pragma once
// A line on the stage for an image the pupil cannot see: at u = f there is none, the rays leaving the lens parallel;
// an image that forms beyond the stage's edge (an object just beyond F, or just inside it) is said to lie that way.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "simulations/physics/convex_lens_ray_diagram/optics.h"

namespace OpticGeometry {

// What the note says of an image of this kind, whose point lies at `at`, on a stage showing `view`; empty when the
// image is in view. `virtualShown` says whether virtual images are shown at all.
std::string ImageNote(ImageKind kind, explore::Vec2 at, const View& view, bool virtualShown);

class ImageNoteView : public explore::Component {
 public:
  explore::Ref<explore::Object> point;  // what the note is pinned to, at the stage's foot
  explore::Ref<explore::Label> note;
  explore::Ref<explore::Object> backing;  // the note's pill, shown and hidden with it
  float aboveFoot = 1.2f;                 // world units from the stage's lower edge to the note's middle

  void OnLateFrame() override;
};

}  // namespace OpticGeometry
