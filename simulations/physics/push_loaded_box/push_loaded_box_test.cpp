// A pupil's play-through of the pushed cart: items dragged onto it, a push held on the slider, and the readings
// compared with a = (F - μN) / m worked out by hand; let go, the cart stops on a rough road and glides on ice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/format.h"
#include "engine/physics_scene/rigidbody3d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/slider.h"
#include "simulations/common/speedometer.h"
#include "simulations/physics/push_loaded_box/cart.h"
#include "simulations/physics/push_loaded_box/load.h"
#include "simulations/physics/push_loaded_box/push.h"
#include "tools/play/player.h"

namespace Acceleration {
namespace {

using explore::Player;
using explore::Vec3;

explore::Object& Find(Player& p, const std::string& name) { return *p.GetWorld().Find(name); }

// Drags an item by its middle onto the cart's deck.
void Load(Player& p, const std::string& item) {
  Vec3 at = Find(p, item).Position() + Vec3{0, 0.5f, 0};
  Vec3 cart = Find(p, "Cart").Position() + Vec3{0, 0.6f, 0};
  p.Drag(p.TargetAt(at), p.TargetAt(cart));
  p.Wait(0.5f);
}

// Where the push slider's knob stands for a value, for a finger that holds it there.
std::string PushAt(Player& p, float value) {
  auto& slider = *Find(p, "Push").Get<explore::Slider>();
  explore::Rect r = slider.Owner().Get<explore::RectLayout>()->ScreenRect();
  float t = (value - slider.Min()) / (slider.Max() - slider.Min());
  float y = slider.handle->ScreenRect().Center().y;
  return std::to_string(r.x + r.width * t) + "," + std::to_string(p.Height() - y);
}

float Speed(Player& p) { return explore::speedometer::DialSpeed(Find(p, "Needle").LocalEuler().z, kFullSpeed); }
float CartX(Player& p) { return Find(p, "Cart").Position().x; }
float CartV(Player& p) { return Find(p, "Cart").Get<explore::Rigidbody>()->Velocity().x; }

TEST(PushLoadedBox, FrictionHoldsThenTheCartAcceleratesByFMinusFrictionOverMAndStops) {
  Player pupil("PushLoadedBox");
  pupil.Checkpoint("start");
  EXPECT_FALSE(Find(pupil, "Push").Get<explore::Slider>()->IsInteractable()) << "an empty cart cannot be pushed";

  Load(pupil, "Crate A");
  Load(pupil, "Drum");
  auto* stack = PosAssignerController::Instance();
  ASSERT_TRUE(stack);
  EXPECT_FLOAT_EQ(stack->GetAllMasses(), 150);
  EXPECT_EQ(&stack->Bottom()->Owner(), &Find(pupil, "Crate A"));

  // By hand: m = 150 kg, N = 5 × 150 = 750 N, and the rough road's μ = 0.2 gives a static limit of 150 N.
  pupil.Press(PushAt(pupil, 0));
  pupil.Move(PushAt(pupil, 0.2f));  // F = 100 N
  pupil.Wait(1);
  EXPECT_TRUE(pupil.ShowsText("100 N"));
  EXPECT_TRUE(pupil.ShowsText("Friction Force\n100 N")) << "friction matches the push below the limit";
  EXPECT_TRUE(pupil.ShowsText("Sum of Forces\n0 N"));
  // With no sum its value stands wholly left of the tails' line, which would otherwise cut through its words.
  pupil.Frames(2);
  explore::Rect sumLabel = Find(pupil, "Sum label").Get<explore::RectLayout>()->ScreenRect();
  float line = explore::Camera::Main()->WorldToScreen(Find(pupil, "Centre line").Position()).x;
  EXPECT_LE(sumLabel.x + sumLabel.width, line);
  EXPECT_NEAR(CartV(pupil), 0, 1e-6f) << "the load stays put";

  pupil.Move(PushAt(pupil, 0.6f));  // F = 300 N beats the limit
  pupil.Wait(1);
  // Moving, friction is 0.75 × 150 = 112.5 N: a = (300 - 112.5) / 150 = 1.25 m/s².
  EXPECT_TRUE(pupil.ShowsText("Applied Force\n300 N"));
  // The three shown numbers add up as the pupil works them: 300 N − 112.5 N = 187.5 N.
  EXPECT_TRUE(pupil.ShowsText("Friction Force\n112.5 N"));
  EXPECT_TRUE(pupil.ShowsText("Sum of Forces\n187.5 N"));
  EXPECT_TRUE(pupil.ShowsText("1.25 m/s²"));
  // Wherever the finger stands, the push is whole newtons and the three still add up.
  pupil.Move(PushAt(pupil, 0.6038f));
  pupil.Wait(0.2f);
  float push = Find(pupil, "Cart").Get<ForceController>()->ForceSlider->Value() * 500;
  float whole = std::nearbyint(push);
  EXPECT_TRUE(pupil.ShowsText(explore::FormatReading(whole, 0, "N"))) << push;
  EXPECT_TRUE(pupil.ShowsText(ForceLabel("Sum of Forces", whole - 112.5f))) << whole;
  pupil.Move(PushAt(pupil, 0.6f));
  pupil.Wait(0.2f);
  // The arrows are in proportion: from tail to point, 300 N is 300 / 112.5 times as long as the friction.
  auto reach = [&](const char* bar, const char* tip, bool right) {
    explore::Rect t = Find(pupil, tip).Get<explore::SpriteRenderer>()->WorldBounds();
    float tail = Find(pupil, bar).Position().x;
    return right ? t.x + t.width - tail : tail - t.x;
  };
  float applied = reach("Right applied", "Right applied tip", true);
  float friction = reach("Left friction", "Left friction tip", false);
  EXPECT_NEAR(applied / friction, 300 / 112.5f, 0.02f);
  EXPECT_NEAR(applied, 300 / 500.0f * 4, 0.01f) << "the full 500 N is 4 world units long";
  float v1 = Speed(pupil);
  pupil.Wait(2);
  EXPECT_NEAR(Speed(pupil) - v1, 2 * 1.25f, 0.05f) << "the speedometer climbs by a × t";
  EXPECT_LT(Find(pupil, "Crate A").LocalScale().x, 0) << "pushed from the left, the bottom item faces right";
  EXPECT_GT(Find(pupil, "Crate A/Tag").LossyScale().x, 0) << "its mass tag still reads left to right";
  EXPECT_LT(Find(pupil, "Figure").Position().x, Find(pupil, "Crate A").Position().x)
      << "the figure pushes from the left";
  pupil.Checkpoint("pushing");

  // Let go: the push springs back and friction alone slows the cart at 112.5 / 150 = 0.75 m/s² until it stops.
  pupil.Release();
  pupil.Wait(0.5f);
  EXPECT_TRUE(pupil.ShowsText("0 N"));
  EXPECT_TRUE(pupil.ShowsText("−0.75 m/s²"));
  pupil.Wait(6);
  float x = CartX(pupil);
  pupil.Wait(2);
  EXPECT_EQ(CartV(pupil), 0) << "stopped, not creeping";
  EXPECT_EQ(CartX(pupil), x);
  EXPECT_NEAR(Speed(pupil), 0, 1e-3f);
  pupil.Checkpoint("stopped");
}

TEST(PushLoadedBox, OnIceTheCartKeepsGoingAndAFullCartSwapsItsBottomItem) {
  Player pupil("PushLoadedBox");
  Load(pupil, "Sack");
  Load(pupil, "Girl");
  Load(pupil, "Crate B");
  EXPECT_FLOAT_EQ(PosAssignerController::Instance()->GetAllMasses(), 115);
  Load(pupil, "Man");  // a fourth item sends the bottom one home
  auto* stack = PosAssignerController::Instance();
  EXPECT_FLOAT_EQ(stack->GetAllMasses(), 150) << "40 + 50 + 60 kg";
  EXPECT_EQ(&stack->Bottom()->Owner(), &Find(pupil, "Girl"));
  EXPECT_FALSE(Find(pupil, "Sack").Get<Info>()->EngagedNode);

  pupil.Slide("Road surface", 0);
  EXPECT_TRUE(pupil.ShowsText("Ice"));
  EXPECT_TRUE(Find(pupil, "Road 1/Ice").Active()) << "the road shows its ice";
  // By hand: no friction, F = -0.3 × 500 = -150 N on 150 kg: a = -1 m/s².
  pupil.Press(PushAt(pupil, 0));
  pupil.Move(PushAt(pupil, -0.3f));
  pupil.Wait(1);
  EXPECT_TRUE(pupil.ShowsText("−1.00 m/s²"));
  EXPECT_FALSE(pupil.GetWorld().Find("Left friction")) << "no friction bar on ice";
  EXPECT_GT(Find(pupil, "Figure").Position().x, Find(pupil, "Girl").Position().x) << "pushing left, from the right";
  pupil.Release();
  pupil.Wait(0.5f);
  float v = CartV(pupil);
  EXPECT_LT(v, -0.9f);
  pupil.Wait(2);
  EXPECT_NEAR(CartV(pupil), v, 1e-3f) << "nothing slows it on ice";
  pupil.Checkpoint("ice");

  // Paused, the cart stands still and the items cannot be dragged; play goes on from there.
  pupil.Tap("Pause");
  EXPECT_EQ(explore::Time::Scale(), 0);
  float x = CartX(pupil);
  pupil.Wait(1);
  EXPECT_EQ(CartX(pupil), x);
  pupil.Tap("Pause");
  EXPECT_EQ(explore::Time::Scale(), 1);
  pupil.Wait(0.5f);
  EXPECT_LT(CartX(pupil), x);

  // Taking the middle item off closes the stack up.
  Vec3 middle = Find(pupil, "Crate B").Position() + Vec3{0, 0.5f, 0};
  pupil.Drag(pupil.TargetAt(middle), pupil.TargetAt(Find(pupil, "Home 2").Position() + Vec3{0, 0.5f, 0}));
  pupil.Wait(0.5f);
  EXPECT_FLOAT_EQ(stack->GetAllMasses(), 100);
  EXPECT_NEAR(Find(pupil, "Man").Position().y - Find(pupil, "Girl").Position().y, kSlotHeight, 1e-3f);
}

}  // namespace
}  // namespace Acceleration
