/*
 * Checks the benchmark's arithmetic on small hand-made figures: percentile ranks, budget verdicts,
 * row formatting and the memory rule. Summary lines are picked by index, so these tests rely on
 * the order of the budget table.
 */
#include "tools/bench/bench_figures.h"

#include <gtest/gtest.h>

namespace explore::bench {
namespace {

TEST(BenchFigures, PercentilesUseTheNearestRank) {
  std::vector<double> hundred;
  // Filled from 100 down, so the right answers depend on Percentile sorting.
  for (int i = 100; i >= 1; --i) hundred.push_back(i);
  EXPECT_EQ(Percentile(hundred, 0.5), 50);
  EXPECT_EQ(Percentile(hundred, 0.99), 99);
  EXPECT_EQ(Percentile(hundred, 1.0), 100);
  EXPECT_EQ(Percentile({7}, 0.99), 7);
  EXPECT_EQ(Percentile({}, 0.5), 0);
}

// The median opening time is 50 ms, within its 60, so only Slow's 300 ms causes the miss.
TEST(BenchFigures, SummaryMarksMissedBudgetsAndAllowsVideoBundlesMore) {
  ItemFigures quick{"Quick", 40, 0.5, 5, 12, 80, false};
  ItemFigures slow{"Slow", 300, 0.8, 6, 20, 90, false};
  ItemFigures film{"Film", 50, 0.6, 7, 14, 2500, true};
  auto lines = Summary({quick, slow, film});
  ASSERT_EQ(lines.size(), Budgets().size());
  EXPECT_NE(lines[0].find("worst 300.00 in Slow"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("MISSED"), std::string::npos) << "250 ms is the worst any item may take";
  EXPECT_EQ(lines[1].find("MISSED"), std::string::npos) << lines[1];
  EXPECT_EQ(lines[4].find("MISSED"), std::string::npos) << "an item with a clip may reach 3000 KiB: " << lines[4];

  // The median bundle stays at 90 KiB; without the clip's allowance, 2500 exceeds the 1000 limit.
  film.hasVideo = false;
  EXPECT_NE(Summary({quick, slow, film})[4].find("MISSED"), std::string::npos);
}

TEST(BenchFigures, RowsFollowTheHeader) {
  EXPECT_EQ(std::string(kHeader), "key\topen_ms\tlogic_p99_ms\tframe_p50_ms\tdraw_calls\tbundle_kib");
  EXPECT_EQ(Row({"Lab", 41.26, 0.734, 6.5, 18, 96.4, false}), "Lab\t41.3\t0.73\t6.50\t18\t96");
}

TEST(BenchFigures, MemoryMustSettleAfterTheSecondRound) {
  // The limit is 160 * 1.05 = 168: 167 settles, and 169 below does not.
  EXPECT_TRUE(MemorySettled({150, 160, 162, 167}, 0.05));
  EXPECT_FALSE(MemorySettled({150, 160, 170, 169}, 0.05));
  EXPECT_TRUE(MemorySettled({150}, 0.05));
  EXPECT_TRUE(ResidentMib().has_value());
}

}  // namespace
}  // namespace explore::bench
