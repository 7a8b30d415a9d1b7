#pragma once
// Something drawn on a canvas: a picture or a text. Its colour is the author's; controls only multiply a tint over it,
// so a colour that code set is never overwritten.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace explore {

class RectLayout;

class Graphic : public Component {
 public:
  Color color = Color::White();
  // Whether the pointer stops here: a picture covering a control keeps the press from it.
  bool blocksPointer = true;

  // Set by controls for pressed and dimmed states.
  Color Tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }
  // Colour × tint × the alpha of the groups above.
  Color DrawnColor() const;
  RectLayout* Layout() const;

 private:
  Color tint_ = Color::White();
};

}  // namespace explore
