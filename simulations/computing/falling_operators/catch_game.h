#pragma once
// The operators catch game: operators fall from above the screen, the pupil drags a basket along the ground to catch
// each arithmetic operator once and to miss all the others.
#include <vector>

#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/game_round.h"

namespace ComputerOperators {

using explore::Ref;

class OperatorBall;
class DropOperators;
class GamePanel;
class StartPanel;
class LevelSelection;
class WinPanel;
class LosePanel;

// The hub: the difficulty, the end of a game and the replay. The score and lives are its round's.
class GameController : public explore::SingleInstance<GameController> {
 public:
  float easyModeSpeed = 10;  // world units a second
  float mediumModeSpeed = 15;
  float hardModeSpeed = 20;
  float currentLevelSpeed = 0;
  Ref<StartPanel> startPanel;
  Ref<LevelSelection> levelselectionPanel;
  Ref<WinPanel> winPanel;
  Ref<LosePanel> losePanel;
  Ref<GamePanel> gamePanel;
  explore::SpriteRef redBallSprite;  // an operator that has landed
  std::vector<Ref<explore::Object>> gameContent;
  int spawnOperatorsCount = 0;
  int totalScore = 5;
  Ref<explore::Object> ballRoot;
  Ref<DropOperators> spawner;
  Ref<explore::kit::GameRound> round;

  int Score() const { return round ? static_cast<int>(round->Score()) : 0; }
  int Lives() const { return round ? round->Lives() : 0; }
  // Won or lost: the end panel shows and what was falling stands still behind it.
  bool Over() const { return round && round->Over(); }

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void DisableUIPanels();
  void EnableGameContent();
  void ResetLevel();
  // The basket touched an operator.
  void Caught(OperatorBall& ball);
  bool EndPanelShowing() const;

  // Buttons.
  void OnStartButton();
  void OnEasy() { PickSpeed(easyModeSpeed); }
  void OnMedium() { PickSpeed(mediumModeSpeed); }
  void OnHard() { PickSpeed(hardModeSpeed); }

 private:
  void PickSpeed(float speed);
  void End(bool won);
  bool endTestPaused_ = false;  // just after a replay
};

// The spawner: keeps up to `spawnCount` operators falling, each from a random place above the top edge.
class DropOperators : public explore::Component {
 public:
  std::vector<Ref<explore::Object>> operatorsTemplateList;
  float newPosX = 0;
  bool isSpawning = true;
  float offsetX = 2;
  float offsetY = 2;
  explore::Vec3 screenBounds;
  Ref<explore::Object> ballroot;
  int spawnCount = 6;

  void OnStart() override;
  void OnFrame() override;
  void SpawnOperator();
  explore::Routine SpawnOperatorsWithDelay();
};

// One falling operator. answerID -1 marks one that must not be caught.
class OperatorBall : public explore::Component {
 public:
  Ref<explore::Object> _animator;  // the burst shown when it lands, hidden until then
  int answerID = -1;
  float ballSpeed = 10;
  bool isGrounded = false;

  void OnStart() override;
  void OnFrame() override;
  void OnContactBegin(const explore::ContactEvent& e) override;
  void EnableAnimation();
  explore::SpriteRef Picture() const;
};

// The basket follows a finger that pressed on it, along the ground and inside the screen.
class PlayerHorizontalDrag : public explore::Component {
 public:
  float moveSpeed = 10;
  float minX = 0;
  float maxX = 0;
  explore::Vec2 touchStart;
  explore::Vec2 touchEnd;
  bool isPlayerTriggered = false;

  void OnStart() override;
  void OnPointerPress(const explore::PointerEvent& e) override;
  void OnPointerDrag(const explore::PointerEvent& e) override;
  void OnPointerRelease(const explore::PointerEvent& e) override;
};

// The basket's catching: every operator it touches is judged by the controller.
class Basket : public explore::Component {
 public:
  void OnContactBegin(const explore::ContactEvent& e) override;
};

// The world point of the screen's top-right corner, through the main camera.
explore::Vec3 ScreenTopRight();

}  // namespace ComputerOperators
