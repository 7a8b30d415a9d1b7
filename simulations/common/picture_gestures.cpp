#include "simulations/common/picture_gestures.h"

#include <algorithm>

#include "engine/input/touches.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_input.h"

namespace explore::picture_gestures {

COMPONENT(ImageMovement, FIELDS(moveSpeed, fromFrame, isDragging, dragStartPosition));
COMPONENT(PinchZoom,
          FIELDS(_minZoom, _maxZoom, _zoomLerpSpeed, _currentZoom, blockPan, isMouseDown, openAcross, openShowing,
                 keepInFrame, fromFrame),
          HANDLERS(ClickOnMouseDown));
COMPONENT(FitInParent);
COMPONENT(HoldSize);

float FitScale(Vec2 size, Vec2 room) {
  if (size.x <= 0 || size.y <= 0) return 1;
  return std::max(0.0f, std::min(room.x / size.x, room.y / size.y));
}

void FitInParent::Fit() {
  auto* rect = Owner().Get<RectLayout>();
  Object* parent = Owner().Parent();
  auto* room = parent ? parent->Get<RectLayout>() : nullptr;
  if (!rect || !room) return;
  float s = FitScale(rect->Size(), room->Size());
  if (std::abs(Owner().LocalScale().x - s) > 1e-4f) Owner().SetLocalScale({s, s, 1});
}

float PinchedZoom(float startZoom, float startSpread, float spread, float minZoom, float maxZoom) {
  if (startSpread <= 0) return std::clamp(startZoom, minZoom, maxZoom);
  return std::clamp(spread / startSpread * startZoom, minZoom, maxZoom);
}

PivotMove PivotAt(Vec2 localPoint, Vec2 oldPivot, Vec2 size, float scale) {
  if (size.x <= 0 || size.y <= 0) return {oldPivot, {}};
  Vec2 pivot{(localPoint.x + oldPivot.x * size.x) / size.x, (localPoint.y + oldPivot.y * size.y) / size.y};
  Vec2 shift{(pivot.x - oldPivot.x) * size.x * scale, (pivot.y - oldPivot.y) * size.y * scale};
  return {pivot, shift};
}

namespace {
constexpr float kFrameMargin = 24;  // design pixels

float IntoSpan(float at, float size, float from, float span, float margin) {
  if (size <= span) return std::clamp(at, from, from + span - size) - at;
  return std::clamp(at, from + span - size - margin, from + margin) - at;
}
}  // namespace

Vec2 IntoFrame(Rect picture, Rect frame, float margin) {
  return {IntoSpan(picture.x, picture.width, frame.x, frame.width, margin),
          IntoSpan(picture.y, picture.height, frame.y, frame.height, margin)};
}

float ZoomAcross(float zoom, Vec2 picture, Vec2 frame, float shown) {
  if (picture.x <= 0 || frame.x <= 0) return zoom;
  float across = zoom * frame.x / picture.x;
  if (shown <= 0 || picture.y <= 0) return across;
  return std::min(across, zoom * frame.y / (picture.y * shown));
}

float HeldScale(float grown) { return grown > 1 ? 1 / grown : 1; }

namespace {
const InputState* Frame() {
  UiInput* ui = UiInput::Current();
  return ui ? &ui->FrameInput() : nullptr;
}

// A gesture has begun on the picture: what the finger pressed there lets go of it, with no click.
void TakeFingers() {
  if (UiInput* ui = UiInput::Current()) ui->ReleasePointer();
}

// The element that frames a picture: the nearest one round it that masks it, else its parent.
RectLayout* FrameOf(const Object& picture) {
  for (Object* o = picture.Parent(); o; o = o->Parent())
    if (o->Get<Mask>()) return o->Get<RectLayout>();
  return picture.Parent() ? picture.Parent()->Get<RectLayout>() : nullptr;
}
}  // namespace

bool PressesOn(const Object& picture, Vec2 screen) {
  UiInput* ui = UiInput::Current();
  Object* top = ui ? ui->HitTest(screen) : nullptr;
  return top && (top == &picture || top->IsDescendantOf(picture));
}

bool PressesInFrame(const Object& picture, Vec2 screen) {
  RectLayout* frame = FrameOf(picture);
  return frame && frame->ScreenRect().Contains(screen) && PressesOn(frame->Owner(), screen);
}

void ImageMovement::OnFrame() {
  const InputState* in = Frame();
  if (!in || in->TouchCount() != 1) {
    isDragging = false;
    return;
  }
  const Touch& t = in->touches[0];
  switch (t.phase) {
    case TouchPhase::kBegan:
      if (IsTouchOverImage(t.position) || (fromFrame && PressesInFrame(Owner(), t.position))) {
        isDragging = true;
        dragStartPosition = panStart_ = t.position;
        pressOnPicture_ = PressesOn(Owner(), t.position);
      }
      break;
    case TouchPhase::kMoved:
      if (isDragging) {
        MoveImage(t.position - dragStartPosition);
        dragStartPosition = t.position;
        // Once the finger has travelled as far as a drag, it pans: the dot it started on is not tapped.
        UiInput* ui = UiInput::Current();
        if (pressOnPicture_ && ui && (t.position - panStart_).Length() > ui->dragThreshold) {
          pressOnPicture_ = false;
          TakeFingers();
        }
      }
      break;
    case TouchPhase::kEnded:
      isDragging = false;
      break;
    case TouchPhase::kStationary:
      break;
  }
}

bool ImageMovement::IsTouchOverImage(Vec2 screen) const {
  auto* rect = Owner().Get<RectLayout>();
  return rect && rect->ScreenRect().Contains(screen);
}

void ImageMovement::MoveImage(Vec2 screenDelta) {
  auto* rect = Owner().Get<RectLayout>();
  if (!rect) return;
  float perDesign =
      rect->OwningCanvas() ? std::max(rect->Scale() / std::max(Owner().LocalScale().x, 1e-3f), 1e-3f) : 1.0f;
  rect->anchoredPosition += screenDelta * (moveSpeed / perDesign);
}

void PinchZoom::OnFrame() {
  auto* rect = Owner().Get<RectLayout>();
  const InputState* in = Frame();
  // A first finger on a button of the picture is on the picture too: a second finger makes it a pinch.
  if (in && in->TouchCount() > 0 && in->touches[0].phase == TouchPhase::kBegan &&
      (PressesOn(Owner(), in->touches[0].position) || (fromFrame && PressesInFrame(Owner(), in->touches[0].position))))
    onPicture_ = true;
  if (in && in->TouchCount() == 1 && in->touches[0].phase == TouchPhase::kMoved && (isMouseDown || onPicture_))
    touched_ = true;
  if (rect && in && (isMouseDown || onPicture_)) {
    if (in->TouchCount() == 2) {
      if (!pinching_) {
        pinching_ = true;
        OnPinchStart();
      }
      OnPinch();
    } else {
      pinching_ = false;
      if (in->TouchCount() == 0) blockPan = false;
    }
  }
  if (!in || in->TouchCount() == 0) isMouseDown = onPicture_ = false;
  // The picture eases towards the zoom asked for, also after the fingers lift.
  float s = Owner().LocalScale().x;
  if (std::abs(s - _currentZoom) > 0.001f) {
    float k = std::clamp(_zoomLerpSpeed * Time::Delta(), 0.0f, 1.0f);
    float next = s + (_currentZoom - s) * k;
    Owner().SetLocalScale({next, next, next});
  }
}

void PinchZoom::OnPinchStart() {
  auto* rect = Owner().Get<RectLayout>();
  const InputState* in = Frame();
  if (!rect || !in || in->TouchCount() < 2) return;
  TwoFingers two = Between(in->touches[0], in->touches[1]);
  startSpread_ = two.distance;
  startZoom_ = _currentZoom;
  // The pivot moves under the point between the fingers, so the zoom grows about it.
  float s = Owner().LocalScale().x;
  Rect r = rect->ScreenRect();
  Vec2 size = rect->Size();
  Vec2 pivotScreen{r.x + rect->pivot.x * r.width, r.y + rect->pivot.y * r.height};
  // Screen pixels per unscaled design pixel of the picture, its own zoom included.
  Vec2 local = (two.centre - pivotScreen) / std::max(rect->Scale(), 1e-3f);
  PivotMove move = PivotAt(local, rect->pivot, size, s);
  rect->pivot = move.pivot;
  rect->anchoredPosition += move.shift;
  blockPan = true;
  touched_ = true;
  TakeFingers();
  onPicture_ = true;  // letting go of the press may have told the picture its finger is up
}

void PinchZoom::OnLateFrame() {
  if (openAcross && !touched_) OpenAcross();
  if (keepInFrame) KeepInFrame();
}

void PinchZoom::KeepInFrame() {
  auto* rect = Owner().Get<RectLayout>();
  RectLayout* frame = FrameOf(Owner());
  if (!rect || !frame) return;
  Rect now = rect->ScreenRect();
  // A picture larger than its frame may stand a little inside its edge, so that a button at its very edge can be
  // shown whole.
  Vec2 move = IntoFrame(now, frame->ScreenRect(), kFrameMargin * frame->Scale());
  if (std::abs(move.x) < 0.01f && std::abs(move.y) < 0.01f) return;
  Vec2 pivotAt{now.x + rect->pivot.x * now.width, now.y + rect->pivot.y * now.height};
  rect->anchoredPosition = rect->AnchoredAt(pivotAt + move);
}

void PinchZoom::OpenAcross() {
  auto* rect = Owner().Get<RectLayout>();
  RectLayout* frame = FrameOf(Owner());
  if (!rect || !frame) return;
  Rect room = frame->ScreenRect(), now = rect->ScreenRect();
  if (room.width <= 0 || now.width <= 0) return;
  float s = Owner().LocalScale().x;
  float z =
      std::clamp(ZoomAcross(s, {now.width, now.height}, {room.width, room.height}, openShowing), _minZoom, _maxZoom);
  _currentZoom = z;
  Owner().SetLocalScale({z, z, z});
  // The picture's top at the frame's top, its middle across the frame's middle.
  Vec2 size{now.width * z / s, now.height * z / s};
  Vec2 pivotAt{room.x + room.width / 2 + (rect->pivot.x - 0.5f) * size.x,
               room.y + room.height - (1 - rect->pivot.y) * size.y};
  rect->anchoredPosition = rect->AnchoredAt(pivotAt);
}

void HoldSize::OnLateFrame() {
  Object* parent = Owner().Parent();
  auto* under = parent ? parent->Get<RectLayout>() : nullptr;
  Canvas* canvas = under ? under->OwningCanvas() : nullptr;
  if (!under || !canvas || canvas->Scale() <= 0) return;
  float s = HeldScale(under->Scale() / canvas->Scale());
  if (std::abs(Owner().LocalScale().x - s) > 1e-4f) Owner().SetLocalScale({s, s, 1});
}

void PinchZoom::OnPinch() {
  const InputState* in = Frame();
  if (!in || in->TouchCount() < 2) return;
  TwoFingers two = Between(in->touches[0], in->touches[1]);
  _currentZoom = PinchedZoom(startZoom_, startSpread_, two.distance, _minZoom, _maxZoom);
}

}  // namespace explore::picture_gestures
