#pragma once
// Showing and hiding: one object, a group of them, or just one of a group. A kit dialog among them eases in and
// out as dialogs do everywhere; anything else is shown or hidden at once. A missing object is passed over, so a
// scene may leave a reference empty.
#include <span>

#include "engine/scene/object.h"

namespace explore::kit {

void SetShown(Object* o, bool shown);
inline void SetShown(const Ref<Object>& o, bool shown) { SetShown(o.Get(), shown); }
void SetShown(std::span<const Ref<Object>> group, bool shown);
inline void SetShown(std::initializer_list<Ref<Object>> group, bool shown) {
  SetShown(std::span<const Ref<Object>>(group.begin(), group.size()), shown);
}
// Shows the group's member at `index` and hides the others; an index outside the group hides them all.
void ShowOnly(std::span<const Ref<Object>> group, int index);

}  // namespace explore::kit
