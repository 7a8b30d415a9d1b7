#pragma once
// Flow markers recycled through a pool, for labs whose path is rebuilt every frame: the markers in use go back to the
// pool, then as many as the path carries come out again. The pool is never emptied: when one marker is left, a copy
// of it is made first, so a pool that starts with one (the template) serves any number.
#include <vector>

#include "engine/scene/object.h"

namespace explore::flow {

// Every child of `active`, last to first, is hidden and moved under `pool`; then `count` markers are taken from the
// front of the pool, moved under `parent` (normally `active`) and shown, into `out` in order.
void RecycleMarkers(Object& active, Object& pool, Object& parent, int count, std::vector<Ref<Object>>& out);

}  // namespace explore::flow
