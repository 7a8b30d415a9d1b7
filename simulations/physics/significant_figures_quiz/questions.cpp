#include "simulations/physics/significant_figures_quiz/questions.h"

namespace SIGFIG_QUIZ {

namespace {
// Texts as the pupil reads them, trailing blanks included, each question put the same way and × spaced alike. Question
// 12 asks for three significant figures: rounded to three decimal places 64.350 would stay 64.350, which no answer
// offers. Rounding drops a 5 as the textbook does: the digit before it goes up when odd and stays when even, so 64.350
// gives 64.4 and 73.650 gives 73.6.
const Question kQuestions[kQuestionCount] = {
    {"The number of significant figures in 8.70 × 10⁴ kg is: ", {"2", "3", "4", "5"}, 2},
    {"The number of significant figures in 0.0010 is: ", {"1", "2", "3", "4"}, 2},
    {"The number of significant figures in 0.00567 is: ", {"2", "3", "4", "5"}, 2},
    {"The number of significant figures in 0.004060 is: ", {"2", "4", "5", "6"}, 2},
    {"The number of significant figures in 0.0004813 is: ", {"2", "3", "4", "8"}, 3},
    {"The number of significant figures in 0.0045 is: ", {"1", "3", "4", "2"}, 4},
    {"The number of significant figures in 0.00232 is: ", {"6", "5", "3", "4"}, 3},
    {"In the measurement 7.210 × 10³ m, how many significant figures are there? ", {"2", "3", "4", "5"}, 3},
    {"The number of significant figures in 0.00407 is: ", {"6", "5", "3", "4"}, 3},
    {"If the least count is 10 kg, the number of significant figures in 8.00 × 10³ kg is: ", {"1", "2", "3", "4"}, 3},
    {"The number of significant figures in 8.80 × 10⁶ kg is: ", {"1", "5", "3", "6"}, 3},
    {"64.350 rounded off to three significant figures is: ", {"64.35", "64.46", "64.36", "64.4"}, 4},
    {"The number of significant figures in 0.809999 is: ", {"4", "5", "6", "7"}, 3},
    {"73.650 rounded off to one decimal place is: ", {"73.6", "73.7", "74.00", "73.56"}, 1},
    {"Which of the following numbers has exactly three significant figures? ",
     {"0.0300", "3.0", "300.0", "0.003000"},
     1},
};
}  // namespace

const Question* QuestionAt(int number) {
  return number >= 1 && number <= kQuestionCount ? &kQuestions[number - 1] : nullptr;
}

std::string RightAnswersLine(int stars) {
  // "of 15 answers" whatever the count: one of fifteen answers.
  return std::to_string(stars / kStarsPerRightAnswer) + " of " + std::to_string(kQuestionCount) + " answers right";
}

}  // namespace SIGFIG_QUIZ
