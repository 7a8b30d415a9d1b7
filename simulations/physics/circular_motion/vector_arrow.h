#pragma once
// An arrow drawn in the apparatus's own plane: a bar along the object's local x from its origin and a tip at its
// end. Its length is in world units; a negative length would turn the tip round, so the direction is the object's
// x scale instead (-1 points it the other way), and a length of 0 keeps the direction it had.
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace CircularMotion {

constexpr float kTipLength = 0.32f;  // world units, the tip's full length
// Seen foreshortened (pointing mostly into or out of the picture), a tip is drawn longer along the arrow, up to
// this many times, so that it is still seen as at least this share of its own length and reads as a head.
constexpr float kTipStretchMost = 3;
constexpr float kTipSeenShare = 0.9f;

// How many times longer a tip is drawn when its arrow is seen at `foreshortening` (its length on the screen over its
// length), for an arrow `length` world units long whose tip is `tip` long: never reaching back past the arrow's start.
float TipStretch(float foreshortening, float length, float tip);

class VectorArrow : public explore::Component {
 public:
  explore::Ref<explore::Object> Bar, Tip;
  // Turns the arrow about its own length so that its flat face looks at the camera, as a round arrow would.
  bool faceViewer = true;

  void OnLateFrame() override;

  void SetLength(float length);
  float Length() const { return length_; }
  // +1 along local x, -1 against it, 0 leaves the direction as it was.
  void PointBy(float sign);
  float Direction() const { return Owner().LocalScale().x < 0 ? -1.0f : 1.0f; }
  void SetOrder(int order);
  int Order() const;
  void SetVisible(bool visible);

 private:
  std::vector<explore::SpriteRenderer*> Sprites() const;
  float length_ = 0;
};

// Keeps a flat picture square to the camera (the body, a ball from every side).
class FacingViewer : public explore::Component {
 public:
  void OnLateFrame() override;
};

}  // namespace CircularMotion
