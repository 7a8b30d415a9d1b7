/*
 * Reparents markers between use and the pool, copying one only when the pool is down to its last.
 */
#include "simulations/common/marker_pool.h"

#include "engine/scene/world.h"

namespace explore::flow {

void RecycleMarkers(Object& active, Object& pool, Object& parent, int count, std::vector<Ref<Object>>& out) {
  // Backwards, since each reparenting shortens the child list being walked.
  for (size_t i = active.ChildCount(); i-- > 0;) {
    Object& m = active.Child(i);
    m.SetActive(false);
    m.SetParent(&pool);
  }
  out.clear();
  for (int k = 0; k < count; ++k) {
    if (pool.ChildCount() == 0) return;  // a pool that started empty has nothing to give
    // Starting from one, a count of 3 makes three copies and leaves one.
    if (pool.ChildCount() == 1) World::Current().Instantiate(pool.Child(0), &pool);
    Object& m = pool.Child(0);
    m.SetParent(&parent);
    m.SetActive(true);
    out.push_back(Ref<Object>(&m));
  }
}

}  // namespace explore::flow
