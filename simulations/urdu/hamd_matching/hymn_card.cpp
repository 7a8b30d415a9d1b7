#include "simulations/urdu/hamd_matching/hymn_card.h"

#include <algorithm>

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
constexpr float kWideRow = 80;
constexpr float kWideLine = 84;
// One under the other: a line a row, under the title, the card as wide as the screen allows.
constexpr float kEdge = 20;
constexpr float kFirstRow = 80;
constexpr float kLine = 60;
constexpr float kFoot = 8;
constexpr float kNarrowPlace = 44;
constexpr float kNarrowBegin = -300;
constexpr float kNarrowBeginHeight = 84;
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

bool HymnCard::SideBySide() const {
  auto* own = Owner().Get<RectLayout>();
  return !own || own->Size().x >= kWideCard + 2 * kEdge;
}

void HymnCard::Apply() {
  bool wide = SideBySide();
  auto* own = Owner().Get<RectLayout>();
  float width = wide || !own ? kWideCard : std::min(kWideCard, own->Size().x - 2 * kEdge);
  float lines = 2.0f * static_cast<float>(couplets.size());
  float height = wide ? kWideHeight : kFirstRow + lines * kLine + kFoot;
  if (auto* r = Rect(card)) r->sizeDelta = {width, height};
  if (auto* r = Rect(place)) r->anchoredPosition = {0, wide ? kWidePlace : kNarrowPlace};
  if (auto* r = Rect(begin)) {
    r->anchoredPosition = {0, wide ? kWideBegin : kNarrowBegin};
    r->sizeDelta.y = wide ? kBeginHeight : kNarrowBeginHeight;
  }
  if (auto* r = Rect(ornaments)) r->anchoredPosition = {0, wide ? 0 : kNarrowBegin - kWideBegin};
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
