// The checks that run on every item in the store: it opens through the shell's road, its screen passes lint at the
// screen shapes pupils have, and a seeded monkey logs no exception.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/scene/world.h"
#include "tools/play/player.h"
#include "tools/play/screens_falling_short.h"

namespace explore {
namespace {

struct Shape {
  const char* name;
  int width, height;
};
constexpr Shape kShapes[] = {{"4:3", 960, 720}, {"16:9", 1280, 720}, {"20:9", 1600, 720}};
constexpr int kMonkeySteps = 300;

// Runs a check on every item of the store, each on its own: a failure names its item and the next items still run.
void ForEachItem(const std::function<void(const std::string& key)>& check) {
  std::vector<std::string> keys = Player().Keys();
  ASSERT_FALSE(keys.empty()) << "the store lists no items";
  for (auto& key : keys) {
    SCOPED_TRACE(key);
    try {
      check(key);
    } catch (const std::exception& e) {
      ADD_FAILURE() << key << ": " << e.what();
    }
  }
}

// What lint finds on the screen as it is, or nothing.
std::string Problems(Player& pupil) {
  std::string all;
  for (auto& p : pupil.ScreenProblems()) all += "\n  " + p;
  return all;
}

TEST(EveryItem, OpensAndPassesLintAtEveryScreenShape) {
  ForEachItem([](const std::string& key) {
    PlayerOptions options;
    options.lintScreens = false;  // each shape is checked here, with its help card
    Player pupil(key, options);
    // A portrait item has turned the screen on opening: check it at the same shapes stood on end.
    bool portrait = pupil.Height() > pupil.Width();
    std::string found;
    for (auto& shape : kShapes) {
      if (portrait)
        pupil.SetScreenSize(shape.height, shape.width);
      else
        pupil.SetScreenSize(shape.width, shape.height);
      pupil.Wait(0.5f);
      std::string problems = Problems(pupil);
      // The help card, as a pupil opens it at this shape.
      pupil.Tap("Lesson/Top bar/Buttons/Help");
      pupil.Wait(0.5f);
      std::string help = Problems(pupil);
      pupil.Tap("Lesson/Help card/Card/Got it");
      pupil.Wait(0.5f);
      if (!problems.empty()) found += std::string("\n") + shape.name + ": " + problems;
      if (!help.empty()) found += std::string("\n") + shape.name + ", help card: " + help;
    }
    if (std::ranges::find(kScreensFallingShort, key) != kScreensFallingShort.end())
      EXPECT_FALSE(found.empty()) << key << " passes its checks now: take it off kScreensFallingShort";
    else
      EXPECT_TRUE(found.empty()) << found;
  });
}

TEST(EveryItem, SurvivesASeededMonkey) {
  ForEachItem([](const std::string& key) {
    PlayerOptions options;
    options.seed = 7;
    options.lintScreens = false;
    Player pupil(key, options);
    pupil.Monkey(kMonkeySteps);
  });
}

}  // namespace
}  // namespace explore

namespace explore {
namespace {

// The same seed and the same input give the same scene, run after run: the same texts, and every object's pose and
// every component's fields the same.
TEST(EveryItem, TheSameSeedGivesTheSameScene) {
  ForEachItem([](const std::string& key) {
    auto run = [&] {
      PlayerOptions options;
      options.seed = 11;
      options.lintScreens = false;
      Player pupil(key, options);
      pupil.Monkey(60);
      pupil.Wait(1);
      return std::make_pair(pupil.Texts(), pupil.StateDigest());
    };
    auto first = run(), second = run();
    EXPECT_EQ(first.first, second.first);
    EXPECT_EQ(first.second, second.second) << "the scene's objects or fields differ";
  });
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
  ForEachItem([](const std::string& key) {
    PlayerOptions options;
    options.lintScreens = false;  // the lint check above looks at the screens
    Player pupil(options);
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
  });
}

}  // namespace
}  // namespace explore
