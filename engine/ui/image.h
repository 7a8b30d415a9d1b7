#pragma once
// A picture on a canvas: a sprite (or a plain rounded rectangle without one), tinted, stretched, nine-sliced or filled.
#include "engine/scene/assets.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphic.h"

namespace explore {

enum class ImageKind { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial };

class Image : public Graphic {
 public:
  SpriteRef sprite;
  ImageKind kind = ImageKind::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Sliced: the border in design pixels that keeps its size while the middle stretches.
  float border = 0;
  // Without a sprite: the corner radius of the plain rectangle, in design pixels.
  float cornerRadius = 0;
  // A line of this width (design pixels) and colour inside the edge; none at width 0.
  float outlineWidth = 0;
  Color outlineColor = Color::White();
  // The one soft shadow of cards and buttons.
  bool shadow = false;
  // Radial fills start at the top and run clockwise unless this is false.
  bool clockwise = true;

  float FillAmount() const { return fillAmount_; }
  // Clamped to 0..1 on writing, as a 32-bit float.
  void SetFillAmount(float amount);
  void SetSprite(SpriteRef s) { sprite = std::move(s); }
  // Sizes the rectangle to the sprite's design size.
  void SetNativeSize();

  void OnCreate() override { SetFillAmount(fillAmount_); }

 private:
  float fillAmount_ = 1;

 public:
  // For the schema: the scene sets the stored amount, which creation then clamps.
  static constexpr float Image::*FillAmountMember() { return &Image::fillAmount_; }
};

}  // namespace explore

ENUM_NAMES(explore::ImageKind, "simple", "sliced", "filled");
ENUM_NAMES(explore::FillMethod, "horizontal", "vertical", "radial");
