#include "simulations/physics/significant_figures_quiz/questions.h"

#include <gtest/gtest.h>

#include <string>

namespace SIGFIG_QUIZ {
namespace {

// The keys, worked from the grade-11 textbook's rules: zeros that only place the point do not count, trailing zeros
// after the point do, and a dropped 5 rounds the digit before it to even (73.650 to one place is 73.6).
TEST(SignificantFiguresQuestions, EveryKeyIsTheTextbookAnswer) {
  const char* textbook[kQuestionCount] = {"3", "2", "3", "4",    "4", "2",    "3",     "4",
                                          "3", "3", "3", "64.4", "6", "73.6", "0.0300"};
  for (int n = 1; n <= kQuestionCount; ++n) {
    const Question& q = *QuestionAt(n);
    ASSERT_TRUE(q.right >= 1 && q.right <= 4) << "question " << n;
    EXPECT_STREQ(q.answers[static_cast<size_t>(q.right - 1)], textbook[n - 1]) << "question " << n << ": " << q.text;
  }
  EXPECT_EQ(QuestionAt(0), nullptr);
  EXPECT_EQ(QuestionAt(16), nullptr);
  EXPECT_EQ(std::string(QuestionAt(14)->text), "73.650 rounded off to one decimal place is: ");
}

TEST(SignificantFiguresQuestions, TheResultCountsTheRightAnswers) {
  EXPECT_EQ(RightAnswersLine(0), "0 of 15 answers right");
  EXPECT_EQ(RightAnswersLine(10), "1 of 15 answers right");
  EXPECT_EQ(RightAnswersLine(150), "15 of 15 answers right");
}

}  // namespace
}  // namespace SIGFIG_QUIZ
