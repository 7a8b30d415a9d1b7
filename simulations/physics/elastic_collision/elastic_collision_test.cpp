// A pupil's play-through of the elastic-collision lab: typing and sliding the masses and velocities, the collision's
// result against the formula card worked out by hand, with momentum and kinetic energy the same before and after.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics_scene/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "simulations/physics/elastic_collision/collision.h"
#include "simulations/physics/elastic_collision/lab.h"
#include "tools/play/player.h"

namespace ElasticCollision {
namespace {

using explore::Player;

bool Has(const std::vector<std::string>& list, const std::string& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

// Taps a field and types on the lab's pad, ending with Done.
void TypeInto(Player& p, const std::string& field, const std::string& keys) {
  p.Tap(field);
  auto* f = p.GetWorld().Find(field)->Get<explore::InputField>();
  for (size_t i = 0, n = f->Text().size(); i < n; ++i) p.Tap("Pad/Keys/Back");
  for (char k : keys) {
    std::string name = k == '-' ? "Minus" : k == '.' ? "Point" : std::string(1, k);
    p.Tap("Pad/Keys/" + name);
  }
  p.Tap("Pad/Keys/Done");
}

// Runs until the contact sound plays.
bool WaitForContact(Player& p, float seconds) {
  std::vector<std::string> heard;
  return p.RunUntil(
      [&] {
        for (auto& s : p.Sounds()) heard.push_back(s);
        return Has(heard, "sound:clack");
      },
      seconds);
}

std::string Field(Player& p, const std::string& name) {
  return p.GetWorld().Find(name)->Get<explore::InputField>()->Text();
}
explore::SpriteRenderer& Arrow(Player& p, int ball) {
  return *p.GetWorld().Find("Arrow " + std::to_string(ball))->Get<explore::SpriteRenderer>();
}
float Velocity(Player& p, int ball) {
  return p.GetWorld().Find("Ball " + std::to_string(ball))->Get<explore::Rigidbody2D>()->Velocity().x;
}

TEST(ElasticCollisionLab, TheResultIsTheFormulaCardsAndKeepsMomentumAndEnergy) {
  Player pupil("ElasticCollision");
  pupil.Checkpoint("start");
  TypeInto(pupil, "Mass 1 field", "2.7");
  TypeInto(pupil, "Velocity 1 field", "1.5");
  TypeInto(pupil, "Velocity 2 field", "-0.5");
  EXPECT_EQ(Field(pupil, "Mass 1 field"), "2.7") << "the field shows the mass the collision uses";
  EXPECT_TRUE(Has(pupil.Texts(), "m₁ = 2.7 kg"));
  EXPECT_TRUE(Has(pupil.Texts(), "u₁ = 1.50 m/s"));
  EXPECT_TRUE(Has(pupil.Texts(), "u₂ = −0.50 m/s"));
  EXPECT_NEAR(pupil.GetWorld().Find("Ball 1")->LocalScale().x, 0.5f + 1.7f / 9 * 0.6f, 1e-4f);
  EXPECT_FLOAT_EQ(Arrow(pupil, 1).size.x, 0.75f) << "|u| / 2";
  EXPECT_FALSE(Arrow(pupil, 1).flipX);
  EXPECT_FLOAT_EQ(Arrow(pupil, 2).size.x, 0.25f);
  EXPECT_TRUE(Arrow(pupil, 2).flipX) << "ball 2 comes from the right";
  pupil.Checkpoint("typed");

  pupil.Sounds();
  pupil.Tap("Start");
  // Start locks the fields with the sliders: the pad no longer opens, and its keys type nothing.
  pupil.Tap("Mass 1 field");
  EXPECT_FALSE(pupil.GetWorld().Find("Pad/Keys")->ActiveSelf());
  pupil.GetWorld().Find("Pad/Keys")->SetActive(true);  // as if it had stayed open from before the start
  pupil.Tap("Pad/Keys/9");
  pupil.Tap("Pad/Keys/Done");
  EXPECT_EQ(Field(pupil, "Mass 1 field"), "2.7");
  EXPECT_FALSE(pupil.GetWorld().Find("Mass 1")->Get<explore::Slider>()->IsInteractable());
  EXPECT_NEAR(pupil.GetWorld().Find("Mass 1")->Get<explore::Slider>()->Value(), 2.7f, 1e-5f);

  ASSERT_TRUE(WaitForContact(pupil, 10)) << "the balls meet";
  pupil.Wait(0.3f);
  pupil.Checkpoint("after");
  // By hand, M = 3.7 kg: v₁ = (1.7 × 1.5 − 2 × 0.5) / 3.7 = 0.419; v₂ = (2 × 2.7 × 1.5 + 1.7 × 0.5) / 3.7 = 2.419.
  EXPECT_TRUE(Has(pupil.Texts(), "v₁ = 0.42 m/s"));
  EXPECT_TRUE(Has(pupil.Texts(), "v₂ = 2.42 m/s"));
  float v1 = Velocity(pupil, 1), v2 = Velocity(pupil, 2);
  EXPECT_NEAR(v1, 1.55f / 3.7f, 1e-4f);
  EXPECT_NEAR(v2, 8.95f / 3.7f, 1e-4f);
  EXPECT_NEAR(2.7f * v1 + 1 * v2, 2.7f * 1.5f + 1 * -0.5f, 1e-4f) << "momentum";
  EXPECT_NEAR(0.5f * 2.7f * v1 * v1 + 0.5f * v2 * v2, 0.5f * 2.7f * 1.5f * 1.5f + 0.5f * 0.25f, 1e-4f) << "energy";
  // Each arrow follows its own ball: both now move right, ball 2 faster.
  EXPECT_NEAR(Arrow(pupil, 1).size.x, v1 / 2, 1e-4f);
  EXPECT_FALSE(Arrow(pupil, 1).flipX);
  EXPECT_NEAR(Arrow(pupil, 2).size.x, v2 / 2, 1e-4f);
  EXPECT_FALSE(Arrow(pupil, 2).flipX) << "ball 2 bounced back to the right";
}

TEST(ElasticCollisionLab, EqualMassesExchangeVelocitiesAndSlowMotionSlowsTheClock) {
  Player pupil("ElasticCollision");
  TypeInto(pupil, "Mass 1 field", "2");
  TypeInto(pupil, "Mass 2 field", "2");
  TypeInto(pupil, "Velocity 2 field", "0");
  EXPECT_FALSE(Arrow(pupil, 2).Enabled()) << "a ball at rest has no arrow";
  // A typed velocity off the 0.05 grid snaps to it; a mass past the slider's end is clamped.
  TypeInto(pupil, "Velocity 1 field", "1.437");
  EXPECT_EQ(Field(pupil, "Velocity 1 field"), "1.45");
  TypeInto(pupil, "Mass 2 field", "25");
  EXPECT_EQ(Field(pupil, "Mass 2 field"), "10");
  TypeInto(pupil, "Mass 2 field", "2");
  TypeInto(pupil, "Velocity 1 field", "-");
  EXPECT_EQ(Field(pupil, "Velocity 1 field"), "1.45") << "not a number: nothing changes";

  pupil.Slide("Slow motion", 0.5f);
  auto* slow = pupil.GetWorld().Find("Slow motion")->Get<explore::Slider>();
  float expected = 1 + slow->Value() * (0.3f - 1);
  EXPECT_NEAR(explore::Time::Scale(), expected, 1e-5f);
  EXPECT_NEAR(explore::Time::StepLength(), 0.02f * expected, 1e-6f);
  EXPECT_TRUE(Has(pupil.Texts(), PaceText(expected))) << "the slider reads how fast the clock runs";
  pupil.Tap("Start");
  ASSERT_TRUE(WaitForContact(pupil, 20));
  pupil.Wait(0.3f);
  EXPECT_NEAR(Velocity(pupil, 1), 0, 1e-5f);
  EXPECT_NEAR(Velocity(pupil, 2), 1.45f, 1e-5f);
  EXPECT_TRUE(Has(pupil.Texts(), "v₁ = 0.00 m/s"));
  EXPECT_TRUE(Has(pupil.Texts(), "v₂ = 1.45 m/s"));
  EXPECT_FALSE(Arrow(pupil, 1).Enabled()) << "ball 1 stopped: no arrow";
  EXPECT_NEAR(Arrow(pupil, 2).size.x, 1.45f / 2, 1e-5f) << "ball 2 takes the arrow ball 1 had";
  pupil.Checkpoint("exchanged");

  pupil.Tap("Lesson/Top bar/Buttons/Restart");
  EXPECT_EQ(explore::Time::Scale(), 1) << "restart brings the clock back to normal";
}

TEST(ElasticCollisionLab, TheBallsStopAtTheEndPostsAndStartBecomesReset) {
  // 1 kg at 2 m/s against 5 kg at −1 m/s: v₁ = ((1 − 5) × 2 + 2 × 5 × −1) ÷ 6 = −3 m/s and
  // v₂ = (2 × 1 × 2 + (5 − 1) × −1) ÷ 6 = 0, so ball 1 runs back to the left post.
  Player pupil("ElasticCollision");
  TypeInto(pupil, "Velocity 1 field", "2");
  TypeInto(pupil, "Mass 2 field", "5");
  pupil.Tap("Start");
  EXPECT_TRUE(Has(pupil.Texts(), "Reset")) << "the button now puts the balls back";
  for (const char* row : {"Mass 1", "Velocity 1", "Mass 2", "Velocity 2"}) {
    EXPECT_LT(pupil.GetWorld().Find(row)->Get<explore::CanvasGroup>()->alpha, 1) << row << " fades while locked";
  }
  ASSERT_TRUE(WaitForContact(pupil, 20));
  EXPECT_TRUE(Has(pupil.Texts(), "v₁ = −3.00 m/s"));
  EXPECT_TRUE(Has(pupil.Texts(), "v₂ = 0.00 m/s"));
  pupil.Wait(6);
  auto* ball1 = pupil.GetWorld().Find("Ball 1");
  EXPECT_NEAR(ball1->Position().x, -7.55f + 0.25f, 1e-3f) << "against the left post, the 1 kg ball 0.25 m in radius";
  EXPECT_EQ(Velocity(pupil, 1), 0);
  EXPECT_FALSE(Arrow(pupil, 1).Enabled()) << "a ball at rest against a post has no arrow";
  EXPECT_TRUE(Has(pupil.Texts(), "v₁ = −3.00 m/s")) << "still its velocity after the collision";
  EXPECT_TRUE(Has(pupil.Texts(), "Ball 1 now rests on the post")) << "and the card says the post has stopped it";
  pupil.Checkpoint("at the post");
  pupil.Tap("Start");
  pupil.Wait(0.5f);
  EXPECT_TRUE(Has(pupil.Texts(), "Start")) << "Reset lays the lab out again";
  EXPECT_FALSE(Has(pupil.Texts(), "Ball 1 now rests on the post"));
  EXPECT_TRUE(pupil.GetWorld().Find("Mass 1")->Get<explore::Slider>()->IsInteractable());
}

// Built for labs that want a fine physics step; this lab leaves it out, since it opens frozen.
TEST(ElasticCollisionFrameRate, OpensFrozenWithTheStepOfTheFrameRateCap) {
  explore::World world;
  auto& fps = world.CreateObject("Frame rate").Add<fpscntroll>();
  world.Frame(1 / 60.0f);
  EXPECT_EQ(explore::Time::Scale(), 0);
  EXPECT_EQ(explore::Time::TargetFrameRate(), 60);
  EXPECT_FLOAT_EQ(fps.fixedDeltaTime, 1 / 3000.0f);
  explore::Time::SetScale(1);
  world.Frame(1 / 60.0f);
  world.Frame(1 / 60.0f);
  EXPECT_FLOAT_EQ(explore::Time::StepLength(), 1 / 3000.0f);
}

}  // namespace
}  // namespace ElasticCollision
