/*
 * Tests the preferences-key tool, the two screen-fit functions and the scene launch button without
 * running a frame. The key tool gets its own store in place of the current one, and the launch
 * button gets recording services; both are put back afterwards.
 */
#include "shell/widgets.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "shell/key_value_store.h"
#include "shell/shell_services.h"

namespace explore {
namespace {

// A store whose save can be made to fail.
class FlakyStore : public MemoryKeyValueStore {
 public:
  bool saveWorks = true;
  // With saveWorks false the base Save is not called, so the saves count does not move.
  bool Save() override { return saveWorks && MemoryKeyValueStore::Save(); }
};

class AccessContainerTest : public ::testing::Test {
 protected:
  AccessContainerTest() {
    previous = KeyValueStore::Current();
    // The tool finds its store through KeyValueStore::Current(), so the test store has to be
    // installed there. _submitBtn stays empty because Submit calls the check directly.
    KeyValueStore::SetCurrent(&store);
    Object& tool = world.CreateObject("Tool");
    access = &tool.Add<AccessContainer>();
    access->_inputfield = Ref<InputField>(&world.CreateObject("Field", &tool).Add<InputField>());
    access->_statusMsg = Ref<Label>(&world.CreateObject("Status", &tool).Add<Label>());
  }
  ~AccessContainerTest() override { KeyValueStore::SetCurrent(previous); }
  std::string Submit(const std::string& key) {
    access->_inputfield->SetText(key);
    access->CheckIsValidKey();
    return access->_statusMsg->Text();
  }
  KeyValueStore* previous = nullptr;
  FlakyStore store;
  World world;
  AccessContainer* access = nullptr;
};

TEST_F(AccessContainerTest, StoresANewKeyAndSaysSoOnlyOnceSaved) {
  EXPECT_EQ(Submit("teacher-42"), kKeyAdded);
  EXPECT_EQ(access->_statusMsg->color, (Color{0, 1, 0, 1}));
  EXPECT_TRUE(store.Has("teacher-42"));
  EXPECT_EQ(store.saves, 1);

  EXPECT_EQ(Submit("teacher-42"), kKeyExists);
  EXPECT_EQ(access->_statusMsg->color, (Color{1, 0, 0, 1}));
  // The duplicate is turned away before SetString, so there is no second save.
  EXPECT_EQ(store.saves, 1);
}

TEST_F(AccessContainerTest, ABlankKeyOrAFailedSaveStoresNothing) {
  for (const char* blank : {"", "   "}) {
    EXPECT_EQ(Submit(blank), kKeyBlank);
    EXPECT_FALSE(store.Has(blank));
  }
  store.saveWorks = false;
  EXPECT_EQ(Submit("teacher-7"), kKeyNotSaved);
  // The key was set before the save failed, so its absence shows that it was taken out again.
  EXPECT_FALSE(store.Has("teacher-7"));
  EXPECT_EQ(store.saves, 0);
}

TEST(ScreenFit, DiameterFollowsTheScreenWidth) {
  EXPECT_FLOAT_EQ(ResolutionIndependentDiameter(1080, 1920, 100), 56.25f);
  EXPECT_FLOAT_EQ(ResolutionIndependentDiameter(1920, 1920, 100), 100);
}

TEST(ScreenFit, AnchorsFitTheSafeArea) {
  // 80 of 2400 gives the lower anchor 0.0333; the upper one is (80 + 2240) / 2400 = 0.9667.
  Anchors a = SafeAreaAnchors({1080, 2400}, {0, 80, 1080, 2240});
  EXPECT_FLOAT_EQ(a.min.x, 0);
  EXPECT_NEAR(a.min.y, 0.0333333f, 1e-6f);
  EXPECT_FLOAT_EQ(a.max.x, 1);
  EXPECT_NEAR(a.max.y, 0.9666667f, 1e-6f);
}

TEST(LoadSimulationButtonItem, WithoutAKeyShowsThePopupAndLoadsNothing) {
  ShellServices saved = Services();
  int popups = 0;
  std::vector<std::string> loaded;
  Services().showPopup = [&](const std::string&) { ++popups; };
  Services().loadScene = [&](const std::string& key) { loaded.push_back(key); };
  World world;
  auto& button = world.CreateObject("Launch").Add<LoadSimulationButtonItem>();
  button.OnButtonClick();
  EXPECT_EQ(popups, 1);
  EXPECT_TRUE(loaded.empty());
  button.url = "FaradaysLaw";
  button.OnButtonClick();
  EXPECT_EQ(loaded, std::vector<std::string>{"FaradaysLaw"});
  // The lambdas refer to local variables, so they must not stay in the shared set after the test
  // ends.
  Services() = saved;
}

}  // namespace
}  // namespace explore
