#include "engine/render/stage_lint.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"
#include "engine/ui/text_measure.h"

namespace explore {

namespace {

// Screen pixels an edge may pass the card by: anti-aliasing and a line's round end.
constexpr float kSlack = 3;
// A picture counts as cut when more than this share of its width or height lies past the card's edge: a field of
// compasses may lose the tip of an edge needle's margin, an apparatus may not lose a quarter of itself.
constexpr float kCutShare = 0.25f;
// A picture this much of the card's size or more is the stage's backdrop, which fills the card by design.
constexpr float kBackdropShare = 0.9f;

struct Extent {
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  void Add(Vec3 p) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  bool Valid() const { return minX <= maxX; }
};

// Some of it inside the card and a real part of it outside.
bool Cut(const Extent& e, Rect card, float share) {
  bool touches = e.maxX > card.x && e.minX < card.x + card.width && e.maxY > card.y && e.minY < card.y + card.height;
  if (!touches) return false;
  float w = e.maxX - e.minX, h = e.maxY - e.minY;
  float outX = std::max(card.x - e.minX, 0.0f) + std::max(e.maxX - (card.x + card.width), 0.0f);
  float outY = std::max(card.y - e.minY, 0.0f) + std::max(e.maxY - (card.y + card.height), 0.0f);
  return outX > std::max(kSlack, share * w) || outY > std::max(kSlack, share * h);
}

// A camera with a focus gives up the stage's sides on a narrow screen: a picture or line that stands on the stage
// (`world`, in world units) but wholly outside what is shown (`screen`, in pixels) has been lost with them.
bool OutsideTheFocusedView(const Camera& camera, const Extent& world, const Extent& screen, Rect card) {
  if (camera.stageFocus.x <= 0 || camera.stageFocus.y <= 0) return false;
  Vec3 centre = camera.Owner().Position();
  float halfW = camera.stage.x / 2, halfH = camera.stage.y / 2;
  bool onStage = world.minX >= centre.x - halfW && world.maxX <= centre.x + halfW && world.minY >= centre.y - halfH &&
                 world.maxY <= centre.y + halfH;
  bool shown = screen.maxX > card.x && screen.minX < card.x + card.width && screen.maxY > card.y &&
               screen.minY < card.y + card.height;
  return onStage && !shown;
}

// Words standing in the scene, held to what a canvas's text is: they fit their box, every character has a font, and
// where the main camera shows them they are not set under the smallest size a pupil is asked to read.
void CheckWorldTexts(const World& world, const Camera* camera, std::vector<LintProblem>& problems) {
  const float designScale = DesignScale(Screen().size);
  const Rect screen{0, 0, Screen().size.x, Screen().size.y};
  for (WorldText* t : world.FindAll<WorldText>()) {
    if (!t->ActiveAndEnabled() || t->text.empty() || t->color.a <= 0) continue;
    constexpr float k = kWorldTextPixelsPerUnit;
    TextMeasure m = CurrentTextMeasurer().Measure(
        t->text, {t->fontSize * k, t->style, t->alignment, t->wrap, t->richText}, t->size * k);
    std::string path = ObjectPath(t->Owner());
    if (m.overflow) problems.push_back({path, "text overflows its box: \"" + t->text + "\""});
    for (const std::string& ch : m.missing) problems.push_back({path, "no font has the character \"" + ch + "\""});
    if (!camera) continue;
    // Its height on the screen: the font's size through the object's scale, at its place.
    Mat4 m4 = t->Owner().LocalToWorld();
    Vec3 at = camera->WorldToScreen(m4.TransformPoint({0, 0, 0}));
    Vec3 up = camera->WorldToScreen(m4.TransformPoint({0, t->fontSize, 0}));
    if (at.z <= 0 || !screen.Contains(at.XY())) continue;  // not on the screen
    float shown = (up.XY() - at.XY()).Length() / designScale;
    if (shown > 0.5f && shown + 0.1f < kMinTextSize)
      problems.push_back(
          {path,
           "text is " + FormatFixed(shown, 0) + " px, under " + FormatFixed(kMinTextSize, 0) + ": \"" + t->text + "\"",
           true});
  }
}

}  // namespace

std::vector<LintProblem> LintStage(const World& world) {
  std::vector<LintProblem> problems;
  Camera* camera = Camera::Main();
  CheckWorldTexts(world, camera, problems);
  if (!camera || camera->viewport.width <= 0 || camera->stage.x <= 0) return problems;  // no stage card
  Rect card = camera->ViewportPixels();
  for (SpriteRenderer* s : world.FindAll<SpriteRenderer>()) {
    if (!s->Enabled() || !s->sprite || s->color.a <= 0) continue;
    Rect b = s->WorldBounds();
    Extent e;
    e.Add(camera->WorldToScreen({b.x, b.y, s->Owner().Position().z}));
    e.Add(camera->WorldToScreen({b.x + b.width, b.y + b.height, s->Owner().Position().z}));
    if (e.maxX - e.minX >= kBackdropShare * card.width || e.maxY - e.minY >= kBackdropShare * card.height) continue;
    Extent inWorld;
    inWorld.Add({b.x, b.y, 0});
    inWorld.Add({b.x + b.width, b.y + b.height, 0});
    if (Cut(e, card, kCutShare))
      problems.push_back({ObjectPath(s->Owner()), "picture is cut by the stage's edge", true});
    else if (OutsideTheFocusedView(*camera, inWorld, e, card))
      problems.push_back({ObjectPath(s->Owner()), "picture on the stage is out of view", true});
  }
  for (LineRenderer* l : world.FindAll<LineRenderer>()) {
    if (!l->Enabled() || l->points.size() < 2 || l->color.a <= 0) continue;
    Mat4 toWorld = l->worldSpace ? Mat4::Identity() : l->Owner().LocalToWorld();
    Extent e, inWorld;
    for (Vec3 p : l->points) {
      Vec3 w = toWorld.TransformPoint(p);
      inWorld.Add(w);
      e.Add(camera->WorldToScreen(w));
    }
    if (!e.Valid()) continue;
    if (Cut(e, card, 0))
      problems.push_back({ObjectPath(l->Owner()), "line is cut by the stage's edge", true});
    else if (OutsideTheFocusedView(*camera, inWorld, e, card))
      problems.push_back({ObjectPath(l->Owner()), "line on the stage is out of view", true});
  }
  // Copies of one template share a path: name each once.
  std::sort(problems.begin(), problems.end(), [](auto& a, auto& b) { return a.path < b.path; });
  problems.erase(std::unique(problems.begin(), problems.end(), [](auto& a, auto& b) { return a.path == b.path; }),
                 problems.end());
  return problems;
}

}  // namespace explore
