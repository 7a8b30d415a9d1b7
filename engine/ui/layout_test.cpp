#include "engine/ui/layout.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/text_measure.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/ui_tree.h"

namespace explore::testing {
namespace {

TEST(CanvasScale, FitsTheReferenceByWidthHeightOrWhicheverKeepsItAllVisible) {
  struct Case {
    Vec2 screen;
    ScaleMatch match;
    float scale;
  } cases[] = {
      {{1280, 720}, ScaleMatch::Fit, 1},     {{2560, 1440}, ScaleMatch::Fit, 2},
      {{1024, 768}, ScaleMatch::Fit, 0.8f},  {{1024, 768}, ScaleMatch::Height, 768 / 720.0f},
      {{2400, 1080}, ScaleMatch::Fit, 1.5f}, {{2400, 1080}, ScaleMatch::Width, 2400 / 1280.0f},
      {{720, 1280}, ScaleMatch::Fit, 1},     {{1080, 2400}, ScaleMatch::Fit, 1.5f},  // portrait turns the reference
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(CanvasScale(c.screen, kReferenceLandscape, c.match), c.scale)
        << c.screen.x << "x" << c.screen.y << " match " << static_cast<int>(c.match);
}

TEST(PlaceRect, AnchorsPivotAndOffsetsPlaceTheRectangleInItsParent) {
  Rect parent{100, 50, 400, 200};
  // Fixed size at the centre, pivot in the middle.
  EXPECT_EQ(PlaceRect(parent, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {100, 40}}, 1),
            (Rect{260, 110, 100, 40}));
  // Stretched over the parent, inset by 10 on each side.
  EXPECT_EQ(PlaceRect(parent, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-20, -20}}, 1), (Rect{110, 60, 380, 180}));
  // Top-right corner, pivot at its own top-right, at scale 2.
  EXPECT_EQ(PlaceRect(parent, {{1, 1}, {1, 1}, {1, 1}, {-8, -8}, {50, 20}}, 2), (Rect{384, 194, 100, 40}));
}

class AnchoredLayout : public UiFixture {};

constexpr float kPixel = 0.01f;  // float rounding in the scaled sums

// A top bar stretched across the top and a card pinned to the bottom right stay on screen and keep their design size
// (scaled) at every common shape; the world position of each is its screen position.
TEST_F(AnchoredLayout, TopBarAndCornerCardFollowTheScreenAt4by3And16by9And20by9) {
  Object& bar = Element("Bar", {}, {});
  bar.Get<RectLayout>()->anchorMin = {0, 1};
  bar.Get<RectLayout>()->anchorMax = {1, 1};
  bar.Get<RectLayout>()->pivot = {0.5f, 1};
  bar.Get<RectLayout>()->sizeDelta = {-32, 80};
  bar.Get<RectLayout>()->anchoredPosition = {0, -16};
  Object& card = Element("Card", {}, {});
  card.Get<RectLayout>()->Pin({1, 0}, {-16, 16}, {320, 400});
  card.Get<RectLayout>()->pivot = {1, 0};

  struct Case {
    Vec2 screen;
    float scale;
  } cases[] = {{{1024, 768}, 0.8f}, {{1920, 1080}, 1.5f}, {{2400, 1080}, 1.5f}};
  for (const Case& c : cases) {
    SetScreen(c.screen);
    LayoutCanvases(world);
    float s = c.scale;
    Rect barRect = bar.Get<RectLayout>()->ScreenRect();
    EXPECT_NEAR(barRect.x, 16 * s, kPixel);
    EXPECT_NEAR(barRect.width, c.screen.x - 32 * s, kPixel);
    EXPECT_NEAR(barRect.y + barRect.height, c.screen.y - 16 * s, kPixel);
    EXPECT_NEAR(barRect.height, 80 * s, kPixel);
    Rect cardRect = card.Get<RectLayout>()->ScreenRect();
    EXPECT_NEAR(cardRect.x + cardRect.width, c.screen.x - 16 * s, kPixel);
    EXPECT_NEAR(cardRect.y, 16 * s, kPixel);
    EXPECT_NEAR(cardRect.height, 400 * s, kPixel);
    EXPECT_NEAR(card.Position().x, c.screen.x - 16 * s, kPixel);  // the pivot, at the lower right
    EXPECT_NEAR(card.Position().y, 16 * s, kPixel);
  }
}

TEST_F(AnchoredLayout, SafeAreaKeepsItsChildrenInsideTheInsets) {
  SetScreen({2400, 1080}, {120, 0, 2160, 1040});
  Object& safe = world.CreateObject("Safe", &canvas->Owner());
  safe.Add<RectLayout>();
  safe.Add<SafeArea>();
  Object& back = Element("Back", {}, {64, 64}, &safe);
  back.Get<RectLayout>()->Pin({0, 1}, {0, 0}, {64, 64});
  back.Get<RectLayout>()->pivot = {0, 1};
  Rect r = back.Get<RectLayout>()->ScreenRect();
  EXPECT_FLOAT_EQ(r.x, 120);
  EXPECT_FLOAT_EQ(r.y + r.height, 1040);
}

// A card's scale works about its pivot and carries everything on it, so a card or a star can grow in.
TEST_F(AnchoredLayout, AScaledElementShrinksAboutItsPivotAndTakesItsChildrenAlong) {
  Object& card = Element("Card", {100, 0}, {400, 200});
  Object& badge = Element("Badge", {100, 50}, {40, 40}, &card);
  card.SetLocalScale({0.5f, 0.5f, 1});
  Rect c = card.Get<RectLayout>()->ScreenRect();
  EXPECT_EQ(c, (Rect{640 + 100 - 100, 360 - 50, 200, 100}));
  Rect b = badge.Get<RectLayout>()->ScreenRect();
  EXPECT_EQ(b, (Rect{740 + 50 - 10, 360 + 25 - 10, 20, 20}));
  EXPECT_FLOAT_EQ(badge.Get<RectLayout>()->Scale(), 0.5f);

  card.SetLocalScale({0, 0, 1});
  EXPECT_EQ(badge.Get<RectLayout>()->ScreenRect().width, 0);
  card.SetLocalScale({-1, 1, 1});  // a mirrored card keeps its size
  EXPECT_EQ(card.Get<RectLayout>()->ScreenRect(), (Rect{540, 260, 400, 200}));
}

// A dragged card follows the finger: the anchored position that AnchoredAt gives puts its pivot on the point, also
// inside a scaled parent and while the card itself is scaled.
TEST_F(AnchoredLayout, AnchoredAtPutsTheElementsPivotOnAScreenPoint) {
  Object& board = Element("Board", {100, 0}, {600, 400});
  Object& card = Element("Card", {-50, 20}, {120, 60}, &board);
  auto* r = card.Get<RectLayout>();
  for (Vec3 boardScale : {Vec3{1, 1, 1}, Vec3{0.5f, 0.5f, 1}})
    for (Vec3 cardScale : {Vec3{1, 1, 1}, Vec3{2, 2, 1}}) {
      board.SetLocalScale(boardScale);
      card.SetLocalScale(cardScale);
      for (Vec2 point : {Vec2{300, 200}, Vec2{900, 650}}) {
        r->anchoredPosition = r->AnchoredAt(point);
        Rect now = r->ScreenRect();
        EXPECT_NEAR(now.x + now.width / 2, point.x, 1e-3f) << boardScale.x << " " << cardScale.x;
        EXPECT_NEAR(now.y + now.height / 2, point.y, 1e-3f) << boardScale.x << " " << cardScale.x;
      }
    }
}

// The layout pass places every element from the top down and records it for the drawer: what it records must be
// exactly what each element works out from its parents, through scales, a safe area, a nested canvas, a mask and a
// row, and again after any of them changes.
TEST_F(AnchoredLayout, ThePassRecordsWhatEveryElementWorksOutFromItsParents) {
  SetScreen({2400, 1080}, {120, 0, 2160, 1040});
  Object& safe = world.CreateObject("Safe", &canvas->Owner());
  safe.Add<RectLayout>().Stretch();
  safe.Add<SafeArea>();
  Object& card = Element("Card", {100, 0}, {600, 400}, &safe);
  card.SetLocalScale({0.5f, 0.75f, 1});
  Object& view = Element("View", {-50, 20}, {300, 200}, &card);
  view.Add<Mask>();
  Object& inside = Element("Inside", {30, 10}, {80, 40}, &view);
  Object& row = Element("Row", {0, -100}, {500, 80}, &card);
  row.Add<LayoutGroup>().spacing = 1;
  for (const char* name : {"A", "B", "C"}) Element(name, {}, {60, 40}, &row);
  Object& nested = Element("Nested", {200, 150}, {200, 100}, &safe);
  nested.Add<Canvas>();
  Object& badge = Element("Badge", {10, 10}, {30, 30}, &nested);
  Object& hidden = Element("Hidden", {}, {10, 10}, &card);
  hidden.SetActive(false);

  auto check = [&](const char* when) {
    LayoutCanvases(world);
    world.Visit([&](Object& o) {
      auto* r = o.Get<RectLayout>();
      if (!r || !o.Active()) return;
      const RectLayout::Placed& placed = r->LastPlaced();
      EXPECT_EQ(placed.pass, LayoutPass()) << when << ": " << o.Name();
      EXPECT_EQ(placed.rect, r->ScreenRect()) << when << ": " << o.Name();
      EXPECT_EQ(placed.scale, r->Scale()) << when << ": " << o.Name();
      EXPECT_EQ(placed.masked, ClipOf(o).clipped) << when << ": " << o.Name();
      Rect rect = r->ScreenRect();
      Vec3 at = o.Position();
      EXPECT_NEAR(at.x, rect.x + rect.width * r->pivot.x, 1e-3f) << when << ": " << o.Name();
      EXPECT_NEAR(at.y, rect.y + rect.height * r->pivot.y, 1e-3f) << when << ": " << o.Name();
    });
    if (!hidden.Active()) {
      EXPECT_NE(hidden.Get<RectLayout>()->LastPlaced().pass, LayoutPass()) << when;
    }
  };
  check("first");
  card.SetLocalScale({1.25f, 1.25f, 1});
  inside.Get<RectLayout>()->anchoredPosition = {-40, 5};
  view.Get<Mask>()->SetEnabled(false);
  row.Get<LayoutGroup>()->kind = LayoutKind::Column;
  badge.SetLocalScale({2, 2, 1});
  check("changed");
  SetScreen({1024, 768});
  hidden.SetActive(true);
  view.Get<Mask>()->SetEnabled(true);
  check("turned");
}

TEST(Arrange, RowPlacesChildrenLeftToRightWithGapsAndAlignsTheBlock) {
  LayoutRule row{LayoutKind::Row, {16, 8}, 16, Alignment::TopLeft};
  Arrangement a = Arrange(row, {600, 100}, {{100, 40}, {50, 80}, {30, 20}});
  ASSERT_EQ(a.cells.size(), 3u);
  EXPECT_EQ(a.cells[0], (Rect{16, 52, 100, 40}));
  EXPECT_EQ(a.cells[1], (Rect{132, 12, 50, 80}));
  EXPECT_EQ(a.cells[2], (Rect{198, 72, 30, 20}));
  EXPECT_EQ(a.content, (Vec2{16 + 100 + 16 + 50 + 16 + 30 + 16, 80 + 16}));

  row.align = Alignment::Center;
  a = Arrange(row, {600, 100}, {{100, 40}, {100, 40}});
  EXPECT_EQ(a.cells[0], (Rect{192, 30, 100, 40}));  // (600 - 216) / 2
  EXPECT_EQ(a.cells[1], (Rect{308, 30, 100, 40}));
}

TEST(Arrange, ColumnGridAndWrapBreakLinesDownward) {
  Arrangement column = Arrange({LayoutKind::Column, {}, 8, Alignment::Top}, {200, 300}, {{100, 50}, {60, 50}});
  EXPECT_EQ(column.cells[0], (Rect{50, 250, 100, 50}));
  EXPECT_EQ(column.cells[1], (Rect{70, 192, 60, 50}));

  LayoutRule grid{LayoutKind::Grid, {}, 10, Alignment::TopLeft, {90, 40}, 0};
  Arrangement g = Arrange(grid, {300, 200}, {{}, {}, {}, {}});  // 3 columns fit in 300
  EXPECT_EQ(g.cells[2], (Rect{200, 160, 90, 40}));
  EXPECT_EQ(g.cells[3], (Rect{0, 110, 90, 40}));

  Arrangement w = Arrange({LayoutKind::Wrap, {}, 10}, {250, 100}, {{100, 20}, {100, 30}, {100, 20}});
  EXPECT_EQ(w.cells[1], (Rect{110, 70, 100, 30}));
  EXPECT_EQ(w.cells[2], (Rect{0, 40, 100, 20}));  // did not fit beside the first two
  EXPECT_EQ(w.content, (Vec2{210, 60}));

  // A joined child never starts a line: the run it ends goes down whole, as a word goes down with its full stop.
  std::vector<Vec2> words{{100, 20}, {100, 20}, {50, 20}};
  Arrangement apart = Arrange({LayoutKind::Wrap, {}, 10}, {250, 100}, words);
  EXPECT_EQ(apart.cells[1].y, apart.cells[0].y);
  EXPECT_LT(apart.cells[2].y, apart.cells[1].y) << "the mark alone at the start of the next line";
  Arrangement kept = Arrange({LayoutKind::Wrap, {}, 10}, {250, 100}, words, {false, false, true});
  EXPECT_LT(kept.cells[1].y, kept.cells[0].y) << "the word goes down with its mark";
  EXPECT_EQ(kept.cells[2], (Rect{110, 50, 50, 20}));
  // A run longer than a line keeps together on a line of its own.
  Arrangement run = Arrange({LayoutKind::Wrap, {}, 10}, {250, 100}, words, {false, true, true});
  EXPECT_EQ(run.cells[0].y, run.cells[2].y);
}

class LayoutGroups : public UiFixture {};

TEST_F(LayoutGroups, RowWithSpacingInStepsPlacesShownChildrenAndContentFitSizesTheRow) {
  Object& row = Element("Row", {}, {10, 10});
  auto& group = row.Add<LayoutGroup>();
  group.kind = LayoutKind::Row;
  group.spacing = 2;  // 16 px
  group.padding = {8, 8};
  group.childAlignment = Alignment::Left;
  row.Add<ContentSizeFit>();
  Object& a = Element("A", {}, {100, 64}, &row);
  Object& hidden = Element("Hidden", {}, {500, 64}, &row);
  hidden.SetActive(false);
  Object& b = Element("B", {}, {80, 48}, &row);
  LayoutCanvases(world);

  EXPECT_EQ(row.Get<RectLayout>()->Size(), (Vec2{8 + 100 + 16 + 80 + 8, 64 + 16}));
  Rect rowRect = row.Get<RectLayout>()->ScreenRect();
  Rect ra = a.Get<RectLayout>()->ScreenRect(), rb = b.Get<RectLayout>()->ScreenRect();
  EXPECT_FLOAT_EQ(ra.x, rowRect.x + 8);
  EXPECT_FLOAT_EQ(rb.x, ra.x + 100 + 16);
  EXPECT_FLOAT_EQ(rb.y + rb.height / 2, rowRect.y + rowRect.height / 2);  // centred vertically
  EXPECT_EQ(a.Position(), Vec3(ra.x + 50, ra.y + 32, 0));
}

// A label fitted across to its text holds all of its ink, however it is aligned: a dash and a capital start after a
// side bearing and end before another, so a box only as wide as the ink would let them spill. The next label in the
// row starts where it ends.
TEST_F(LayoutGroups, ALabelFittedAcrossHoldsItsTextWhole) {
  for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
    for (const char* text : {"-", "Ne", "H", "\u2212", "Nitrogen"}) {
      SCOPED_TRACE(::testing::Message() << text << ", alignment " << static_cast<int>(align));
      Object& row = Element(std::string("Row ") + text, {}, {252, 56});
      auto& group = row.Add<LayoutGroup>();
      group.kind = LayoutKind::Row;
      group.spacing = 2;
      group.childAlignment = Alignment::Left;
      Object& symbol = world.CreateObject("Symbol", &row);
      symbol.Add<RectLayout>().sizeDelta = {64, 52};
      auto& label = symbol.Add<Label>();
      label.text = text;
      label.size = 40;
      label.style = FontStyle::Bold;
      label.alignment = align;
      label.wrap = false;
      symbol.Add<ContentSizeFit>().vertical = false;
      Object& name = Element("Name", {}, {100, 36}, &row);
      LayoutCanvases(world);

      Vec2 box = symbol.Get<RectLayout>()->Size();
      TextMeasure m = CurrentTextMeasurer().Measure(text, label.Format(), box);
      EXPECT_FALSE(m.overflow) << box.x << " px wide";
      EXPECT_LT(box.x, m.ink.x + 12) << "no wider than the text needs";
      EXPECT_EQ(box.y, 52) << "its height is the scene's";
      Rect rs = symbol.Get<RectLayout>()->ScreenRect(), rn = name.Get<RectLayout>()->ScreenRect();
      EXPECT_FLOAT_EQ(rn.x, rs.x + box.x + 16);
    }
  }
}

}  // namespace
}  // namespace explore::testing
