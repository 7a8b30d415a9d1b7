#include "engine/physics3d/box_overlap.h"

#include <gtest/gtest.h>

namespace explore {
namespace {

OrientedBox Turned(Vec3 centre, Vec3 half, Quat turn = Quat::Identity()) {
  return {centre, {turn * Vec3{1, 0, 0}, turn * Vec3{0, 1, 0}, turn * Vec3{0, 0, 1}}, half};
}

TEST(BoxOverlap, FacesEdgesAndTurns) {
  const OrientedBox unit = Turned({}, {0.5f, 0.5f, 0.5f});
  const Quat diamond = Quat::Euler(0, 0, 45);  // a unit cube standing on an edge, 0.707 from centre to corner
  struct Case {
    const char* name;
    OrientedBox other;
    bool overlap;
  } cases[] = {
      {"the same place", unit, true},
      {"inside a larger box", Turned({0.1f, 0, 0}, {3, 3, 3}), true},
      {"faces touching", Turned({1, 0, 0}, {0.5f, 0.5f, 0.5f}), true},
      {"a gap between faces", Turned({1.01f, 0, 0}, {0.5f, 0.5f, 0.5f}), false},
      {"beside on y", Turned({0, -1.2f, 0}, {0.5f, 0.5f, 0.5f}), false},
      {"an edge into a face", Turned({1.2f, 0, 0}, {0.5f, 0.5f, 0.5f}, diamond), true},
      {"an edge short of a face", Turned({1.22f, 0, 0}, {0.5f, 0.5f, 0.5f}, diamond), false},
      {"a thin plate across", Turned({0, 0, 0.4f}, {2, 2, 0.01f}, Quat::Euler(10, 20, 30)), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BoxesOverlap(unit, c.other), c.overlap) << c.name;
    EXPECT_EQ(BoxesOverlap(c.other, unit), c.overlap) << c.name << ", asked the other way";
  }
}

// A cube turned about z leads with an edge along z at x = 0.707; one turned about y, with an edge along y. Only the
// axis across both edges, x, can part them: each cube's faces see the other reach past them by 0.35.
TEST(BoxOverlap, CrossedEdgesPartOnlyAlongTheirCommonNormal) {
  const Vec3 half{0.5f, 0.5f, 0.5f};
  const OrientedBox a = Turned({}, half, Quat::Euler(0, 0, 45));
  EXPECT_FALSE(BoxesOverlap(a, Turned({1.43f, 0, 0}, half, Quat::Euler(0, 45, 0))));
  EXPECT_TRUE(BoxesOverlap(a, Turned({1.40f, 0, 0}, half, Quat::Euler(0, 45, 0))));
  EXPECT_TRUE(BoxesOverlap(a, Turned({1.40f, 0.3f, 0.3f}, half, Quat::Euler(0, 45, 0))));
}

}  // namespace
}  // namespace explore
