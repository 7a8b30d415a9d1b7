// The maze quiz's rules: the right pickup, how many questions a game asks, swipes, and a germ's turns.
#include "simulations/biology/digestion_maze_quiz/maze_rules.h"

#include <gtest/gtest.h>

#include <set>

namespace Maze::Simulation {
namespace {

TEST(MazeRules, OnlyTheAnswer2TagIsRight) {
  EXPECT_TRUE(IsRightAnswer(AnswerNumber::Answer2));
  for (AnswerNumber a : {AnswerNumber::Answer1, AnswerNumber::Answer3, AnswerNumber::Answer4})
    EXPECT_FALSE(IsRightAnswer(a));
}

TEST(MazeRules, AGameAsksHalfTheQuestionsAndOneMore) {
  struct Case {
    int authored, asked;
  };
  for (Case c : {Case{1, 1}, Case{2, 2}, Case{3, 2}, Case{4, 3}, Case{10, 6}, Case{12, 7}, Case{18, 10}})
    EXPECT_EQ(QuestionsAsked(c.authored), c.asked) << c.authored;
}

TEST(MazeRules, ASwipeTurnsOnlyWithin30DegreesOfAnAxis) {
  struct Case {
    Vec2 swipe;
    std::optional<Vec2> turn;
  };
  const Case cases[] = {
      {{0, 1}, kUp},
      {{0, -1}, kDown},
      {{-1, 0}, kLeft},
      {{1, 0}, kRight},
      {{0.45f, 0.893f}, kUp},            // 27 degrees off up
      {{-0.866f, -0.5f}, std::nullopt},  // 30 degrees: the band's edge turns nothing
      {{0.707f, 0.707f}, std::nullopt},  // a diagonal
      {{0, 0}, std::nullopt},            // a tap
  };
  for (const Case& c : cases) {
    auto turn = SwipeTurn(c.swipe);
    ASSERT_EQ(turn.has_value(), c.turn.has_value()) << c.swipe.x << "," << c.swipe.y;
    if (turn) {
      EXPECT_TRUE(SameDirection(*turn, *c.turn));
    }
  }
}

TEST(MazeRules, AGermGoesStraightOnUntilAWallThenTurnsNearestThePlayer) {
  const std::vector<Vec2> all{kUp, kDown, kLeft, kRight};
  const Vec2 at{0, 0}, player{-5, 5};
  auto walls = [](std::set<int> blocked) {
    return [blocked](Vec2 d) {
      int index = SameDirection(d, kUp) ? 0 : SameDirection(d, kDown) ? 1 : SameDirection(d, kLeft) ? 2 : 3;
      return blocked.count(index) > 0;
    };
  };
  // An open way ahead: on, though up or left leads nearer.
  EXPECT_TRUE(SameDirection(ChaserTurn(at, kRight, all, player, walls({})), kRight));
  // A wall ahead: up and left are equally near; up comes first.
  EXPECT_TRUE(SameDirection(ChaserTurn(at, kRight, all, player, walls({3})), kUp));
  EXPECT_TRUE(SameDirection(ChaserTurn(at, kRight, all, player, walls({0, 3})), kLeft));
  // Every way blocked: it keeps its direction.
  EXPECT_TRUE(SameDirection(ChaserTurn(at, kRight, all, player, walls({0, 1, 2, 3})), kRight));
}

TEST(MazeRules, ATurnPutsTheFigureOnTheMiddleLineOfItsNewCorridor) {
  const Vec2 origin{-12, -9.5f};
  Vec2 p = OnCorridorLine({-8.2f, -6.1f}, kUp, origin, 3);
  EXPECT_FLOAT_EQ(p.x, -9);
  EXPECT_FLOAT_EQ(p.y, -6.1f);
  p = OnCorridorLine({-8.2f, -6.1f}, kLeft, origin, 3);
  EXPECT_FLOAT_EQ(p.x, -8.2f);
  EXPECT_FLOAT_EQ(p.y, -6.5f);
  p = OnCorridorLine({1.3f, 2.2f}, kRight, origin, 0);
  EXPECT_FLOAT_EQ(p.y, 2.2f);
}

}  // namespace
}  // namespace Maze::Simulation
