/*
 * Checks the plain rules behind the decay lab with no scene running: how many coins remain after
 * each press, the order in which they decay, and how long they flip. The rules are called directly
 * with a local count and a generator made with a fixed number.
 */
#include "simulations/physics/radioactive_decay/decay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace RadioactiveDecay {
namespace {

TEST(DecayRules, EachPressDecaysHalfOfWhatIsLeftRoundedDownAndTheLastCoinStays) {
  // Undecayed after each half-life, N = 64 / 2^n, down to the one coin that cannot halve.
  const int left[] = {32, 16, 8, 4, 2, 1};
  DecayCount count;
  EXPECT_EQ(Undecayed(count), 64);
  // The expected values hold six entries, so raising kPresses above six would read past their end.
  for (int press = 0; press < kPresses; ++press) {
    ASSERT_TRUE(CanPressAgain(count));
    count = AfterPress(count);
    EXPECT_EQ(count.presses, press + 1);
    EXPECT_EQ(Undecayed(count), left[press]) << "after " << press + 1 << " half-lives";
    EXPECT_EQ(CanPressAgain(count), press + 1 < kPresses);
  }
}

TEST(DecayRules, TheDecayOrderTakesEveryCoinOnceAndEachPressSpreadsOverTheRows) {
  explore::Random random(7);
  std::set<std::vector<int>> orders;
  for (int run = 0; run < 5; ++run) {
    std::vector<int> order = DecayOrder(random);
    orders.insert(order);
    ASSERT_EQ(order.size(), 64u);
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    // Sorted, the order must read 0 to 63, which rules out a repeated or skipped coin.
    for (int i = 0; i < 64; ++i) ASSERT_EQ(sorted[i], i);
    // The first 32 (press 1) take four coins of every row, the next 16 (press 2) two, the next 8 one.
    for (auto [from, to, perRow] : {std::tuple{0, 32, 4}, std::tuple{32, 48, 2}, std::tuple{48, 56, 1}}) {
      int rows[kRows] = {};
      // Dividing by kColumns turns a coin's index into its row. Positions 56 to 63 are covered by
      // the sorted check alone.
      for (int i = from; i < to; ++i) ++rows[order[i] / kColumns];
      for (int r = 0; r < kRows; ++r) EXPECT_EQ(rows[r], perRow) << "row " << r << " in positions " << from;
    }
  }
  EXPECT_GT(orders.size(), 1u) << "the coins that decay differ from run to run";
}

TEST(DecayRules, EveryCoinFlipsForTwoSecondsAndEndsOnTheFaceItStartedWith) {
  for (int a = 4; a <= 7; ++a) {
    EXPECT_FLOAT_EQ(HalfTurns(a) * HalfTurnSeconds(a), 2) << a;
    // An even number of half turns brings the starting face round again.
    EXPECT_EQ(HalfTurns(a) % 2, 0) << a;
  }
  EXPECT_EQ(HalfLivesText(2), "Half-lives passed: 2");
  EXPECT_EQ(UndecayedText(16), "Undecayed: 16 of 64");
}

}  // namespace
}  // namespace RadioactiveDecay
