#include "engine/ui/lint.h"

#include "engine/core/format.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_tree.h"

namespace explore {

std::string ObjectPath(const Object& o) {
  std::string path = o.Name();
  for (const Object* p = o.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
  return path;
}

std::vector<LintProblem> LintScreen(const World& world) {
  LayoutCanvases(world);
  std::vector<LintProblem> problems;
  Rect screen{0, 0, Screen().size.x, Screen().size.y};
  for (const UiLayer& layer : CollectLayers(world)) {
    if (layer.canvas->mode == CanvasMode::World) continue;  // no screen rectangle to check against
    for (Object* o : layer.elements) {
      std::string path = ObjectPath(*o);
      if (auto* label = o->Get<Label>(); label && label->Enabled() && !label->text.empty()) {
        TextMeasure m = label->Measure();
        if (m.overflow) problems.push_back({path, "text overflows its box: \"" + label->text + "\""});
        for (const std::string& ch : m.missing) problems.push_back({path, "no font has the character \"" + ch + "\""});
      }
      auto* control = o->Get<Control>();
      if (!control || !control->Enabled() || !o->Get<RectLayout>()) continue;
      Rect hit = control->HitRect();
      Rect shown = o->Get<RectLayout>()->ScreenRect();
      // Under a mask only the visible part counts; a control scrolled out of its view is reachable by scrolling.
      if (MaskClip clip = ClipOf(*o); clip.clipped) {
        shown = Intersect(shown, clip.rect);
        if (shown.width <= 0 || shown.height <= 0) continue;
      }
      if (!ContainsRect(screen, shown)) problems.push_back({path, "control is off screen"});
      float scale = o->Get<RectLayout>()->Scale();
      float need = control->MinTouchSize() * scale;
      if (hit.width + 0.01f < need || hit.height + 0.01f < need)
        problems.push_back({path, "touch area " + FormatFixed(hit.width / scale, 0) + "×" +
                                      FormatFixed(hit.height / scale, 0) + " is under " +
                                      FormatFixed(control->MinTouchSize(), 0)});
    }
  }
  return problems;
}

}  // namespace explore
