#pragma once
// The grid snake: pieces copied from fourteen templates, moved in half-unit steps by a repeating call, wrapped from
// border to border, steered by swipes, grown after a right food and turned red after a wrong one. What is eaten and
// when a sentence starts belong to the game (snake_game.h).
#include <array>
#include <vector>

#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "simulations/english/punctuation_snake/snake_rules.h"

namespace SnakeP {

using explore::Ref;

class SnakeGameManager;

enum class SnakeType { Blue, Red, Yellow, Green, Pink };

// One set of piece pictures, each array indexed by the snake type that the game manager names.
class SnakeTypes : public explore::Component {
 public:
  std::vector<explore::SpriteRef> headsRight, headsLeft, headsUp, headsDown;
  std::vector<explore::SpriteRef> bodysBottomLeft, bodysBottomRight, bodysTopLeft, bodysTopRight;
  std::vector<explore::SpriteRef> bodysHorizontal, bodysVertical;
  std::vector<explore::SpriteRef> tailsRight, tailsLeft, tailsUp, tailsDown;
  Ref<SnakeGameManager> gameManager;
  SnakeType snakeType = SnakeType::Blue;

  void OnCreate() override;
  // The picture of one piece in the current type; none when the set has no entry for it.
  explore::SpriteRef Get(Piece piece) const;
  void ChangeSnake(SnakeType newSnakeType) { snakeType = newSnakeType; }
};

// On a corner piece: the way the snake went when it left this corner.
class Corner : public explore::Component {
 public:
  explore::Vec2 direction;
  void setDirection(explore::Vec2 dir) { direction = dir; }
  explore::Vec2 GetDirection() const { return direction; }
};

class Snake;

// On every head piece: turns steering off and on as the head meets the borders.
class Head : public explore::Component {
 public:
  Ref<Snake> snake;

  void OnFrame() override;
  void OnContactBegin(const explore::ContactEvent& e) override;
  void UpdatePoints(explore::Object& other);
};

class Snake : public explore::Component {
 public:
  Ref<explore::Object> snakeParent;
  float snakeSpeed = 0.3f;  // seconds between two steps
  Ref<explore::Object> headRightTemplate, headLeftTemplate, headUpTemplate, headDownTemplate;
  Ref<explore::Object> bodyBottomLeftTemplate, bodyBottomRightTemplate, bodyTopLeftTemplate, bodyTopRightTemplate;
  Ref<explore::Object> bodyHorizontalTemplate, bodyVerticalTemplate;
  Ref<explore::Object> tailRightTemplate, tailLeftTemplate, tailUpTemplate, tailDownTemplate;
  Ref<explore::Object> borderTop, borderBottom, borderRight, borderLeft;
  float swipeThreshold = 50;  // screen pixels
  Ref<SnakeTypes> snakeTypes;
  Ref<SnakeTypes> redType;
  std::vector<explore::SpriteRef> redSprite;  // named as the normal pictures they replace

  std::vector<Ref<explore::Object>> snake;  // head first, tail last
  explore::Vec2 currentDir = kRight;
  explore::Vec2 previousDir = kRight;
  bool ate = false;
  bool canPress = true;
  bool isTouchEnable = true;
  explore::Vec2 startTouchPosition, endTouchPosition;

  void OnFrame() override;
  void OnDisable() override { touchBegan_ = false; }

  // A new snake of four pieces at this object, moving right; the first step comes a second later.
  void ResetSnake();
  void MoveSnake();
  void ChangeDirection(explore::Vec2 oppositeDirection, explore::Vec2 newDirection);
  void SetSnakeSprites();
  void ChangeSnakeColorToRed();
  void SetAte() { ate = true; }
  explore::Vec2 GetCurrentDirection() const { return currentDir; }
  void SetBordersPoitionWithDirection();
  // Shows the lose panel and stops the snake: no more steps, no more steering.
  void LosePanelHandler();
  // Stops the steps and the steering without a panel of its own (the win panel shows).
  void Stop();

 private:
  Ref<explore::Object>& Template(Piece piece);
  explore::Object& Make(Piece piece, explore::Vec3 at, bool underParent);
  void SetTemplateSprites(const SnakeTypes& set);
  void CreateSnake();
  bool touchBegan_ = false;  // the current touch began while swipes were read
};

}  // namespace SnakeP

ENUM_NAMES(SnakeP::SnakeType, "Blue", "Red", "Yellow", "Green", "Pink");
