#include "simulations/urdu/hamd_matching/hymn_card.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/schema.h"
#include "engine/ui/rect_layout.h"

namespace Hamd_Urdu {

using explore::Object;
using explore::RectLayout;
using explore::Vec2;

COMPONENT(HymnCard, FIELDS(card, place, begin, ornaments, couplets));

namespace {
// Side by side: the card's design, which needs a screen this wide.
constexpr float kWideCard = 1240;
constexpr float kWideHeight = 428;
constexpr float kWidePlace = -14;
constexpr float kWideBegin = -290;
constexpr float kWideBeginWidth = 260;
constexpr float kWideRow = 80;
constexpr float kWideLine = 84;
// One under the other: a line a row, under the title, the card as wide and as tall as the screen allows, with the
// button in its corner beside the title (as the answers page has its Back) and the flowers either side of the title.
constexpr float kEdge = 20;
constexpr float kFirstRow = 70;
constexpr float kLine = 78;  // a Nastaliq line with its dots and stacked letters
constexpr float kFoot = 6;
constexpr float kNarrowPlace = 0;
constexpr Vec2 kNarrowBegin{200, 80};
constexpr float kBeginInset = 16;
constexpr float kTitleMiddle = 42;  // below the card's top edge
constexpr float kWideOrnaments = -290;
constexpr float kBeginHeight = 96;
constexpr float kHalfGap = 12;  // between the two lines of a row, and round the card's edge

RectLayout* Rect(const Ref<Object>& o) { return o ? o->Get<RectLayout>() : nullptr; }
RectLayout* Rect(Object* o) { return o ? o->Get<RectLayout>() : nullptr; }

void Place(RectLayout* r, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 pos, Vec2 size) {
  if (!r) return;
  r->anchorMin = anchorMin;
  r->anchorMax = anchorMax;
  r->pivot = pivot;
  r->anchoredPosition = pos;
  r->sizeDelta = size;
}
}  // namespace

// The popup's width in its own design pixels: that of its dim, which fills it.
float HymnCard::Room() const {
  Object* dim = Owner().Find("Dim");
  auto* r = dim ? dim->Get<RectLayout>() : nullptr;
  return r ? r->Size().x : kWideCard + 2 * kEdge;
}

bool HymnCard::SideBySide() const { return Room() >= kWideCard + 2 * kEdge; }

void HymnCard::Apply() {
  bool wide = SideBySide();
  float width = wide ? kWideCard : std::min(kWideCard, Room() - 2 * kEdge);
  float lines = 2.0f * static_cast<float>(couplets.size());
  float height = wide ? kWideHeight : kFirstRow + lines * kLine + kFoot;
  if (auto* r = Rect(card)) r->sizeDelta = {width, height};
  float rest = wide ? kWidePlace : kNarrowPlace;
  float top = rest + height / 2;  // the card's top edge, once it rests
  if (auto* r = Rect(place)) r->anchoredPosition = {0, rest};
  // A card at rest moves with its place when the screen changes shape; one still sliding in is left to its slide.
  if (auto* r = Rect(card); r && restKnown_ && std::abs(r->anchoredPosition.y - rest_) < 0.5f)
    r->anchoredPosition = {r->anchoredPosition.x, rest};
  rest_ = rest;
  restKnown_ = true;
  if (auto* r = Rect(begin)) {
    if (wide) {
      r->anchoredPosition = {0, kWideBegin};
      r->sizeDelta = {kWideBeginWidth, kBeginHeight};
    } else {
      r->anchoredPosition = {-width / 2 + kBeginInset + kNarrowBegin.x / 2, top - kBeginInset - kNarrowBegin.y / 2};
      r->sizeDelta = kNarrowBegin;
    }
  }
  if (auto* r = Rect(ornaments)) r->anchoredPosition = {0, wide ? 0 : top - kTitleMiddle - kWideOrnaments};
  for (size_t i = 0; i < couplets.size(); ++i) {
    Object* couplet = couplets[i].Get();
    if (!couplet) continue;
    float row = static_cast<float>(i);
    Object* first = couplet->Find("First");
    Object* second = couplet->Find("Second");
    if (wide) {
      Place(Rect(couplet), {0, 1}, {1, 1}, {0.5f, 1}, {0, -kWideRow - kWideRow * row}, {-32, kWideLine});
      Place(Rect(first), {0.5f, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {-kHalfGap, kWideLine});
      Place(Rect(second), {0, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {0, 0}, {-kHalfGap, kWideLine});
    } else {
      Place(Rect(couplet), {0, 1}, {1, 1}, {0.5f, 1}, {0, -kFirstRow - 2 * kLine * row}, {-32, 2 * kLine});
      Place(Rect(first), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kLine});
      Place(Rect(second), {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kLine});
    }
  }
}

}  // namespace Hamd_Urdu
