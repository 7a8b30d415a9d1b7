#pragma once
// A menu of groups, each opening its own list of items beside it: a choice among many things sorted into kinds (the
// molecules by their number of electron domains, say). The control is the button that opens it; the menu unfolds to
// its right, and a group's items to the right of the group. Choosing an item closes the menu and raises onChoose
// with the group's and the item's index; a press anywhere else closes it.
#include <string>
#include <vector>

#include "engine/scene/schema.h"
#include "engine/ui/popup.h"
#include "engine/ui/rect_layout.h"

namespace explore {

struct MenuGroup {
  std::string title;
  std::vector<std::string> items;
};
RECORD(MenuGroup, title, items);

class NestedMenu : public PopupControl {
 public:
  Listeners<int, int> onChoose;  // the group's index, then the item's within it
  Listeners<> onOpen;            // the menu has just unfolded (a lesson's click sound, say)
  // The heading over the groups; none when empty.
  std::string title;
  std::vector<MenuGroup> groups;
  // Design pixels: the width of the groups' column and of an item list's column; an item width of 0 takes `width`
  // (short items, as chemical formulas, stand in narrower columns, so that a long list keeps beside the groups). A
  // column is widened where its longest item needs more.
  float width = 260;
  float itemWidth = 0;
  // What the lists keep within the height of (a lesson's stage card, say); none keeps them on the screen. Across,
  // they keep on the screen.
  Ref<RectLayout> area;

  bool IsOpen() const override { return static_cast<bool>(menu_); }
  // The group whose items are open, or -1.
  int OpenGroup() const { return openGroup_; }
  void Open() override;
  void OpenGroup(int group);
  void Close() override;
  // What choosing an item does: closes the menu and raises onChoose.
  void Choose(int group, int item);

 protected:
  std::vector<const Object*> OpenLists() const override { return {menu_.Get(), items_.Get()}; }

 private:
  void CloseItems();
  // The rectangle the lists keep inside, in screen pixels (see `area`); false when there is none to keep to.
  bool Bounds(Rect& out) const;
  Ref<Object> menu_;
  Ref<Object> items_;
  int openGroup_ = -1;
  float menuDrop_ = 0;  // design pixels from the button's top down to the groups' top
};

// A group's row: opens its items.
class NestedMenuGroupRow : public Control {
 public:
  Ref<NestedMenu> owner;
  int group = 0;
  void OnUiClick(const PointerEvent&) override;
};

// An item's row: chooses it.
class NestedMenuItemRow : public Control {
 public:
  Ref<NestedMenu> owner;
  int group = 0;
  int item = 0;
  void OnUiClick(const PointerEvent&) override;
};

}  // namespace explore
