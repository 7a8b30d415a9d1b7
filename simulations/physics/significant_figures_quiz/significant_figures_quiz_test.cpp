// Pupils take the significant-figures quiz by pointer: one answers every question right, one makes mistakes and lets
// a question run out, and one leaves it muted and comes back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "simulations/physics/significant_figures_quiz/questions.h"
#include "simulations/physics/significant_figures_quiz/quiz.h"
#include "tools/play/player.h"
#include "tools/play/shell_stand_in.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

const std::string kPanel = "Lesson/Play/Question panel/";

std::string AnswerLook(explore::Player& pupil, int k) {
  auto* o = pupil.GetWorld().Find(kPanel + "Answer " + std::to_string(k));
  auto* image = o ? o->Get<explore::Image>() : nullptr;
  return image && image->sprite ? image->sprite->name : "";
}

SIGFIG_QUIZ::GameController& Quiz(explore::Player& pupil) {
  return *pupil.GetWorld().FindAll<SIGFIG_QUIZ::GameController>().front();
}

void Start(explore::Player& pupil) {
  pupil.Wait(1.2f);  // the title slides in
  pupil.Checkpoint("title");
  pupil.Tap("Let's start");
  pupil.Wait(2.2f);  // the question and answers slide in
}

TEST(SignificantFiguresQuiz, EveryRightAnswerEarnsTenStarsAndTheLeaderboardShows150) {
  explore::Player pupil("SignificantFiguresQuiz");
  Start(pupil);
  EXPECT_THAT(pupil.Texts(), Contains("The number of significant figures in 8.70 × 10⁴ kg is: "));
  EXPECT_THAT(pupil.Texts(), Contains("1/15"));
  for (int n = 1; n <= SIGFIG_QUIZ::kQuestionCount; ++n) {
    int right = SIGFIG_QUIZ::QuestionAt(n)->right;
    pupil.Tap(kPanel + "Answer " + std::to_string(right));
    EXPECT_EQ(AnswerLook(pupil, right), "art/answer_right.svg") << "question " << n;
    if (n == 1) {
      // The counter climbs ten stars a second rather than jumping.
      pupil.Wait(0.5f);
      int shown = std::stoi(pupil.GetWorld().Find(kPanel + "Stars box/Value")->Get<explore::Label>()->text);
      EXPECT_GT(shown, 0);
      EXPECT_LT(shown, 10);
    }
    pupil.Wait(1.2f);
    if (n == 1) pupil.Checkpoint("right answer");
    if (n < SIGFIG_QUIZ::kQuestionCount) {
      pupil.Tap(kPanel + "Next");
      pupil.Wait(2.2f);
    }
  }
  EXPECT_EQ(Quiz(pupil).Stars(), 150);
  EXPECT_FALSE(pupil.Shows(kPanel + "Next") && Quiz(pupil).QuestionNumber < 15);
  pupil.Wait(2);
  EXPECT_THAT(pupil.Texts(), Contains("150"));
  EXPECT_THAT(pupil.Texts(), Contains("stars out of 150"));
  EXPECT_THAT(pupil.Texts(), Contains("15 of 15 answers right"));
  pupil.Checkpoint("leaderboard");
}

// The end screen offers both ways out: another go, or back to the catalogue.
TEST(SignificantFiguresQuiz, TheLeaderboardPlaysAgainOrLeaves) {
  explore::Player pupil("SignificantFiguresQuiz");
  explore::ShellStandIn shell;
  Start(pupil);
  for (int n = 1; n <= SIGFIG_QUIZ::kQuestionCount; ++n) {
    pupil.Tap(kPanel + "Answer 1");
    pupil.Wait(1.2f);
    if (n < SIGFIG_QUIZ::kQuestionCount) {
      pupil.Tap(kPanel + "Next");
      pupil.Wait(2.2f);
    }
  }
  pupil.Wait(2);
  // Answer 1 is right only for question 15 ("0.0300") and question 14 ("73.6", a dropped 5 after an even digit).
  EXPECT_EQ(Quiz(pupil).Stars(), 20);
  EXPECT_THAT(pupil.Texts(), Contains("2 of 15 answers right")) << "the result says how the quiz went";
  // The result's dimming covers the top bar too, so its buttons are out of reach under it.
  EXPECT_THROW(pupil.Tap("Help"), explore::PlayerError);
  pupil.Tap("Result/Card/Play again");
  EXPECT_EQ(shell.restarts, 1);
  pupil.Tap("Result/Card/Leave");
  EXPECT_EQ(shell.leaves, 1);
}

TEST(SignificantFiguresQuiz, AWrongAnswerShowsTheRightOneAndATimeOutAwardsNothing) {
  explore::Player pupil("SignificantFiguresQuiz");
  Start(pupil);
  auto& quiz = Quiz(pupil);
  // Question 1 wrong: the pressed answer is marked wrong, the right one right, and no star is earned.
  pupil.Tap(kPanel + "Answer 1");
  EXPECT_EQ(AnswerLook(pupil, 1), "art/answer_wrong.svg");
  EXPECT_EQ(AnswerLook(pupil, 2), "art/answer_right.svg");
  EXPECT_EQ(quiz.Stars(), 0);
  pupil.Wait(1.2f);
  pupil.Checkpoint("wrong answer");
  pupil.Tap(kPanel + "Next");
  pupil.Frames(2);
  EXPECT_THAT(pupil.Texts(), Contains("00:16")) << "the clock starts at the 16 seconds the title promises";
  EXPECT_FALSE(pupil.Shows(kPanel + "Question/Time up"));
  pupil.Wait(2.2f);
  EXPECT_EQ(AnswerLook(pupil, 1), "art/answer_unanswered.svg");
  // Question 2 runs out: 16 seconds after it loads, its right answer shows as right and nothing is awarded.
  pupil.Wait(13);  // 15.2 s since it loaded
  EXPECT_TRUE(quiz.canAnswer);
  pupil.Wait(1.5f);
  EXPECT_FALSE(quiz.canAnswer);
  EXPECT_EQ(AnswerLook(pupil, 2), "art/answer_right.svg");
  EXPECT_EQ(quiz.Stars(), 0);
  EXPECT_THAT(pupil.Texts(), Contains("00:00"));
  EXPECT_TRUE(pupil.Shows(kPanel + "Question/Time up")) << "the pupil is told why the question ended";
  pupil.Checkpoint("time out");
  // Answers can no longer be pressed.
  pupil.Tap(kPanel + "Answer 3");
  EXPECT_EQ(AnswerLook(pupil, 3), "art/answer_unanswered.svg");
}

TEST(SignificantFiguresQuiz, AQuizLeftMutedOpensSilentAndCanBeHeardAgain) {
  explore::PlayerOptions options;
  options.dataDir = std::filesystem::temp_directory_path() / "sigfig-mute-test";
  std::filesystem::remove_all(options.dataDir);
  auto titleVolume = [](explore::Player& pupil) {
    return pupil.GetWorld().Find("Sounds/Title track")->Get<explore::AudioSource>()->volume;
  };
  {
    explore::Player pupil("SignificantFiguresQuiz", options);
    pupil.Wait(0.5f);
    EXPECT_FLOAT_EQ(titleVolume(pupil), 0.75f);
    pupil.Tap("Lesson/Top bar/Buttons/Mute");
    EXPECT_FLOAT_EQ(titleVolume(pupil), 0);
    EXPECT_THAT(pupil.Prefs(), Contains("isMuted = T"));
  }
  {
    explore::Player pupil("SignificantFiguresQuiz", options);
    pupil.Wait(0.5f);
    EXPECT_FLOAT_EQ(titleVolume(pupil), 0) << "the stored flag holds from the start";
    pupil.Tap("Lesson/Top bar/Buttons/Mute");
    EXPECT_FLOAT_EQ(titleVolume(pupil), 0.75f);
  }
  std::filesystem::remove_all(options.dataDir);
}

}  // namespace
