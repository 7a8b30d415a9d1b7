/*
 * Checks the flight quiz's rules by calling them directly, with no scene or player. The draws are
 * tested over a long run, each result fed back as the next previous value, while smoke, stars and
 * end texts are compared with tables and fixed strings.
 */
#include "simulations/biology/nervous_system_flight/rules.h"

#include <gtest/gtest.h>

namespace HumanNervousSystem {
namespace {

TEST(NervousSystemFlightRules, NoTwoCloudsInARowShareALaneOrAnAnswer) {
  explore::Random random(7);
  int previous = 0;
  int seen[3] = {};
  for (int i = 0; i < 300; ++i) {
    int next = DrawDifferent(3, previous, random);
    ASSERT_NE(next, previous);
    // These range checks are ASSERTs because next indexes seen just below; a failure must end the
    // test first.
    ASSERT_GE(next, 0);
    ASSERT_LT(next, 3);
    ++seen[next];
    previous = next;
  }
  // 300 draws over three lanes average 100 each, so 50 leaves room for chance.
  for (int lane : seen) EXPECT_GT(lane, 50) << "every lane comes up";
  EXPECT_EQ(DrawDifferent(1, 0, random), 0) << "one to choose from";
}

TEST(NervousSystemFlightRules, TheSmokeDarkensAsHeartsGo) {
  struct Case {
    int left, total;
    Smoke smoke;
  } cases[] = {
      {3, 3, Smoke::White},
      {2, 3, Smoke::Dim},
      {1, 3, Smoke::Dark},
      // Four hearts: dark after the first loss, dim after the second, dark again after the third.
      {3, 4, Smoke::Dark},
      {2, 4, Smoke::Dim},
      {1, 4, Smoke::Dark},
  };
  for (const Case& c : cases) EXPECT_EQ(SmokeFor(c.left, c.total), c.smoke) << c.left << " of " << c.total;
  EXPECT_EQ(SmokeRotation(Smoke::White), -25);
  EXPECT_EQ(SmokeRotation(Smoke::Dim), -50);
  EXPECT_EQ(SmokeRotation(Smoke::Dark), -50);
}

TEST(NervousSystemFlightRules, StarsAndTheEndScreenFollowTheScore) {
  struct Case {
    int score, stars;
    const char* heading;
  } cases[] = {
      {10, 3, "Well done!"},   {9, 2, "Out of hearts"}, {7, 2, "Out of hearts"}, {6, 1, "Out of hearts"},
      {4, 1, "Out of hearts"}, {3, 0, "Out of hearts"}, {0, 0, "Out of hearts"},
  };
  for (const Case& c : cases) {
    // Out of 10, the rows 7 and 6, then 4 and 3, stand on either side of the star limits.
    EXPECT_EQ(StarsFor(c.score, 10), c.stars) << c.score;
    EXPECT_EQ(EndHeading(c.score, 10), c.heading) << c.score;
  }
  EXPECT_EQ(ScoreLine(7, 10), "Score: 7 out of 10");
  // The lower-case m shows that the answer's capital is dropped mid-sentence.
  EXPECT_EQ(PartLine("Medulla oblongata"), "The orange part was the medulla oblongata.");
  EXPECT_EQ(EndLine(6, 10, "Axon"), "The orange part was the axon.");
  EXPECT_EQ(EndLine(10, 10, ""), "Every part named: brain, neuron and reflex arc.");
}

}  // namespace
}  // namespace HumanNervousSystem
