#pragma once
// Layout groups place their shown children in a row, a column, a grid or wrapping lines, with padding, gaps in steps
// of 8 design pixels and an alignment for the whole block. A content fit sizes an element to what it holds.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace explore {

constexpr float kGapStep = 8;

enum class LayoutKind { Row, Column, Grid, Wrap };
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct LayoutRule {
  LayoutKind kind = LayoutKind::Row;
  Vec2 padding;   // design pixels: x on the left and right, y at the top and bottom
  float gap = 0;  // design pixels between children and between lines
  Alignment align = Alignment::TopLeft;
  Vec2 cellSize{100, 100};  // Grid
  int columns = 0;          // Grid: 0 fits as many as the width holds
};

struct Arrangement {
  std::vector<Rect> cells;  // per child, from the area's lower-left corner, design pixels
  Vec2 content;             // the size the children need, padding included
};

// Every child is a line of its own in a column; a row is one line; grid and wrap break lines by the width. In a wrap,
// `joined[i]` keeps child i on the line of child i − 1: a run of joined children goes onto a new line whole.
Arrangement Arrange(const LayoutRule& rule, Vec2 area, const std::vector<Vec2>& sizes,
                    const std::vector<bool>& joined = {});

class LayoutGroup : public Component {
 public:
  LayoutKind kind = LayoutKind::Row;
  Vec2 padding;
  int spacing = 0;  // gaps, in steps of kGapStep
  Alignment childAlignment = Alignment::TopLeft;
  Vec2 cellSize{100, 100};
  int columns = 0;

  LayoutRule Rule() const;
  // Places the shown children that have a rectangle.
  void Apply();
  Vec2 PreferredSize() const;
};

// A child of a wrapping layout group that keeps to the line of its neighbour before or after it, as a punctuation mark
// keeps to its word: the line breaks before the word, never between the two.
enum class KeepWith { Previous, Next };
class KeepTogether : public Component {
 public:
  KeepWith with = KeepWith::Previous;
};

// Sizes its rectangle to its layout group's children, or to its label's text.
class ContentSizeFit : public Component {
 public:
  bool horizontal = true;
  bool vertical = true;
  void Apply();
};

}  // namespace explore

ENUM_NAMES(explore::LayoutKind, "row", "column", "grid", "wrap");
ENUM_NAMES(explore::KeepWith, "previous", "next");
ENUM_NAMES(explore::Alignment, "topLeft", "top", "topRight", "left", "center", "right", "bottomLeft", "bottom",
           "bottomRight");
