#pragma once
// Moving and zooming a picture on a canvas with the fingers: a one-finger pan that starts on the picture, and a
// two-finger pinch that zooms about the point between the fingers. The picture's children (buttons on it, marks)
// move and grow with it.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_layout.h"

namespace explore::picture_gestures {

// ---- rules ----

// The zoom a pinch asks for: the start's zoom grown by how far the fingers spread, within [minZoom, maxZoom].
float PinchedZoom(float startZoom, float startSpread, float spread, float minZoom, float maxZoom);
// The pivot that puts `localPoint` (design pixels from the old pivot, unscaled) under the pivot, and the change of
// anchored position that keeps the picture where it stands when its pivot moves there.
struct PivotMove {
  Vec2 pivot;
  Vec2 shift;
};
PivotMove PivotAt(Vec2 localPoint, Vec2 oldPivot, Vec2 size, float scale);

// ---- the gestures ----

// A one-finger pan: a finger that goes down on the picture drags it. Two fingers (a pinch) never pan.
class ImageMovement : public Component {
 public:
  float moveSpeed = 10;  // design pixels moved per design pixel of the finger's travel; a scene sets its own
  bool isDragging = false;
  Vec2 dragStartPosition;  // screen pixels

  void OnFrame() override;
  // Whether a screen point lies on the picture.
  bool IsTouchOverImage(Vec2 screen) const;
  void MoveImage(Vec2 screenDelta);
};

// Two fingers on the picture zoom it about the point between them, easing to the zoom the fingers ask for.
class PinchZoom : public Component {
 public:
  float _minZoom = 3;  // a scene that starts the picture at its whole size gives 1
  float _maxZoom = 10;
  float _zoomLerpSpeed = 10;  // of the way to the target each second
  float _currentZoom = 1;     // the target
  bool blockPan = false;      // set as a pinch starts, cleared once no finger touches
  bool isMouseDown = false;   // a finger is down on the picture

  void OnFrame() override;
  // Wired to the picture's pointer down (true) and up (false).
  void ClickOnMouseDown(bool value) { isMouseDown = value; }
  void OnPinchStart();
  void OnPinch();

 private:
  float startSpread_ = 0;
  float startZoom_ = 1;
  bool pinching_ = false;
};

// Scales its element, uniformly, so that the whole of it fits inside its parent on any screen: a picture that the
// pupil then zooms and pans within that frame.
class FitInParent : public Component {
 public:
  void OnStart() override { Fit(); }
  void OnLateFrame() override { Fit(); }
  void Fit();
};

// The uniform scale that fits `size` inside `room`; 1 for an empty size.
float FitScale(Vec2 size, Vec2 room);

}  // namespace explore::picture_gestures
