// The checks that run on every item in the store: it opens through the shell's road, its screen passes lint at the
// screen shapes pupils have, and a seeded monkey logs no exception.
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "tools/play/player.h"

namespace explore {
namespace {

struct Shape {
  const char* name;
  int width, height;
};
constexpr Shape kShapes[] = {{"4:3", 1024, 768}, {"16:9", 1280, 720}, {"20:9", 1600, 720}};
constexpr int kMonkeySteps = 300;

TEST(EveryItem, OpensAndPassesLintAtEveryScreenShape) {
  std::vector<std::string> keys = Player().Keys();
  ASSERT_FALSE(keys.empty()) << "the store lists no items";
  for (auto& key : keys) {
    SCOPED_TRACE(key);
    Player pupil(key);
    // A portrait item has turned the screen on opening: check it at the same shapes stood on end.
    bool portrait = pupil.Height() > pupil.Width();
    for (auto& shape : kShapes) {
      SCOPED_TRACE(shape.name);
      if (portrait)
        pupil.SetScreenSize(shape.height, shape.width);
      else
        pupil.SetScreenSize(shape.width, shape.height);
      pupil.Wait(0.5f);
      EXPECT_NO_THROW(pupil.Lint());
    }
  }
}

TEST(EveryItem, SurvivesASeededMonkey) {
  for (auto& key : Player().Keys()) {
    SCOPED_TRACE(key);
    PlayerOptions options;
    options.seed = 7;
    Player pupil(key, options);
    EXPECT_NO_THROW(pupil.Monkey(kMonkeySteps));
  }
}

}  // namespace
}  // namespace explore

namespace explore {
namespace {

// The same seed and the same input give the same screen, run after run.
TEST(EveryItem, TheSameSeedGivesTheSameTexts) {
  for (auto& key : Player().Keys()) {
    SCOPED_TRACE(key);
    auto run = [&] {
      PlayerOptions options;
      options.seed = 11;
      Player pupil(key, options);
      pupil.Monkey(60);
      pupil.Wait(1);
      return pupil.Texts();
    };
    EXPECT_EQ(run(), run());
  }
}

}  // namespace
}  // namespace explore

#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"

namespace explore {
namespace {

// Everything of a lesson the pupil has left: objects, routines, delayed calls, tweens and playing sounds.
struct Leftovers {
  size_t routines, calls, tweens, playing;
};
Leftovers Count(World& world) {
  size_t playing = 0;
  for (AudioSource* s : world.FindAll<AudioSource>(true)) playing += s->IsPlaying();
  return {world.RoutineCount(), world.ScheduledCount(), TweenSystem::Current() ? TweenSystem::Current()->Count() : 0,
          playing};
}

TEST(EveryItem, RestartsAndLeavesFromTheTopBarLeavingNothingBehind) {
  for (auto& key : Player().Keys()) {
    SCOPED_TRACE(key);
    Player pupil;
    pupil.WaitForStartup();
    Leftovers before = Count(pupil.GetWorld());
    pupil.Open(key);
    pupil.Wait(1);
    Ref<Object> firstLook(pupil.GetWorld().Find("Lesson"));
    ASSERT_TRUE(firstLook) << "every lesson has the kit's frame";
    pupil.Tap("Lesson/Top bar/Buttons/Restart");
    ASSERT_TRUE(pupil.RunUntil([&] { return !firstLook && pupil.GetWorld().Find("Lesson"); }))
        << "restart loads afresh";
    pupil.Wait(1);
    // Every object of the lesson, to check each is gone once the pupil has left.
    std::vector<Ref<Object>> lesson;
    pupil.GetWorld().Visit([&](Object& o) {
      if (o.Name() != "Shell") lesson.push_back(Ref<Object>(&o));
    });
    pupil.Tap("Lesson/Top bar/Leave");
    // Activities that ask before leaving: the pupil says yes.
    pupil.Wait(0.5f);
    if (Object* yes = pupil.GetWorld().Find("Exit/Card/Yes");
        yes && yes->Active() && pupil.GetWorld().SceneName() == key)
      pupil.Tap("Exit/Card/Yes");
    ASSERT_TRUE(pupil.RunUntil([&] { return pupil.GetWorld().SceneName() != key; }));
    pupil.Wait(1.5f);
    size_t remaining = 0;
    for (auto& r : lesson)
      if (r && !r->IsDescendantOf(*pupil.GetWorld().Find("Shell", true)) && r->Name() != "Shell") ++remaining;
    Leftovers after = Count(pupil.GetWorld());
    EXPECT_EQ(remaining, 0u) << "objects of the lesson outlived it";
    EXPECT_LE(after.routines, before.routines);
    EXPECT_LE(after.calls, before.calls);
    EXPECT_LE(after.tweens, before.tweens);
    EXPECT_LE(after.playing, before.playing);
  }
}

}  // namespace
}  // namespace explore
