/*
 * Works out question counts, swipe and chaser turns and corridor lines from the arguments alone;
 * nothing is kept between calls, so the results can be tested without a scene.
 */
#include "simulations/biology/digestion_maze_quiz/maze_rules.h"

#include <cmath>
#include <limits>

namespace Maze::Simulation {

namespace {
constexpr float kSameSquared = 9.9999994e-11f;
constexpr float kStraightBand = 0.5f;  // a normalised swipe's cross component below this is straight
}  // namespace

bool SameDirection(Vec2 a, Vec2 b) {
  Vec2 d = a - b;
  return d.x * d.x + d.y * d.y < kSameSquared;
}

int QuestionsAsked(int authored) {
  // With 4 authored, the pairs of asked and left run 1 and 4, 2 and 3, 3 and 2; the last pair
  // stops the loop, giving 3. Zero or fewer gives 0.
  int asked = 0, left = authored;
  while (left > 0) {
    ++asked;
    if (!AnotherQuestionFollows(asked, left)) break;
    --left;
  }
  return asked;
}

std::optional<Vec2> SwipeTurn(Vec2 s) {
  if (s.y > 0 && s.x > -kStraightBand && s.x < kStraightBand) return kUp;
  if (s.y < 0 && s.x > -kStraightBand && s.x < kStraightBand) return kDown;
  if (s.x < 0 && s.y > -kStraightBand && s.y < kStraightBand) return kLeft;
  if (s.x > 0 && s.y > -kStraightBand && s.y < kStraightBand) return kRight;
  return std::nullopt;
}

Vec2 ChaserTurn(Vec2 position, Vec2 current, const std::vector<Vec2>& directions, Vec2 player,
                const std::function<bool(Vec2)>& blocked) {
  if (!blocked(current)) return current;
  Vec2 best = current;
  float nearest = std::numeric_limits<float>::max();
  for (Vec2 d : directions) {
    if (blocked(d)) continue;
    Vec2 to = position + d - player;
    float distance = std::sqrt(to.x * to.x + to.y * to.y);
    if (distance < nearest) {
      nearest = distance;
      best = d;
    }
  }
  return best;
}

Vec2 OnCorridorLine(Vec2 position, Vec2 direction, Vec2 origin, float step) {
  if (step <= 0) return position;
  auto line = [&](float v, float o) { return o + std::nearbyint((v - o) / step) * step; };
  if (std::fabs(direction.x) > std::fabs(direction.y)) return {position.x, line(position.y, origin.y)};
  return {line(position.x, origin.x), position.y};
}

}  // namespace Maze::Simulation
