#pragma once
// The rules of the maze quiz as plain functions: which pickup is right, how many questions a game asks, which way a
// swipe turns the figure, which way a free-running chaser turns at a wall, and where a turning figure stands.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/schema.h"

namespace Maze::Simulation {

using explore::Vec2;

inline constexpr Vec2 kUp{0, 1};
inline constexpr Vec2 kDown{0, -1};
inline constexpr Vec2 kLeft{-1, 0};
inline constexpr Vec2 kRight{1, 0};

// Two directions are one when the squared length of their difference is below 1e-10.
bool SameDirection(Vec2 a, Vec2 b);

// Every level tags its right pickup Answer2; the others are wrong.
enum class AnswerNumber { Answer1, Answer2, Answer3, Answer4 };
inline bool IsRightAnswer(AnswerNumber a) { return a == AnswerNumber::Answer2; }

// Each answer removes its question from the list while the count of answers grows, so of N questions a game asks
// floor(N / 2) + 1.
int QuestionsAsked(int authored);
// After `answered` answers with `left` questions still in the list: another question follows.
inline bool AnotherQuestionFollows(int answered, int left) { return answered < left; }

// The turn a swipe asks for, from its normalised vector: within 30 degrees of up, down, left or right. A diagonal
// swipe or a tap (the zero vector) turns nothing.
std::optional<Vec2> SwipeTurn(Vec2 normalisedSwipe);

// A free-running chaser keeps `current` while `blocked` says the way ahead is free. Else it takes, of `directions`
// in order, the unblocked one that brings it nearest the player (from position + direction; the earlier wins a tie),
// and keeps `current` when every way is blocked.
Vec2 ChaserTurn(Vec2 position, Vec2 current, const std::vector<Vec2>& directions, Vec2 player,
                const std::function<bool(Vec2)>& blocked);

// A figure that turns stands on the middle line of the corridor it turns into: across `direction`, its position goes
// to the nearest line of the grid of corridors (lines every `step` from `origin`). A step of 0 leaves it as it is.
Vec2 OnCorridorLine(Vec2 position, Vec2 direction, Vec2 origin, float step);

}  // namespace Maze::Simulation

ENUM_NAMES(Maze::Simulation::AnswerNumber, "Answer1", "Answer2", "Answer3", "Answer4");
