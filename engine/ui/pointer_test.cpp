/*
 * Plays presses, moves and releases of a pointer over controls laid out on canvases, and checks
 * which events arrive, in what order, and what hit tests, buttons, sliders and scroll views make
 * of them. Many tests put down Probe controls that append their events to one shared call log,
 * then compare the log as a whole or look for a single entry. Where elements overlap on one
 * canvas, the order of adding them matters, since a later one lies over an earlier one. Points
 * passed through Px count from the screen's centre, while bare coordinates are raw screen pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/drawn_frame.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_fixture.h"

namespace explore::testing {
namespace {

using Strings = std::vector<std::string>;

// Writes down every control event it gets, and whether it was selected at the time.
class Probe : public Control {
 public:
  Strings* log = nullptr;
  bool dragsToo = false;
  bool dropsToo = false;
  // Writes through log, which Pointer::Add sets before any input reaches the probe. Entries carry
  // the owner's name, so two probes in one test need different names to be told apart.
  void Note(const std::string& what) { log->push_back(Owner().Name() + "." + what); }
  // The selection is read at the moment of the press, which is how the tests see that selecting
  // comes before the handlers.
  void OnUiPress(const PointerEvent&) override { Note(IsSelected() ? "press(selected)" : "press"); }
  void OnUiDrag(const PointerEvent&) override {
    // Drags that follow one another leave a single entry, so the expected lists do not depend on
    // how many moves a test makes. An event in between lets a drag be written again.
    if (log->empty() || log->back() != Owner().Name() + ".drag") Note("drag");
  }
  void OnUiRelease(const PointerEvent&) override { Note("release"); }
  void OnUiClick(const PointerEvent&) override { Note("click"); }
  void OnUiDrop(Control& dragged, const PointerEvent&) override { Note("drop " + dragged.Owner().Name()); }
  void OnUiEndDrag(const PointerEvent&) override { Note("endDrag"); }
  void OnUiDeselect() override { Note("deselect"); }
  void OnUiEnter(const PointerEvent&) override {
    if (hovers) Note("enter");
  }
  void OnUiExit(const PointerEvent&) override {
    if (hovers) Note("exit");
  }
  // Off unless a test asks for it, so that enter and exit do not turn up in the exact lists the
  // other tests compare.
  bool hovers = false;
  bool TakesDrag() const override { return dragsToo; }
  bool TakesDrop() const override { return dropsToo; }
};

// Makes the probes it adds write to the same log, so the order of events across different controls
// can be checked as well as the order within one.
class Pointer : public UiFixture {
 protected:
  Probe& Add(const std::string& name, Vec2 at, Vec2 size = {160, 80}, Object* parent = nullptr) {
    auto& p = ControlAt<Probe>(name, at, size, parent);
    p.log = &calls;
    return p;
  }
  // For tests that care about one event and not about what came with it. The entry has to match
  // whole, including a suffix such as (selected).
  bool Got(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
};

TEST_F(Pointer, OrderOnAControlIsPressDragReleaseClickDropEndOfDrag) {
  auto& card = Add("Card", {-300, 0});
  card.dragsToo = true;
  Add("Slot", {300, 0}).dropsToo = true;
  Press(Px({-300, 0}));
  Move(Px({-295, 0}));  // within the threshold: no drag yet
  EXPECT_EQ(calls, (Strings{"Card.press(selected)"}));
  Move(Px({0, 0}));
  Move(Px({300, 0}));
  Release(Px({300, 0}));
  // Once the drag has begun the release brings no click: the slot's drop comes next, and the card
  // hears the end of the drag last. The moves past the threshold give one Card.drag because Probe
  // folds them.
  EXPECT_EQ(calls, (Strings{"Card.press(selected)", "Card.drag", "Card.release", "Slot.drop Card", "Card.endDrag"}));
}

TEST_F(Pointer, TapGivesPressReleaseAndClickEvenWhenDownAndUpFallInOneFrame) {
  Add("Button", {});
  ui.input.position = Px({});
  // Down and up are both set for the same frame, as in a tap shorter than a frame. A single
  // Frame() must still deliver all three events in their usual order.
  ui.input.down = ui.input.up = true;
  Frame();
  EXPECT_EQ(calls, (Strings{"Button.press(selected)", "Button.release", "Button.click"}));
}

TEST_F(Pointer, PressSelectsBeforeHandlersAndAPressElsewhereClearsTheSelection) {
  auto& a = Add("A", {-200, 0});
  Add("B", {200, 0});
  Tap(Px({-200, 0}));
  EXPECT_EQ(ui.Selected(), &a);
  EXPECT_TRUE(ui.ControlSelected());
  calls.clear();
  Tap(Px({200, 0}));
  // The old selection hears of its loss before the new control gets its press, and by then the new
  // one already counts as selected.
  EXPECT_EQ(calls, (Strings{"A.deselect", "B.press(selected)", "B.release", "B.click"}));
  calls.clear();
  Press(Px({0, -300}));  // nothing there
  EXPECT_EQ(calls, (Strings{"B.deselect"}));
  EXPECT_FALSE(ui.ControlSelected());
  Release(Px({0, -300}));
  Tap(Px({-200, 0}));
  ui.ClearSelection();  // code can clear it
  EXPECT_EQ(ui.Selected(), nullptr);
}

TEST_F(Pointer, ReleaseAndEndOfDragGoToThePressedControlEvenAfterItIsHiddenButThereIsNoClick) {
  auto& a = Add("A", {-300, 0});
  Press(Px({-300, 0}));
  // The release goes to the control that was pressed, not to what lies under the pointer now, so
  // it still arrives at a hidden A. The click does not.
  a.Owner().SetActive(false);
  Release(Px({-300, 0}));
  EXPECT_EQ(calls, (Strings{"A.press(selected)", "A.release"}));

  calls.clear();
  auto& b = Add("B", {300, 0});
  b.dragsToo = true;
  Press(Px({300, 0}));
  Move(Px({300, 100}));
  b.Owner().SetActive(false);
  Move(Px({300, 200}));
  Release(Px({300, 200}));
  // A stayed the selected control while hidden, so it is told of the deselection when B is
  // pressed. Probe folds the moves into one B.drag, so this list does not tell whether the move
  // after hiding reached B.
  EXPECT_EQ(calls, (Strings{"A.deselect", "B.press(selected)", "B.drag", "B.release", "B.endDrag"}));
}

TEST_F(Pointer, ReleaseAwayFromThePressedControlGivesNoClick) {
  Add("A", {});
  Press(Px({}));
  Move(Px({0, 300}));
  Release(Px({0, 300}));
  // dragsToo is false here, and the drag and its end are heard all the same: TakesDrag returning
  // false does not keep these events from the pressed control.
  EXPECT_EQ(calls, (Strings{"A.press(selected)", "A.drag", "A.release", "A.endDrag"}));
}

TEST_F(Pointer, ACoveredControlDoesNotGetTheClickAndLaterChildrenAreOnTop) {
  Add("Under", {});
  Element("Cover", {0, 0}, {400, 400});  // a picture added later lies on top
  Tap(Px({}));
  EXPECT_TRUE(calls.empty());
  // The cover logs nothing because it is no Probe, yet the pointer counts as being over a control:
  // a picture can stop a tap without handling it.
  EXPECT_TRUE(ui.PointerOverControl());
  Add("Over", {});
  Tap(Px({}));
  EXPECT_EQ(calls, (Strings{"Over.press(selected)", "Over.release", "Over.click"}));
}

TEST_F(Pointer, HigherSortOrderWinsAndGroupsAndMasksDecideWhatCanBeHit) {
  auto& top = world.CreateObject("Top").Add<Canvas>();
  top.sortOrder = 5;
  Add("Low", {});
  Add("High", {}, {160, 80}, &top.Owner());
  Tap(Px({}));
  // Both probes cover the same spot at the centre, so the canvas order decides between them.
  EXPECT_TRUE(Got("High.click"));
  EXPECT_FALSE(Got("Low.press(selected)"));

  calls.clear();
  top.Owner().Add<CanvasGroup>().blocksPointer = false;  // lets the pointer through
  Tap(Px({}));
  EXPECT_TRUE(Got("Low.click"));

  calls.clear();
  Object& window = Element("Window", {0, -200}, {200, 100});
  window.Add<Mask>();
  Add("Clipped", {0, 100}, {160, 120}, &window);  // reaches from -140 up into the window's top edge at -150
  // Clipped is centred at -200 + 100 = -100 and spans y -160 to -40, while the window spans -250
  // to -150. The strip from -160 to -150 is all that can be hit, so this tap on Clipped's own
  // centre must miss.
  Tap(Px({0, -100}));                             // outside the mask
  EXPECT_FALSE(Got("Clipped.press(selected)"));
  Tap(Px({0, -160}));
  EXPECT_TRUE(Got("Clipped.click"));
}

TEST_F(Pointer, AModalCanvasBlocksWhatLiesBelowIt) {
  Add("Below", {-400, 0});
  auto& dialog = world.CreateObject("Dialog").Add<Canvas>();
  dialog.sortOrder = 10;
  dialog.modal = true;
  Add("Ok", {0, 0}, {160, 80}, &dialog.Owner());
  // Ok spans x -80 to 80, far from this tap at -400. The modal canvas as a whole holds the tap
  // back, not an element lying over Below.
  Tap(Px({-400, 0}));
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(ui.ModalOpen());
  EXPECT_TRUE(ui.PointerOverControl());  // world presses are ignored too
  Tap(Px({0, 0}));
  EXPECT_TRUE(Got("Ok.click"));
  dialog.Owner().SetActive(false);
  calls.clear();
  Tap(Px({-400, 0}));
  EXPECT_TRUE(Got("Below.click"));
}

TEST_F(Pointer, AWorldCanvasTakesThePointerThroughTheCameraMapping) {
  Object& board = world.CreateObject("Board");
  board.Add<Canvas>().mode = CanvasMode::World;
  board.Add<RectLayout>().sizeDelta = {10, 6};  // world units
  board.SetPosition({20, 0, 5});
  Add("Lever", {2, 0}, {2, 2}, &board);  // from x 21 to 23
  Tap({0, 0});
  EXPECT_TRUE(calls.empty());  // no camera mapping: the world canvas takes no pointer
  float seenPlane = 0;
  ui.screenToWorld = [&](Vec2 screen, float planeZ) {
    seenPlane = planeZ;
    return Vec3(screen.x / 10, screen.y / 10, planeZ);  // 10 pixels a unit, origin at the corner
  };
  // Pixel (220, 5) maps to world (22, 0.5), inside the lever, which spans x 21 to 23 and y -1 to
  // 1. The plane asked for must be the board's own z of 5.
  Tap({220, 5});
  EXPECT_EQ(calls.back(), "Lever.click");
  EXPECT_EQ(seenPlane, 5);
}

// A turned or mirrored element takes the pointer where it is drawn: the point is tested in its own upright frame.
TEST_F(Pointer, TurnedAndMirroredElementsTakeThePointerWhereTheyAreDrawn) {
  struct Case {
    const char* name;
    Quat turn;
    Vec3 scale;
    Vec2 hit, miss;  // from the screen's centre
  };
  // A bar 40 wide and 200 high on a holder at (200, 0); the bar stands 60 to the holder's right.
  for (const Case& c : {
           // The upright bar is centred on (260, 40) and spans x 240 to 280 and y -60 to 140. In
           // the other three cases the hit lies outside that span and the miss inside it, so a hit
           // test that ignored the turn would fail both ways. A quarter turn takes the offset (60,
           // 40) to (-40, 60), which lays the bar over x 60 to 260 and y 40 to 80, where the hit
           // at (120, 60) falls.
           Case{"upright", Quat::Identity(), {1, 1, 1}, {260, 80}, {260 + 80, 0}},
           Case{"a quarter turn lays it down", Quat::Euler(0, 0, 90), {1, 1, 1}, {200 - 80, 60}, {260, 120}},
           Case{"mirrored, it stands to the left", Quat::Identity(), {-1, 1, 1}, {140, 80}, {260, 80}},
           Case{"turned upside down about x", Quat::Euler(180, 0, 0), {1, 1, 1}, {260, -80}, {260, 120}},
       }) {
    SCOPED_TRACE(c.name);
    Object& holder = Element("Holder", {200, 0}, {10, 10});
    holder.Get<Image>()->blocksPointer = false;
    holder.SetLocalRotation(c.turn);
    holder.SetLocalScale(c.scale);
    Object& bar = Add("Bar", {60, 40}, {40, 200}, &holder).Owner();
    calls.clear();
    Tap(Px(c.hit));
    EXPECT_TRUE(Got("Bar.click")) << ::testing::PrintToString(calls);
    calls.clear();
    Tap(Px(c.miss));
    EXPECT_FALSE(Got("Bar.click")) << ::testing::PrintToString(calls);
    EXPECT_EQ(ui.HitTestAll(Px(c.hit)).size(), 1u);
    EXPECT_TRUE(DrawnContains(bar, Px(c.hit))) << "a lesson's own test finds the finger on it";
    EXPECT_FALSE(DrawnContains(bar, Px(c.miss)));
    // Gone before the next case starts: the upright bar, left standing, would take the next case's
    // miss at (260, 120) and log a Bar.click for it.
    world.DestroyNow(holder);
  }
}

// A slider turned a quarter is a vertical one: the finger's height sets it; a world canvas turned in the world takes
// the pointer where its plane is drawn.
TEST_F(Pointer, ATurnedSliderFollowsTheFingerAlongItsLengthAndATurnedWorldCanvasWhereItIsDrawn) {
  auto& slider = ControlAt<Slider>("Height", {}, {400, 64});
  slider.SetRange(0, 20);
  slider.SetWholeNumbers(true);
  slider.Owner().SetLocalRotation(Quat::Euler(0, 0, 90));
  // Turned a quarter, the slider runs from y -200 to 200. The press at its top end gives 20 and
  // height 0 gives 10, with the 30 pixels sideways changing nothing. The release 100 pixels below
  // the lower end is held at 0.
  Press(Px({0, 200}));
  EXPECT_EQ(slider.Value(), 20);
  Move(Px({30, 0}));
  EXPECT_EQ(slider.Value(), 10);
  Release(Px({0, -300}));
  EXPECT_EQ(slider.Value(), 0);

  Object& board = world.CreateObject("Board");
  board.Add<Canvas>().mode = CanvasMode::World;
  board.Add<RectLayout>().sizeDelta = {10, 6};
  board.SetPosition({20, 0, 5});
  board.SetLocalRotation(Quat::Euler(0, 0, 90));  // the lever 2 units right of the centre stands 2 units above it
  Add("Lever", {2, 0}, {2, 2}, &board);
  ui.screenToWorld = [&](Vec2 screen, float planeZ) { return Vec3(screen.x / 10, screen.y / 10, planeZ); };
  calls.clear();
  Tap({220, 5});
  EXPECT_FALSE(Got("Lever.click")) << "where the upright lever would be";
  // This is world (20, 2): the turn takes the lever's offset (2, 0) to (0, 2) from the board's
  // centre at (20, 0).
  Tap({200, 20});
  EXPECT_TRUE(Got("Lever.click")) << ::testing::PrintToString(calls);
  board.SetLocalRotation(Quat::Euler(0, 180, 0));  // seen from behind, mirrored: the lever stands to the left
  calls.clear();
  // Half a turn about y takes the offset to (-2, 0), so the lever is centred at world x 18, which
  // is pixel 180.
  Tap({180, 0});
  EXPECT_TRUE(Got("Lever.click")) << ::testing::PrintToString(calls);
}

TEST_F(Pointer, HitAreaMayBeLargerThanThePicture) {
  auto& small = Add("Small", {}, {40, 40});
  Tap(Px({28, 0}));
  EXPECT_TRUE(calls.empty());
  // The picture reaches 20 from its centre, short of the tap at 28. Padding of 12 moves the edge
  // to 32, so the same tap now lands.
  small.hitPadding = {12, 12};
  Tap(Px({28, 0}));
  EXPECT_EQ(calls.back(), "Small.click");
}

TEST_F(Pointer, DisabledButtonIsInertButNotDimmedNonInteractableIsDimmedAndCodeColoursStay) {
  auto& button = ControlAt<Button>("Submit", {});
  Image& picture = *button.Owner().Get<Image>();
  picture.color = Color::Hex("#0369A1");
  int clicks = 0;
  Subscription listening1 = button.onClick.Subscribe([&] { ++clicks; });
  Tap(Px({}));
  EXPECT_EQ(clicks, 1);

  button.SetEnabled(false);
  Tap(Px({}));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(picture.DrawnColor(), Color::Hex("#0369A1"));

  button.SetEnabled(true);
  button.SetInteractable(false);
  Tap(Px({}));
  EXPECT_EQ(clicks, 1);
  // DrawnColor includes the tint of the button's state, while color keeps what code assigned, so
  // both are checked in each state.
  EXPECT_LT(picture.DrawnColor().a, 1);
  EXPECT_EQ(picture.color, Color::Hex("#0369A1"));  // the tint goes over the colour, never into it

  button.SetInteractable(true);
  Press(Px({}));
  EXPECT_NE(picture.DrawnColor(), picture.color);  // answers the press at once
  Release(Px({}));
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(picture.DrawnColor(), picture.color);
}

TEST_F(Pointer, DraggingASliderSetsItsValueFromThePointer) {
  auto& slider = ControlAt<Slider>("Speed", {}, {400, 64});
  slider.SetRange(0, 20);
  slider.SetWholeNumbers(true);
  Press(Px({-200, 0}));
  EXPECT_EQ(slider.Value(), 0);
  // Only x counts: -200 to 200 maps to 0 to 20, so x 0 gives 10 although the finger is 30 higher.
  // The 900 that follows is held at the end of the range.
  Move(Px({0, 30}));
  EXPECT_EQ(slider.Value(), 10);
  Move(Px({900, 0}));
  Release(Px({900, 0}));
  EXPECT_EQ(slider.Value(), 20);
}

// A slider that cannot be moved looks it: its fill and knob dim, and come back when it can be moved again.
TEST_F(Pointer, ASliderThatCannotBeMovedDimsItsFillAndKnob) {
  auto& slider = ControlAt<Slider>("Speed", {}, {400, 64});
  Object& fill = Element("Fill", {}, {200, 16}, &slider.Owner());
  Object& knob = Element("Knob", {}, {32, 32}, &slider.Owner());
  slider.fill = Ref<Image>(fill.Get<Image>());
  slider.handle = Ref<RectLayout>(knob.Get<RectLayout>());
  slider.SetInteractable(false);
  Frame();
  EXPECT_LT(fill.Get<Image>()->DrawnColor().a, 1);
  EXPECT_LT(knob.Get<Image>()->DrawnColor().a, 1);
  slider.SetInteractable(true);
  Frame();
  EXPECT_EQ(fill.Get<Image>()->DrawnColor().a, 1);
  EXPECT_EQ(knob.Get<Image>()->DrawnColor().a, 1);
}

// A lab springs a slider back when it is let go, and cuts it off at a limit by letting go of the finger for it.
TEST_F(Pointer, ASliderTellsPressAndReleaseAndALetGoFingerDragsItNoMore) {
  auto& slider = ControlAt<Slider>("Speed", {}, {400, 64});
  slider.SetRange(-1, 1);
  int presses = 0, releases = 0;
  Subscription listening2 = slider.onPress.Subscribe([&] { ++presses; });
  Subscription listening3 = slider.onRelease.Subscribe([&] { ++releases; });
  Press(Px({100, 0}));
  Move(Px({200, 0}));
  EXPECT_EQ(presses, 1);
  EXPECT_FLOAT_EQ(slider.Value(), 1);
  // Code ends the press while the finger is still down, and onRelease must come at once. Had the
  // slider still followed, the move to 150 would have set 0.75 on the range -1 to 1, and the
  // finger's own release must not be counted again.
  ui.ReleasePointer();
  EXPECT_EQ(releases, 1);
  slider.SetValue(0);
  Move(Px({150, 0}));
  Release(Px({150, 0}));
  EXPECT_EQ(slider.Value(), 0) << "the finger no longer holds the knob";
  EXPECT_EQ(releases, 1) << "released once";
}

TEST_F(Pointer, ScrollViewDragsTheWheelScrollsAndPastTheEndItSpringsBack) {
  Object& view = Element("List", {}, {400, 300});
  view.Add<Mask>();
  auto& scroll = view.Add<ScrollView>();
  Object& content = Element("Content", {}, {400, 900}, &view);
  auto* c = content.Get<RectLayout>();
  c->anchorMin = {0, 1};
  c->anchorMax = {1, 1};
  c->pivot = {0.5f, 1};
  // With the anchors on both side edges the width is the parent's plus sizeDelta.x, so keeping the
  // 400 from Element would make the content 800 wide. Anchor and pivot at the top make
  // anchoredPosition.y the distance scrolled down.
  c->sizeDelta = {0, 900};
  scroll.content = Ref<RectLayout>(c);
  Add("Row", {0, -50}, {300, 80}, &content);

  Press(Px({0, 100}));
  Move(Px({0, 150}));
  Move(Px({0, 200}));
  // The finger's whole travel from 100 to 200 counts, including the part before the drag was
  // recognised.
  EXPECT_NEAR(c->anchoredPosition.y, 100, 0.01f);
  Release(Px({0, 200}));
  EXPECT_FALSE(Got("Row.click"));  // the view took the drag

  ui.input.position = Px({});
  ui.input.wheel = {0, -2};  // wheel down shows what lies below
  Frame();
  EXPECT_NEAR(c->anchoredPosition.y, 100 + 2 * kWheelStep, 0.01f);

  Press(Px({0, 0}));
  Move(Px({0, -100}));
  Move(Px({0, -400}));  // 300 px past the top: shown with resistance
  float pulled = c->anchoredPosition.y;
  // Below 0 the list's top edge hangs beneath the view's. The pull must show, but stay between
  // -150 and 0.
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -300 * 0.5f);
  Release(Px({0, -400}));
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_NEAR(c->anchoredPosition.y, 0, 0.5f);
}

TEST_F(Pointer, TheMouseEntersAndExitsWhatItMovesOverAndAFingerOnlyWhileItTouches) {
  Add("Left", {-300, 0}).hovers = true;
  Add("Right", {300, 0}).hovers = true;
  Move(Px({-300, 0}));
  Move(Px({-290, 0}));  // still over it: no new enter
  Move(Px({300, 0}));
  Move(Px({0, 300}));
  EXPECT_EQ(calls, (Strings{"Left.enter", "Left.exit", "Right.enter", "Right.exit"}));
  calls.clear();
  ui.input.touch = true;
  Move(Px({-300, 0}));  // a finger in the air is over nothing
  EXPECT_TRUE(calls.empty());
  Tap(Px({-300, 0}));
  // The exit is expected after one more frame, when the finger has gone from the screen.
  Frame();
  EXPECT_EQ(calls, (Strings{"Left.enter", "Left.press(selected)", "Left.release", "Left.click", "Left.exit"}));
}

TEST_F(Pointer, AHitTestListsEveryElementUnderThePointTopmostFirst) {
  Object& back = Element("Back", {}, {400, 400});
  Object& middle = Element("Middle", {}, {200, 200});
  Object& front = Element("Front", {50, 0}, {100, 100});
  Element("Aside", {500, 0}, {100, 100});
  // Front spans x 0 to 100, Middle -100 to 100 and Back -200 to 200, so x 50 lies in all three and
  // x -150 in Back alone.
  EXPECT_EQ(ui.HitTestAll(Px({50, 0})), (std::vector<Object*>{&front, &middle, &back}));
  EXPECT_EQ(ui.HitTestAll(Px({-150, 0})), (std::vector<Object*>{&back}));
  EXPECT_TRUE(ui.HitTestAll(Px({0, 300})).empty());
  middle.Get<Image>()->blocksPointer = false;  // a picture that lets the pointer through is not listed
  EXPECT_EQ(ui.HitTestAll(Px({50, 0})), (std::vector<Object*>{&front, &back}));
}

TEST_F(Pointer, APlainPictureWithPointerEventsHearsDownUpEnterAndExitWithoutAChangeOfLook) {
  Object& picture = Element("Picture", {}, {200, 200});
  auto& events = picture.Add<PointerEvents>();
  Subscription down = events.onPointerDown.Subscribe([&] { calls.push_back("down"); });
  Subscription up = events.onPointerUp.Subscribe([&] { calls.push_back("up"); });
  Subscription enter = events.onPointerEnter.Subscribe([&] { calls.push_back("enter"); });
  Subscription exit = events.onPointerExit.Subscribe([&] { calls.push_back("exit"); });
  Press(Px({}));
  EXPECT_EQ(picture.Get<Image>()->color, Color::White()) << "no press tint on a picture";
  Release(Px({0, 300}));  // lifted away: up still comes
  // The release point is off the 200 by 200 picture, so the exit comes first, and the up still
  // goes to the picture that was pressed.
  EXPECT_EQ(calls, (Strings{"enter", "down", "exit", "up"}));
}

TEST_F(Pointer, AScrollViewsPositionReadsAndSetsFromBottomToTop) {
  Object& view = Element("View", {}, {400, 200});
  auto& scroll = view.Add<ScrollView>();
  Object& list = Element("List", {}, {400, 600}, &view);
  auto* content = list.Get<RectLayout>();
  content->anchorMin = content->anchorMax = content->pivot = {0.5f, 1};
  scroll.content = Ref<RectLayout>(content);
  Frame();
  EXPECT_FLOAT_EQ(scroll.VerticalPosition(), 1) << "the top of the list in view";
  scroll.SetVerticalPosition(0);
  Frame();
  EXPECT_FLOAT_EQ(scroll.VerticalPosition(), 0);
  // A list 600 high in a view of 200 overhangs by 400, and position p puts it at 400 * (1 - p): 0
  // gives 400, 0.25 gives 300 and 1 gives 0.
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 400) << "the list moved up by all it overhangs";
  scroll.SetVerticalPosition(0.25f);
  Frame();
  EXPECT_NEAR(scroll.VerticalPosition(), 0.25f, 1e-5f);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 300);
  scroll.SetVerticalPosition(7);  // clamped
  Frame();
  EXPECT_FLOAT_EQ(scroll.VerticalPosition(), 1);
}

}  // namespace
}  // namespace explore::testing
