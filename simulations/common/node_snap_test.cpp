#include "simulations/common/node_snap.h"

#include <gtest/gtest.h>

namespace explore::node_snap {
namespace {

TEST(NodeSnap, NearestFreeNodeSkipsEngagedNodesAndKeepsTheFirstOfEqualOnes) {
  std::vector<Vec2> nodes{{-1, 0}, {1, 0}, {0, 3}};
  struct Case {
    Vec2 piece;
    std::vector<bool> engaged;
    float snap;
    int expected;
  } cases[] = {
      {{0, 0}, {false, false, false}, 2, 0},    // equally near: the first listed
      {{0, 0}, {true, false, false}, 2, 1},     // the first is taken
      {{0, 0}, {true, true, false}, 3, 2},      // exactly the snap distance still counts
      {{0, 0}, {true, true, false}, 2.9f, -1},  // too far: none
      {{0.9f, 0}, {false, false, false}, 1, 1}, {{0, 0}, {true, true, true}, 10, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(NearestFreeNode(c.piece, nodes, c.engaged, c.snap), c.expected);
}

}  // namespace
}  // namespace explore::node_snap
