#include "engine/ui/nested_menu.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/parts.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/text_measure.h"
#include "engine/ui/ui_input.h"

namespace explore {

COMPONENT(NestedMenu, FIELDS(interactable, dense, hitPadding, onChoose, onOpen, title, groups, width, itemWidth, area));
COMPONENT(NestedMenuGroupRow, FIELDS(owner, group));
COMPONENT(NestedMenuItemRow, FIELDS(owner, group, item));

namespace {

constexpr float kGap = 8;  // between the button, the groups and the items
constexpr float kTextInset = 16;

// Rows stand one gap step apart, as the list's column lays them out.
float ListHeight(size_t rows, float rowHeight) { return rows * (rowHeight + kGapStep) - kGapStep + 2 * kPopupInset; }

// How far below the top of `from` a list of `height` design pixels may start, so that it stays inside `bounds`: as
// near `wanted` as they allow, and at their top when it is taller than they are.
float DropInside(float wanted, float height, const Rect& from, const Rect& bounds, float scale) {
  if (scale <= 0) return wanted;
  float fromTop = from.y + from.height;
  float roomBelow = (fromTop - bounds.y) / scale - kGap;                  // to the bottom
  float roomAbove = (bounds.y + bounds.height - fromTop) / scale - kGap;  // to the top
  return std::max(std::min(wanted, roomBelow - height), -roomAbove);
}

const Canvas* ScreenCanvas(const RectLayout* layout) {
  const Canvas* canvas = layout ? layout->OwningCanvas() : nullptr;
  while (canvas && canvas->ParentCanvas()) canvas = canvas->ParentCanvas();
  return canvas;
}

// A row's object is named by its words without their markup ("H<sub>2</sub>O" is "H2O"), as a path can find it.
std::string RowName(const std::string& text) {
  std::string name;
  bool inTag = false;
  for (char c : text) {
    if (c == '<') inTag = true;
    if (!inTag) name += c == '/' ? '-' : c;
    if (c == '>') inTag = false;
  }
  return name;
}

Object& AddRow(Object& list, const std::string& text, float width, float height, Color fill) {
  Object& row = AddPart(list, RowName(text), {{0, 0}, {0, 0}, {0.5f, 0.5f}, {}, {width - 2 * kPopupInset, height}});
  AddPanel(row, fill, 12);
  return row;
}

}  // namespace

bool NestedMenu::Bounds(Rect& out) const {
  if (!Layout() || Layout()->Scale() <= 0) return false;
  const Canvas* canvas = ScreenCanvas(Layout());
  if (!canvas) return false;
  out = canvas->RootRect();
  // Within the area's height; across, the whole screen, so that a list beside the groups never covers them.
  if (const RectLayout* a = area.Get()) {
    Rect r = a->ScreenRect();
    out.y = r.y, out.height = r.height;
  }
  return true;
}

void NestedMenu::Open() {
  if (IsOpen() || !Layout()) return;
  size_t rows = groups.size() + (title.empty() ? 0 : 1);
  float height = ListHeight(rows, kOptionHeight);
  Rect bounds;
  menuDrop_ = Bounds(bounds) ? DropInside(0, height, Layout()->ScreenRect(), bounds, Layout()->Scale()) : 0;
  Object& menu = AddPopupList(Owner(), "Menu", {{1, 1}, {1, 1}, {0, 1}, {kGap, -menuDrop_}, {width, height}});
  if (!title.empty()) {
    Object& heading = AddRow(menu, "Title", width, kOptionHeight, look::Card());
    Label& text = AddText(heading, title, look::kBodySize, TextAlign::Left, kTextInset);
    text.color = look::Muted();
    text.style = FontStyle::Bold;
  }
  for (size_t g = 0; g < groups.size(); ++g) {
    Object& row = AddRow(menu, groups[g].title, width, kOptionHeight, look::Card());
    auto& opens = row.Add<NestedMenuGroupRow>();
    opens.owner = Ref<NestedMenu>(this);
    opens.group = static_cast<int>(g);
    AddText(row, groups[g].title, look::kBodySize, TextAlign::Left, kTextInset).color = look::Ink();
    AddText(row, "\u203A", look::kBodySize, TextAlign::Right, kTextInset).color = look::Muted();
  }
  menu_ = Ref<Object>(&menu);
  onOpen.Invoke();
}

void NestedMenu::OpenGroup(int group) {
  Object* menu = menu_.Get();
  if (!menu || group < 0 || group >= static_cast<int>(groups.size())) return;
  CloseItems();
  openGroup_ = group;
  for (size_t g = 0; g < groups.size(); ++g)
    if (Object* row = menu->Find(RowName(groups[g].title)))
      if (Image* panel = row->Get<Image>()) panel->color = static_cast<int>(g) == group ? look::Line() : look::Card();

  const std::vector<std::string>& items = groups[group].items;
  float scale = Layout()->Scale();
  Rect bounds;
  bool bounded = Bounds(bounds);
  // A list too long for the height it may take stands in as many columns as it needs, read along the rows.
  size_t columns = 1, rows = items.size();
  if (bounded) {
    float room = bounds.height / scale - 2 * kGap;
    while (rows > 1 && ListHeight(rows, kOptionHeight) > room) {
      ++columns;
      rows = (items.size() + columns - 1) / columns;
    }
  }
  float height = ListHeight(rows, kOptionHeight);
  // As wide as the longest item needs, and no narrower than asked.
  float column = itemWidth > 0 ? itemWidth : width;
  for (const std::string& item : items) {
    TextFormat format{.size = look::kBodySize, .wrap = false};
    // A pixel or two to spare: the text's start is rounded to a whole pixel.
    float needs = CurrentTextMeasurer().Measure(item, format, {0, 0}).ink.x + 2 * (kTextInset + kPopupInset) + 2;
    column = std::max(column, std::ceil(needs));
  }
  float listWidth = columns * column - (columns - 1) * (2 * kPopupInset - kGapStep);
  // Level with its group's row, as far as the bounds allow; beside the groups' column rather than in it.
  float rowStep = kOptionHeight + kGapStep;
  float rowDrop = menuDrop_ + (title.empty() ? 0 : rowStep) + group * rowStep;
  float drop = bounded ? DropInside(rowDrop, height, Layout()->ScreenRect(), bounds, scale) : rowDrop;
  // Beside the groups, unless that runs past the right edge: then as far right as the bounds allow.
  float across = 2 * kGap + width;
  if (bounded) {
    Rect button = Layout()->ScreenRect();
    float room = (bounds.x + bounds.width - (button.x + button.width)) / scale - kGap;
    across = std::min(across, room - listWidth);
  }
  Object& list = AddPopupList(Owner(), "Items", {{1, 1}, {1, 1}, {0, 1}, {across, -drop}, {listWidth, height}});
  if (columns > 1) {
    auto& grid = *list.Get<LayoutGroup>();
    grid.kind = LayoutKind::Grid;
    grid.columns = static_cast<int>(columns);
    grid.cellSize = {column - 2 * kPopupInset, kOptionHeight};
  }
  for (size_t i = 0; i < items.size(); ++i) {
    Object& row = AddRow(list, items[i], column, kOptionHeight, look::Card());
    auto& chooses = row.Add<NestedMenuItemRow>();
    chooses.owner = Ref<NestedMenu>(this);
    chooses.group = group;
    chooses.item = static_cast<int>(i);
    AddText(row, items[i], look::kBodySize, TextAlign::Left, kTextInset).color = look::Ink();
  }
  items_ = Ref<Object>(&list);
}

void NestedMenu::CloseItems() {
  ClosePopupList(items_);
  openGroup_ = -1;
}

void NestedMenu::Close() {
  CloseItems();
  ClosePopupList(menu_);
}

void NestedMenu::Choose(int group, int item) {
  Close();
  if (group < 0 || group >= static_cast<int>(groups.size())) return;
  if (item < 0 || item >= static_cast<int>(groups[group].items.size())) return;
  onChoose.Invoke(group, item);
}

void NestedMenuGroupRow::OnUiClick(const PointerEvent&) {
  NestedMenu* menu = owner.Get();
  if (!menu) return;
  menu->OpenGroup(group);
  // The menu stays the selected control, so that the next press elsewhere closes it.
  if (UiInput* ui = UiInput::Current()) ui->Select(menu);
}

void NestedMenuItemRow::OnUiClick(const PointerEvent&) {
  if (NestedMenu* menu = owner.Get()) menu->Choose(group, item);
}

}  // namespace explore
