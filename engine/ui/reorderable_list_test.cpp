/*
 * Drives two reorderable lists with pointer presses, moves and releases, then checks the order of
 * their children and the events they raised. The fixture puts a copying tray and a movable shelf
 * on one canvas and subscribes to all three events of both. Each event passes through Note, which
 * adds a line to `calls` and a copy of the record to `events`, so the two run in step and share an
 * index. Tests aim at the elements' screen rectangles, so a frame has to lay the lists out before
 * a drag.
 */
#include "engine/ui/reorderable_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/layout.h"
#include "engine/ui/ui_fixture.h"

namespace explore::testing {
namespace {

using Strings = std::vector<std::string>;

// A tray that hands out copies (A, B, C in a row) above a shelf of movable elements (X, Y, Z in wrapping lines).
class Reorderable : public UiFixture {
 protected:
  Reorderable() {
    tray = &MakeList("Tray", {0, 200}, {"A", "B", "C"}, LayoutKind::Row);
    tray->copyOnDrag = true;
    shelf = &MakeList("Shelf", {0, -100}, {"X", "Y", "Z"}, LayoutKind::Wrap);
    Frame();
  }

  // Three elements of 120 with a spacing of 2 take 364 of the 900 width, so both lists hold their
  // items in one line. The handlers capture `list` by reference, and the subscriptions are kept in
  // the fixture for the length of the test.
  ReorderableList& MakeList(const std::string& name, Vec2 at, const Strings& items, LayoutKind kind) {
    Object& o = Element(name, at, {900, 200});
    auto& group = o.Add<LayoutGroup>();
    group.kind = kind;
    group.spacing = 2;
    group.childAlignment = Alignment::Center;
    for (auto& item : items) Element(item, {}, {120, 80}, &o);
    auto& list = o.Add<ReorderableList>();
    listening.push_back(list.onElementGrabbed.Subscribe([this, &list] { Note("grabbed", list); }));
    listening.push_back(list.onElementAdded.Subscribe([this, &list] { Note("added", list); }));
    listening.push_back(list.onElementDropped.Subscribe([this, &list] { Note("dropped", list); }));
    return list;
  }
  // The record is copied because the list overwrites its own at the next event. ASSERT_TRUE leaves
  // only this function when it fails, so the test itself runs on.
  void Note(const std::string& what, const ReorderableList& list) {
    calls.push_back(list.Owner().Name() + " " + what);
    ASSERT_TRUE(ReorderableList::Raising());
    EXPECT_EQ(ReorderableList::Raising(), &list.LastEvent());
    events.push_back(*ReorderableList::Raising());
  }

  // Reads every child of the content, so the placeholder shows up here while an element is
  // carried.
  Strings Order(const ReorderableList& list) const {
    Strings out;
    for (auto& c : list.Content().Children()) out.push_back(c->Name());
    return out;
  }
  Vec2 At(const std::string& path) const { return world.Find(path)->Get<RectLayout>()->ScreenRect().Center(); }
  // Between two neighbours of a row.
  Vec2 Between(const std::string& a, const std::string& b) const { return (At(a) + At(b)) / 2; }
  // Leaves the pointer down at `to`, so a test can look at the lists in mid-drag and then has to
  // call Release itself.
  void Carry(Vec2 from, Vec2 to) {
    Press(from);
    Move(from + (to - from) * 0.5f);
    Move(to);
  }
  void Drag(Vec2 from, Vec2 to) {
    Carry(from, to);
    Release(to);
  }

  ReorderableList* tray = nullptr;
  ReorderableList* shelf = nullptr;
  std::vector<ReorderableListEvent> events;
  std::vector<Subscription> listening;
};

// The target index leaves out the carried element: without X the shelf is Y, Z, and the gap
// between them is index 1, not 2. No added event comes, since the element stays in its list.
TEST_F(Reorderable, AnElementMovesToTheGapUnderThePointerInItsOwnList) {
  Drag(At("Shelf/X"), Between("Shelf/Y", "Shelf/Z"));
  EXPECT_EQ(Order(*shelf), (Strings{"Y", "X", "Z"}));
  EXPECT_EQ(calls, (Strings{"Shelf grabbed", "Shelf dropped"}));
  const auto& e = events.back();
  EXPECT_EQ(e.fromIndex, 0);
  EXPECT_EQ(e.toIndex, 1);
  EXPECT_EQ(e.toList.Get(), shelf);
  EXPECT_FALSE(e.isCopy);
  EXPECT_EQ(e.element.Get(), e.source.Get());
  EXPECT_FALSE(ReorderableList::Raising()) << "only while raising";
  Frame();
  EXPECT_NEAR(At("Shelf/X").x, (At("Shelf/Y").x + At("Shelf/Z").x) / 2, 1) << "laid out again in its new place";
}

TEST_F(Reorderable, WhileCarriedAPlaceholderOpensTheGapAndTheElementRidesOnTop) {
  Vec2 goal = Between("Shelf/X", "Shelf/Y");
  Carry(At("Tray/B"), goal);
  EXPECT_EQ(Order(*shelf), (Strings{"X", "Placeholder", "Y", "Z"}));
  EXPECT_EQ(Order(*tray), (Strings{"A", "B", "C"})) << "a tray keeps what it hands out";
  // The canvas has the tray and the shelf as its first two children; the carried copy comes last,
  // which puts it on top.
  Object& carried = canvas->Owner().Child(canvas->Owner().ChildCount() - 1);
  EXPECT_EQ(carried.Name(), "B");
  EXPECT_NEAR(carried.Get<RectLayout>()->ScreenRect().Center().x, goal.x, 1) << "it follows the finger";
  Release(goal);
  EXPECT_EQ(Order(*shelf), (Strings{"X", "B", "Y", "Z"}));
  EXPECT_EQ(calls, (Strings{"Tray grabbed", "Shelf added", "Tray dropped"}));
  // Index 1 is the "Shelf added" call checked above. Its source is still the original in the tray,
  // while its element is the copy that now stands second on the shelf.
  const auto& added = events[1];
  EXPECT_TRUE(added.isCopy);
  EXPECT_EQ(added.fromList.Get(), tray);
  EXPECT_EQ(added.fromIndex, 1);
  EXPECT_EQ(added.toList.Get(), shelf);
  EXPECT_EQ(added.toIndex, 1);
  EXPECT_EQ(added.source.Get(), world.Find("Tray/B"));
  EXPECT_EQ(added.element.Get(), &shelf->Content().Child(1));
}

TEST_F(Reorderable, LetGoOverNothingAMovedElementGoesHomeAndACopyIsGone) {
  Vec2 nowhere{640, 40};
  Drag(At("Shelf/Y"), nowhere);
  EXPECT_EQ(Order(*shelf), (Strings{"X", "Y", "Z"}));
  EXPECT_EQ(events.back().toIndex, -1);
  EXPECT_FALSE(events.back().toList);
  Drag(At("Tray/A"), nowhere);
  Frame();
  EXPECT_EQ(Order(*tray), (Strings{"A", "B", "C"}));
  // The two that remain are the tray and the shelf; a copy left behind would make three.
  EXPECT_EQ(canvas->Owner().ChildCount(), 2u) << "the carried copy is destroyed";
  EXPECT_EQ(calls, (Strings{"Shelf grabbed", "Shelf dropped", "Tray grabbed", "Tray dropped"}));
}

TEST_F(Reorderable, ListsRefuseWhatTheyDoNotTakeAndFixedElementsStay) {
  struct Case {
    const char* what;
    std::function<void()> set;
    std::string from;
    bool ontoOwnTray = false;  // else onto the gap between X and Y of the shelf
  };
  // Each case switches off one permission or picks a special target, and the drag must then change
  // neither list. The last case changes no setting: a tray refuses its own copy even with
  // everything allowed.
  std::vector<Case> cases = {
      {"a shelf that takes nothing from others", [this] { shelf->allowDrop = false; }, "Tray/C"},
      {"a shelf whose order is fixed", [this] { shelf->allowReorder = false; }, "Shelf/Z"},
      {"a fixed element", [this] { world.Find("Shelf/Z")->Add<ReorderableElement>().draggable = false; }, "Shelf/Z"},
      {"a tray that lends nothing", [this] { tray->allowDrag = false; }, "Tray/C"},
      {"a copy dropped back on its own tray", [] {}, "Tray/C", true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.set();
    Drag(At(c.from), c.ontoOwnTray ? Between("Tray/A", "Tray/B") : Between("Shelf/X", "Shelf/Y"));
    Frame();
    EXPECT_EQ(Order(*shelf), (Strings{"X", "Y", "Z"}));
    EXPECT_EQ(Order(*tray), (Strings{"A", "B", "C"}));
    // The cases share one fixture, so each must hand the next one lists with every permission on.
    // The ReorderableElement added to Z stays there, so it is made draggable again rather than
    // removed.
    shelf->allowDrop = shelf->allowReorder = tray->allowDrag = true;
    if (auto* fixed = world.Find("Shelf/Z")->Get<ReorderableElement>()) fixed->draggable = true;
  }
  for (auto& c : calls) EXPECT_EQ(c.find("added"), std::string::npos) << c;
}

// Screen y grows upwards, so subtracting 30 aims below Q's centre: P and Q are passed, which gives
// 2. Above P's centre nothing is passed, which gives 0, and right of Z's centre all three are,
// which gives 3.
TEST_F(Reorderable, AColumnCountsFromTheTopAndAPlainListAppends) {
  Object& column = Element("Column", {-500, 0}, {140, 400});
  column.Add<LayoutGroup>().kind = LayoutKind::Column;
  for (const char* n : {"P", "Q", "R"}) Element(n, {}, {120, 80}, &column);
  auto& list = column.Add<ReorderableList>();
  Frame();
  Vec2 belowQ = At("Column/Q") - Vec2{0, 30};
  EXPECT_EQ(list.InsertionIndex(belowQ), 2);
  EXPECT_EQ(list.InsertionIndex(At("Column/P") + Vec2{0, 30}), 0);
  EXPECT_EQ(shelf->InsertionIndex(At("Shelf/Z") + Vec2{30, 0}), 3);
  // Without a layout group the position under the pointer does not count: aiming right at L1 still
  // gives 2, the end of two children.
  Object& loose = Element("Loose", {500, 0}, {200, 200});
  Element("L1", {}, {60, 60}, &loose);
  Element("L2", {}, {60, 60}, &loose);
  EXPECT_EQ(loose.Add<ReorderableList>().InsertionIndex(At("Loose/L1")), 2);
}

}  // namespace
}  // namespace explore::testing
