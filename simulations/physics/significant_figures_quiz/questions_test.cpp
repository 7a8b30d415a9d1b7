#include "simulations/physics/significant_figures_quiz/questions.h"

#include <gtest/gtest.h>

#include <string>

namespace SIGFIG_QUIZ {
namespace {

TEST(SignificantFiguresQuestions, FifteenQuestionsWithTheirRightButtons) {
  int right[] = {2, 2, 2, 2, 3, 4, 3, 3, 3, 3, 3, 4, 3, 2, 1};
  for (int n = 1; n <= kQuestionCount; ++n) EXPECT_EQ(QuestionAt(n)->right, right[n - 1]) << "question " << n;
  EXPECT_EQ(QuestionAt(0), nullptr);
  EXPECT_EQ(QuestionAt(16), nullptr);
  // 64.350 to three significant figures is 64.4, the fourth answer; the question once asked for decimal places.
  EXPECT_EQ(std::string(QuestionAt(12)->text), "The number 64.350 is rounded off upto three significant figures as: ");
  EXPECT_STREQ(QuestionAt(12)->answers[3], "64.4");
  EXPECT_STREQ(QuestionAt(14)->answers[1], "73.7");
}

TEST(SignificantFiguresQuestions, TheCountdownKeepsTwoDigits) {
  EXPECT_EQ(CountdownText(15), "00:15");
  EXPECT_EQ(CountdownText(9), "00:09");
  EXPECT_EQ(CountdownText(0), "00:00");
}

}  // namespace
}  // namespace SIGFIG_QUIZ
