// The geometry of cables: the click area around a cable, and how many connection points a bus carries.
#include "simulations/computing/network_topology_builder/cables.h"

#include <gtest/gtest.h>

#include <cmath>

namespace NetworkTopologies {
namespace {

void ExpectNear(Vec2 got, Vec2 want) {
  EXPECT_NEAR(got.x, want.x, 1e-5f);
  EXPECT_NEAR(got.y, want.y, 1e-5f);
}

TEST(CableClickArea, IsARectangleOfTheLineWidthAroundTheSegment) {
  // Level: the normal is straight up, so the corners stand half a width above and below the ends.
  auto level = CalculateColliderPoints({0, 0}, {4, 0}, 0.2f);
  ExpectNear(level[0], {0, 0.1f});
  ExpectNear(level[1], {4, 0.1f});
  ExpectNear(level[2], {4, -0.1f});
  ExpectNear(level[3], {0, -0.1f});
  // At 45 degrees the normal is (-1, 1) / sqrt 2.
  auto slope = CalculateColliderPoints({0, 0}, {1, 1}, 2);
  float k = 1 / std::sqrt(2.0f);
  ExpectNear(slope[0], {-k, k});
  ExpectNear(slope[2], {1 + k, 1 - k});
  // A vertical cable is as wide as any other, sideways.
  auto vertical = CalculateColliderPoints({1, 0}, {1, 3}, 0.4f);
  ExpectNear(vertical[0], {1.2f, 0});
  ExpectNear(vertical[1], {1.2f, 3});
  ExpectNear(vertical[3], {0.8f, 0});
}

TEST(BusConnectionPoints, OnePerSpacingOfCableBetweenOneAndTheMost) {
  struct Case {
    float length;
    int points;
  } cases[] = {{0, 1}, {0.9f, 1}, {1.0f, 2}, {2.6f, 5}, {5, 10}, {40, 10}};
  for (auto c : cases) EXPECT_EQ(BusPointCount(c.length, 0.5f, 10), c.points) << c.length;
}

TEST(ConnectorNames, ACableLandsOnAPointItselfAndOnADeviceThroughItsFirstChild) {
  EXPECT_TRUE(IsConnectorName("Circle"));
  EXPECT_TRUE(IsConnectorName("Bus terminal-circle"));
  EXPECT_TRUE(IsConnectorName("Terminal-Circle"));
  EXPECT_FALSE(IsConnectorName("Circles"));
  EXPECT_FALSE(IsConnectorName("Computer"));
  EXPECT_FALSE(IsConnectorName("Terminal"));
}

}  // namespace
}  // namespace NetworkTopologies
