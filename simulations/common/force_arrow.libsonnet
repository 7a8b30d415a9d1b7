// Scene pieces of a force arrow (the code is force_arrow.{h,cpp}): the bar, stretched by its x scale from its left
// end, and its tip, hidden until the bar has a length. `fields` go to the lab's arrow component, `type`.
local kit = import 'kit/kit.libsonnet';

{
  // The bar and its tip as two world objects at (x, y); `height` is the bar's thickness in world units at y scale 1.
  arrow(name, tip, at, colour, type = 'VectorArrowHandler', fields = {}, height = 0.1, order = 5,
        yScale = 3)::[kit.obj(name, at = at, scale = [ 0, yScale, 1 ]) + kit.with('SpriteRenderer', {
    sprite : 'kit:art/force_bar.svg',
    size : [ 0.5, height ],
    pivot : [ 0, 0.5 ],
    color : colour,
    sortingOrder : order,
  }) + kit.with(type, {Arrow : kit.ref(tip)} + fields),
                      kit.obj(tip, at = at, active = false) + kit.with('SpriteRenderer', {
                        sprite : 'kit:art/arrow_tip.svg',
                        // Drawn at twice this size, its shaft (24 of its 40 units high) as thick as the bar.
                        size : [ 0.64, height * yScale / (2 * 0.6) ],
                        color : colour,
                        sortingOrder : order,
                      }),
  ],
}
