/*
 * Drives the pair tracker through whole passes, each a few Touch calls closed by Finish, and
 * checks the changes that come out. A second part checks that slot map ids go stale once their
 * object is removed.
 */
#include "engine/core/pair_tracker.h"

#include <gtest/gtest.h>

#include "engine/core/slot_map.h"

namespace explore {
namespace {

using Tracker = PairTracker<int, int>;

std::vector<ContactPhase> Phases(const std::vector<Tracker::Change>& changes) {
  std::vector<ContactPhase> phases;
  for (const auto& c : changes) phases.push_back(c.phase);
  return phases;
}

TEST(PairTracker, BeginsStaysAndEndsOncePerPair) {
  Tracker tracker;
  tracker.Touch(1, 2, 10);
  tracker.Touch(1, 2, 11);  // the same pair seen twice in one pass
  EXPECT_EQ(Phases(tracker.Finish()), std::vector{ContactPhase::Begin});
  tracker.Touch(1, 2, 12);
  auto stay = tracker.Finish();
  ASSERT_EQ(stay.size(), 1u);
  EXPECT_EQ(stay[0].phase, ContactPhase::Stay);
  EXPECT_EQ(stay[0].data, 12);
  // No Touch came since the last Finish, so the pair ends; the pass after that has nothing left to
  // report.
  EXPECT_EQ(Phases(tracker.Finish()), std::vector{ContactPhase::End});
  EXPECT_TRUE(tracker.Finish().empty());
}

TEST(PairTracker, ForgetEndsOnlyPairsOfThatKeyAndClearSaysNothing) {
  Tracker tracker;
  tracker.Touch(1, 2, 0);
  tracker.Touch(2, 3, 0);
  tracker.Touch(4, 5, 0);
  tracker.Finish();
  auto ended = tracker.Forget(2);
  ASSERT_EQ(ended.size(), 2u);
  EXPECT_EQ(ended[0].phase, ContactPhase::End);
  EXPECT_EQ(tracker.Size(), 1u);
  tracker.Clear();
  EXPECT_TRUE(tracker.Finish().empty());
}

// Needs no definition, as it only makes the id type distinct.
struct Tag;
TEST(SlotMap, RemovedIdsStayAbsentWhenTheirSlotIsReused) {
  SlotMap<int, Id<Tag>> map;
  auto first = map.Add(1);
  map.Remove(first);
  auto second = map.Add(2);
  // The slot is the same but its generation rises from 1 to 2, which is why the first id finds
  // nothing.
  EXPECT_EQ(first.index, second.index);
  EXPECT_EQ(map.Find(first), nullptr);
  ASSERT_NE(map.Find(second), nullptr);
  EXPECT_EQ(*map.Find(second), 2);
  map.Clear();
  EXPECT_FALSE(map.Contains(second));
  // A default id points at slot 0, which exists here, but its generation 0 matches no object.
  EXPECT_FALSE(map.Contains(Id<Tag>{}));
  EXPECT_EQ(Id<Tag>::FromKey(second.Key()), second);
}

}  // namespace
}  // namespace explore
