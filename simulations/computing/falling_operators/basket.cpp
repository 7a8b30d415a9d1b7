/*
 * Slides the basket sideways with the pointer and hands the balls it touches to the game. A press
 * opens a drag, each movement shifts the basket by way of BasketX, and the release ends it.
 */
#include "engine/scene/schema.h"
#include "simulations/computing/falling_operators/catch_game.h"
#include "simulations/computing/falling_operators/catch_rules.h"

namespace ComputerOperators {

COMPONENT(PlayerHorizontalDrag, FIELDS(moveSpeed, minX, maxX, touchStart, touchEnd, isPlayerTriggered));
COMPONENT(Basket);

namespace {
constexpr const char* kOperatorTag = "T3";
}  // namespace

// Replaces any limits set in the fields with ones that keep the whole basket in view: a right edge
// at 8 and a scale of 2 give -7 to 7.
void PlayerHorizontalDrag::OnStart() {
  float c = ScreenTopRight().x;
  float h = Owner().LocalScale().x / 2;
  maxX = c - h;
  minX = h - c;
}

void PlayerHorizontalDrag::OnPointerPress(const explore::PointerEvent& e) {
  isPlayerTriggered = true;
  touchStart = e.screen;
}

void PlayerHorizontalDrag::OnPointerDrag(const explore::PointerEvent& e) {
  if (!isPlayerTriggered || e.screen == touchStart) return;
  touchEnd = e.screen;
  explore::Vec3 p = Owner().Position();
  p.x = BasketX(p.x, touchStart.x, touchEnd.x, moveSpeed, explore::FrameTime(), minX, maxX);
  Owner().SetPosition(p);
  // The next event then measures only new movement: going from 100 to 130 to 150 passes on 30,
  // then 20.
  touchStart = touchEnd;
}

void PlayerHorizontalDrag::OnPointerRelease(const explore::PointerEvent&) { isPlayerTriggered = false; }

void Basket::OnContactBegin(const explore::ContactEvent& e) {
  if (!e.other || e.other->Tag() != kOperatorTag) return;
  auto* ball = e.other->Get<OperatorBall>();
  auto* game = GameController::Instance();
  // A disabled ball is passed over, as is a touch while there is no game.
  if (ball && ball->Enabled() && game) game->Caught(*ball);
}

}  // namespace ComputerOperators
