/*
 * Shows and hides objects, going through a dialog's own Show and Hide where there is one.
 */
#include "kit/shown.h"

#include "kit/dialog.h"

namespace explore::kit {

void SetShown(Object* o, bool shown) {
  if (!o) return;
  if (auto* dialog = o->Get<Dialog>()) {
    if (shown) {
      dialog->Show();
    } else {
      dialog->Hide();
    }
    return;
  }
  o->SetActive(shown);
}

void SetShown(std::span<const Ref<Object>> group, bool shown) {
  for (const Ref<Object>& o : group) SetShown(o, shown);
}

void ShowOnly(std::span<const Ref<Object>> group, int index) {
  // Compared as int, so -1 matches no position and every member is hidden.
  for (size_t i = 0; i < group.size(); ++i) SetShown(group[i], static_cast<int>(i) == index);
}

}  // namespace explore::kit
