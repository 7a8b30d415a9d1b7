#pragma once
// The grid snake's rules as plain functions: directions, swipes, which piece goes where, the wrap at the borders and
// the steering lock near them.
#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace SnakeP {

using explore::Vec2;

inline constexpr Vec2 kUp{0, 1};
inline constexpr Vec2 kDown{0, -1};
inline constexpr Vec2 kLeft{-1, 0};
inline constexpr Vec2 kRight{1, 0};
inline constexpr float kHalfStep = 0.5f;

// Equal when the squared length of the difference is below 1e-10.
bool SameDirection(Vec2 a, Vec2 b);
bool IsVertical(Vec2 d);

// The direction of a swipe of `d` screen pixels, or none when it is not longer than the threshold. Equal extents
// count as vertical.
std::optional<Vec2> SwipeDirection(Vec2 d, float threshold);

// The fourteen pieces, in the order of the sprite sets.
enum class Piece {
  HeadRight,
  HeadLeft,
  HeadUp,
  HeadDown,
  BodyBottomLeft,
  BodyBottomRight,
  BodyTopLeft,
  BodyTopRight,
  BodyHorizontal,
  BodyVertical,
  TailRight,
  TailLeft,
  TailUp,
  TailDown,
};
inline constexpr int kPieceCount = 14;

Piece HeadFor(Vec2 dir);
// The corner that joins the last step's direction to the new one.
Piece CornerFor(Vec2 previous, Vec2 current);
// The tail that replaces the old one where a corner was left in `cornerDirection`: its tip points back.
Piece TailForCorner(Vec2 cornerDirection);
Piece StraightFor(Vec2 dir);

// The borders' coordinates: only the y of top and bottom and the x of right and left matter.
struct Field {
  float top = 0, bottom = 0, right = 0, left = 0;
};
// Where the head goes in one step: half a unit on, or to the opposite border when a whole unit on would reach this
// one.
Vec2 NextHeadPosition(Vec2 head, Vec2 dir, const Field& field);

// Where a vertical move puts the top and bottom borders; none for a horizontal move.
struct BorderPlaces {
  float top, bottom;
};
std::optional<BorderPlaces> BordersFor(Vec2 dir);

// What touching the border named `border` while moving in `dir` does to steering: off at the border ahead, on
// again at the opposite one; none when it changes nothing.
std::optional<bool> TouchEnableAfterBorder(Vec2 dir, std::string_view border);

}  // namespace SnakeP
