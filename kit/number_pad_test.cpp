/*
 * Drives the number pad through real taps on a canvas: the fixture lays out two decimal fields and
 * a row of keys, and each test starts the pad, presses keys and reads the fields back. The pad
 * itself is set up in the constructor but started by Start, so a test can change its options in
 * between.
 */
#include "kit/number_pad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_fixture.h"

namespace explore::kit {
namespace {

using Strings = std::vector<std::string>;

// Two fields on the left, and a pad of four keys on the right.
class NumberPadTest : public testing::UiFixture {
 protected:
  NumberPadTest() {
    first = &ControlAt<InputField>("First", {-400, 100});
    second = &ControlAt<InputField>("Second", {-400, -100});
    for (InputField* f : {first, second}) {
      f->contentType = ContentType::Decimal;
      f->screenPad = false;
    }
    Object& padObject = Element("Pad", {300, 0}, {300, 300});
    Object& keys = Element("Keys", {}, {300, 300}, &padObject);
    pad = &padObject.Add<NumberPad>();
    pad->fields = {Ref<InputField>(first), Ref<InputField>(second)};
    pad->keys = Ref<Object>(&keys);
    // Centres fall at -100, -30, 40, 110 and 180; with keys 64 wide and 70 apart, neighbours never
    // overlap and a tap hits one key.
    float x = -100;
    for (const char* k : {"-", "2", ".", "5", "Enter"}) {
      auto& key = ControlAt<NumberPadKey>(k, {x, 0}, {64, 64}, &keys);
      key.key = k;
      key.pad = Ref<NumberPad>(pad);
      x += 70;
    }
  }
  void Key(const char* k) { Tap(world.Find(std::string("Pad/Keys/") + k)->Position().XY()); }
  void Start() {
    pad->OnStart();
    Frame();
  }

  InputField* first = nullptr;
  InputField* second = nullptr;
  NumberPad* pad = nullptr;
};

TEST_F(NumberPadTest, KeysTypeIntoTheFieldChosenLastAndDoneEndsItsEdit) {
  Start();
  Key("2");
  EXPECT_EQ(first->Text(), "2") << "the first field until another is chosen";
  Strings ends;
  Subscription listening1 = second->onEndEdit.Subscribe([&](const std::string& t) { ends.push_back(t); });
  Tap(Px({-400, -100}));
  // The last point is refused because the text already has one, so five presses leave four
  // characters.
  for (const char* k : {"-", "2", ".", "5", "."}) Key(k);
  EXPECT_EQ(second->Text(), "-2.5") << "minus only first, one point";
  EXPECT_EQ(first->Text(), "2");
  EXPECT_TRUE(ends.empty()) << "pressing a key keeps the edit going";
  EXPECT_TRUE(second->IsSelected());
  Key("Enter");
  EXPECT_EQ(ends, (Strings{"-2.5"}));
  EXPECT_FALSE(second->IsSelected());
}

TEST_F(NumberPadTest, ALockedFieldTakesNoTypingAndAPadMayShowOnlyWhileEditing) {
  // Set before Start, since OnStart is what hides the keys.
  pad->showWhileEditing = true;
  Start();
  Object* keys = world.Find("Pad/Keys");
  EXPECT_FALSE(keys->ActiveSelf());
  Tap(Px({-400, 100}));
  EXPECT_TRUE(keys->ActiveSelf());
  Key("5");
  EXPECT_EQ(first->Text(), "5");
  first->SetInteractable(false);
  // The pad is still up, but the key returns before typing.
  Key("2");
  EXPECT_EQ(first->Text(), "5");
  Tap(Px({0, 300}));
  EXPECT_FALSE(keys->ActiveSelf()) << "a press elsewhere ends the edit and puts the pad away";
}

}  // namespace
}  // namespace explore::kit
