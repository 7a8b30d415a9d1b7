#include "simulations/common/line_arrow.h"

namespace explore {

namespace {
constexpr float kHeadWidthShare = 0.7f;  // the head's width across the line, as a share of its length
constexpr int kHeadSortingOrder = 3;     // over the lines themselves
}  // namespace

Object& NewLineArrowHead(World& world, const SpriteRef& sprite, Color color, float length) {
  Object& a = world.CreateObject("Arrow");
  auto& head = a.Add<SpriteRenderer>();
  head.sprite = sprite;
  head.size = {length, length * kHeadWidthShare};
  head.color = color;
  head.sortingOrder = kHeadSortingOrder;
  a.SetActive(false);
  return a;
}

}  // namespace explore
