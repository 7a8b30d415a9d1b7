#pragma once
// The Hamd game: after two animated intro panels, ten answer cards are dealt and one question on the hymn shows at a
// time. The pupil drags its answer onto the drop area: right gives a point, wrong takes half a point, and every drop
// onto the area uses one of 15 lives. Ten right answers or the last life bring the grade, its stars and a page of the
// right answers. The score, the lives and the result's stars are the round's (kit::GameRound); the game keeps its
// points, its grades and the two bars.
//
// A card placed right ignores the pointer from then on. A drop made before the next question shows, or with no life
// left, only sends the card home.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_layout.h"
#include "kit/game_round.h"

namespace Hamd_Urdu {

using explore::Ref;

class AnimationManager;
class MoveQuestionManager;

class HamdSimulationManager : public explore::SingleInstance<HamdSimulationManager> {
 public:
  Ref<AnimationManager> animationManager;
  std::vector<Ref<explore::Object>> Question;  // each with a QuestionID; the ones still to answer
  std::vector<Ref<MoveQuestionManager>> Answer;
  std::vector<Ref<explore::Object>> AnswerPosition;
  Ref<explore::Object> CorrectIcon, WrongIcon;
  std::vector<Ref<MoveQuestionManager>> CorrectAnswer;  // the cards dropped right
  Ref<explore::Object> ResultPanel, GameStartPanel, GameStartPopup, CorrectAnswersPanel;
  std::vector<Ref<explore::Object>> Status;  // the four grades, best first
  Ref<explore::Image> Lifebar, Scorebar;
  Ref<explore::kit::GameRound> round;   // the score, the lives (turns) and the result with its stars
  Ref<explore::Label> ResultScoreText;  // the score out of ten, on the result
  Ref<explore::Object> TurnsOver;       // on the result: the turns ran out before ten right answers
  Ref<explore::AudioSource> DragSound;
  Ref<explore::Object> Soundmanager, SoundOn, SoundOff;

  float Score() const { return round ? round->Score() : 0; }
  int Life() const { return round ? round->Lives() : 0; }
  bool SetDefualtPosition = false;  // the cards are dealt: dragging may begin
  int RandomQuestion = 0;
  bool questionShown = false;  // a question is up and waiting for its answer

  void OnCreate() override;

  void QuestionEnableRandom();
  void ShuffleAnswerPositions();
  void AssignPositionsToAnswers();
  void ShowResultPanel();
  // The shown question's identifier; -1 when none shows.
  int ShownQuestionID() const;

  // A card let go over the drop area: judged, or only sent home when no question waits or no life is left.
  void Dropped(MoveQuestionManager& card);

  // 0.5 s after a drop: the cross goes, and with no life left the result shows.
  void Wait();

  void GameStartPanelClose();
  void GameStartPopupClose();
  void ShowCorrectAnswers();
  void CorrectAnswersPanelClose();
  void ShowResultCard(bool shown);
  void SoundOnClick();
  void SoundOffClick();

 private:
  explore::Routine ReJoin();
  // The drop area's words, hidden while a right card stands on them.
  static void ShowDropHint(const MoveQuestionManager& card, bool shown);
};

class QuestionID : public explore::Component {
 public:
  int _QuestionID = 0;
};

// An answer card on the board, dragged by the pointer.
class MoveQuestionManager : public explore::Control {
 public:
  int AnswerID = 0;
  Ref<explore::RectLayout> Target;  // the drop area
  explore::Vec2 DefaultPosition;    // its place after dealing, in its parent's design pixels from the centre
  bool isDragging = false;
  explore::Vec2 offset;

  void OnFrame() override;
  void OnUiPress(const explore::PointerEvent& e) override;
  void OnUiDrag(const explore::PointerEvent& e) override;
  void OnUiRelease(const explore::PointerEvent& e) override;
  bool IsOverTargetArea(explore::Vec2 screenPosition, const explore::RectLayout& targetAreaRect) const;
  void ResetToDefaultPosition();
  // Dropped right: it stays on the drop area and ignores the pointer from now on.
  void Place();
  bool Placed() const { return placed_; }

 private:
  bool placed_ = false;
};

}  // namespace Hamd_Urdu
