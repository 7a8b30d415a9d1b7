#pragma once
// The quiz's fifteen questions on significant figures and rounding, and the small rules around them.
#include <array>
#include <string>

namespace SIGFIG_QUIZ {

struct Question {
  const char* text;
  std::array<const char*, 4> answers;
  int right;  // the right button, 1 to 4
};

constexpr int kQuestionCount = 15;
constexpr int kSecondsPerQuestion = 16;
constexpr int kStarsPerRightAnswer = 10;

// Question n (1 to 15); null outside that range.
const Question* QuestionAt(int number);

// The result's line on how the quiz went, from the stars won: "14 of 15 answers right".
std::string RightAnswersLine(int stars);

}  // namespace SIGFIG_QUIZ
