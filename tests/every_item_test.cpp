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
    for (auto& shape : kShapes) {
      SCOPED_TRACE(shape.name);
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
