#pragma once
// The quiz's rules as plain functions: how clouds pick their lanes and answers, the smoke that tells the hearts
// left, and the stars a match earns.
#include <string>

#include "engine/core/random.h"

namespace HumanNervousSystem {

// A whole number drawn uniformly from [0, count) until it differs from `previous`: two clouds in a row never share a
// lane or an answer. With fewer than two to choose from it gives 0.
int DrawDifferent(int count, int previous, explore::Random& random);

// The look of the plane's smoke: white with every heart, dim with two left, dark with fewer.
enum class Smoke { White, Dim, Dark };
Smoke SmokeFor(int heartsLeft, int totalHearts);
// The smoke particles' turn as they leave, in degrees: the plane tilts its trail more once it is hit.
float SmokeRotation(Smoke smoke);

// Stars for a match: three for every question answered, two for seven or more, one for four or more.
int StarsFor(int score, int questions);

// The end screen's heading and its line on the score.
std::string EndHeading(int score, int questions);
std::string ScoreLine(int score, int questions);
// What the orange part was, for the card after a right cloud and the end screen after a loss: "The orange part was
// the axon."
std::string PartLine(const std::string& answer);
// The end screen's line under the score: a loss names the part left unanswered, a win what the pupil named.
std::string EndLine(int score, int questions, const std::string& missed);

}  // namespace HumanNervousSystem
