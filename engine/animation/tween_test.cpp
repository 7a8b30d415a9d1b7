/*
 * Checks tweens by stepping a World frame by frame and reading where objects stand, which
 * callbacks ran and in what order. The fixture registers a TweenSystem with its World; a test
 * starts tweens on objects, and they advance as Run steps frames of one fixed length, so a number
 * of frames stands for a time. Easing curves are checked by direct calls. The yo-yo case builds a
 * fresh system and world for each pairing of pass length and frame time, because pass boundaries
 * fall differently in each.
 */
#include "engine/animation/tween.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/rect_layout.h"

namespace explore {
namespace {

// Ten frames make one second, so Run(5) is half of a tween of length 1.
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
    // The tolerance also admits a plain 1 - 2^(-10t), which reaches only 0.99902 at t = 1.
    EXPECT_NEAR(ApplyEase(e, 0), 0, 1e-3f) << static_cast<int>(e);
    EXPECT_NEAR(ApplyEase(e, 1), 1, 1e-3f) << static_cast<int>(e);
  }
  // At the middle the quartic leaves (1 - 0.5)^4 = 0.0625 to go, and the exponential leaves 2^(-5)
  // = 1/32.
  EXPECT_NEAR(ApplyEase(Ease::OutQuart, 0.5f), 1 - 0.0625f, 1e-5f);
  EXPECT_NEAR(ApplyEase(Ease::OutExpo, 0.5f), 1 - 1 / 32.0f, 1e-5f);
}

TEST_F(Tweens, ReadTheStartWhenTheyBeginAndEaseOutQuadByDefault) {
  Object& o = world.CreateObject("O");
  auto t = Tween::Move(&o, {10, 0, 0}, 1).SetDelay(0.2f);
  o.SetPosition({2, 0, 0});  // moved before the tween begins: this is its start
  // Two frames use up the 0.2 s delay, so the object still stands at 2.
  Run(2);
  EXPECT_FLOAT_EQ(o.Position().x, 2);
  Run(5);  // half way
  // OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, so x is 2 + 6 = 8. A start read at creation would give
  // 0 + 10 * 0.75 = 7.5 instead.
  EXPECT_NEAR(o.Position().x, 2 + 8 * 0.75f, 1e-4f);
  Run(5);
  EXPECT_FLOAT_EQ(o.Position().x, 10);
  EXPECT_FALSE(t.Running());
}

TEST_F(Tweens, NewestWritesLastCompletionsRunInCreationOrderAndKillingRunsNone) {
  Object& o = world.CreateObject("O");
  std::string order;
  Tween::Move(&o, {5, 0, 0}, 0.5f).OnComplete([&] { order += "a"; });
  // Both moves write the same position in each frame, so the object ends at -5 only if the later
  // one writes last.
  Tween::Move(&o, {-5, 0, 0}, 0.5f).OnComplete([&] { order += "b"; });
  auto killed = Tween::Scale(&o, {2, 2, 2}, 0.5f).OnComplete([&] { order += "k"; });
  killed.Kill();
  // Six frames are 0.6 s, one frame more than the tweens need.
  Run(6);
  EXPECT_FLOAT_EQ(o.Position().x, -5);
  EXPECT_EQ(order, "ab");
  // The scale tween was killed before its first frame, so it never wrote.
  EXPECT_EQ(o.LocalScale(), Vec3::One());
}

TEST_F(Tweens, LengthZeroAppliesAtOnceAndTweensDieSilentlyWithTheirTarget) {
  Object& o = world.CreateObject("O");
  Tween::Scale(&o, {3, 3, 3}, 0);
  // No frame has run yet: the write happened inside the call that made the tween.
  EXPECT_EQ(o.LocalScale(), (Vec3{3, 3, 3}));
  Object& doomed = world.CreateObject("D");
  bool completed = false;
  Tween::Move(&doomed, {1, 1, 1}, 0.5f).OnComplete([&] { completed = true; });
  world.Destroy(doomed);
  Run(10);
  EXPECT_FALSE(completed);
  // The zero count covers the finished scale tween as well as the one whose target is gone.
  EXPECT_EQ(system.Count(), 0u);
}

TEST_F(Tweens, RotationTakesTheShortWayAndHiddenObjectsStillTween) {
  Object& o = world.CreateObject("O");
  o.SetLocalEuler({0, 0, 350});
  o.SetActive(false);
  Tween::Rotate(&o, {0, 0, 10}, 1).SetEase(Ease::Linear);
  Run(5);
  // From 350 the short way adds 20 degrees, and half of that is 360, which reads as 0. The long
  // way back would stand at 180 here.
  EXPECT_NEAR(o.LocalEuler().z, 0, 1e-3f) << "half way through 20 degrees, not 340";
}

TEST_F(Tweens, ARotationAsGivenGoesPastAWholeTurnOrTheLongWay) {
  Object& o = world.CreateObject("O");
  Tween::Rotate(&o, {0, 0, 720}, 1, TurnWay::kAsGiven).SetEase(Ease::Linear);
  Run(3);
  EXPECT_NEAR(o.LocalEuler().z, 216, 1e-3f);  // 0.3 of two whole turns
  Run(7);
  // A quaternion and its negative are the same rotation, so the sign of w is dropped before
  // comparing.
  EXPECT_NEAR(std::abs(o.LocalRotation().w), 1, 1e-5f) << "two whole turns end where they began";
  o.SetLocalEuler({0, 0, 10});
  Tween::Rotate(&o, {0, 0, 350}, 1, TurnWay::kAsGiven).SetEase(Ease::Linear);
  Run(5);
  // As given, the turn is 350 - 10 = 340 degrees upward, and half of it from 10 is 180.
  EXPECT_NEAR(o.LocalEuler().z, 180, 1e-3f) << "the long way, through 180";
}

TEST_F(Tweens, APathRunsThroughItsPointsAtOneSpeed) {
  // The fraction is of length, not of points: half of 3 + 1 units is 2, still on the first leg.
  // Counting points would give the corner at x = 3.
  EXPECT_EQ(Tween::PointAlong({{0, 0, 0}, {3, 0, 0}, {3, 1, 0}}, 0.5f), (Vec3{2, 0, 0}));
  EXPECT_EQ(Tween::PointAlong({{1, 1, 0}}, 0.5f), (Vec3{1, 1, 0}));
  Object& o = world.CreateObject("O");
  o.SetPosition({-1, 0, 0});
  // From where it stands: 1 unit to the origin, 3 along x, 1 up: 5 units in 1 s.
  Tween::Path(&o, {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}}, 1).SetEase(Ease::Linear);
  // At 5 units a second, 0.2 s covers the 1 unit to the origin; the next 0.6 s covers the 3 units
  // to the corner.
  Run(2);
  EXPECT_NEAR(o.Position().x, 0, 1e-5f);
  Run(6);
  EXPECT_NEAR(o.Position().x, 3, 1e-5f);
  EXPECT_NEAR(o.Position().y, 0, 1e-5f);
  Run(2);
  EXPECT_NEAR(o.Position().y, 1, 1e-5f);
}

TEST_F(Tweens, LoopsCallAfterEveryPassAndIncrementalLoopsGoOnFromTheirEnd) {
  Object& o = world.CreateObject("O");
  int loops = 0;
  bool done = false;
  Tween::Move(&o, {1, 0, 0}, 0.5f)
      .SetEase(Ease::Linear)
      .SetLoops(3, LoopKind::kIncremental)
      .OnLoop([&] { ++loops; })
      .OnComplete([&] {
        EXPECT_EQ(loops, 3) << "the last pass's loop call comes before completion";
        done = true;
      });
  // The fifth frame lands on the end of the first pass, and the loop call must already have run in
  // that frame.
  Run(5);
  EXPECT_EQ(loops, 1);
  EXPECT_NEAR(o.Position().x, 1, 1e-5f);
  Run(5);
  // An incremental pass repeats the step of 1 from where the last one ended, so x goes 1, 2, 3
  // rather than back to 0.
  EXPECT_NEAR(o.Position().x, 2, 1e-5f);
  Run(5);
  EXPECT_NEAR(o.Position().x, 3, 1e-5f);
  EXPECT_TRUE(done);
  // A fourth pass would carry x to 3.4 in these two frames.
  Run(2);
  EXPECT_NEAR(o.Position().x, 3, 1e-5f);
}

TEST_F(Tweens, FromAValueShowsItAtOnceAndOwnTimeScalesPaceEachTween) {
  Object& o = world.CreateObject("O");
  Tween::Scale(&o, {1, 1, 1}, 1).SetEase(Ease::Linear).From(Vec3{0, 0, 0});
  // Checked before any frame, so From itself must write the value.
  EXPECT_EQ(o.LocalScale(), Vec3{});
  Run(5);
  EXPECT_NEAR(o.LocalScale().x, 0.5f, 1e-5f);
  Object& fast = world.CreateObject("Fast");
  Tween::Move(&fast, {10, 0, 0}, 1).SetEase(Ease::Linear).SetTimeScale(2);
  Run(3);
  // Three frames are 0.3 s, which a time scale of 2 turns into 0.6 of the way to 10.
  EXPECT_NEAR(fast.Position().x, 6, 1e-4f);
}

TEST_F(Tweens, KillingEverythingCompletesOnlyWhenAsked) {
  Object& a = world.CreateObject("A");
  Object& b = world.CreateObject("B");
  std::string calls;
  Tween::Move(&a, {4, 0, 0}, 1).OnComplete([&] { calls += "a"; });
  // This one loops for ever, so only the kill below can complete it.
  Tween::Move(&b, {0, 4, 0}, 1).SetLoops(-1, LoopKind::kYoyo).OnComplete([&] { calls += "b"; });
  Run(2);
  // At 0.2 s both are in their first pass, and b's first pass ends at y = 4.
  Tween::KillEverything(true);
  EXPECT_EQ(a.Position(), (Vec3{4, 0, 0}));
  EXPECT_EQ(b.Position(), (Vec3{0, 4, 0}));  // the end of the pass it was in
  EXPECT_EQ(calls, "ab");
  EXPECT_EQ(system.Count(), 0u);
  Tween::Move(&a, {0, 0, 0}, 1).OnComplete([&] { calls += "!"; });
  // One frame of the default ease covers 0.19 of the way from 4 to 0, leaving x near 3.24 when the
  // kill comes.
  Run(1);
  Tween::KillEverything();
  // Two seconds would be ample for the killed tween to finish and add its mark if it were still
  // alive.
  Run(20);
  EXPECT_EQ(calls, "ab");
  EXPECT_GT(a.Position().x, 0);  // stopped where it was
}

TEST_F(Tweens, ScaleAndRotationShakesSettleBackOnTheirStart) {
  Object& o = world.CreateObject("O");
  o.SetLocalScale({2, 2, 1});
  o.SetLocalEuler({0, 0, 30});
  Tween::ShakeScale(&o, 0.5f, 1);
  Tween::ShakeRotation(&o, {0, 0, 20}, 1);
  bool moved = false;
  // Nine frames stop at 0.9 s, inside the shake, where only the bounds can be checked.
  for (int i = 0; i < 9; ++i) {
    Run(1);
    EXPECT_LE(std::abs(o.LocalScale().x - 2), 0.5f + 1e-5f);
    EXPECT_LE(std::abs(o.LocalEuler().z - 30), 20 + 1e-3f);
    // Without this, a shake that did nothing would pass the bounds.
    moved = moved || o.LocalScale().x != 2 || o.LocalEuler().z != 30;
  }
  EXPECT_TRUE(moved);
  Run(2);
  // Exact equality: the start must be put back, not merely approached.
  EXPECT_EQ(o.LocalScale(), (Vec3{2, 2, 1}));
  EXPECT_EQ(o.LocalEuler(), (Vec3{0, 0, 30}));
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
    // With a linear ease the allowed distance shrinks evenly: 27 after the first frame, 15 after
    // the fifth, 3 after the ninth.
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
      // The routine is suspended here until the tween ends, so the line after it runs only then.
      co_await Tween::Scale(&Owner(), {0, 0, 0}, 0.3f).SetEase(Ease::InBack);
      after = true;
    }
  };
  Object& o = world.CreateObject("O");
  auto& w = o.Add<Waiter>();
  w.StartRoutine(w.Run());
  // 0.2 s is short of the tween's 0.3 s; three more frames take it past the end.
  Run(2);
  EXPECT_FALSE(w.after);
  Run(3);
  EXPECT_TRUE(w.after);
  EXPECT_EQ(o.LocalScale(), Vec3{});
}

// A yo-yo tween is always where its pass puts it: on a pass's boundary it stands at that end, never for a frame at
// the other end, whatever the frame time and length (a coin turned by half turns must not flash its other face).
TEST(YoyoTween, OnEveryPassBoundaryItStandsAtThatEnd) {
  for (float length : {0.1f, 0.25f, 0.3f, 0.5f}) {
    // Some pairs divide evenly, such as 0.1 by 0.02, and others do not: 0.25 by 1/30 is 7.5
    // frames.
    for (float frame : {1 / 60.0f, 1 / 30.0f, 0.02f, 1 / 120.0f}) {
      TweenSystem system;
      World world;
      world.AddSystem(&system);
      Object& o = world.CreateObject("Coin");
      constexpr int kPasses = 8;
      Tween::Move(&o, {1, 0, 0}, length).SetEase(Ease::Linear).SetLoops(kPasses, LoopKind::kYoyo);
      double elapsed = 0;
      float worst = 0;
      // Stops about a frame short of the end, so the samples stay within the eight passes.
      while (elapsed < length * kPasses - frame) {
        world.Frame(frame);
        elapsed += frame;
        double passes = elapsed / length;
        double within = passes - std::floor(passes);
        // Even passes run 0 to 1 and odd ones back. With length 0.25 at 0.35 s, passes is 1.4, so
        // the object should be at 1 - 0.4 = 0.6. Rounding at a boundary does no harm, since both
        // formulas meet there.
        double expected = static_cast<int>(std::floor(passes)) % 2 == 0 ? within : 1 - within;
        worst = std::max(worst, static_cast<float>(std::fabs(o.Position().x - expected)));
      }
      // A single frame at the wrong end would be off by about 1, far over this limit.
      EXPECT_LT(worst, 0.02f) << "length " << length << ", frame " << frame;
    }
  }
}

}  // namespace
}  // namespace explore
