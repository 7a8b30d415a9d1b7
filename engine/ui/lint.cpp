#include "engine/ui/lint.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/drawn_frame.h"
#include "engine/ui/image.h"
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

namespace {

// Slack for rounding in layout, in screen pixels: an edge that touches is not an overlap.
constexpr float kSlack = 1.5f;
// A picture at least this opaque hides what lies under it.
constexpr float kOpaque = 0.9f;
// Below this, a text or a card is faded out rather than shown.
constexpr float kVisible = 0.05f;

bool Overlap(Rect a, Rect b) {
  Rect i = Intersect(a, b);
  return i.width > kSlack && i.height > kSlack;
}

bool Inside(Rect outer, Rect inner) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.width <= outer.x + outer.width + kSlack &&
         inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// A shown text with the screen rectangle of its ink (inside its box: by alignment across, centred up and down), as
// drawn: the upright box round it when it is turned. Every rectangle here is measured as drawn.
struct ShownText {
  Object* object;
  Label* label;
  Rect ink;
  size_t order;  // in the layer's drawing order
  int layer;
};

Rect InkRect(const Label& label, const RectLayout& layout, const TextMeasure& m) {
  Rect box = layout.ScreenRect();
  float scale = layout.Scale();
  float w = std::min(m.ink.x * scale, box.width), h = m.ink.y * scale;
  float x = box.x;
  if (label.alignment == TextAlign::Center) x += (box.width - w) / 2;
  if (label.alignment == TextAlign::Right) x += box.width - w;
  return DrawnBounds(FrameOnCanvas(layout.Owner()), {x, box.y + (box.height - h) / 2, w, h});
}

// The card a text is written on: the nearest picture above it that is drawn as a plain, visible panel.
const Image* CardOf(const Object& o) {
  for (const Object* at = o.Parent(); at; at = at->Parent()) {
    if (at->Get<Canvas>()) return nullptr;
    auto* image = at->Get<Image>();
    if (image && image->Enabled() && !image->sprite && image->DrawnColor().a >= kOpaque) return image;
  }
  return nullptr;
}

// Whether a plain opaque picture drawn between the two texts hides the overlap from the lower one.
bool Hidden(const UiLayer& layer, size_t below, size_t above, Rect overlap) {
  for (size_t k = below + 1; k < above; ++k) {
    auto* image = layer.elements[k]->Get<Image>();
    if (!image || !image->Enabled() || image->DrawnColor().a < kOpaque || image->sprite) continue;
    if (auto* r = image->Layout(); r && Inside(DrawnRect(r->Owner()), overlap)) return true;
  }
  return false;
}

void CheckText(const std::string& path, const Label& label, const RectLayout& layout, const TextMeasure& m,
               float designScale, std::vector<LintProblem>& problems) {
  if (m.overflow) problems.push_back({path, "text overflows its box: \"" + label.text + "\""});
  for (const std::string& ch : m.missing) problems.push_back({path, "no font has the character \"" + ch + "\""});
  float shown = label.size * layout.Scale() / designScale;
  if (shown > 0.5f && shown + 0.1f < kMinTextSize)  // a text scaled to nothing is not shown
    problems.push_back(
        {path,
         "text is " + FormatFixed(shown, 0) + " px, under " + FormatFixed(kMinTextSize, 0) + ": \"" + label.text + "\"",
         true});
}

void CheckControl(const std::string& path, Object& o, const Control& control, Rect screen, float designScale,
                  std::vector<LintProblem>& problems) {
  Rect hit = control.HitRect();
  Rect shown = DrawnRect(o);
  // Under a mask only the visible part counts; a control scrolled out of its view is reachable by scrolling.
  if (MaskClip clip = ClipOf(o); clip.clipped) {
    shown = Intersect(shown, clip.rect);
    if (shown.width <= 0 || shown.height <= 0) return;
  }
  if (!ContainsRect(screen, shown)) problems.push_back({path, "control is off screen"});
  // The control's own floor in its canvas's pixels, and a finger's floor on the screen itself.
  float scale = o.Get<RectLayout>()->Scale();
  float need = control.MinTouchSize() * scale;
  if (hit.width + 0.01f < need || hit.height + 0.01f < need) {
    problems.push_back({path, "touch area " + FormatFixed(hit.width / scale, 0) + "×" +
                                  FormatFixed(hit.height / scale, 0) + " is under " +
                                  FormatFixed(control.MinTouchSize(), 0)});
  } else if (float side = std::min(hit.width, hit.height) / designScale; side > 0.5f && side + 0.1f < kDenseTouch) {
    problems.push_back(
        {path, "touch area is " + FormatFixed(side, 0) + " px on this screen, under " + FormatFixed(kDenseTouch, 0),
         true});
  }
}

}  // namespace

std::vector<LintProblem> LintScreen(const World& world) {
  LayoutCanvases(world);
  std::vector<LintProblem> problems;
  Rect screen{0, 0, Screen().size.x, Screen().size.y};
  float designScale = DesignScale(Screen().size);
  std::vector<ShownText> texts;
  std::vector<UiLayer> layers = CollectLayers(world);
  for (size_t li = 0; li < layers.size(); ++li) {
    const UiLayer& layer = layers[li];
    if (layer.canvas->mode == CanvasMode::World) continue;  // no screen rectangle to check against
    for (size_t i = 0; i < layer.elements.size(); ++i) {
      Object* o = layer.elements[i];
      std::string path = ObjectPath(*o);
      auto* layout = o->Get<RectLayout>();
      if (auto* label = o->Get<Label>(); label && label->Enabled() && !label->text.empty() && layout) {
        TextMeasure m = label->Measure();
        if (label->DrawnColor().a >= kVisible) {
          CheckText(path, *label, *layout, m, designScale, problems);
          texts.push_back({o, label, InkRect(*label, *layout, m), i, static_cast<int>(li)});
        } else {
          for (const std::string& ch : m.missing)
            problems.push_back({path, "no font has the character \"" + ch + "\""});
        }
      }
      auto* control = o->Get<Control>();
      if (control && control->Enabled() && layout) CheckControl(path, *o, *control, screen, designScale, problems);
    }
  }
  // Texts written on a card stay on it, and shown texts do not run into each other.
  for (const ShownText& t : texts) {
    const Image* card = CardOf(*t.object);
    if (card && t.ink.width > 0 && !Inside(DrawnRect(card->Owner()), t.ink) && !ClipOf(*t.object).clipped)
      problems.push_back({ObjectPath(*t.object), "text leaves its card: \"" + t.label->text + "\"", true});
  }
  for (size_t a = 0; a < texts.size(); ++a) {
    for (size_t b = a + 1; b < texts.size(); ++b) {
      const ShownText &lower = texts[a], &upper = texts[b];
      if (!Overlap(lower.ink, upper.ink) || lower.label->text == upper.label->text) continue;
      if (lower.layer != upper.layer) continue;  // another canvas above is a dialog or a panel over the screen
      if (Hidden(layers[static_cast<size_t>(lower.layer)], lower.order, upper.order, Intersect(lower.ink, upper.ink)))
        continue;
      problems.push_back({ObjectPath(*upper.object),
                          "text runs into \"" + lower.label->text + "\" (" + ObjectPath(*lower.object) + "): \"" +
                              upper.label->text + "\"",
                          true});
    }
  }
  return problems;
}

}  // namespace explore
