/*
 * Works out directions, pieces and positions from the arguments and constant tables alone, so the
 * same input gives the same answer and no call depends on an earlier one. Directions are matched
 * through SameDirection, and a vector that matches none falls to a fixed last case or to no value.
 */
#include "simulations/english/punctuation_snake/snake_rules.h"

#include <cmath>

namespace SnakeP {

namespace {
constexpr float kSameDirection = 1e-10f;
// Going up the top border stands higher than going down, so a snake that wraps downwards enters lower.
constexpr BorderPlaces kGoingUp{2.54f, -3.87f};
constexpr BorderPlaces kGoingDown{1.66f, -3.87f};
}  // namespace

// The limit applies to the squared length, so vectors less than about 0.00001 apart count as
// equal.
bool SameDirection(Vec2 a, Vec2 b) {
  Vec2 d = a - b;
  return d.x * d.x + d.y * d.y < kSameDirection;
}

bool IsVertical(Vec2 d) { return SameDirection(d, kUp) || SameDirection(d, kDown); }

// With a threshold of 50, a swipe of (60, -80) is 100 long and mainly vertical, so it gives kDown.
std::optional<Vec2> SwipeDirection(Vec2 d, float threshold) {
  if (std::sqrt(d.x * d.x + d.y * d.y) <= threshold) return std::nullopt;
  if (std::fabs(d.x) > std::fabs(d.y)) return d.x > 0 ? kRight : kLeft;
  return d.y > 0 ? kUp : kDown;
}

Piece HeadFor(Vec2 dir) {
  if (SameDirection(dir, kUp)) return Piece::HeadUp;
  if (SameDirection(dir, kDown)) return Piece::HeadDown;
  if (SameDirection(dir, kRight)) return Piece::HeadRight;
  return Piece::HeadLeft;
}

// Both arguments are directions of travel: going right and then up joins the left side to the top,
// hence BodyTopLeft. Pairs that make no quarter turn also end there.
Piece CornerFor(Vec2 previous, Vec2 current) {
  struct Row {
    Vec2 previous, current;
    Piece corner;
  };
  static const Row kTable[] = {
      {kRight, kUp, Piece::BodyTopLeft},      {kLeft, kUp, Piece::BodyTopRight},
      {kRight, kDown, Piece::BodyBottomLeft}, {kLeft, kDown, Piece::BodyBottomRight},
      {kUp, kRight, Piece::BodyBottomRight},  {kDown, kRight, Piece::BodyTopRight},
      {kUp, kLeft, Piece::BodyBottomLeft},    {kDown, kLeft, Piece::BodyTopLeft},
  };
  for (const Row& r : kTable)
    if (SameDirection(previous, r.previous) && SameDirection(current, r.current)) return r.corner;
  return Piece::BodyTopLeft;
}

Piece TailForCorner(Vec2 cornerDirection) {
  if (SameDirection(cornerDirection, kUp)) return Piece::TailDown;
  if (SameDirection(cornerDirection, kDown)) return Piece::TailUp;
  if (SameDirection(cornerDirection, kRight)) return Piece::TailLeft;
  return Piece::TailRight;
}

Piece StraightFor(Vec2 dir) { return IsVertical(dir) ? Piece::BodyVertical : Piece::BodyHorizontal; }

// With the top at 2.54, a head at 1.5 going up looks ahead to 2.5 and steps to 2.0; the next look
// reaches 3.0 and puts it on the bottom border. Only the border ahead is tested, so a head just
// placed on the opposite one does not wrap back.
Vec2 NextHeadPosition(Vec2 head, Vec2 dir, const Field& field) {
  if (SameDirection(dir, kUp) && head.y + dir.y >= field.top) return {head.x, field.bottom};
  if (SameDirection(dir, kDown) && head.y + dir.y <= field.bottom) return {head.x, field.top};
  if (SameDirection(dir, kRight) && head.x + dir.x >= field.right) return {field.left, head.y};
  if (SameDirection(dir, kLeft) && head.x + dir.x <= field.left) return {field.right, head.y};
  return head + dir * kHalfStep;
}

std::optional<BorderPlaces> BordersFor(Vec2 dir) {
  if (SameDirection(dir, kUp)) return kGoingUp;
  if (SameDirection(dir, kDown)) return kGoingDown;
  return std::nullopt;
}

// Going up, "top" gives false, "bottom" gives true, and a side border or an unknown name gives
// none.
std::optional<bool> TouchEnableAfterBorder(Vec2 dir, std::string_view border) {
  struct Row {
    Vec2 dir;
    std::string_view ahead, behind;
  };
  static const Row kTable[] = {
      {kUp, "top", "bottom"}, {kDown, "bottom", "top"}, {kLeft, "left", "right"}, {kRight, "right", "left"}};
  for (const Row& r : kTable) {
    if (!SameDirection(dir, r.dir)) continue;
    if (border == r.ahead) return false;
    if (border == r.behind) return true;
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace SnakeP
