#pragma once
// Moving and zooming a picture on a canvas with the fingers: a one-finger pan that starts on the picture, and a
// two-finger pinch that zooms about the point between the fingers. The picture's children (buttons on it, marks)
// move and grow with it. A gesture takes the fingers from whatever they pressed on the picture: a button under a
// finger that pans, or under the first finger of a pinch, is let go without a click.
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
// How far to move a picture (screen pixels) so that it leaves no gap wider than `margin` in its frame along a side
// where it is larger than the frame, and lies wholly inside it along a side where it is smaller.
Vec2 IntoFrame(Rect picture, Rect frame, float margin = 0);
// The zoom at which a picture now `picture` in size at `zoom` fills the width of `frame`, or less when that would
// show under `shown` of its height (0 for no such limit).
float ZoomAcross(float zoom, Vec2 picture, Vec2 frame, float shown = 0);
// The scale of a mark that holds its design size once the picture under it draws more than `grown` (design pixels
// per unit of the picture, its zoom and fit together) would let it: 1 below that.
float HeldScale(float grown);

// ---- the gestures ----

// A one-finger pan: a finger that goes down on the picture drags it. Two fingers (a pinch) never pan.
class ImageMovement : public Component {
 public:
  float moveSpeed = 10;  // design pixels moved per design pixel of the finger's travel; a scene sets its own
  // A finger that goes down anywhere in the picture's frame pans too, on the paper beside a picture that does not
  // fill it as well as on the picture.
  bool fromFrame = false;
  bool isDragging = false;
  Vec2 dragStartPosition;  // screen pixels

  void OnFrame() override;
  // Whether a screen point lies on the picture.
  bool IsTouchOverImage(Vec2 screen) const;
  void MoveImage(Vec2 screenDelta);

 private:
  Vec2 panStart_;                // where the finger went down
  bool pressOnPicture_ = false;  // and it pressed the picture or something on it, not a card above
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
  // Opens zoomed in so that the picture fills the width of its frame (the masked element round it), its top at the
  // frame's top, and keeps it so, as the screen turns or changes shape, until the pupil first moves or zooms it.
  bool openAcross = false;
  float openShowing = 0;  // but never showing less than this share of its height (0: no such limit)
  // Keeps the picture in its frame as it is zoomed and moved (IntoFrame), so that it cannot be lost.
  bool keepInFrame = false;
  // Two fingers anywhere in the frame zoom it, not only on the picture.
  bool fromFrame = false;

  void OnFrame() override;
  void OnLateFrame() override;
  // Wired to the picture's pointer down (true) and up (false).
  void ClickOnMouseDown(bool value) { isMouseDown = value; }
  void OnPinchStart();
  void OnPinch();

 private:
  void OpenAcross();
  void KeepInFrame();
  float startSpread_ = 0;
  float startZoom_ = 1;
  bool pinching_ = false;
  bool onPicture_ = false;  // the fingers went down on the picture or on something on it, such as a button
  bool touched_ = false;    // the pupil has moved or zoomed it
};

// Keeps a mark on a zoomed picture (a button, a tick) from growing past its own size: it grows with the picture up
// to its design size and then holds it, so that a zoomed-in bone shows round the dot that names it.
class HoldSize : public Component {
 public:
  void OnLateFrame() override;
};

// Whether the topmost element under a screen point is `picture` or lies on it.
bool PressesOn(const Object& picture, Vec2 screen);
// Whether it is the frame round the picture (the nearest element round it that masks it, else its parent) or lies
// in it: on the picture or on the paper beside it, and not on a card or dialog over them.
bool PressesInFrame(const Object& picture, Vec2 screen);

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
