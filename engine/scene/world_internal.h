#pragma once
// What the world's own files share: walks over a tree of objects, the order lifecycle calls go in, and the record
// of a delayed call. Private to engine/scene/world*.cpp.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/world.h"

namespace explore {

// Times within this of a deadline count as having reached it, so that sums of frame times do not fall just short.
constexpr double kTimeEpsilon = 1e-9;

// The object and every object below it, depth first (scene order).
void VisitObject(Object& o, const std::function<void(Object&)>& visit);
// Components of a subtree that are shown, in scene order. The subtree's own root counts as shown: it is the object
// being shown or hidden.
void CollectShown(Object& o, std::vector<Component*>& out, bool isRoot = true);
// A component's class order (ORDER in its schema); 0 when it gives none.
int OrderOf(const Component* c);
// Stable by class order, keeping scene order within a class.
void SortByOrder(std::vector<Component*>& components);

// A delayed or repeating call, owned by the component (or, for a delayed destruction, the object) it names.
struct World::Scheduled {
  uint32_t ownerIndex, ownerGeneration;
  double due;
  float interval;  // < 0: once
  bool realTime;
  uint64_t order;
  std::function<void()> call;
  bool cancelled = false;
};

}  // namespace explore
