#include "simulations/chemistry/molecular_shapes/shape_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "simulations/chemistry/molecular_shapes/angle_arcs.h"
#include "simulations/chemistry/molecular_shapes/camera_view.h"

namespace MolecularShapes {
namespace {

TEST(MolecularShapesRules, ShapesAreNamedAsTheTextbookNamesThem) {
  struct Case {
    int bonds, lonePairs;
    const char* shape;
  };
  for (const Case& c : std::vector<Case>{{0, 0, ""},
                                         {1, 0, "Linear"},
                                         {1, 3, "Linear"},
                                         {2, 0, "Linear"},
                                         {3, 0, "Trigonal planar"},
                                         {2, 1, "Bent"},
                                         {4, 0, "Tetrahedral"},
                                         {3, 1, "Trigonal pyramidal"},
                                         {2, 2, "Bent"},
                                         {5, 0, "Trigonal bipyramidal"},
                                         {4, 1, "Seesaw"},
                                         {3, 2, "T-shaped"},
                                         {2, 3, "Linear"},
                                         {6, 0, "Octahedral"},
                                         {5, 1, "Square pyramidal"},
                                         {4, 2, "Square planar"},
                                         {3, 3, "T-shaped"},
                                         {2, 4, "Linear"},
                                         {7, 0, ""}})
    EXPECT_EQ(DetermineGeometry(c.bonds, c.lonePairs), c.shape) << c.bonds << " bonds, " << c.lonePairs << " lone";
}

TEST(MolecularShapesRules, LessThanOnlyWhereLonePairsSqueezeTheAngles) {
  EXPECT_FALSE(LonePairsSqueeze(4, 0));
  EXPECT_TRUE(LonePairsSqueeze(3, 1));   // NH3: less than 109.5°
  EXPECT_TRUE(LonePairsSqueeze(2, 2));   // H2O
  EXPECT_TRUE(LonePairsSqueeze(3, 2));   // ClF3: less than 90° and 180°
  EXPECT_FALSE(LonePairsSqueeze(2, 3));  // XeF2: 180° exactly
  EXPECT_FALSE(LonePairsSqueeze(2, 4));  // 180° exactly
  EXPECT_FALSE(LonePairsSqueeze(4, 2));  // XeF4: 90° exactly
  EXPECT_EQ(AngleLabel(109.5f, true), "<109.5°");
  EXPECT_EQ(AngleLabel(90, false), "90°");
}

TEST(MolecularShapesRules, TheSpringOvershootsAndSettles) {
  EXPECT_EQ(ElasticEaseOut(0, kSpringiness), 0);
  EXPECT_EQ(ElasticEaseOut(1, kSpringiness), 1);
  // p = 0.6: at t = 0.3 the sine's argument is (0.3 − 0.15)·2π/0.6 = π/2, so 1 + 2^−3.
  EXPECT_NEAR(ElasticEaseOut(0.3f, kSpringiness), 1.125f, 1e-5f);
  EXPECT_NEAR(ElasticEaseOut(0.9f, kSpringiness), 1, 0.01f);
}

TEST(MolecularShapesRules, DomainsPointAlongTheirTurnedUp) {
  // Euler (x, y, z) turns about z, then x, then y: (0, 0, 90) takes +y to −x; (90, 0, 0) takes +y to +z.
  EXPECT_TRUE(explore::Approximately(DomainDirection({0, 0, 90}), {-1, 0, 0}));
  EXPECT_TRUE(explore::Approximately(DomainDirection({90, 0, 0}), {0, 0, 1}));
  EXPECT_NEAR(AngleBetween({1, 0, 0}, {0, 1, 0}), 90, 1e-4f);
}

TEST(MolecularShapesRules, OneFingerOrbitsAndTwoZoom) {
  // 100 px to the right turns the yaw by 100 · 120 · 0.02 = 240°; the pitch never passes ±89.9°.
  EXPECT_NEAR(Orbit({0, 0}, {100, 0}, 120, 120).x, 240, 1e-3f);
  EXPECT_NEAR(Orbit({0, 80}, {0, -100}, 120, 120).y, kPitchLimit, 1e-4f);
  // Fingers spreading by 10 px bring the camera 5 closer, never nearer than the least distance.
  EXPECT_NEAR(Zoom(9, 100, 110, 0.5f, 4, 13), 4, 1e-5f);
  EXPECT_NEAR(Zoom(9, 100, 110, 0.5f, 6, 13), 6, 1e-5f);
  EXPECT_NEAR(Zoom(9, 110, 100, 0.5f, 6, 20), 14, 1e-5f);
}

TEST(MolecularShapesRules, EachValueTakesItsBestPlaceThatRunsIntoNoOther) {
  // Boxes 0 and 1 overlap; 2 stands clear of both, 3 overlaps 2. Groups are the values the labels write.
  std::vector<explore::Rect> boxes = {{0, 0, 60, 30}, {40, 10, 60, 30}, {200, 0, 60, 30}, {230, 20, 60, 30}};
  constexpr float kHidden = std::numeric_limits<float>::infinity();
  struct Case {
    std::vector<float> ranks;
    std::vector<int> groups;
    std::vector<bool> shown;
    std::vector<explore::Rect> blocked = {};
  } cases[] = {
      {{5, 2, 9, 9}, {0, 1, 2, 3}, {false, true, true, false}},  // the better of two running into each other shows
      {{1, 2, 9, 9}, {0, 1, 2, 3}, {true, false, true, false}},
      {{1, 2, 3, 9}, {0, 0, 0, 1}, {true, false, false, true}},  // one label a value; the next value finds room
      {{1, 2, 3, 4}, {0, 1, 1, 2}, {true, false, true, false}},  // a value blocked at its best takes its next place
      {{kHidden, 2, 3, 4}, {0, 1, 2, 2}, {false, true, true, false}},  // a hidden label takes no room
      // A value with one place free only where another's best stands takes it, and the other its next.
      {{1, 2, 3, kHidden}, {0, 1, 0, 3}, {false, true, true, false}},
      // An atom under box 0: no label covers it, and the labels it would have run into show.
      {{1, 2, 3, 4}, {0, 1, 1, 2}, {false, true, false, true}, {{10, 5, 10, 10}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ClearLabels(boxes, c.ranks, c.groups, c.blocked), c.shown);

  // Room left over takes more labels of a value, one a label (boxes 0 and 1 are places of one label), up to a
  // number: three arcs of 107.5° read as three angles where they fit.
  std::vector<float> ranks = {1, 2, 3, 4};
  std::vector<int> oneValue = {0, 0, 0, 0};
  EXPECT_EQ(ClearLabels(boxes, ranks, oneValue, {}, {0, 0, 1, 2}, 3), (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(ClearLabels(boxes, ranks, oneValue, {}, {0, 1, 2, 3}, 2), (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(ClearLabels(boxes, ranks, oneValue, {}, {0, 1, 2, 3}, 1), (std::vector<bool>{true, false, false, false}));
  // Only where a repeat may stand (by its arc, seen face on).
  EXPECT_EQ(ClearLabels(boxes, ranks, oneValue, {}, {0, 1, 2, 3}, 3, {true, true, false, true}),
            (std::vector<bool>{true, false, false, true}));
}

TEST(MolecularShapesRules, ALabelStandsJustOutsideItsArc) {
  // Seen along z, the screen's axes x and y: a label of 0.6 × 0.2 beside rim points in four directions.
  const explore::Vec3 right{1, 0, 0}, up{0, 1, 0};
  struct Case {
    explore::Vec3 anchor, centre;
  } cases[] = {
      {{1, 0, 0}, {1 + 0.3f + 0.1f, 0, 0}},       // to the side: half its width beyond the rim, and the gap
      {{0, 1, 0}, {0, 1 + 0.1f + 0.1f, 0}},       // above: half its height
      {{0, -1, 0}, {0, -1 - 0.1f - 0.1f, 0}},     // below
      {{0.6f, 0, 0.8f}, {0.6f + 0.4f, 0, 0.8f}},  // leaning towards the camera: out from where the rim is seen
  };
  for (const Case& c : cases)
    EXPECT_LT((LabelPlace(c.anchor, 1, right, up, 0.3f, 0.1f, 0.1f) - c.centre).Length(), 1e-5f)
        << c.anchor.x << "," << c.anchor.y << "," << c.anchor.z;
}

TEST(MolecularShapesRules, ALabelOverAFanIsFoundOnTheScreen) {
  // A quarter fan seen face on: its centre at the origin, its rim from (100, 0) round to (0, 100).
  std::vector<explore::Vec2> fan = {{0, 0}};
  for (int d = 0; d <= 90; d += 10) {
    float r = static_cast<float>(d) * explore::kDegToRad;
    fan.push_back({100 * std::cos(r), 100 * std::sin(r)});
  }
  struct Case {
    explore::Rect box;
    bool meets;
  } cases[] = {
      {{20, 20, 30, 20}, true},     // inside
      {{60, 60, 40, 20}, true},     // across the rim
      {{75, 75, 40, 20}, false},    // beyond the rim, though inside the fan's bounding box
      {{-50, -30, 40, 20}, false},  // behind the centre
      {{-10, 40, 20, 20}, true},    // across the straight edge
      {{110, 0, 20, 20}, false},    // beside it
  };
  for (const Case& c : cases) EXPECT_EQ(BoxMeetsConvex(c.box, fan), c.meets) << c.box.x << "," << c.box.y;
  EXPECT_FALSE(BoxMeetsConvex({0, 0, 10, 10}, {{0, 0}, {5, 5}}));  // an arc seen edge on has no area
}

}  // namespace
}  // namespace MolecularShapes
