#pragma once
// The significant-figures quiz: fifteen fixed questions in order, four answers and 16 seconds each. A right answer
// sends ten stars flying to the counter; a wrong or missed one shows the right answer. After the last question the
// result shows the stars. The round (the stars won, each question's clock, the result) is the kit's GameRound; the
// quiz keeps its questions and what an answer is worth.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/game_round.h"

// The quiz's sounds, on audio sources of its own. The mute flag is kept in the preferences.
class SIGFIGSoundController
    : public explore::SingleInstance<SIGFIGSoundController, explore::InstanceRule::kLatestReplaces> {
 public:
  explore::Ref<explore::AudioSource> GameplayTitleTrack, GameCompletionSound, ClickSound, RightAnswerSound,
      WrongAnswerSound, FailureSound;
  // The mute button's picture, showing whether the quiz is heard.
  explore::Ref<explore::Image> muteIcon;
  explore::SpriteRef soundOnSprite, soundOffSprite;

  bool isMuted() const;
  void SetMuted(bool muted);
  // The mute button.
  void ToggleMute() { SetMuted(!isMuted()); }

  void OnClickSound();
  void OnRightAnswerSound(float delay);
  void OnWrongAnswerSound();
  void OnFailureSound();
  void OnGameCompletionSound();
  void OnBackSound();
  void OnCoinSound(float delay);

  void OnStart() override;
  void OnFrame() override;

 private:
  void ApplyVolumes();
};

namespace SIGFIG_QUIZ {

using explore::Ref;

class GameController : public explore::Component {
 public:
  int QuestionNumber = 1;
  Ref<explore::kit::GameRound> round;
  Ref<explore::Object> QuizTitle, StartButton, QuestionPanel, QuestionContainer;
  Ref<explore::Object> Answer1Container, Answer2Container, Answer3Container, Answer4Container;
  Ref<explore::Object> NextContainer, StarsContainer, TimerContainer;
  Ref<explore::Object> ConstellationContainer, ConstellationPositionContainer;
  std::vector<Ref<explore::Image>> AllAnswerSprites;
  Ref<explore::Label> QuestionText, Answer1Text, Answer2Text, Answer3Text, Answer4Text, StarText, QuestionNumberText,
      LeaderBoardStarText;
  Ref<explore::Label> RightCountText;  // the result's count of right answers
  Ref<explore::Object> StarTarget;
  // Shown when a question runs out before it is answered.
  Ref<explore::Object> TimeUpNote;
  explore::SpriteRef RightAnswerSprite, WrongAnswerSprite, UnAnsweredSprite;
  float followstar = 0;
  bool canAnswer = false;

  void OnStart() override;
  void OnFrame() override;

  void OnLetsStart();
  void OnAnswer(int k);
  void OnNextQuestion();
  // The question's clock reached zero.
  void OnTimeUp();

  // The stars won so far.
  int Stars() const { return round ? static_cast<int>(round->Score()) : 0; }

 private:
  void LoadQuestion();
  void SlideQuestionIn();
  void Right(int k);
  void Wrong(int k);
  void Missed();
  void Answered();
  void StarFlight();
  void CompletionCheck();
  void BringNextIn();
  void SetAnswersInteractable(bool on);
  void Mark(int button, const explore::SpriteRef& sprite);
  std::vector<Ref<explore::Object>> Answers() const;

  explore::Vec2 nextIn_, nextOut_;
  std::vector<explore::Vec2> answerIn_;
};

}  // namespace SIGFIG_QUIZ
