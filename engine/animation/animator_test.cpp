/*
 * Drives animators through a real World in steps of a tenth of a second and compares poses with
 * values worked out from the keys. Most scenes are JSON, so loading, enabling and handler lookup
 * are exercised too; the picture test builds its clip in code. The clip system is added to the
 * world by the fixture, and Run moves both on. EventLog sits beside the animator and records the
 * events that reach it, in order.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"

namespace explore::cliptest {

// Records the clip events that reach its object.
class EventLog : public Component {
 public:
  std::vector<std::string> heard;
  void OnArrived() { heard.push_back("arrived"); }
  void OnStep(int n) { heard.push_back("step " + std::to_string(n)); }
  // Leaves the state it is called from, as a game does when a ride ends early.
  void OnCutShort() {
    heard.push_back("cut");
    // Runs inside Advance, while the events of the same frame are still being called.
    Owner().Get<Animator>()->Play("idle");
  }
};
COMPONENT(EventLog, HANDLERS(OnArrived, OnStep, OnCutShort));

namespace {

// As a float this is a hair above a tenth, so ten frames add up to just past 1 s and an event at 1
// is passed on the tenth.
constexpr float kFrame = 0.1f;

class Clips : public ::testing::Test {
 protected:
  Clips() { world.AddSystem(&system); }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.Frame(kFrame);
  }
  // The scene must hold a root object called Claw. Its start state has already begun on return, so
  // the first pose can be checked before a frame is run.
  Object& Load(const char* json) {
    auto doc = Json::Parse(json);
    std::string error;
    EXPECT_TRUE(doc && world.LoadNow({"test", *doc, nullptr}, &error)) << error;
    return *world.Find("Claw");
  }
  ClipSystem system;  // made before the world and destroyed after it
  World world;
};

// A claw that rides a belt once, says so, then idles swinging; and a spin for crossing to.
constexpr const char* kClaw = R"({"objects":[{"name":"Claw","children":[{"name":"Hook","components":[
    {"type":"SpriteRenderer"}]}],"components":[
  {"type":"cliptest.EventLog"},
  {"type":"Animator","state":"ride","clips":[
    {"name":"ride","next":"idle","tracks":[
      {"property":"position","keys":[{"time":0,"value":[0,0]},{"time":2,"value":[4,1]}]},
      {"path":"Hook","property":"alpha","keys":[{"time":0,"value":[0]},{"time":1,"value":[1]}]}],
     "events":[{"time":1,"handler":"OnStep","arg":1},{"time":2,"handler":"OnArrived"}]},
    {"name":"idle","loop":true,"length":1,"tracks":[
      {"property":"rotation","keys":[{"time":0,"value":[-10]},{"time":0.5,"value":[10],"ease":"inOutSine"},
                                     {"time":1,"value":[-10]}]}]},
    {"name":"spin","loop":true,"tracks":[
      {"property":"rotation","keys":[{"time":0,"value":[0]},{"time":1,"value":[360]}]}]}]}]}]})";

TEST_F(Clips, AClipAuthoredInTheSceneKeysItsObjectAndChildAndCallsHandlersOnItsWay) {
  Object& claw = Load(kClaw);
  auto& animator = *claw.Get<Animator>();
  auto& log = *claw.Get<EventLog>();
  auto& hook = *world.Find("Claw/Hook")->Get<SpriteRenderer>();
  EXPECT_EQ(animator.CurrentState(), "ride");
  EXPECT_FLOAT_EQ(hook.color.a, 0) << "the first pose is written when the state begins";
  // 0.5 s is a quarter of the 2 s ride, so (4, 1) gives (1, 0.25); the hook's alpha takes 1 s and
  // is half way.
  Run(5);
  EXPECT_NEAR(claw.LocalPosition().x, 1, 1e-4f);
  EXPECT_NEAR(claw.LocalPosition().y, 0.25f, 1e-4f);
  EXPECT_NEAR(hook.color.a, 0.5f, 1e-4f);
  EXPECT_EQ(log.heard, (std::vector<std::string>{})) << "not yet at one second";
  Run(5);
  EXPECT_EQ(log.heard, (std::vector<std::string>{"step 1"}));
  // The ride ends on this last frame, and idle begins in the same one with its first pose.
  Run(10);
  EXPECT_EQ(log.heard, (std::vector<std::string>{"step 1", "arrived"}));
  EXPECT_NEAR(claw.LocalPosition().x, 4, 1e-4f) << "ends on its last key";
  EXPECT_EQ(animator.CurrentState(), "idle") << "and goes on to the next state";
  EXPECT_NEAR(claw.LocalEuler().z, 350, 1e-3f);  // keyed at -10: read in [0, 360)
  // Idle started at 0 with nothing carried over from the ride, so five frames reach its key at
  // 0.5.
  Run(5);
  EXPECT_NEAR(claw.LocalEuler().z, 10, 1e-3f);
  // Two more laps of idle, enough to show that the ride's events stay silent.
  Run(20);
  EXPECT_EQ(log.heard.size(), 2u) << "a clip that played once does not call again";
  EXPECT_TRUE(animator.IsPlaying());
  EXPECT_NEAR(claw.LocalPosition().x, 4, 1e-4f) << "idling keeps where the ride left it";
}

TEST_F(Clips, CrossingBlendsFromThePoseOfTheMomentAndTimeScaleZeroHoldsIt) {
  Object& claw = Load(kClaw);
  auto& animator = *claw.Get<Animator>();
  animator.Play("idle");
  Run(5);  // swung to +10
  animator.CrossFade("spin", 0.4f);
  EXPECT_EQ(animator.CurrentState(), "spin");
  EXPECT_NEAR(claw.LocalEuler().z, 10, 1e-3f) << "a cross starts where the object is";
  // After 0.2 s the spin is at 0.2 * 360 = 72 and the weight is 0.2 / 0.4 = 0.5, so the angle is
  // half way from 10 to 72: 41.
  Run(2);  // the spin is at 72 degrees, the cross half done
  EXPECT_NEAR(claw.LocalEuler().z, 41, 1e-3f);
  // At 0.4 s the cross is over and the spin alone gives 0.4 * 360 = 144.
  Run(2);
  EXPECT_NEAR(claw.LocalEuler().z, 144, 1e-3f) << "then the new state alone";

  Time::SetScale(0);
  Run(5);
  EXPECT_NEAR(claw.LocalEuler().z, 144, 1e-3f) << "clips stand still at time scale 0";
  // The scale is shared by the whole process, so it must go back to 1 or later tests would stand
  // still. The check before it is an EXPECT, which does not leave the test early.
  Time::SetScale(1);
  animator.Stop();
  Run(3);
  EXPECT_NEAR(claw.LocalEuler().z, 144, 1e-3f) << "stopping holds the pose";
  EXPECT_FALSE(animator.IsPlaying());
}

TEST_F(Clips, AHandlerThatChangesStateEndsTheEventsOfTheStateItLeft) {
  Object& claw = Load(kClaw);
  auto& animator = *claw.Get<Animator>();
  auto& log = *claw.Get<EventLog>();
  // Two events share time 1 and are passed in the same frame: the first handler leaves the state,
  // so the second must be dropped though already collected. The third shows that nothing comes
  // later either.
  animator.clips[0].events = {ClipEvent{1, "OnCutShort", {}}, ClipEvent{1, "OnStep", Json(2)},
                              ClipEvent{2, "OnArrived", {}}};
  // Begins the ride again, so it plays from 0 with the new events.
  animator.Play("ride");
  // 3 s, well past the 2 s at which the ride would have arrived.
  Run(30);
  EXPECT_EQ(log.heard, (std::vector<std::string>{"cut"})) << "the ride's later events belong to the state it left";
  EXPECT_EQ(animator.CurrentState(), "idle");
  // Cut at 1 s of 2, half way to x = 4. Idle keys only rotation, so the position stays.
  EXPECT_NEAR(claw.LocalPosition().x, 2, 1e-4f) << "the ride stopped where it was cut short";
}

TEST_F(Clips, EnablingReplaysTheStartStateAndDisablingCanPutThePoseBack) {
  Object& claw = Load(R"({"objects":[{"name":"Claw","scale":[1,1,1],"components":[
    {"type":"SpriteRenderer","sprite":null,"color":"#336699"},
    {"type":"Animator","state":"pulse","restoreOnDisable":true,"clips":[
      {"name":"pulse","loop":true,"tracks":[
        {"property":"scale","keys":[{"time":0,"value":[1]},{"time":0.5,"value":[1.5]},{"time":1,"value":[1]}]},
        {"property":"color","keys":[{"time":0,"color":"#FFFFFF"},{"time":1,"color":"#000000"}]}]}]}]}]})");
  auto& animator = *claw.Get<Animator>();
  auto& sprite = *claw.Get<SpriteRenderer>();
  Color rest = Color::Hex("#336699");
  // 0.3 s of the 0.5 s from 1 to 1.5 gives 1 + 0.5 * 0.6 = 1.3.
  Run(3);
  EXPECT_NEAR(claw.LocalScale().x, 1.3f, 1e-4f);
  // The values are put back within this call, so no frame is run before checking them.
  animator.SetEnabled(false);
  EXPECT_EQ(claw.LocalScale(), Vec3::One()) << "put back as it was before the clip wrote it";
  // Exact equality holds because the saved colour is written back without any blending.
  EXPECT_EQ(sprite.color.r, rest.r);
  Run(3);
  EXPECT_EQ(claw.LocalScale(), Vec3::One()) << "a disabled animator plays nothing";
  animator.SetEnabled(true);
  EXPECT_FLOAT_EQ(animator.StateTime(), 0) << "enabling starts the state again";
  // One frame from the start gives 1 + 0.5 * 0.2 = 1.1; carrying on from 0.3 s would give 1.4.
  Run(1);
  EXPECT_NEAR(claw.LocalScale().x, 1.1f, 1e-4f);
}

TEST_F(Clips, AFrameTrackShowsItsPicturesInTurnAndAnUnknownStateIsRefused) {
  auto a = std::make_shared<Sprite>();
  auto b = std::make_shared<Sprite>();
  Object& o = world.CreateObject("Rider");
  auto& sprite = o.Add<SpriteRenderer>();
  // `state` is empty, so adding the animator starts nothing and the clips can be set before Play.
  auto& animator = o.Add<Animator>();
  AnimationClip pedal;
  pedal.name = "pedal";
  pedal.loop = true;
  // Longer than the last key at 0.2, so the second picture also gets 0.2 s before the loop comes
  // round.
  pedal.length = 0.4f;
  ClipTrack frames;
  frames.property = ClipProperty::Frame;
  frames.frames = {a, b};
  frames.keys = {ClipKey{0, {0}}, ClipKey{0.2f, {1}}};
  pedal.tracks = {frames};
  animator.clips = {pedal};
  animator.Play("pedal");
  // Sprites are compared by pointer, so two blank ones are enough to tell the pictures apart.
  EXPECT_EQ(sprite.sprite, a);
  Run(2);
  EXPECT_EQ(sprite.sprite, b);
  Run(2);
  EXPECT_EQ(sprite.sprite, a) << "round again";
  // The player does stop; what stays is the name of the state and the picture shown.
  animator.Play("coast");
  EXPECT_FALSE(animator.IsPlaying());
  EXPECT_EQ(animator.CurrentState(), "pedal") << "an unknown state changes nothing";
}

}  // namespace
}  // namespace explore::cliptest
