/*
 * Checks the world's queries against small scenes whose distances can be worked out by hand. Most
 * scenes are never stepped, so they also show that creating, moving, disabling and relayering
 * colliders takes effect on queries at once. Colliders split into several pieces must still be
 * reported once. The last test checks that writes containing NaN or infinity leave the earlier
 * state in place, and it does step the world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/physics2d/physics2d_test_util.h"
#include "engine/physics2d/world2d.h"

namespace explore {
namespace {

using namespace test2d;

// Exactly one occurrence, so a collider listed twice fails as well.
bool Has(const std::vector<ColliderId2D>& ids, ColliderId2D id) { return std::count(ids.begin(), ids.end(), id) == 1; }

struct InsideCase {
  const char* name;
  ColliderDef2D def;
  friend void PrintTo(const InsideCase& c, std::ostream* os) { *os << c.name; }
};

class RayFromInside : public ::testing::TestWithParam<InsideCase> {};

// The start (0.2, 0.2) must lie inside every shape of the suite. The C is moved by (-0.1, -0.5),
// which puts the start at (0.3, 0.7) in its own frame, within the lower arm. Exact comparison
// works because the query copies the origin and writes distance 0.
TEST_P(RayFromInside, HitsWhereItStarts) {
  World2D world;
  ColliderId2D id = world.CreateCollider(GetParam().def);
  auto hit = world.Raycast({0.2f, 0.2f}, {1, 0}, 10);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, id);
  EXPECT_EQ(hit->distance, 0);
  EXPECT_EQ(hit->point, (Vec2{0.2f, 0.2f}));
  EXPECT_EQ(hit->normal, (Vec2{-1, 0}));
  // Leaving through the far side, or through further pieces of the C, adds no second hit.
  EXPECT_EQ(world.RaycastAll({0.2f, 0.2f}, {1, 0}, 10).size(), 1u);
}

ColliderDef2D TriggerCircle() {
  ColliderDef2D d = CircleDef({}, 1);
  d.trigger = true;
  return d;
}

INSTANTIATE_TEST_SUITE_P(Shapes, RayFromInside,
                         ::testing::Values(InsideCase{"Box", BoxDef({}, {2, 2})},
                                           InsideCase{"Circle", CircleDef({}, 1)},
                                           InsideCase{"TriggerCircle", TriggerCircle()},
                                           InsideCase{"ConcavePolygon", PolygonDef(TenCornerC(), {-0.1f, -0.5f})}),
                         [](const auto& info) { return info.param.name; });

// Nothing here is ever stepped: queries read what was last written.
struct Unstepped : ::testing::Test {
  // Declared first because the members below are initialised in order and call into it.
  World2D world;
  BodyId2D body = world.CreateBody(Settings(BodyType2D::Dynamic), {0, 0});
  ColliderId2D ball = world.CreateCollider(CircleDef({}, 0.5f, body));
  ColliderId2D wall = world.CreateCollider(BoxDef({5, 0}, {1, 4}));
  ColliderId2D zone = world.CreateCollider(BoxDef({-5, 0}, {2, 2}, {}, true));
};

TEST_F(Unstepped, QueriesSeeCreatedColliders) {
  auto hit = world.Raycast({2, 0}, {1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, wall);
  // The wall's near face is at 5 - 0.5 = 4.5, which is 2.5 from the start at x = 2.
  EXPECT_NEAR(hit->distance, 2.5f, 1e-4f);
  EXPECT_NEAR(hit->normal.x, -1, 1e-5f);
  EXPECT_EQ(world.OverlapPoint({0.1f, 0.1f}), std::vector{ball});
  EXPECT_EQ(world.OverlapPoint({-5, 0}), std::vector{zone});  // triggers count
  // The circle spans x 0.3 to 4.7 and so reaches the ball's edge at 0.5 and the wall's face at
  // 4.5. With radius 1.5 it spans 1 to 4 and meets neither.
  EXPECT_TRUE(Has(world.OverlapCircle({2.5f, 0}, 2.2f), ball));
  EXPECT_TRUE(Has(world.OverlapCircle({2.5f, 0}, 2.2f), wall));
  EXPECT_EQ(world.OverlapCircle({2.5f, 0}, 1.5f).size(), 0u);
  // The zone ends at x = -4. A width of 1.2 reaches -4.1 and overlaps it; 0.9 stops at -3.95.
  EXPECT_EQ(world.OverlapBox({-3.5f, 0}, {1.2f, 1}, 0), std::vector{zone});
  EXPECT_TRUE(world.OverlapBox({-3.5f, 0}, {0.9f, 1}, 0).empty());
  EXPECT_FALSE(world.Raycast({2, 0}, {1, 0}, 2.4f));  // too short
}

TEST_F(Unstepped, QueriesSeePoseWritesAtOnce) {
  // The ball has a pose relative to its body, so it moves along to (20, 0).
  world.SetBodyPose(body, {20, 0}, 0);
  world.SetColliderPose(wall, {0, 20}, 90);
  EXPECT_EQ(world.OverlapPoint({20, 0.4f}), std::vector{ball});
  EXPECT_TRUE(world.OverlapPoint({0, 0}).empty());
  auto hit = world.Raycast({0, 10}, {0, 1}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, wall);
  EXPECT_NEAR(hit->point.y, 19.5f, 1e-4f);  // turned a quarter, the wall is 4 wide and 1 tall
}

TEST_F(Unstepped, QueriesSkipDisabledAndHonourLayers) {
  world.SetColliderEnabled(ball, false);
  EXPECT_TRUE(world.OverlapPoint({0, 0}).empty());
  world.SetColliderEnabled(ball, true);
  // Disabling the body must hide its collider too, and enabling it must bring the collider back.
  auto s = world.BodySettings(body);
  s.enabled = false;
  world.SetBodySettings(body, s);
  EXPECT_TRUE(world.OverlapPoint({0, 0}).empty());
  s.enabled = true;
  world.SetBodySettings(body, s);
  EXPECT_EQ(world.OverlapPoint({0, 0}), std::vector{ball});

  auto def = world.ColliderDef(ball);
  def.layer = 7;
  world.SetColliderDef(ball, def);
  EXPECT_TRUE(world.OverlapPoint({0, 0}, ~(1u << 7)).empty());
  EXPECT_EQ(world.OverlapPoint({0, 0}, 1u << 7), std::vector{ball});
  // The ray crosses the zone at x = -6 to -4 first, but the zone is on layer 0 and the mask asks
  // for layer 7.
  EXPECT_EQ(world.Raycast({-10, 0}, {1, 0}, 20, 1u << 7)->collider, ball);
}

TEST(Queries, EachColliderOnceEvenWhenSplitIntoPieces) {
  World2D world;
  ColliderId2D c = world.CreateCollider(PolygonDef(TenCornerC()));
  // Through the back of the C, crossing several pieces.
  auto hits = world.RaycastAll({-2, 2}, {1, 0}, 20);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].collider, c);
  EXPECT_NEAR(hits[0].point.x, -0.5f, 1e-4f);
  // The box spans x -1.5 to 4.5 and y -1 to 5, so it covers every piece of the C and must still
  // list it once.
  EXPECT_EQ(world.OverlapBox({1.5f, 2}, {6, 6}, 0), std::vector{c});
  // The notch of the C is empty; its arms are not.
  EXPECT_TRUE(world.OverlapPoint({3, 2}).empty());
  EXPECT_EQ(world.OverlapPoint({3, 0.5f}), std::vector{c});
  EXPECT_EQ(world.OverlapPoint({3, 3.5f}), std::vector{c});
}

TEST(Queries, RaycastAllSortsNearestFirst) {
  World2D world;
  // Created before the nearer collider, so a result in creation order would fail.
  ColliderId2D far = world.CreateCollider(BoxDef({8, 0}, {1, 1}));
  ColliderId2D near = world.CreateCollider(CircleDef({3, 0}, 0.5f));
  auto hits = world.RaycastAll({0, 0}, {2, 0}, 20);  // the direction need not be unit length
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider, near);
  EXPECT_NEAR(hits[0].distance, 2.5f, 1e-4f);
  EXPECT_EQ(hits[1].collider, far);
  EXPECT_NEAR(hits[1].distance, 7.5f, 1e-4f);
}

// Scale applies to the offset as well as the size: the centre lands at 1 × 2 = 2 and the half
// width is 0.5 × 2 = 1.
TEST(Queries, CollidersFollowScale) {
  World2D world;
  ColliderDef2D def = BoxDef({}, {1, 1});
  def.offset = {1, 0};
  def.scale = {2, 3};
  ColliderId2D c = world.CreateCollider(def);
  EXPECT_EQ(world.OverlapPoint({2.9f, 1.4f}), std::vector{c});  // spans x 1..3, y -1.5..1.5
  EXPECT_TRUE(world.OverlapPoint({0.9f, 0}).empty());
  world.SetColliderScale(c, {-1, 1});  // mirrored: x -1.5..-0.5
  EXPECT_EQ(world.OverlapPoint({-1.4f, 0.4f}), std::vector{c});
}

TEST(Casts, BoxesAndCirclesMeetTheFirstColliderOnTheirWayOnTheLayersAsked) {
  World2D world;
  ColliderDef2D wallDef = BoxDef({2, 0}, {0.2f, 2});  // its face at x = 1.9
  wallDef.layer = 3;
  ColliderId2D wall = world.CreateCollider(wallDef);
  ColliderId2D ring = world.CreateCollider(CircleDef({0, 2}, 0.3f, {}, true));
  constexpr uint32_t kWalls = 1u << 3;
  struct Case {
    const char* name;
    bool box;
    Vec2 from, size, direction;  // a circle's radius is size.x
    float angle, distance;
    uint32_t mask;
    // An empty id means that no hit is expected.
    ColliderId2D hit;
    float at;  // distance travelled
    Vec2 normal;
  } cases[] = {
      {"a small box short of the wall", true, {0, 0}, {0.1f, 0.1f}, {1, 0}, 0, 1.5f, kWalls, {}, 0, {}},
      {"a small box reaching it", true, {0, 0}, {0.1f, 0.1f}, {1, 0}, 0, 2, kWalls, wall, 1.85f, {-1, 0}},
      {"a box turned 45 degrees leads with a corner",
       true,
       {0, 0},
       {0.2f, 0.2f},
       {2, 0},
       45,
       5,
       kWalls,
       wall,
       1.9f - 0.1414f,
       {-1, 0}},
      {"the wall's layer left out", true, {0, 0}, {0.1f, 0.1f}, {1, 0}, 0, 5, ~kWalls, {}, 0, {}},
      {"a circle meets a trigger", false, {0, 0}, {0.5f, 0}, {0, 1}, 0, 5, kAllLayers, ring, 1.2f, {0, -1}},
      {"a circle that starts in the wall", false, {2, 0}, {0.5f, 0}, {0, 1}, 0, 5, kAllLayers, wall, 0, {0, -1}},
  };
  // The small box has half width 0.05, so its centre travels 1.9 - 0.05 = 1.85; turned 45 degrees,
  // the larger box leads by 0.1 × √2 ≈ 0.1414. The circle meets the ring after 2 - 0.3 - 0.5 =
  // 1.2. Starting inside the wall, the normal opposes the movement and does not come from a wall
  // face.
  for (const Case& c : cases) {
    auto hit = c.box ? world.BoxCast(c.from, c.size, c.angle, c.direction, c.distance, c.mask)
                     : world.CircleCast(c.from, c.size.x, c.direction, c.distance, c.mask);
    ASSERT_EQ(hit.has_value(), bool(c.hit)) << c.name;
    if (!hit) continue;
    EXPECT_EQ(hit->collider, c.hit) << c.name;
    // The tolerance is wide because Box2D gives polygons a thin skin and ends a shape cast within
    // a small margin.
    EXPECT_NEAR(hit->distance, c.at, 0.02f) << c.name;
    EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-3f) << c.name;
    EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-3f) << c.name;
  }
}

}  // namespace
}  // namespace explore

namespace explore {
namespace {

TEST(Writes, ValuesThatAreNotNumbersAreIgnored) {
  World2D world;
  BodyId2D body = world.CreateBody(test2d::Settings(BodyType2D::Dynamic), {1, 2});
  ColliderId2D c = world.CreateCollider(test2d::CircleDef({}, 0.5f, body));
  ColliderId2D fixed = world.CreateCollider(test2d::CircleDef({5, 5}, 0.5f));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // One bad component must void the whole write: taking over just the valid y = 0 would move the
  // ball away from the point tested below.
  world.SetBodyPose(body, {nan, 0}, 0);
  world.SetColliderPose(fixed, {0, std::numeric_limits<float>::infinity()}, 0);
  world.SetVelocity(body, {nan, nan});
  // The position is valid but the angle is not; if the position were still used, the step would
  // pull the body towards the origin.
  world.MoveTo(body, {0, 0}, nan);
  world.Step();
  EXPECT_NEAR(world.BodyPosition(body).x, 1, 1e-6f);
  // One step of 0.02 s from rest gives a speed of 9.81 × 0.02 and a fall of about 0.004, so the
  // point is the ball's expected centre.
  EXPECT_EQ(world.OverlapPoint({1, 2 - 9.81f * 0.02f * 0.02f}), std::vector{c});
  EXPECT_EQ(world.OverlapPoint({5, 5}), std::vector{fixed});
}

}  // namespace
}  // namespace explore
