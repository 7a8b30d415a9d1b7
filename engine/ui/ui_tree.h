#pragma once
// The canvases of a scene in drawing order. Each layer is a top canvas or a nested one that sorts itself; layers go
// by sort order (then scene order), and inside a layer elements go in child order, later children on top. The same
// order serves drawing and, reversed, hit testing.
#include <cstdint>
#include <vector>

namespace explore {

class Canvas;
class Object;
class World;

struct UiLayer {
  Canvas* canvas = nullptr;
  std::vector<Object*> elements;  // shown objects with a graphic or a control, the canvas's own object first
};

std::vector<UiLayer> CollectLayers(const World& world);

// Sizes content to fit, arranges layout groups and puts every element of an overlay or camera canvas at its screen
// position. Runs before the pointer and before drawing.
void LayoutCanvases(const World& world);
// The number of the last LayoutCanvases pass, which elements it placed carry in RectLayout::LastPlaced.
uint64_t LayoutPass();

}  // namespace explore
