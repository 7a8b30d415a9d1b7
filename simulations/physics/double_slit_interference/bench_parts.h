#pragma once
// The bench's solid pieces, made when they are created: blocks and posts for the apparatus, flat faces for the two
// fringe screens, and the light that spreads from each slit to the screen.
#include <memory>

#include "engine/core/math.h"
#include "engine/render/image.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace DoubleSlit {

// A block `size` across, or a post `size.x` across and `size.y` tall when `round`.
class Solid : public explore::Component {
 public:
  explore::Vec3 size{1, 1, 1};
  bool round = false;
  void OnCreate() override;
};

// A flat face `size` across in the object's x and y, its texture's u running along x: a fringe screen.
class Face : public explore::Component {
 public:
  explore::Vec2 size{1, 1};
  void OnCreate() override;
};

// Light fanning out from a narrow opening to the whole width of what it falls on: from each slit's guide line to the
// screen, and from the lamp to the double slit. A flat wedge in world space, made again whenever either end moves.
class FanToScreen : public explore::Component {
 public:
  explore::Ref<explore::Object> apex;    // where the light leaves: a slit's guide line, the lamp's lens
  explore::Ref<explore::Object> screen;  // what it falls on, centred on the light's path
  float halfWidth = 3;                   // how far it spreads on either side, along z
  // Zero: a flat wedge at the opening's height. More: a pyramid whose far end is a rectangle this far above and below
  // it, a beam that lights the whole of the double slit.
  float halfHeight = 0;
  // The light fades out over the last part of its way, so that the fringes where it lands show clean.
  bool fades = false;

  void OnStart() override { Build(); }
  void OnLateFrame() override;

 private:
  void Build();
  explore::Vec3 apexAt_, screenAt_;
  std::shared_ptr<const explore::Bitmap> fade_;
};

// The wedge from `apex` to the edge of a screen at x = screenX, from z = −halfWidth to +halfWidth, at the apex's
// height: a flat triangle seen from above and below, u running from 0 at the apex to nearly 1 at the screen. With a
// half height, the four sides of a pyramid to the rectangle ±halfHeight about the apex's height.
explore::MeshData Wedge(explore::Vec3 apex, float screenX, float halfWidth, float halfHeight = 0);

// Light that fades from full at the opening to nothing at the far end: opaque for the first 55 % of the way, then
// falling smoothly. A row of pixels along u, white, its alpha the fade.
explore::Bitmap FadingLight();

}  // namespace DoubleSlit
