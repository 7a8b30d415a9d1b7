#pragma once
// A line on the stage for an image the pupil cannot see: at u = f there is none, the rays leaving the lens parallel;
// an object close to F sends its image very far off, the rays leaving almost parallel; any other image that forms
// beyond the stage's edge is said to lie that way; and a virtual image switched off is said to be hidden.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "simulations/physics/convex_lens_ray_diagram/optics.h"

namespace OpticGeometry {

// An image this many focal lengths from the lens, or more, is very far off: the object stands close to F.
constexpr float kVeryFarFocalLengths = 10;

// What the note says of `image`, whose point lies at `at`, on a stage showing `view`, for a lens of focal length f;
// empty when the image is in view. `virtualShown` says whether virtual images are shown at all.
std::string ImageNote(const LensImage& image, explore::Vec2 at, float f, const View& view, bool virtualShown);

class ImageNoteView : public explore::Component {
 public:
  explore::Ref<explore::Object> point;  // what the note is pinned to, at the stage's foot
  explore::Ref<explore::Label> note;
  explore::Ref<explore::Object> backing;  // the note's pill, shown and hidden with it
  // The image's picture, drawn only while the image lies wholly on the stage: an image cut by the stage's edge
  // would hide where its rays meet.
  explore::Ref<explore::Object> picture;
  float aboveFoot = 1.2f;  // world units from the stage's lower or upper edge to the note's middle
  // The ray drawings: the note stands at the stage's foot unless a ray they draw runs there, then at its top.
  std::vector<explore::Ref<explore::Object>> rays;

  void OnLateFrame() override;
};

}  // namespace OpticGeometry
