#include "engine/animation/tween.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/rect_layout.h"

namespace explore {
namespace {

constexpr float kFrame = 0.1f;

class Tweens : public ::testing::Test {
 protected:
  Tweens() { world.AddSystem(&system); }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.Frame(kFrame);
  }
  TweenSystem system;  // made before the world and destroyed after it
  World world;
};

// Every curve starts at 0 and ends at 1; the out curves are ahead of linear at the middle.
TEST(Easing, CurvesRunFromZeroToOneAndTheOutCurvesLead) {
  for (Ease e : {Ease::Linear, Ease::OutQuad, Ease::OutCubic, Ease::OutQuart, Ease::OutExpo, Ease::OutBack,
                 Ease::OutBounce, Ease::InOutQuad}) {
    EXPECT_NEAR(ApplyEase(e, 0), 0, 1e-3f) << static_cast<int>(e);
    EXPECT_NEAR(ApplyEase(e, 1), 1, 1e-3f) << static_cast<int>(e);
  }
  EXPECT_NEAR(ApplyEase(Ease::OutQuart, 0.5f), 1 - 0.0625f, 1e-5f);
  EXPECT_NEAR(ApplyEase(Ease::OutExpo, 0.5f), 1 - 1 / 32.0f, 1e-5f);
}

TEST_F(Tweens, ReadTheStartWhenTheyBeginAndEaseOutQuadByDefault) {
  Object& o = world.CreateObject("O");
  auto t = Tween::Move(&o, {10, 0, 0}, 1).SetDelay(0.2f);
  o.SetPosition({2, 0, 0});  // moved before the tween begins: this is its start
  Run(2);
  EXPECT_FLOAT_EQ(o.Position().x, 2);
  Run(5);  // half way
  EXPECT_NEAR(o.Position().x, 2 + 8 * 0.75f, 1e-4f);
  Run(5);
  EXPECT_FLOAT_EQ(o.Position().x, 10);
  EXPECT_FALSE(t.Running());
}

TEST_F(Tweens, NewestWritesLastCompletionsRunInCreationOrderAndKillingRunsNone) {
  Object& o = world.CreateObject("O");
  std::string order;
  Tween::Move(&o, {5, 0, 0}, 0.5f).OnComplete([&] { order += "a"; });
  Tween::Move(&o, {-5, 0, 0}, 0.5f).OnComplete([&] { order += "b"; });
  auto killed = Tween::Scale(&o, {2, 2, 2}, 0.5f).OnComplete([&] { order += "k"; });
  killed.Kill();
  Run(6);
  EXPECT_FLOAT_EQ(o.Position().x, -5);
  EXPECT_EQ(order, "ab");
  EXPECT_EQ(o.LocalScale(), Vec3::One());
}

TEST_F(Tweens, LengthZeroAppliesAtOnceAndTweensDieSilentlyWithTheirTarget) {
  Object& o = world.CreateObject("O");
  Tween::Scale(&o, {3, 3, 3}, 0);
  EXPECT_EQ(o.LocalScale(), (Vec3{3, 3, 3}));
  Object& doomed = world.CreateObject("D");
  bool completed = false;
  Tween::Move(&doomed, {1, 1, 1}, 0.5f).OnComplete([&] { completed = true; });
  world.Destroy(doomed);
  Run(10);
  EXPECT_FALSE(completed);
  EXPECT_EQ(system.Count(), 0u);
}

TEST_F(Tweens, RotationTakesTheShortWayAndHiddenObjectsStillTween) {
  Object& o = world.CreateObject("O");
  o.SetLocalEuler({0, 0, 350});
  o.SetActive(false);
  Tween::Rotate(&o, {0, 0, 10}, 1).SetEase(Ease::Linear);
  Run(5);
  EXPECT_NEAR(o.LocalEuler().z, 360, 1e-3f) << "half way through 20 degrees, not 340";
}

// A canvas element shakes about its anchored place, never further than the strength, and settles back on it.
TEST_F(Tweens, AnAnchoredShakeStaysWithinItsStrengthAndSettlesBack) {
  Object& o = world.CreateObject("Card");
  auto& r = o.Add<RectLayout>();
  r.anchoredPosition = {40, -20};
  Tween::ShakeAnchored(Ref<RectLayout>(&r), 30, 1).SetEase(Ease::Linear);
  bool moved = false;
  for (int i = 0; i < 9; ++i) {
    Run(1);
    Vec2 d = r.anchoredPosition - Vec2{40, -20};
    EXPECT_LE(std::abs(d.x), 30 * (1 - 0.1f * (i + 1)) + 1e-4f);
    EXPECT_LE(std::abs(d.y), 30 * (1 - 0.1f * (i + 1)) + 1e-4f);
    moved = moved || d.x != 0 || d.y != 0;
  }
  EXPECT_TRUE(moved);
  Run(2);
  EXPECT_EQ(r.anchoredPosition, (Vec2{40, -20}));
}

TEST_F(Tweens, ARoutineCanWaitForATween) {
  struct Waiter : Component {
    bool after = false;
    Routine Run() {
      co_await Tween::Scale(&Owner(), {0, 0, 0}, 0.3f).SetEase(Ease::InBack);
      after = true;
    }
  };
  Object& o = world.CreateObject("O");
  auto& w = o.Add<Waiter>();
  w.StartRoutine(w.Run());
  Run(2);
  EXPECT_FALSE(w.after);
  Run(3);
  EXPECT_TRUE(w.after);
  EXPECT_EQ(o.LocalScale(), Vec3{});
}

}  // namespace
}  // namespace explore
