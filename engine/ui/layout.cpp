/*
 * Works out where the children of a group go and how large an element must be to hold its content.
 * Arrange does the arithmetic on plain sizes: it breaks the children into lines, measures the
 * block, then places the lines from the top down. LayoutGroup feeds it the shown children and
 * either writes the cells back to their rectangles or returns just the content size.
 * ContentSizeFit takes that size, or a label's measured text, for its own rectangle.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_layout.h"

namespace explore {

COMPONENT(LayoutGroup, FIELDS(kind, padding, spacing, childAlignment, cellSize, columns));
COMPONENT(ContentSizeFit, FIELDS(horizontal, vertical));
COMPONENT(KeepTogether, FIELDS(with));

namespace {

// 0, 0.5 or 1 across, and 0, 0.5 or 1 down from the top.
float Across(Alignment a) { return static_cast<int>(a) % 3 * 0.5f; }
// Both rely on the order of Alignment, three to a row from the top left: BottomLeft is 6, so 6 % 3
// gives 0 across and 6 / 3 = 2 gives 1 down.
float Down(Alignment a) { return static_cast<int>(a) / 3 * 0.5f; }

// A run of neighbouring children: the index of the first, how many, the width with gaps and the
// height of the tallest.
struct Line {
  size_t first = 0, count = 0;
  Vec2 size;
};

}  // namespace

Arrangement Arrange(const LayoutRule& rule, Vec2 area, const std::vector<Vec2>& given,
                    const std::vector<bool>& joined) {
  // `joined` may be shorter than the children or empty; the rest count as not joined.
  auto isJoined = [&](size_t i) { return i < joined.size() && joined[i]; };
  std::vector<Vec2> sizes = given;
  if (rule.kind == LayoutKind::Grid) std::fill(sizes.begin(), sizes.end(), rule.cellSize);
  float inner = area.x - 2 * rule.padding.x;

  std::vector<Line> lines;
  for (size_t i = 0; i < sizes.size(); ++i) {
    bool newLine = lines.empty() || rule.kind == LayoutKind::Column;
    if (!newLine && rule.kind == LayoutKind::Grid) {
      // n cells need n - 1 gaps, so one gap is added to the width before dividing: (300 + 10) /
      // (90 + 10) = 3.1 gives 3. An area too narrow for one cell still gets one per line.
      int perLine = rule.columns > 0
                        ? rule.columns
                        : std::max(1, static_cast<int>(std::floor((inner + rule.gap) / (rule.cellSize.x + rule.gap))));
      newLine = lines.back().count >= static_cast<size_t>(perLine);
    }
    if (!newLine && rule.kind == LayoutKind::Wrap && !isJoined(i)) {
      // A run of joined children breaks onto a new line whole, so a joined child never starts one.
      float run = sizes[i].x;
      // With width 250, gap 10 and children of 100, 100 and 50, the last one joined, the second
      // child's run is 160; 100 + 10 + 160 = 270 does not fit, so both go down.
      for (size_t k = i + 1; k < sizes.size() && isJoined(k); ++k) run += rule.gap + sizes[k].x;
      newLine = lines.back().count > 0 && lines.back().size.x + rule.gap + run > inner;
    }
    if (newLine) lines.push_back({i, 0, {}});
    Line& line = lines.back();
    line.size.x += (line.count > 0 ? rule.gap : 0) + sizes[i].x;
    line.size.y = std::max(line.size.y, sizes[i].y);
    ++line.count;
  }

  Arrangement out;
  out.cells.resize(sizes.size());
  Vec2 block;
  for (auto& line : lines) {
    block.x = std::max(block.x, line.size.x);
    block.y += line.size.y;
  }
  // Without the check, size() - 1 would wrap round to a huge number when there are no children.
  if (!lines.empty()) block.y += rule.gap * (lines.size() - 1);
  out.content = {block.x + 2 * rule.padding.x, block.y + 2 * rule.padding.y};

  float across = Across(rule.align), down = Down(rule.align);
  float innerH = area.y - 2 * rule.padding.y;
  // y grows upwards, so `top` is the upper edge of the next line and falls as lines are placed.
  // Area height 100, padding 8, block 40, centred: 100 - 8 - 44 / 2 = 70.
  float top = area.y - rule.padding.y - (innerH - block.y) * down;
  for (auto& line : lines) {
    // Each line is aligned by itself, so a short last line of a centred grid sits in the middle.
    float x = rule.padding.x + (inner - line.size.x) * across;
    for (size_t k = 0; k < line.count; ++k) {
      size_t i = line.first + k;
      // The vertical alignment also holds within a line: at the top, a child of 40 in a line of 80
      // with `top` at 92 gets y = 92 - 80 + 40 = 52.
      float y = top - line.size.y + (line.size.y - sizes[i].y) * (1 - down);
      out.cells[i] = {x, y, sizes[i].x, sizes[i].y};
      x += sizes[i].x + rule.gap;
    }
    top -= line.size.y + rule.gap;
  }
  return out;
}

LayoutRule LayoutGroup::Rule() const { return {kind, padding, spacing * kGapStep, childAlignment, cellSize, columns}; }

namespace {
// A child left out here takes neither a cell nor a gap, and the children on either side of it
// become neighbours for Joined.
std::vector<RectLayout*> LaidOutChildren(const Object& o) {
  std::vector<RectLayout*> out;
  for (auto& child : o.Children())
    if (child->ActiveSelf())
      if (auto* r = child->Get<RectLayout>()) out.push_back(r);
  return out;
}
}  // namespace

namespace {
// Which children keep to the line of the one before them.
std::vector<bool> Joined(const std::vector<RectLayout*>& children) {
  auto keeps = [&](size_t i, KeepWith with) {
    auto* k = children[i]->Owner().Get<KeepTogether>();
    return k && k->Enabled() && k->with == with;
  };
  std::vector<bool> joined(children.size(), false);
  // The link can be set on either side of the pair. The first child has nothing before it and is
  // never joined.
  for (size_t i = 1; i < children.size(); ++i) joined[i] = keeps(i, KeepWith::Previous) || keeps(i - 1, KeepWith::Next);
  return joined;
}
}  // namespace

Vec2 LayoutGroup::PreferredSize() const {
  auto children = LaidOutChildren(Owner());
  std::vector<Vec2> sizes;
  for (RectLayout* r : children) sizes.push_back(r->Size());
  // In a wrap, or a grid with columns at 0, the answer depends on the width the group has now.
  Vec2 area = Owner().Get<RectLayout>() ? Owner().Get<RectLayout>()->Size() : Vec2{};
  return Arrange(Rule(), area, sizes, Joined(children)).content;
}

void LayoutGroup::Apply() {
  auto* own = Owner().Get<RectLayout>();
  if (!own) return;
  auto children = LaidOutChildren(Owner());
  std::vector<Vec2> sizes;
  for (RectLayout* r : children) sizes.push_back(r->Size());
  Arrangement a = Arrange(Rule(), own->Size(), sizes, Joined(children));
  for (size_t i = 0; i < children.size(); ++i) {
    RectLayout& r = *children[i];
    const Rect& cell = a.cells[i];
    // With both anchors on the lower-left corner, sizeDelta is the size itself and positions count
    // from the corner that Arrange uses. A stretched child thus becomes fixed at the size it had.
    r.anchorMin = r.anchorMax = {0, 0};
    r.sizeDelta = {cell.width, cell.height};
    // The position is that of the pivot: a cell at x 132, 50 wide, with pivot 0.5 gives 157.
    r.anchoredPosition = {cell.x + cell.width * r.pivot.x, cell.y + cell.height * r.pivot.y};
  }
}

void ContentSizeFit::Apply() {
  auto* own = Owner().Get<RectLayout>();
  if (!own) return;
  Vec2 want = own->Size();
  // A group takes precedence over a label; with neither, the size stays as it is.
  if (auto* group = Owner().Get<LayoutGroup>()) {
    want = group->PreferredSize();
  } else if (auto* label = Owner().Get<Label>()) {
    TextFormat f = label->Format();
    // A width fitted to the text cannot also be the width at which it wraps. When only the height
    // is fitted, the text is measured at the present width.
    f.wrap = f.wrap && !horizontal;
    TextMeasure m = CurrentTextMeasurer().Measure(label->text, f, {horizontal ? 0 : own->Size().x, 0});
    // As wide and as tall as its lines, not only their ink: a line starts its ink after a side bearing and a label
    // centres its lines, so a box cut to the ink lets it spill.
    want = {std::max(m.ink.x, m.extent), std::max(m.ink.y, m.lines)};
  }
  Vec2 now = own->Size();
  own->SetSize({horizontal ? want.x : now.x, vertical ? want.y : now.y});
}

}  // namespace explore
