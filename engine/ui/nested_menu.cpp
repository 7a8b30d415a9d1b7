#include "engine/ui/nested_menu.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/parts.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/ui_input.h"

namespace explore {

COMPONENT(NestedMenu, FIELDS(interactable, dense, hitPadding, onChoose, onOpen, title, groups, width, itemWidth));
COMPONENT(NestedMenuGroupRow, FIELDS(owner, group));
COMPONENT(NestedMenuItemRow, FIELDS(owner, group, item));

namespace {

constexpr float kGap = 8;  // between the button, the groups and the items
// Rows stand one gap step apart, as the list's column lays them out.
constexpr float kRowStep = kOptionHeight + kGapStep;
constexpr float kTextInset = 16;

float ListHeight(size_t rows) { return rows * kRowStep - kGapStep + 2 * kPopupInset; }

// How far below the top of `from` a list of `height` design pixels may start, so that it stays on the screen: as
// near `wanted` as the screen allows, and at the top of the screen when it is taller than the screen.
float DropInside(float wanted, float height, const Rect& from, const Canvas* canvas, float scale) {
  if (!canvas || scale <= 0) return wanted;
  Rect screen = canvas->RootRect();
  float fromTop = from.y + from.height;
  float roomBelow = (fromTop - screen.y) / scale - kGap;                  // to the screen's bottom
  float roomAbove = (screen.y + screen.height - fromTop) / scale - kGap;  // to its top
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

Object& AddRow(Object& list, const std::string& text, float width, Color fill) {
  Object& row =
      AddPart(list, RowName(text), {{0, 0}, {0, 0}, {0.5f, 0.5f}, {}, {width - 2 * kPopupInset, kOptionHeight}});
  AddPanel(row, fill, 12);
  return row;
}

}  // namespace

void NestedMenu::Open() {
  if (IsOpen() || !Layout()) return;
  size_t rows = groups.size() + (title.empty() ? 0 : 1);
  float height = ListHeight(rows);
  menuDrop_ = DropInside(0, height, Layout()->ScreenRect(), ScreenCanvas(Layout()), Layout()->Scale());
  Object& menu = AddPopupList(Owner(), "Menu", {{1, 1}, {1, 1}, {0, 1}, {kGap, -menuDrop_}, {width, height}});
  if (!title.empty()) {
    Object& heading = AddRow(menu, "Title", width, look::Card());
    Label& text = AddText(heading, title, look::kBodySize, TextAlign::Left, kTextInset);
    text.color = look::Muted();
    text.style = FontStyle::Bold;
  }
  for (size_t g = 0; g < groups.size(); ++g) {
    Object& row = AddRow(menu, groups[g].title, width, look::Card());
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
  // A list too long for the screen's height stands in as many columns as it needs, read along the rows.
  size_t columns = 1, rows = items.size();
  const Canvas* screenCanvas = ScreenCanvas(Layout());
  if (screenCanvas && Layout()->Scale() > 0) {
    float room = screenCanvas->RootRect().height / Layout()->Scale() - 2 * kGap;
    while (rows > 1 && ListHeight(rows) > room) {
      ++columns;
      rows = (items.size() + columns - 1) / columns;
    }
  }
  float height = ListHeight(rows);
  float column = itemWidth > 0 ? itemWidth : width;
  float listWidth = columns * column - (columns - 1) * (2 * kPopupInset - kGapStep);
  // Level with its group's row, as far as the screen allows; beside the groups' column rather than in it.
  float rowDrop = menuDrop_ + (title.empty() ? 0 : kRowStep) + group * kRowStep;
  float drop = DropInside(rowDrop, height, Layout()->ScreenRect(), ScreenCanvas(Layout()), Layout()->Scale());
  // Beside the groups, unless that runs past the screen's right edge: then as far right as the screen allows.
  float across = 2 * kGap + width;
  if (screenCanvas && Layout()->Scale() > 0) {
    Rect screen = screenCanvas->RootRect(), button = Layout()->ScreenRect();
    float room = (screen.x + screen.width - (button.x + button.width)) / Layout()->Scale() - kGap;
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
    Object& row = AddRow(list, items[i], column, look::Card());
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
