#include "engine/ui/image.h"

#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/rect_layout.h"

namespace explore {

COMPONENT(Image,
          FIELDS(color, blocksPointer, sprite, kind, fillMethod, border, cornerRadius, outlineWidth, outlineColor,
                 shadow, clockwise),
          type.Field("fillAmount", Image::FillAmountMember()));

void Image::SetFillAmount(float amount) {
  // Not a number fills nothing rather than spreading through the drawing.
  fillAmount_ = std::isnan(amount) ? 0.0f : Clamp01(amount);
}

void Image::SetNativeSize() {
  if (!sprite) return;
  if (auto* r = Layout()) r->SetSize({sprite->Width(), sprite->Height()});
}

}  // namespace explore
