/*
 * Drives the controls through the fixture's taps, typed input and frames, and checks their values,
 * events and on-screen rectangles. Handlers append to local lists, so a test can compare both the
 * number and the order of the events raised. Tap positions are worked out from control sizes, gaps
 * and insets, so a change to those default measurements also moves the points these tests must
 * press. The AcceptTyped cases need no fixture and call the text filter directly.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/nested_menu.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_fixture.h"

namespace explore::testing {
namespace {

using Strings = std::vector<std::string>;

// Names the suite; the world, canvas, input and helpers come from UiFixture.
class Controls : public UiFixture {};

TEST_F(Controls, SliderSetFromCodeRaisesOnceReentrantlyAndOnlyWhenTheClampedValueChanged) {
  auto& slider = ControlAt<Slider>("Speed", {});
  slider.SetRange(0, 20);
  std::vector<float> seen;
  bool bounce = true;
  Subscription listening1 = slider.onChange.Subscribe([&](float v) {
    seen.push_back(v);
    // The flag lets the handler push back just once; otherwise the later SetValue(20) would be
    // moved to 15 as well, and the last check would not start from 20.
    if (bounce && v > 15) {
      bounce = false;
      slider.SetValue(15);  // re-entrant: raised again inside this call
    }
  });
  slider.SetValue(8);
  EXPECT_EQ(seen, (std::vector<float>{8}));
  slider.SetValue(8);
  slider.SetValue(8.0f);
  EXPECT_EQ(seen.size(), 1u);
  slider.SetValue(30);  // clamps to 20, whose handler moves it back to 15 at once
  // The outer call records 20 before its handler sets 15, so the nested event comes after it.
  EXPECT_EQ(seen, (std::vector<float>{8, 20, 15}));
  EXPECT_EQ(slider.Value(), 15);
  slider.SetValue(20);
  seen.clear();
  slider.SetValue(25);  // clamps to 20, which it already is
  EXPECT_TRUE(seen.empty());
}

TEST_F(Controls, SliderNewRangeAndWholeNumbersClampTheValueAndSilentSettersRaiseNothing) {
  auto& slider = ControlAt<Slider>("Speed", {});
  slider.SetRange(0, 10);
  slider.SetValueSilently(7.6f);
  int raised = 0;
  Subscription listening2 = slider.onChange.Subscribe([&](float) { ++raised; });
  slider.SetValueSilently(3);
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(slider.Value(), 3);
  // The value 3 falls below the new minimum and moves to 5; unlike a silent set, this raises
  // onChange.
  slider.SetRange(5, 10);
  EXPECT_EQ(slider.Value(), 5);
  EXPECT_EQ(raised, 1);
  slider.SetValueSilently(7.5f);
  slider.SetWholeNumbers(true);
  EXPECT_EQ(slider.Value(), 8);  // 7.5 rounds half to even
  // NaN has no place in the range and compares false with everything; it must end at the lower
  // limit, 5.
  slider.SetValue(std::nanf(""));
  EXPECT_EQ(slider.Value(), 5);
}

// Out-of-range amounts go to the nearest end and NaN to 0, so a reader of FillAmount always gets a
// usable fraction. The input is printed on failure to tell the cases apart.
TEST_F(Controls, ImageFillIsClampedOnWriting) {
  auto& image = *Element("Bar", {}, {100, 20}).Get<Image>();
  struct Case {
    float in, out;
  } cases[] = {{0.25f, 0.25f}, {-1, 0}, {1.5f, 1}, {std::nanf(""), 0}, {1e30f, 1}};
  for (const Case& c : cases) {
    image.SetFillAmount(c.in);
    EXPECT_EQ(image.FillAmount(), c.out) << c.in;
  }
}

TEST_F(Controls, InAToggleGroupTheOldOffComesBeforeTheNewOn) {
  Object& panel = world.CreateObject("Detector", &canvas->Owner());
  auto& group = panel.Add<ToggleGroup>();
  auto& meter = ControlAt<Toggle>("Meter", {-100, 0});
  auto& bulb = ControlAt<Toggle>("Bulb", {100, 0});
  // Both toggles join the group through this reference, which is what makes them exclusive.
  meter.group = bulb.group = Ref<ToggleGroup>(&group);
  // Set silently and before anyone subscribes, so the recorded order starts empty with the meter
  // on.
  meter.SetOnSilently(true);
  Strings order;
  Subscription listening3 =
      meter.onChange.Subscribe([&](bool on) { order.push_back(std::string("meter ") + (on ? "on" : "off")); });
  Subscription listening4 = bulb.onChange.Subscribe([&](bool on) {
    order.push_back(std::string("bulb ") + (on ? "on" : "off"));
    EXPECT_FALSE(meter.IsOn());  // the old one is already off when the new one says on
  });
  bulb.SetOn(true);
  EXPECT_EQ(order, (Strings{"meter off", "bulb on"}));
  order.clear();
  // The same order must hold for a tap as for SetOn, and in the other direction.
  Tap(Px({-100, 0}));
  EXPECT_EQ(order, (Strings{"bulb off", "meter on"}));
  order.clear();
  Tap(Px({-100, 0}));  // pressing the toggle that is on leaves it on
  EXPECT_TRUE(order.empty());
  EXPECT_TRUE(meter.IsOn());
}

TEST_F(Controls, DropdownClampsItsValueAndAChosenOptionRaisesOnChange) {
  auto& dropdown = ControlAt<Dropdown>("Units", {0, 200}, {240, 64});
  dropdown.options = {"metres", "centimetres", "millimetres"};
  std::vector<int> seen;
  Subscription listening5 = dropdown.onChange.Subscribe([&](int v) { seen.push_back(v); });
  // Three options make 2 the highest index, so 7 becomes 2 and that is what onChange reports.
  dropdown.SetValue(7);
  EXPECT_EQ(dropdown.Value(), 2);
  EXPECT_EQ(dropdown.ValueText(), "millimetres");
  Tap(Px({0, 200}));
  ASSERT_TRUE(dropdown.IsOpen());
  // The list opens under the control: 8 px gap, 8 px inset, then 64 px rows with 8 px between.
  Tap(Px({0, 200 - 32 - 8 - 8 - 64 - 8 - 32}));
  // The 2 came from SetValue, the 1 from the tap. The control's bottom is at 200 - 32 = 168, the
  // first row runs from 152 to 88 and the second from 80 to 16, so the tap at 48 hits the second
  // row's centre.
  EXPECT_EQ(seen, (std::vector<int>{2, 1}));
  EXPECT_FALSE(dropdown.IsOpen());
  Tap(Px({0, 200}));
  ASSERT_TRUE(dropdown.IsOpen());
  Tap(Px({500, -300}));  // a press elsewhere closes it
  EXPECT_FALSE(dropdown.IsOpen());
}

TEST_F(Controls, DropdownOptionsShowTheirPicturesAndTheCaptionShowsTheChosenOnes) {
  auto& dropdown = ControlAt<Dropdown>("Animals", {0, 200}, {240, 64});
  // Two separate sprites, told apart by pointer; their contents do not matter here.
  auto cat = std::make_shared<Sprite>(), dog = std::make_shared<Sprite>();
  dropdown.options = {"cat", "dog", "fish"};
  // Pictures pair with options by index, and the list may be shorter than the options.
  dropdown.pictures = {cat, dog};  // the fish has none
  Object& shown = Element("Shown", {300, 200}, {64, 64});
  dropdown.captionPicture = Ref<Image>(shown.Get<Image>());
  dropdown.SetValue(1);
  EXPECT_EQ(shown.Get<Image>()->sprite, dog);
  Tap(Px({0, 200}));
  ASSERT_TRUE(dropdown.IsOpen());
  // The rows are looked up while the list is open, each named after its option's text.
  Object* rows = dropdown.Owner().Find("Options");
  ASSERT_TRUE(rows);
  ASSERT_TRUE(rows->Find("cat/Picture"));
  EXPECT_EQ(rows->Find("cat/Picture")->Get<Image>()->sprite, cat);
  EXPECT_FALSE(rows->Find("fish/Picture"));
  // Fish has index 2, past the end of the pictures, so the caption image is disabled rather than
  // left showing the dog.
  dropdown.SetValue(2);
  EXPECT_FALSE(shown.Get<Image>()->Enabled()) << "no picture to show";
}

TEST_F(Controls, NestedMenuOpensAGroupsItemsBesideItAndAChosenItemRaisesOnChooseAndCloses) {
  auto& menu = ControlAt<NestedMenu>("Molecules", {0, 200}, {240, 64});
  menu.groups = {{"Two", {"CO<sub>2</sub>", "BeCl<sub>2</sub>"}},
                 {"Three", {"BF<sub>3</sub>", "SO<sub>2</sub>", "O3"}}};
  std::vector<std::pair<int, int>> seen;
  Subscription listening = menu.onChoose.Subscribe([&](int g, int i) { seen.emplace_back(g, i); });
  int opened = 0;
  Subscription opening = menu.onOpen.Subscribe([&] { ++opened; });
  Tap(Px({0, 200}));
  ASSERT_TRUE(menu.IsOpen());
  EXPECT_EQ(opened, 1);
  // -1 means that the menu is open but no group is unfolded.
  EXPECT_EQ(menu.OpenGroup(), -1);
  // The groups unfold to the right, level with the button's top: 8 px gap, 8 px inset, 64 px rows 8 px apart.
  const float groupsX = 120 + 8 + 130, top = 232 - 8 - 32;
  // The first row's centre is at 192 and rows repeat every 72 px, so the second runs from 152 to
  // 88; a tap at 127 is inside it.
  Tap(Px({groupsX, top - 65}));
  ASSERT_EQ(menu.OpenGroup(), 1);
  // A row is found by its words without their markup.
  ASSERT_TRUE(menu.Owner().Find("Items/SO2"));
  // The items stand to the right of the groups, level with their group's row.
  const float itemsX = groupsX + 130 + 8 + 130;
  // The first item shares the group row's span, 152 to 88, so the second runs from 80 to 16 and
  // the tap at 62 chooses it: group 1, item 1.
  Tap(Px({itemsX, top - 65 - 65}));
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 1}}));
  EXPECT_FALSE(menu.IsOpen());
  Tap(Px({0, 200}));
  Tap(Px({groupsX, top}));
  ASSERT_EQ(menu.OpenGroup(), 0);
  Tap(Px({-500, -300}));  // a press elsewhere closes it all, choosing nothing
  EXPECT_FALSE(menu.IsOpen());
  // Still the one choice from before: closing by an outside press raises no onChoose.
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(Controls, NestedMenuKeepsALongListOnTheScreen) {
  auto& menu = ControlAt<NestedMenu>("Molecules", {0, -250}, {240, 64});
  menu.title = "Molecules";
  // Nine rows at 72 px take 648 px, which fits a 720 px screen, but not downwards from a button
  // this near the bottom; the list has to move up.
  menu.groups = {{"Six", {"a", "b", "c", "d", "e", "f", "g", "h", "i"}}};
  Tap(Px({0, -250}));
  ASSERT_TRUE(menu.IsOpen());
  menu.OpenGroup(0);
  Frame();
  // Both cards are checked, the groups and the unfolded items, as each is placed on its own.
  for (const char* path : {"Menu", "Items"}) {
    Object* list = menu.Owner().Find(path);
    ASSERT_TRUE(list) << path;
    Rect r = list->Get<RectLayout>()->ScreenRect();
    EXPECT_GE(r.y, 0) << path;
    EXPECT_LE(r.y + r.height, 720) << path;
    // The card holds all its rows: the last one ends inside it.
    const auto& rows = list->Children();
    Rect last = rows.back()->Get<RectLayout>()->ScreenRect();
    // Screen y grows upwards, so the last row's y is its lower edge and must not drop below the
    // card's.
    EXPECT_GE(last.y, r.y) << path;
  }
}

TEST_F(Controls, NestedMenuSetsAListTallerThanTheScreenInColumns) {
  auto& menu = ControlAt<NestedMenu>("Molecules", {-500, 250}, {240, 64});
  menu.groups = {{"Eleven", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"}}};
  Tap(Px({-500, 250}));
  menu.OpenGroup(0);
  Frame();
  Object* list = menu.Owner().Find("Items");
  ASSERT_TRUE(list);
  Rect box = list->Get<RectLayout>()->ScreenRect();
  EXPECT_GE(box.y, 0);
  EXPECT_LE(box.y + box.height, 720);
  // Eleven rows of 72 px need 792: two columns of six, every row inside the card.
  for (const char* row : {"a", "f", "g", "k"}) {
    Rect r = list->Find(row)->Get<RectLayout>()->ScreenRect();
    EXPECT_GE(r.y, box.y) << row;
    EXPECT_LE(r.y + r.height, box.y + box.height) << row;
    EXPECT_LE(r.x + r.width, box.x + box.width) << row;
  }
  // With two columns, b standing to the right of a shows that items fill across a row before going
  // down.
  EXPECT_GT(list->Find("b")->Get<RectLayout>()->ScreenRect().x, list->Find("a")->Get<RectLayout>()->ScreenRect().x);
}

TEST_F(Controls, NestedMenuItemsTakeTheirOwnWidth) {
  auto& menu = ControlAt<NestedMenu>("Molecules", {-500, 250}, {240, 64});
  menu.width = 300;
  menu.itemWidth = 180;
  menu.groups = {{"Eleven", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"}}};
  Tap(Px({-500, 250}));
  menu.OpenGroup(0);
  Frame();
  // Two columns of 180 px, sharing the 8 px between them, beside the 300 px groups.
  Rect groups = menu.Owner().Find("Menu")->Get<RectLayout>()->ScreenRect();
  Rect items = menu.Owner().Find("Items")->Get<RectLayout>()->ScreenRect();
  EXPECT_FLOAT_EQ(groups.width, 300);
  // Across the card: inset 8, row 164, gap 8, row 164, inset 8, which makes 352. Each 180 px
  // column counts the 8 px on both sides of its row, and neighbours share one of them.
  EXPECT_FLOAT_EQ(items.width, 2 * 180 - 8);
  EXPECT_FLOAT_EQ(items.x, groups.x + 300 + 8);
  EXPECT_FLOAT_EQ(menu.Owner().Find("Items/a")->Get<RectLayout>()->ScreenRect().width, 180 - 16);
}

TEST_F(Controls, NestedMenuKeepsAWideListInsideTheScreensRightEdge) {
  auto& menu = ControlAt<NestedMenu>("Molecules", {200, 250}, {240, 64});
  // The button's right edge is at 640 + 200 + 120 = 960. A gap of 8 and groups 260 px wide reach
  // 1228, leaving 52 px, too little for two columns of items, so the card must shift left.
  menu.groups = {{"Eleven", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"}}};
  Tap(Px({200, 250}));
  menu.OpenGroup(0);
  Frame();
  Rect box = menu.Owner().Find("Items")->Get<RectLayout>()->ScreenRect();
  EXPECT_LE(box.x + box.width, 1280);
}

TEST_F(Controls, NestedMenuKeepsItsListsWithinItsAreasHeightAndWidensAColumnForItsLongestItem) {
  // A stage 612 px tall: eleven rows of 72 px (808 px with the card's insets) stand in two columns inside it.
  Object& stage = Element("Stage", {-100, -10}, {900, 612});
  auto& menu = ControlAt<NestedMenu>("Molecules", {-420, 250}, {240, 64});
  // The area takes the place of the screen as the limit on the lists' height.
  menu.area = Ref<RectLayout>(stage.Get<RectLayout>());
  menu.itemWidth = 120;
  // The one-item groups put the long list at index 3 and the long text at index 4, so their rows
  // sit well down the menu when they are opened.
  menu.groups = {{"One", {"x"}},
                 {"Two", {"y"}},
                 {"Three", {"z"}},
                 {"Eleven", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"}},
                 {"Long", {"short", "[Cu(NH<sub>3</sub>)<sub>6</sub>]<sup>2+</sup> and more words"}}};
  Tap(Px({-420, 250}));
  menu.OpenGroup(3);
  Frame();
  Rect area = stage.Get<RectLayout>()->ScreenRect();
  Rect box = menu.Owner().Find("Items")->Get<RectLayout>()->ScreenRect();
  EXPECT_GE(box.y, area.y);
  EXPECT_LE(box.y + box.height, area.y + area.height);
  EXPECT_GT(menu.Owner().Find("Items/b")->Get<RectLayout>()->ScreenRect().x,
            menu.Owner().Find("Items/a")->Get<RectLayout>()->ScreenRect().x);
  EXPECT_FLOAT_EQ(box.width, 2 * 120 - 8) << "short items keep the width asked for";
  // A longer item widens its list's column until it fits, and its text does not overflow.
  menu.OpenGroup(4);
  Frame();
  // The row's name is its text with the sub and sup tags removed; the square brackets are part of
  // the text and stay.
  Object* long_ = menu.Owner().Find("Items/[Cu(NH3)6]2+ and more words");
  ASSERT_TRUE(long_);
  EXPECT_GT(long_->Get<RectLayout>()->ScreenRect().width, 120);
  // The whole column widens, not just the long row, so the short item gets the same width.
  EXPECT_FLOAT_EQ(menu.Owner().Find("Items/short")->Get<RectLayout>()->ScreenRect().width,
                  long_->Get<RectLayout>()->ScreenRect().width);
  Label* text = long_->Find("Text")->Get<Label>();
  EXPECT_FALSE(text->Measure().overflow);
}

TEST(AcceptTyped, KeepsWhatTheContentTypeAllowsUpToTheLimit) {
  // A limit of 0 means no limit. Integers drop letters, points and a minus that is not at the
  // start; decimals keep one point only. With limit 4, "3.1" has room for one more character. The
  // limit counts characters, not bytes: the three Urdu letters kept take six bytes. Text drops
  // line breaks.
  struct Case {
    ContentType type;
    int limit;
    std::string current, typed, out;
  } cases[] = {
      {ContentType::Integer, 0, "", "-12a3", "-123"},   {ContentType::Integer, 0, "4", "-.5", "45"},
      {ContentType::Decimal, 0, "", "-1.2.5", "-1.25"}, {ContentType::Decimal, 4, "3.1", "415", "3.14"},
      {ContentType::Text, 3, "", "سورج", "سور"},        {ContentType::Text, 0, "a", "b\nc", "abc"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AcceptTyped(c.type, c.limit, c.current, c.typed), c.out) << c.current << " + " << c.typed;
  // Removes a whole two-byte letter; cutting a single byte would leave broken UTF-8.
  EXPECT_EQ(DropLastCharacter("سور"), "سو");
}

TEST_F(Controls, InputFieldTakesTypingWhileSelectedAndEndsTheEditWhenDeselected) {
  auto& field = ControlAt<InputField>("Mass", {}, {240, 64});
  field.contentType = ContentType::Decimal;
  Strings changes, ends;
  Subscription listening6 = field.onChange.Subscribe([&](const std::string& t) { changes.push_back(t); });
  Subscription listening7 = field.onEndEdit.Subscribe([&](const std::string& t) { ends.push_back(t); });
  ui.input.text = "2.5";  // not selected: ignored
  Frame();
  Tap(Px({}));
  // The letters are refused by the decimal type, so the field takes 2.5.
  ui.input.text = "2.5kg";
  Frame();
  ui.input.keys = {"Backspace"};
  Frame();
  EXPECT_EQ(field.Text(), "2.");
  // One event for each frame's typing, not one per character, and none for the text typed before
  // the field was selected.
  EXPECT_EQ(changes, (Strings{"2.5", "2."}));
  EXPECT_TRUE(ends.empty());
  Tap(Px({500, 300}));
  // Deselecting ends the edit with the text as it stands; the trailing point is not tidied away.
  EXPECT_EQ(ends, (Strings{"2."}));
  field.SetTextSilently("7");
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(Controls, TouchingAnInputFieldOpensAPadWhoseKeysTypeIntoIt) {
  auto& field = ControlAt<InputField>("Count", {0, 200}, {240, 64});
  field.contentType = ContentType::Integer;
  ui.input.touch = true;
  Tap(Px({0, 200}));
  ASSERT_TRUE(field.PadOpen());
  // The pad is found from the world's root, not under the field.
  Object* seven = world.Find("Pad/Keys/7");
  Object* done = world.Find("Pad/Keys/Enter");
  ASSERT_TRUE(seven && done);
  Tap(seven->Position().XY());
  Tap(seven->Position().XY());
  EXPECT_EQ(field.Text(), "77");
  // Pressing a pad key must not take the selection from the field, or the second 7 would have
  // nowhere to go.
  EXPECT_TRUE(field.IsSelected());
  Strings ends;
  Subscription listening8 = field.onEndEdit.Subscribe([&](const std::string& t) { ends.push_back(t); });
  // Enter on the pad ends the edit, reporting the full text, and closes the pad.
  Tap(done->Position().XY());
  EXPECT_EQ(ends, (Strings{"77"}));
  EXPECT_FALSE(field.PadOpen());
}

TEST_F(Controls, AFieldWithAPadOfItsOwnOpensNoScreenPad) {
  auto& field = ControlAt<InputField>("Count", {0, 200}, {240, 64});
  field.contentType = ContentType::Decimal;
  field.screenPad = false;
  ui.input.touch = true;
  Tap(Px({0, 200}));
  // Only the pad is suppressed: a touch still selects the field, so it can take keys from
  // elsewhere.
  EXPECT_TRUE(field.IsSelected());
  EXPECT_FALSE(field.PadOpen());
  EXPECT_FALSE(world.Find("Pad"));
}

}  // namespace
}  // namespace explore::testing
