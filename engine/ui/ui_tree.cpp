#include "engine/ui/ui_tree.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_layout.h"

namespace explore {

namespace {

bool IsElement(const Object& o) { return o.Get<Graphic>() || o.Get<Control>(); }

void Gather(Object& o, std::vector<UiLayer>& layers, size_t layer, bool insideCanvas) {
  if (!o.Active()) return;
  Canvas* canvas = o.Get<Canvas>();
  if (canvas && !canvas->Enabled()) return;
  if (canvas && (canvas->IsLayerRoot())) {
    layers.push_back({canvas, {}});
    layer = layers.size() - 1;
    insideCanvas = true;
  }
  if (insideCanvas && IsElement(o)) layers[layer].elements.push_back(&o);
  for (auto& child : o.Children()) Gather(*child, layers, layer, insideCanvas);
}

void FitSizes(Object& o) {
  if (!o.Active()) return;
  for (auto& child : o.Children()) FitSizes(*child);
  if (auto* fit = o.Get<ContentSizeFit>(); fit && fit->Enabled()) fit->Apply();
}

void Arrange(Object& o, bool place) {
  if (!o.Active()) return;
  if (auto* group = o.Get<LayoutGroup>(); group && group->Enabled()) group->Apply();
  if (place)
    if (auto* r = o.Get<RectLayout>()) {
      // On an overlay or camera canvas an element's world position is its screen position.
      Rect rect = r->ScreenRect();
      Vec3 at = o.Position();
      o.SetPosition({rect.x + rect.width * r->pivot.x, rect.y + rect.height * r->pivot.y, at.z});
    }
  for (auto& child : o.Children()) Arrange(*child, place);
}

}  // namespace

std::vector<UiLayer> CollectLayers(const World& world) {
  std::vector<UiLayer> layers;
  for (auto& root : world.Roots()) Gather(*root, layers, 0, false);
  std::stable_sort(layers.begin(), layers.end(),
                   [](const UiLayer& a, const UiLayer& b) { return a.canvas->sortOrder < b.canvas->sortOrder; });
  return layers;
}

void LayoutCanvases(const World& world) {
  for (Canvas* canvas : world.FindAll<Canvas>()) {
    if (!canvas->Enabled() || canvas->ParentCanvas()) continue;
    FitSizes(canvas->Owner());
    Arrange(canvas->Owner(), canvas->mode != CanvasMode::World);
  }
}

}  // namespace explore
