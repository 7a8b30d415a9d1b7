/*
 * Checks the level choice, the star limits and the snap distance without a scene. Some tests draw
 * from a seeded random source over many seeds; others use a fixed draw, which fixes both the
 * number of levels offered and the one picked.
 */
#include "simulations/computing/communication_modes/mode_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/random.h"

namespace DCModes {
namespace {

// Plays a whole game of `levels` levels by the choice rule, as the hub does, and returns the levels asked.
std::vector<int> PlayAll(int levels, int last, explore::Random& random) {
  std::vector<int> cleared;
  auto draw = [&](int n) { return random.Range(0, n); };
  for (int i = 0; i < levels; ++i) {
    int r = ChooseLevel(levels, last, cleared, draw);
    // Only the first round depends on this value, while cleared is still empty; later rounds go by
    // the cleared list.
    last = r;
    cleared.push_back(r);
  }
  return cleared;
}

TEST(ModeRules, EveryLevelIsAskedOnceBeforeAllAreCleared) {
  for (int levels : {2, 3, 4, 6, 9}) {
    for (int seed = 1; seed <= 200; ++seed) {
      explore::Random random(seed);
      // Lets each level be the one to avoid in turn: with 3 levels, seeds 1, 2 and 3 give 1, 2 and
      // 0.
      int last = seed % levels;
      std::vector<int> asked = PlayAll(levels, last, random);
      // A set drops duplicates, so a repeated level makes it smaller than the level count.
      EXPECT_EQ(std::set<int>(asked.begin(), asked.end()).size(), static_cast<size_t>(levels))
          << levels << " levels, seed " << seed << ": a cleared level came back";
      EXPECT_NE(asked.front(), last) << "the first choice avoids the level chosen before";
    }
  }
}

TEST(ModeRules, FirstChoiceOfAFreshInstallIsNeverLevelZero) {
  for (int seed = 1; seed <= 100; ++seed) {
    explore::Random random(seed);
    EXPECT_NE(ChooseLevel(6, 0, {}, [&](int n) { return random.Range(0, n); }), 0);
  }
  EXPECT_EQ(ChooseLevel(1, 0, {}, [](int) { return 0; }), 0) << "a single level is taken";
}

TEST(ModeRules, LaterChoicesDrawOnlyFromTheLevelsLeft) {
  // The draw picks among the open levels in order: 0 the first left, 1 the second.
  EXPECT_EQ(ChooseLevel(6, 4, {2, 0, 4}, [](int n) { return n == 3 ? 0 : -1; }), 1);
  // With 2, 0 and 4 cleared, the open levels are 1, 3 and 5, and index 2 is level 5.
  EXPECT_EQ(ChooseLevel(6, 4, {2, 0, 4}, [](int n) { return n == 3 ? 2 : -1; }), 5);
  EXPECT_EQ(ChooseLevel(6, 3, {0, 1, 2, 4, 5}, [](int n) { return n == 1 ? 0 : -1; }), 3)
      << "the last open level even when it was just chosen";
}

TEST(ModeRules, StarsByTime) {
  struct Case {
    int seconds, stars;
  } cases[] = {{0, 3}, {29, 3}, {30, 3}, {31, 2}, {45, 2}, {59, 2}, {60, 1}, {70, 1}, {6000, 1}};
  for (auto& c : cases) EXPECT_EQ(StarsFor(c.seconds), c.stars) << c.seconds << " s";
}

TEST(ModeRules, SnapDistance) {
  EXPECT_TRUE(Snaps(0));
  EXPECT_TRUE(Snaps(1.7f));
  EXPECT_FALSE(Snaps(1.71f));
}

}  // namespace
}  // namespace DCModes
