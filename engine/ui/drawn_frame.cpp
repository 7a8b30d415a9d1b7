/*
 * Builds the matrix that carries an element's upright laid-out coordinates to where turning and
 * mirroring put them, and uses it in both directions. FrameOnCanvas walks from the element up to
 * its top canvas and multiplies the OwnTurn matrices it needs; DrawnFrameIn adds one such step for
 * a caller that already holds the parent's frame. DrawnRect maps a rectangle forward, while
 * DrawnContains maps a point back through LaidOutPoint and tests it against the unturned
 * rectangle.
 */
#include "engine/ui/drawn_frame.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_layout.h"

namespace explore {

namespace {

constexpr float kNoTurn = 1e-6f;

// Zero counts as positive, in step with TurnsOrMirrors: a scale of 0 does not mirror.
float Sign(float v) { return v < 0 ? -1.0f : 1.0f; }

Vec2 PivotOf(const RectLayout& r, Rect laidOut) {
  return {laidOut.x + laidOut.width * r.pivot.x, laidOut.y + laidOut.height * r.pivot.y};
}

}  // namespace

// Compares bytes, so a frame that is only nearly the identity still goes through the callers' full
// arithmetic.
bool IsUpright(const Mat4& m) {
  const Mat4 one;
  return std::memcmp(m.m, one.m, sizeof m.m) == 0;
}

// A nested canvas has a parent canvas and is passed over, so the walk ends at the outermost one.
const Object* TopCanvasOf(const Object& o) {
  for (const Object* at = &o; at; at = at->Parent())
    if (auto* c = at->Get<Canvas>(); c && !c->ParentCanvas()) return at;
  return nullptr;
}

bool TurnsOrMirrors(const Object& o) {
  Quat q = o.LocalRotation();
  Vec3 s = o.LocalScale();
  // s.z is left out because mirroring in depth does not show within the plane.
  return std::fabs(q.x) > kNoTurn || std::fabs(q.y) > kNoTurn || std::fabs(q.z) > kNoTurn || s.x < 0 || s.y < 0;
}

Mat4 OwnTurn(const Object& o, Vec2 pivot) {
  Vec3 s = o.LocalScale();
  Quat q = o.LocalRotation();
  // The turn's and the mirroring's effect within the plane; the size of the scale is the layout's.
  Vec3 across = q * Vec3{Sign(s.x), 0, 0}, up = q * Vec3{0, Sign(s.y), 0};
  Mat4 m;
  m.m[0] = across.x;
  m.m[1] = across.y;
  m.m[4] = up.x;
  m.m[5] = up.y;
  // The offset holds the pivot still. A quarter turn gives across = (0, 1) and up = (-1, 0); with
  // the pivot at (200, 50) the offset is (250, -150), and the pivot maps to (-50 + 250, 200 -
  // 150), which is itself.
  m.m[12] = pivot.x - (across.x * pivot.x + up.x * pivot.y);
  m.m[13] = pivot.y - (across.y * pivot.x + up.y * pivot.y);
  return m;
}

Mat4 WorldCanvasTurn(const Object& canvas) {
  Vec3 at = canvas.Position();
  Vec3 s = canvas.LossyScale();
  // The canvas is laid out upright on the plane z = 0 about its position's x and y; its own pose stands it in the
  // world.
  return Mat4::Trs(at, canvas.Rotation(), {Sign(s.x), Sign(s.y), Sign(s.z)}) *
         Mat4::Trs({-at.x, -at.y, 0}, Quat::Identity(), Vec3::One());
}

Mat4 DrawnFrameIn(const Object& element, const Mat4& parentFrame, Rect laidOut) {
  auto* r = element.Get<RectLayout>();
  if (!r || !TurnsOrMirrors(element)) return parentFrame;
  if (auto* c = element.Get<Canvas>(); c && !c->ParentCanvas()) return parentFrame;  // its canvas's own turn
  return parentFrame * OwnTurn(element, PivotOf(*r, laidOut));
}

Mat4 DrawnFrame(const Object& element) {
  const Object* top = TopCanvasOf(element);
  if (!top || top->Get<Canvas>()->mode != CanvasMode::World) return FrameOnCanvas(element);
  return WorldCanvasTurn(*top) * FrameOnCanvas(element);
}

Mat4 FrameOnCanvas(const Object& element) {
  const Object* top = TopCanvasOf(element);
  Mat4 frame;
  if (!top) return frame;
  // The elements below the canvas, from the top down, that turn or mirror what is on them.
  std::vector<const Object*> turning;
  for (const Object* at = &element; at && at != top; at = at->Parent())
    if (at->Get<RectLayout>() && TurnsOrMirrors(*at)) turning.push_back(at);
  // The list was gathered from the element upwards, so it is read backwards: the outermost turn
  // must stand leftmost to be applied last.
  for (auto it = turning.rbegin(); it != turning.rend(); ++it) {
    const RectLayout& r = *(*it)->Get<RectLayout>();
    frame = frame * OwnTurn(**it, PivotOf(r, r.ScreenRect()));
  }
  return frame;
}

bool LaidOutPoint(const Mat4& frame, Vec2 drawn, Vec2& laidOut) {
  if (IsUpright(frame)) {
    laidOut = drawn;
    return true;
  }
  // Within the plane: the frame's 2 × 2 part and its offset.
  float a = frame.m[0], b = frame.m[4], c = frame.m[1], d = frame.m[5];
  // Turns within the plane and mirroring give a determinant of 1 or -1; a tilt about x or y
  // shrinks it towards 0, where the element is edge on and no single laid-out point exists.
  // laidOut is then left untouched.
  float det = a * d - b * c;
  if (std::fabs(det) < 1e-9f) return false;
  float x = drawn.x - frame.m[12], y = drawn.y - frame.m[13];
  laidOut = {(d * x - b * y) / det, (a * y - c * x) / det};
  return true;
}

Rect DrawnBounds(const Mat4& frame, Rect r) {
  if (IsUpright(frame)) return r;
  const Vec3 corners[4] = {
      {r.x, r.y, 0}, {r.x + r.width, r.y, 0}, {r.x + r.width, r.y + r.height, 0}, {r.x, r.y + r.height, 0}};
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Vec3& corner : corners) {
    Vec3 p = frame.TransformPoint(corner);
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect DrawnRect(const Object& element) {
  auto* r = element.Get<RectLayout>();
  if (!r) return {};
  return DrawnBounds(FrameOnCanvas(element), r->ScreenRect());
}

bool DrawnContains(const Object& element, Vec2 screen) {
  auto* r = element.Get<RectLayout>();
  Vec2 laidOut;
  // LaidOutPoint must run before Contains, since it fills laidOut.
  return r && LaidOutPoint(FrameOnCanvas(element), screen, laidOut) && r->ScreenRect().Contains(laidOut);
}

}  // namespace explore
