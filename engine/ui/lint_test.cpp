#include "engine/ui/lint.h"

#include <gtest/gtest.h>

#include "engine/core/test_needs.h"
#include "engine/text/text_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_fixture.h"

namespace explore::testing {
namespace {

class Lint : public UiFixture {
 protected:
  std::vector<std::string> Problems() {
    std::vector<std::string> out;
    for (auto& p : LintScreen(world)) out.push_back(p.path + ": " + p.message);
    return out;
  }
};

TEST_F(Lint, ACleanScreenHasNoProblems) {
  auto& ok = ControlAt<Button>("Submit", {0, -200}, {200, 64});
  Object& text = world.CreateObject("Text", &ok.Owner());
  text.Add<RectLayout>().Stretch(8);
  text.Add<Label>().text = "Submit";
  EXPECT_TRUE(Problems().empty()) << ::testing::PrintToString(Problems());
}

TEST_F(Lint, FindsAnOffScreenButtonAndNamesItsPath) {
  Object& bar = world.CreateObject("TopBar", &canvas->Owner());
  bar.Add<RectLayout>().Stretch();
  auto& help = ControlAt<Button>("Help", {0, 0}, {64, 64}, &bar);
  help.Layout()->Pin({1, 1}, {-40, -40}, {64, 64});
  EXPECT_TRUE(Problems().empty());
  help.Layout()->anchoredPosition = {0, -40};  // half of it past the right edge
  EXPECT_EQ(Problems(), (std::vector<std::string>{"Canvas/TopBar/Help: control is off screen"}));
  help.Owner().SetActive(false);  // what is hidden is not on the screen
  EXPECT_TRUE(Problems().empty());
}

TEST_F(Lint, FindsControlsSmallerThanAFingerUnlessDenseOrPadded) {
  auto& key = ControlAt<Button>("Key", {}, {48, 48});
  EXPECT_EQ(Problems(), (std::vector<std::string>{"Canvas/Key: touch area 48×48 is under 64"}));
  key.dense = true;
  EXPECT_TRUE(Problems().empty());
  key.dense = false;
  key.hitPadding = {8, 8};
  EXPECT_TRUE(Problems().empty());
}

TEST_F(Lint, FindsTextThatOverflowsItsBox) {
  Object& o = Element("Hint", {}, {200, 40});
  auto& label = o.Add<Label>();
  label.text = "Watch";
  EXPECT_TRUE(Problems().empty());
  label.text = "Watch the needle as the magnet nears the coil";
  ASSERT_EQ(Problems().size(), 1u);
  EXPECT_EQ(Problems()[0].rfind("Canvas/Hint: text overflows its box", 0), 0u);
}

TEST_F(Lint, FindsACharacterThatNoFontHas) {
  Object& o = Element("Word", {}, {200, 60});
  EXPLORE_NEEDS(DefaultTextEngine().MissingFonts().empty(), "standard fonts are not installed");
  o.Add<Label>().text = "a\u0E01";  // Thai, which none of our fonts covers
  EXPECT_EQ(Problems(), (std::vector<std::string>{"Canvas/Word: no font has the character \"\u0E01\""}));
  o.Get<Label>()->text = "سورج";  // Urdu comes from the fallback font
  EXPECT_TRUE(Problems().empty());
}

// Texts and controls keep their floors at the design size: a canvas that shrinks the interface at 4:3 shows up there,
// and one that keeps its sizes does not.
TEST_F(Lint, MeasuresTextAndTouchAtTheDesignSizeOfEveryShape) {
  auto& key = ControlAt<Button>("Key", {0, 0}, {56, 56});
  key.dense = true;
  Object& caption = Element("Caption", {0, -100}, {300, 40});
  caption.Add<Label>().text = "Microphone";
  caption.Get<Label>()->size = 20;
  EXPECT_TRUE(Problems().empty()) << ::testing::PrintToString(Problems());
  SetScreen({960, 720});  // the 1280×720 reference shrinks to 0.75
  EXPECT_EQ(Problems(), (std::vector<std::string>{"Canvas/Key: touch area is 42 px on this screen, under 44",
                                                  "Canvas/Caption: text is 15 px, under 20: \"Microphone\""}));
  canvas->referenceResolution = kNarrowestLandscape;  // keeps its sizes from 4:3 to 20:9
  EXPECT_TRUE(Problems().empty()) << ::testing::PrintToString(Problems());
  SetScreen({1600, 720});
  EXPECT_TRUE(Problems().empty()) << ::testing::PrintToString(Problems());
  caption.Get<Label>()->size = 16;
  EXPECT_EQ(Problems(), (std::vector<std::string>{"Canvas/Caption: text is 16 px, under 20: \"Microphone\""}));
}

TEST_F(Lint, FindsTextsThatRunIntoEachOtherOrOffTheirCard) {
  Object& card = Element("Card", {0, 0}, {400, 200});
  auto label = [&](const char* name, Vec2 at, const char* text) -> Label& {
    Object& o = world.CreateObject(name, &card);
    o.Add<RectLayout>().Pin({0.5f, 0.5f}, at, {200, 40});
    auto& l = o.Add<Label>();
    l.text = text;
    l.alignment = TextAlign::Center;
    return l;
  };
  label("Mass", {-100, 0}, "10 kg");
  Label& weight = label("Weight", {100, 0}, "98 N");
  EXPECT_TRUE(Problems().empty()) << ::testing::PrintToString(Problems());
  weight.Owner().Get<RectLayout>()->anchoredPosition = {-90, 0};  // on top of the mass
  EXPECT_EQ(Problems(),
            (std::vector<std::string>{"Canvas/Card/Weight: text runs into \"10 kg\" (Canvas/Card/Mass): \"98 N\""}));
  // A plain picture between them hides the one below: a chip laid over a label.
  Object& chip = world.CreateObject("Chip", &card);
  chip.Add<RectLayout>().Pin({0.5f, 0.5f}, {-100, 0}, {240, 60});
  chip.Add<Image>();
  weight.Owner().SetSiblingIndex(2);
  EXPECT_TRUE(Problems().empty()) << ::testing::PrintToString(Problems());
  chip.SetActive(false);
  weight.Owner().Get<RectLayout>()->anchoredPosition = {240, 0};  // past the card's right edge
  EXPECT_EQ(Problems(), (std::vector<std::string>{"Canvas/Card/Weight: text leaves its card: \"98 N\""}));
}

// Lint measures what is turned or mirrored as it is drawn: a wide button turned on end near the top runs off the
// screen, and a label mirrored about its card's edge lies off the card.
TEST_F(Lint, MeasuresTurnedAndMirroredElementsAsTheyAreDrawn) {
  auto& bar = ControlAt<Button>("Bar", {0, 250}, {400, 64});
  EXPECT_TRUE(Problems().empty()) << ::testing::PrintToString(Problems());
  bar.Owner().SetLocalRotation(Quat::Euler(0, 0, 90));
  EXPECT_EQ(Problems(), (std::vector<std::string>{"Canvas/Bar: control is off screen"}));
  bar.Owner().SetActive(false);

  Object& card = Element("Card", {0, 0}, {400, 200});
  Object& side = world.CreateObject("Side", &card);
  side.Add<RectLayout>().Pin({0, 0.5f}, {0, 0}, {10, 10});  // a holder on the card's left edge
  Object& name = world.CreateObject("Name", &side);
  name.Add<RectLayout>().Pin({0.5f, 0.5f}, {100, 0}, {160, 40});
  name.Add<Label>().text = "Lens";
  EXPECT_TRUE(Problems().empty()) << ::testing::PrintToString(Problems());
  side.SetLocalScale({-1, 1, 1});
  EXPECT_EQ(Problems(), (std::vector<std::string>{"Canvas/Card/Side/Name: text leaves its card: \"Lens\""}));
}

}  // namespace
}  // namespace explore::testing
