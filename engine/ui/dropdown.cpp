/*
 * Keeps a chosen index within the option list and shows it in the caption and picture. Open builds
 * one row per option; a click on a row goes back through SetValue, which clamps the index,
 * refreshes the caption and raises onChange, and then closes the list.
 */
#include "engine/ui/dropdown.h"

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

COMPONENT(Dropdown, FIELDS(interactable, dense, hitPadding, onChange, options, pictures, caption, captionPicture),
          type.Field("value", Dropdown::ValueMember()));

// An empty list gives 0 before std::clamp could see an upper bound of -1. With three options, 7
// becomes 2 and -1 becomes 0.
int Dropdown::Constrain(int index) const {
  if (options.empty()) return 0;
  return std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

// Writes value_ directly, so creation raises no onChange.
void Dropdown::OnCreate() {
  value_ = Constrain(value_);
  ShowValue();
}

void Dropdown::SetValue(int index) { Set(index, true); }
void Dropdown::SetValueSilently(int index) { Set(index, false); }

void Dropdown::SetOptions(std::vector<std::string> list) {
  options = std::move(list);
  // Set returns early when the index stays the same, yet the text at that index may be new, so the
  // caption is refreshed first. If the value is 2 and the new list has two options, Set then moves
  // it to 1 and raises onChange.
  ShowValue();
  Set(value_, true);
}

const std::string& Dropdown::ValueText() const {
  // The result is a reference, so the empty case needs a string that outlives the call.
  static const std::string kNone;
  return value_ >= 0 && value_ < static_cast<int>(options.size()) ? options[value_] : kNone;
}

SpriteRef Dropdown::ValuePicture() const {
  return value_ >= 0 && value_ < static_cast<int>(pictures.size()) ? pictures[value_] : nullptr;
}

void Dropdown::Set(int index, bool notify) {
  int next = Constrain(index);
  if (next == value_) return;
  value_ = next;
  // The value and caption are up to date before listeners run.
  ShowValue();
  if (notify) onChange.Invoke(value_);
}

void Dropdown::ShowValue() {
  if (Label* l = caption.Get()) l->SetText(ValueText());
  if (Image* picture = captionPicture.Get()) {
    picture->SetSprite(ValuePicture());
    picture->SetEnabled(ValuePicture() != nullptr);
  }
}

void Dropdown::Open() {
  if (IsOpen() || !Layout()) return;
  constexpr float kTextInset = 16;
  float width = Layout()->Size().x;
  // One inset above each row and one below the last: three options take three row heights and four
  // insets.
  float height = options.size() * (kOptionHeight + kPopupInset) + kPopupInset;
  Object& list = AddPopupList(Owner(), "Options", {{0, 0}, {1, 0}, {0.5f, 1}, {0, -kPopupInset}, {0, height}});
  for (size_t i = 0; i < options.size(); ++i) {
    Object& row =
        AddPart(list, options[i], {{0, 0}, {0, 0}, {0.5f, 0.5f}, {}, {width - 2 * kPopupInset, kOptionHeight}});
    AddPanel(row, static_cast<int>(i) == value_ ? look::Line() : look::Card(), 12);
    auto& option = row.Add<DropdownOption>();
    option.owner = Ref<Dropdown>(this);
    option.index = static_cast<int>(i);
    float textInset = kTextInset;
    if (i < pictures.size() && pictures[i]) {
      constexpr float kPictureSide = kOptionHeight - 2 * kPopupInset;
      Object& at =
          AddPart(row, "Picture", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {kTextInset, 0}, {kPictureSide, kPictureSide}});
      Image& picture = at.Add<Image>();
      picture.SetSprite(pictures[i]);
      // Lets a press on the picture reach the row beneath it.
      picture.blocksPointer = false;
      textInset += kPictureSide + kTextInset;
    }
    AddText(row, options[i], look::kBodySize, TextAlign::Left, textInset).color = look::Ink();
  }
  list_ = Ref<Object>(&list);
}

void DropdownOption::OnUiClick(const PointerEvent&) {
  Dropdown* d = owner.Get();
  if (!d) return;
  // The value is set first, so onChange listeners run while the list is still open. After Close
  // only the local d is used, not the row's own members.
  d->SetValue(index);
  d->Close();
  if (UiInput* ui = UiInput::Current()) ui->Select(d);
}

}  // namespace explore
