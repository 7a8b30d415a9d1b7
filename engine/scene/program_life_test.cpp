// The program's life as lessons see it: going to the background and back, quitting, and loading one of the
// program's own scenes by number.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace explore {
namespace {

// Shared by every listener and kept outside the world, so notices sent while objects are being
// destroyed can still be read afterwards. Tests share the list too, which is why SetUp empties it.
std::vector<std::string>& Heard() {
  static std::vector<std::string> heard;
  return heard;
}

// Notes the program's notices, and whether its object reads active when it hears them.
class LifeListener : public Component {
 public:
  std::string label = "?";
  bool quitInFrame = false;
  void OnPause(bool paused) override { Heard().push_back(label + (paused ? ".pause" : ".resume")); }
  // The suffix appears only when the object already reads inactive, so the log tells a notice sent
  // before the object goes inactive from one sent after.
  void OnQuit() override { Heard().push_back(label + ".quit" + (Owner().Active() ? "" : " (inactive)")); }
  void OnDisable() override { Heard().push_back(label + ".disable" + (Owner().Active() ? "" : " (inactive)")); }
  void OnDestroy() override { Heard().push_back(label + ".destroy"); }
  void OnFrame() override {
    // Listeners stay silent here unless told to quit. The line after Quit is noted too, which
    // shows that asking returns to the caller.
    if (!quitInFrame) return;
    World::Current().Quit();
    Heard().push_back(label + ".asked to quit");
  }
  void OnLateFrame() override { Heard().push_back(label + ".late"); }
};

using Strings = std::vector<std::string>;

class ProgramLife : public ::testing::Test {
 protected:
  void SetUp() override { Heard().clear(); }
  LifeListener& Listener(const std::string& label, Object* parent = nullptr) {
    auto& l = world.CreateObject(label, parent).Add<LifeListener>();
    l.label = label;
    return l;
  }
  World world;
};

TEST_F(ProgramLife, PauseAndResumeAreHeardOncePerChangeByActiveEnabledComponents) {
  Listener("A");
  Listener("Hidden").Owner().SetActive(false);
  Listener("Off").SetEnabled(false);
  world.Frame(1 / 60.0f);
  // Drops whatever the setup and first frame noted, so the comparison below holds pause and resume
  // notices only.
  Heard().clear();
  world.SetPaused(true);
  world.SetPaused(true);  // no change, no notice
  EXPECT_TRUE(world.Paused());
  world.SetPaused(false);
  EXPECT_EQ(Heard(), (Strings{"A.pause", "A.resume"}));
}

TEST_F(ProgramLife, AQuitAskedInAFrameHappensAtItsEndThenEverythingIsDisabledReadingInactiveAndDestroyed) {
  auto& a = Listener("A");
  a.quitInFrame = true;
  Listener("Child", &a.Owner());
  LifeListener& kept = Listener("Kept");
  // Being kept across scenes does not spare an object from a quit: Kept is expected in every stage
  // below.
  world.KeepAcrossScenes(kept.Owner());
  // Taken before the quit, to show that a Ref to a destroyed object turns false.
  Ref<Object> child(world.Find("Child"));
  world.Frame(1 / 60.0f);
  world.Frame(1 / 60.0f);  // the first frame only starts them
  EXPECT_TRUE(world.QuitRequested());
  EXPECT_TRUE(world.Closed());
  // Each stage finishes for all three objects before the next begins, so a listener hearing the
  // quit still finds the others alive.
  EXPECT_EQ(Heard(), (Strings{"A.asked to quit", "A.late", "Child.late", "Kept.late",  // the frame runs to its end
                              "A.quit", "Child.quit", "Kept.quit",                     // everyone hears the quit
                              "A.disable (inactive)", "Child.disable (inactive)", "Kept.disable (inactive)",
                              "A.destroy", "Child.destroy", "Kept.destroy"}));
  EXPECT_FALSE(child);
  EXPECT_TRUE(world.Roots().empty());
  Heard().clear();
  world.Frame(1 / 60.0f);  // nothing is left to run
  world.SetPaused(true);
  EXPECT_TRUE(Heard().empty());
}

TEST_F(ProgramLife, AQuitOutsideAFrameHappensAtOnceAndOnlyOnce) {
  Listener("A");
  // No frame has run, yet A still hears all three notices inside this call.
  world.Quit();
  EXPECT_EQ(Heard(), (Strings{"A.quit", "A.disable (inactive)", "A.destroy"}));
  world.Quit();
  EXPECT_EQ(Heard().size(), 3u);
}

TEST_F(ProgramLife, ABuiltInSceneLoadsByNumberInALaterFrameAndAnUnknownNumberIsRefused) {
  // Only number 0 has a scene. An empty result makes the request return false and leaves no load
  // pending.
  world.SetBuiltInScenes([](int number) -> std::optional<SceneDocument> {
    if (number != 0) return std::nullopt;
    return SceneDocument{"Main", *Json::Parse(R"({"objects": [{"name": "Catalogue"}]})"), nullptr};
  });
  world.LoadNow({"Lesson", *Json::Parse(R"({"objects": [{"name": "Board"}]})"), nullptr});
  EXPECT_FALSE(world.RequestBuiltInScene(2));
  EXPECT_FALSE(world.LoadPending());
  EXPECT_TRUE(world.RequestBuiltInScene(0));
  // The accepted request changes nothing until the next frame, so the caller's scene is still
  // there.
  EXPECT_EQ(world.SceneName(), "Lesson");
  world.Frame(1 / 60.0f);
  EXPECT_EQ(world.SceneName(), "Main");
  EXPECT_TRUE(world.Find("Catalogue"));
  EXPECT_FALSE(world.Find("Board"));
  // A reload now means the built-in scene, not the Lesson loaded first.
  world.RequestReload();
  world.Frame(1 / 60.0f);
  EXPECT_EQ(world.SceneName(), "Main");
}

}  // namespace

COMPONENT(LifeListener);

}  // namespace explore
