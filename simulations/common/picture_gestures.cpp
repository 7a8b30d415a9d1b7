#include "simulations/common/picture_gestures.h"

#include <algorithm>

#include "engine/input/touches.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui_input.h"

namespace explore::picture_gestures {

COMPONENT(ImageMovement, FIELDS(moveSpeed, isDragging, dragStartPosition));
COMPONENT(PinchZoom, FIELDS(_minZoom, _maxZoom, _zoomLerpSpeed, _currentZoom, blockPan, isMouseDown),
          HANDLERS(ClickOnMouseDown));
COMPONENT(FitInParent);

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
const InputState* Frame() {
  UiInput* ui = UiInput::Current();
  return ui ? &ui->FrameInput() : nullptr;
}
}  // namespace

void ImageMovement::OnFrame() {
  const InputState* in = Frame();
  if (!in || in->TouchCount() != 1) {
    isDragging = false;
    return;
  }
  const Touch& t = in->touches[0];
  switch (t.phase) {
    case TouchPhase::kBegan:
      if (IsTouchOverImage(t.position)) {
        isDragging = true;
        dragStartPosition = t.position;
      }
      break;
    case TouchPhase::kMoved:
      if (isDragging) {
        MoveImage(t.position - dragStartPosition);
        dragStartPosition = t.position;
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
  if (rect && in && isMouseDown) {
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
  if (!in || in->TouchCount() == 0) isMouseDown = false;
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
}

void PinchZoom::OnPinch() {
  const InputState* in = Frame();
  if (!in || in->TouchCount() < 2) return;
  TwoFingers two = Between(in->touches[0], in->touches[1]);
  _currentZoom = PinchedZoom(startZoom_, startSpread_, two.distance, _minZoom, _maxZoom);
}

}  // namespace explore::picture_gestures
