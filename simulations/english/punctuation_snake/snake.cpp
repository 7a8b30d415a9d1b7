/*
 * Moves a snake made of separate scene objects, one step per timer call. ResetSnake builds the
 * chain and starts the repeating MoveSnake; between steps OnFrame turns a swipe into
 * ChangeDirection, which stores the new direction and locks steering until the next step has used
 * it. The head feeds back through two flags on the snake: a border contact may set isTouchEnable,
 * and UpdatePoints sets ate, which makes the next step add a piece. ChangeSnakeColorToRed ends the
 * round by way of the lose panel.
 */
#include "simulations/english/punctuation_snake/snake.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics_scene/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_input.h"
#include "simulations/english/punctuation_snake/panels.h"
#include "simulations/english/punctuation_snake/snake_game.h"

namespace SnakeP {

namespace Log = explore::Log;
using explore::Object;
using explore::SpriteRenderer;
using explore::Vec3;
using explore::World;

COMPONENT(SnakeTypes, FIELDS(headsRight, headsLeft, headsUp, headsDown, bodysBottomLeft, bodysBottomRight, bodysTopLeft,
                             bodysTopRight, bodysHorizontal, bodysVertical, tailsRight, tailsLeft, tailsUp, tailsDown,
                             gameManager, snakeType));
COMPONENT(Corner, FIELDS(direction));
COMPONENT(Head, FIELDS(snake));
COMPONENT(Snake,
          FIELDS(snakeParent, snakeSpeed, headRightTemplate, headLeftTemplate, headUpTemplate, headDownTemplate,
                 bodyBottomLeftTemplate, bodyBottomRightTemplate, bodyTopLeftTemplate, bodyTopRightTemplate,
                 bodyHorizontalTemplate, bodyVerticalTemplate, tailRightTemplate, tailLeftTemplate, tailUpTemplate,
                 tailDownTemplate, borderTop, borderBottom, borderRight, borderLeft, swipeThreshold, snakeTypes,
                 redType, redSprite, currentDir, previousDir, ate, canPress, isTouchEnable));

namespace {
constexpr float kFirstStepDelay = 1;
constexpr float kLosePanelDelay = 1.5f;

// A picture's own name, without the folders that keep the normal and red sets apart.
std::string_view FileName(const std::string& name) {
  // The result is a view into `name`, so it must not outlive that string.
  size_t slash = name.find_last_of('/');
  return slash == std::string::npos ? std::string_view(name) : std::string_view(name).substr(slash + 1);
}

SpriteRenderer* RendererOf(const Ref<Object>& o) { return o ? o->Get<SpriteRenderer>() : nullptr; }
}  // namespace

// ---- the sprite sets ----

void SnakeTypes::OnCreate() {
  auto* manager = World::Current().FindFirst<SnakeGameManager>(true);
  if (!manager) {
    Log::Error("NO GAME MANAGER FOUND");
    return;
  }
  gameManager = Ref<SnakeGameManager>(manager);
  snakeType = manager->snakeType;
}

// The table is indexed by the value of Piece, so its order must follow that enum, as must the one
// in Snake::Template. A type beyond the end of a set gives a null sprite.
explore::SpriteRef SnakeTypes::Get(Piece piece) const {
  const std::vector<explore::SpriteRef>* sets[kPieceCount] = {
      &headsRight,    &headsLeft,       &headsUp,       &headsDown,  &bodysBottomLeft, &bodysBottomRight, &bodysTopLeft,
      &bodysTopRight, &bodysHorizontal, &bodysVertical, &tailsRight, &tailsLeft,       &tailsUp,          &tailsDown};
  const auto& set = *sets[static_cast<int>(piece)];
  size_t i = static_cast<size_t>(snakeType);
  return i < set.size() ? set[i] : nullptr;
}

// ---- the head ----

void Head::OnFrame() {
  if (!snake)
    if (auto* s = World::Current().FindFirst<Snake>()) snake = Ref<Snake>(s);
}

void Head::OnContactBegin(const explore::ContactEvent& e) {
  if (!snake || !e.other) return;
  Log::Info("Trigger");
  if (auto on = TouchEnableAfterBorder(snake->currentDir, e.other->Name())) snake->isTouchEnable = *on;
}

// Only raises a flag; the growth itself happens in the next MoveSnake. Being a flag and not a
// count, it gives one new piece per step.
void Head::UpdatePoints(Object& other) {
  if (snake) snake->ate = true;
  World::Current().Destroy(other);
}

// ---- the snake ----

Ref<Object>& Snake::Template(Piece piece) {
  Ref<Object>* all[kPieceCount] = {&headRightTemplate,    &headLeftTemplate,       &headUpTemplate,
                                   &headDownTemplate,     &bodyBottomLeftTemplate, &bodyBottomRightTemplate,
                                   &bodyTopLeftTemplate,  &bodyTopRightTemplate,   &bodyHorizontalTemplate,
                                   &bodyVerticalTemplate, &tailRightTemplate,      &tailLeftTemplate,
                                   &tailUpTemplate,       &tailDownTemplate};
  return *all[static_cast<int>(piece)];
}

Object& Snake::Make(Piece piece, Vec3 at, bool underParent) {
  Object& copy = World::Current().Instantiate(*Template(piece), at, explore::Quat::Identity(),
                                              underParent ? snakeParent.Get() : nullptr);
  copy.SetActive(true);  // the templates wait hidden
  return copy;
}

// Reaches only copies made afterwards. ResetSnake therefore calls it before CreateSnake, and
// ChangeSnakeColorToRed has to change the pieces already in the chain itself.
void Snake::SetTemplateSprites(const SnakeTypes& set) {
  for (int i = 0; i < kPieceCount; ++i)
    if (auto* r = RendererOf(Template(static_cast<Piece>(i)))) r->sprite = set.Get(static_cast<Piece>(i));
}

void Snake::SetSnakeSprites() {
  if (snakeTypes) SetTemplateSprites(*snakeTypes);
}

void Snake::ResetSnake() {
  for (auto& piece : snake)
    if (piece) World::Current().Destroy(*piece);
  snake.clear();
  SetSnakeSprites();
  // Equal directions keep the first step from being taken for a turn.
  currentDir = previousDir = kRight;
  // A sentence may have ended with the head at a border, or between a turn and its step: the new snake starts
  // steerable and without a pending growth.
  isTouchEnable = true;
  canPress = true;
  ate = false;
  CreateSnake();
  Vec3 p = Owner().Position();
  snake[0]->SetPosition({std::nearbyint(p.x), std::nearbyint(p.y), 0});
  // Without this, a reset during play would leave the earlier repeating MoveSnake running beside
  // the new one, and a pending lose panel would still appear.
  CancelCalls();
  Every(
      snakeSpeed, [this] { MoveSnake(); }, kFirstStepDelay);
}

// The order in the vector is relied on everywhere: the head is at index 0, the tail is last, and
// the pieces between run from head to tail. The snake starts facing right, so the rest lies to the
// left at half-unit distances.
void Snake::CreateSnake() {
  Log::Info("Creating Snake Func");
  Vec3 p = Owner().Position();
  snake.push_back(Ref<Object>(&Make(Piece::HeadRight, p, false)));
  snake.push_back(Ref<Object>(&Make(Piece::BodyHorizontal, {p.x - 0.5f, p.y, 0}, false)));
  snake.push_back(Ref<Object>(&Make(Piece::BodyHorizontal, {p.x - 1, p.y, 0}, false)));
  snake.push_back(Ref<Object>(&Make(Piece::TailLeft, {p.x - 1.5f, p.y, 0}, false)));
}

void Snake::OnFrame() {
  auto* ui = explore::UiInput::Current();
  if (!ui) return;
  const explore::InputState& in = ui->FrameInput();
  if (in.touchId != 0) return;  // only the first finger steers
  bool reading = canPress && isTouchEnable;
  if (in.down) {
    touchBegan_ = reading;
    if (reading) startTouchPosition = in.position;
  }
  if (!in.up) return;
  // A touch whose beginning was not read (a tap on a panel's button that starts the snake) is no swipe.
  bool began = touchBegan_;
  touchBegan_ = false;
  if (!reading || !began) return;
  endTouchPosition = in.position;
  if (auto dir = SwipeDirection(endTouchPosition - startTouchPosition, swipeThreshold))
    ChangeDirection(*dir * -1, *dir);
}

// Refuses only a reversal and a second change within one step. Without the canPress lock, a snake
// moving right could be turned up and then left before it moved, and so run back into its own
// body.
void Snake::ChangeDirection(explore::Vec2 oppositeDirection, explore::Vec2 newDirection) {
  if (!canPress || SameDirection(currentDir, oppositeDirection)) return;
  canPress = false;
  previousDir = currentDir;
  currentDir = newDirection;
}

void Snake::SetBordersPoitionWithDirection() {
  auto places = BordersFor(currentDir);
  if (!places) return;
  if (borderTop) borderTop->SetPosition({0, places->top, 0});
  if (borderBottom) borderBottom->SetPosition({0, places->bottom, 0});
}

void Snake::MoveSnake() {
  // A step needs a head, a tail and at least one piece between them, or the index size - 2 used
  // below would be the head.
  if (snake.size() < 3 || !snake[0]) return;
  Vec3 p0 = snake[0]->Position();
  Vec3 at{p0.x, p0.y, 0};
  bool turning = !SameDirection(currentDir, previousDir);
  if (turning) {
    World::Current().Destroy(*snake[0]);
    snake.erase(snake.begin());
    Object& head = Make(HeadFor(currentDir), at, false);
    head.SetParent(snakeParent.Get());
    snake.insert(snake.begin(), Ref<Object>(&head));
  }
  // Must come before the field is read below, which takes top and bottom from the positions set
  // here.
  SetBordersPoitionWithDirection();

  Object& head = *snake[0];
  Field field{borderTop ? borderTop->Position().y : 0, borderBottom ? borderBottom->Position().y : 0,
              borderRight ? borderRight->Position().x : 0, borderLeft ? borderLeft->Position().x : 0};
  Vec2 next = NextHeadPosition({head.Position().x, head.Position().y}, currentDir, field);
  head.SetPosition({next.x, next.y, 0});
  if (!head.Get<Head>()) Log::Error("SNAKE HAS NO HEAD");

  // When growing, the rear stays where it is and a new piece fills the place the head has just
  // left.
  if (ate) {
    Object& piece = Make(turning ? CornerFor(previousDir, currentDir) : StraightFor(currentDir), at, false);
    if (turning)
      if (auto* c = piece.Get<Corner>()) c->setDirection(currentDir);
    piece.SetParent(snakeParent.Get());
    snake.insert(snake.begin() + 1, Ref<Object>(&piece));
    ate = false;
  } else {
    // Otherwise the piece before the tail goes to the front and the tail takes its place. From
    // head, A, B, tail, the chain becomes head, B, A, tail: B stands where the head was, the tail
    // where B was, and A has not moved.
    size_t bi = snake.size() - 2;
    Ref<Object> b = snake[bi];
    if (auto* r = RendererOf(b); r && !(r->color == explore::Color::White())) r->color = explore::Color::White();
    Vec3 pb = b->Position();
    snake.erase(snake.begin() + static_cast<long>(bi));
    // The tail is about to enter the corner's place, so it is replaced by one facing the way the
    // snake left that corner. That is the direction stored by setDirection when the corner was
    // made, and it is read before the piece is destroyed.
    if (auto* corner = b->Get<Corner>()) {
      Ref<Object> t = snake.back();
      snake.pop_back();
      Object& tail = Make(TailForCorner(corner->GetDirection()), t->Position(), true);
      snake.push_back(Ref<Object>(&tail));
      World::Current().Destroy(*t);
    }
    Ref<Object> piece;
    if (!turning) {
      bool vertical = IsVertical(currentDir);
      bool reshape = vertical ? (b->Tag() == "Horizontal" || b->Tag() == "Corner")
                              : (b->Tag() == "Vertical" || b->Tag() == "Corner");
      // A piece is reused only if it already lies along the direction of travel; a corner never
      // is.
      if (reshape) {
        World::Current().Destroy(*b);
        piece = Ref<Object>(&Make(StraightFor(currentDir), at, false));
      } else {
        piece = b;
        piece->SetPosition(at);
      }
    } else {
      World::Current().Destroy(*b);
      piece = Ref<Object>(&Make(CornerFor(previousDir, currentDir), at, false));
      if (auto* c = piece->Get<Corner>()) c->setDirection(currentDir);
    }
    snake.insert(snake.begin() + 1, piece);
    snake.back()->SetPosition({pb.x, pb.y, 0});
    piece->SetParent(snakeParent.Get());
  }
  // Updated last, because the corner is chosen from the old and new directions together. Only now
  // may the next swipe be accepted.
  previousDir = currentDir;
  canPress = true;
}

// Steps are not stopped here, so the templates turn red first and pieces made during the delay
// match. Existing pieces are paired with red pictures by file name alone, ignoring folders; one
// without a match keeps its sprite.
void Snake::ChangeSnakeColorToRed() {
  if (redType) SetTemplateSprites(*redType);
  for (auto& piece : snake) {
    auto* r = RendererOf(piece);
    if (!r || !r->sprite) continue;
    for (auto& red : redSprite)
      if (red && FileName(red->name) == FileName(r->sprite->name)) {
        Log::Info("sprite found");
        r->sprite = red;
      }
  }
  After(kLosePanelDelay, [this] { LosePanelHandler(); });
}

void Snake::LosePanelHandler() {
  if (auto* ui = SnakeUIHandler::Instance(); ui && ui->losePanel) ui->losePanel->Show();
  Stop();
}

// Cancels a pending lose panel as well as the steps, so calling it during the delay keeps the
// panel from showing.
void Snake::Stop() {
  CancelCalls();
  SetEnabled(false);
}

}  // namespace SnakeP
