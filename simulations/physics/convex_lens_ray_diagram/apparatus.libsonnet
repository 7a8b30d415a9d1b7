// The bench: the principal axis, the convex lens at the origin with its top, centre and bottom, the markers of F
// and 2F on both sides, the object (an arrow standing on the axis) and its image, whose picture is an inverted
// arrow that the lens model scales by the magnification and mirrors upright when the image is virtual.
local kit = import 'kit/kit.libsonnet';

local arrowSize = [0.9, 3];  // world units: the object's arrow, and its image at magnification 1
// At a thickness and diameter scale of 1. The diameter reads 60 cm a unit of its slider and the focal length 120 cm
// at 5 units, so the lens is drawn 2.5 units across, 24 cm a unit as F stands from it.
local lensSize = [0.55, 2.5];
local marker = 0.36;
// The focal points' names on the axis, which the arrows' names keep clear of.
local pointNames = ['F label', 'F prime label', '2F label', '2F prime label'];
// The image's head and shaft, drawn as the object's arrow is.
local headHeight = arrowSize[0] * 62 / 70;
local shaftWidth = arrowSize[0] * 16 / 70;

local focus(name) = kit.obj(name) + kit.with('SpriteRenderer', {
  sprite: 'art/focus.svg',
  size: [marker, marker],
  sortingOrder: 2,
});

{
  arrowHeight: arrowSize[1],

  objects: [
    // Wider than any view, so that it runs off both sides of the stage.
    kit.obj('Axis') + kit.with('SpriteRenderer', { sprite: 'art/axis.svg', size: [2000, 0.04], sortingOrder: 0 }),
    kit.obj('Lens', children=[
      kit.obj('Top', at=[0, lensSize[1] / 2]),
      kit.obj('Centre'),
      kit.obj('Bottom', at=[0, -lensSize[1] / 2], children=[kit.obj('Pill point', active=false)]),
    ]) + kit.with('SpriteRenderer', { sprite: 'art/lens.svg', size: lensSize, sortingOrder: 1 })
    // The lens's plane, as thin as a thin lens: the rays bend on it.
    + kit.with('BoxCollider2D', { size: [0.02, lensSize[1]], isTrigger: true }),
    // The plane of the lens far above and below it, for the principal rays' casts, drawn as a faint line while they
    // are on: a ray that meets the plane beyond the lens bends on it, as the textbook's lens line shows.
    kit.obj('Long collider', active=false)
    + kit.with('BoxCollider2D', { size: [0.02, 4000], isTrigger: true })
    + kit.with('SpriteRenderer', { sprite: 'art/plane.svg', size: [0.04, 4000], sortingOrder: 0 }),
    focus('F'),
    focus('2F'),
    focus('F prime'),
    focus('2F prime'),
    // The rays leave from the tip; its drag area lies on a layer that the rays' casts pass through.
    kit.obj('Object', at=[-10, 0], layer='Ignore Raycast', children=[
      kit.obj('Tip', at=[0, arrowSize[1]]),
      kit.obj('Caption point'),
    ]) + kit.with('CaptionPoint', {
      point: kit.ref('Object/Caption point'),
      tip: kit.ref('Object/Tip'),
      pill: kit.ref('Object label backing'),
      avoid: kit.ref('Image/Picture'),
      avoidNames: [kit.ref(n) for n in pointNames],
      halfWidth: arrowSize[0] / 2,
      gap: 6,
      beyondTipFirst: true,
    }) + kit.with('SpriteRenderer', {
      sprite: 'art/object.svg',
      size: arrowSize,
      pivot: [0.5, 0],
      sortingOrder: 3,
    }) + kit.with('BoxCollider2D', { size: [1.8, arrowSize[1] + 0.6], offset: [0, arrowSize[1] / 2], isTrigger: true })
    + kit.with('DragAndDrop'),
    // The image's place is where the object's foot lands; its tip where the object's tip does.
    kit.obj('Image', at=[10, 0], children=[
      // The shaft, and its head apart from it, so that a magnified image keeps the object's head.
      kit.obj('Picture', children=[
        kit.obj('Head') + kit.with('SpriteRenderer', {
          sprite: 'art/image_head.svg',
          size: [arrowSize[0], headHeight],
          pivot: [0.5, 0],
          sortingOrder: 4,
        }),
      ]) + kit.with('SpriteRenderer', {
        sprite: 'art/image_shaft.svg',
        size: [shaftWidth, arrowSize[1]],
        pivot: [0.5, 1],
        sortingOrder: 3,
      }) + kit.with('ImageArrow', { head: kit.ref('Image/Picture/Head'), length: arrowSize[1] }),
      kit.obj('Tip', at=[0, -arrowSize[1]]),
      // Hidden with the image, so that its name is too.
      kit.obj('Caption point'),
    ]) + kit.with('CaptionPoint', {
      point: kit.ref('Image/Caption point'),
      tip: kit.ref('Image/Tip'),
      pill: kit.ref('Image caption backing'),
      avoid: kit.ref('Object'),
      avoidNames: [kit.ref(n) for n in ['Object label backing', 'Lens label'] + pointNames],
      halfWidth: arrowSize[0] / 2,
    }),
  ],
}
