#pragma once
// A choice of one option from a list that opens under the control. Choosing raises onChange with the option's index;
// a press anywhere else closes the list.
#include <string>
#include <vector>

#include "engine/scene/schema.h"
#include "engine/ui/popup.h"

namespace explore {

class Image;
class Label;

class Dropdown : public PopupControl {
 public:
  Listeners<int> onChange;
  std::vector<std::string> options;
  // A picture for each option, in the options' order, shown before its text in the list; may be shorter.
  std::vector<SpriteRef> pictures;
  // Shows the chosen option's text, and its picture.
  Ref<Label> caption;
  Ref<Image> captionPicture;

  int Value() const { return value_; }
  // Clamped to the options; raises onChange at once when the value changes.
  void SetValue(int index);
  void SetValueSilently(int index);
  // Keeps the value when it is still an option, else clamps it (and raises).
  void SetOptions(std::vector<std::string> list);
  const std::string& ValueText() const;
  // The chosen option's picture, or none.
  SpriteRef ValuePicture() const;

  bool IsOpen() const override { return static_cast<bool>(list_); }
  void Open() override;
  void Close() override { ClosePopupList(list_); }

  void OnCreate() override;
  static constexpr int Dropdown::*ValueMember() { return &Dropdown::value_; }

 protected:
  std::vector<const Object*> OpenLists() const override { return {list_.Get()}; }

 private:
  int Constrain(int index) const;
  void Set(int index, bool notify);
  void ShowValue();
  int value_ = 0;
  Ref<Object> list_;
};

// One row of an open drop-down's list.
class DropdownOption : public Control {
 public:
  Ref<Dropdown> owner;
  int index = 0;
  void OnUiClick(const PointerEvent&) override;
};

}  // namespace explore
