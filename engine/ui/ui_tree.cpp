#include "engine/ui/ui_tree.h"

#include <algorithm>
#include <optional>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/drawn_frame.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/screen.h"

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

// Below a shown object, a child is shown when it is shown itself.
void FitSizes(Object& o) {
  for (auto& child : o.Children())
    if (child->ActiveSelf()) FitSizes(*child);
  if (auto* fit = o.Get<ContentSizeFit>(); fit && fit->Enabled()) fit->Apply();
}

uint64_t layoutPass = 0;

// A world canvas is only arranged: its elements are not moved.
void Arrange(Object& o) {
  if (auto* group = o.Get<LayoutGroup>(); group && group->Enabled()) group->Apply();
  for (auto& child : o.Children())
    if (child->ActiveSelf()) Arrange(*child);
}

// The parent's local-to-world matrix once the parent is placed, and its inverse: the same products as
// Object::Position and SetPosition, without walking up to the root for every element.
struct ParentPose {
  Mat4 toWorld;
  Mat4 toLocal;
};

// From the top down, each element placed in its parent's context. On an overlay or camera canvas an element's world
// position is its screen position where it is drawn (`frame`, its parent's turns, see drawn_frame.h); it is written
// only when it moved, which leaves the transform's version alone.
void Place(Object& o, const PlacementContext& context, bool masked, const ParentPose* parent, const Mat4& frame) {
  if (auto* group = o.Get<LayoutGroup>(); group && group->Enabled()) group->Apply();
  Rect rect;
  auto* r = o.Get<RectLayout>();
  Mat4 own = frame;
  if (r) {
    rect = r->ScreenRectIn(context);
    if (auto* mask = o.Get<Mask>(); mask && mask->Enabled()) masked = true;
    own = DrawnFrameIn(o, frame, rect);
    r->SetPlaced({rect, r->ScaleIn(context), masked, layoutPass, own});
    Vec3 local = o.LocalPosition();
    float z = parent ? parent->toWorld.TransformPoint(local).z : local.z;
    Vec3 pivot = frame.TransformPoint({rect.x + rect.width * r->pivot.x, rect.y + rect.height * r->pivot.y, 0});
    Vec3 want{pivot.x, pivot.y, z};
    Vec3 now = parent ? parent->toLocal.TransformPoint(want) : want;
    if (now != local) o.SetLocalPosition(now);
  }
  if (o.ChildCount() == 0) return;
  ParentPose pose;
  pose.toWorld = Mat4::Trs(o.LocalPosition(), o.LocalRotation(), o.LocalScale());
  if (parent) pose.toWorld = parent->toWorld * pose.toWorld;
  pose.toLocal = pose.toWorld.Inverse();
  PlacementContext children = ChildContext(o, context, r ? &rect : nullptr);
  for (auto& child : o.Children())
    if (child->ActiveSelf()) Place(*child, children, masked, &pose, own);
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
  ++layoutPass;
  for (Canvas* canvas : world.FindAll<Canvas>()) {
    if (!canvas->Enabled() || canvas->ParentCanvas()) continue;
    Object& top = canvas->Owner();
    FitSizes(top);
    if (canvas->mode == CanvasMode::World) {
      Arrange(top);
      continue;
    }
    // A top canvas is its own rectangle; the context only carries what lies above it.
    PlacementContext context;
    context.parentRect = {0, 0, Screen().size.x, Screen().size.y};
    bool masked = false;
    std::optional<ParentPose> pose;
    if (Object* parent = top.Parent()) {
      masked = ClipOf(*parent).clipped;
      pose = ParentPose{parent->LocalToWorld(), parent->WorldToLocal()};
    }
    Place(top, context, masked, pose ? &*pose : nullptr, Mat4::Identity());
  }
}

uint64_t LayoutPass() { return layoutPass; }

}  // namespace explore
