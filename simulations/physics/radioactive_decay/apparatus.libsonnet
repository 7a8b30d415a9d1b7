// The 8 × 8 grid of coins and the decay graph, laid out in world units. The graph's plot is one unit to a
// half-life across and 5.6 units for 64 nuclei up; the curve's marker points are worked out from N = 64 × 2^(−t).
local kit = import 'kit/kit.libsonnet';

local rows = 8, columns = 8;
// The grid stands well clear of the graph's numbers, which keep their size as the stage shrinks at 4:3.
local coinSize = 0.66, pitch = 0.74;
local gridCentre = [-3.85, -0.1];

local origin = [0.6, -2.9];  // the graph's corner: no time passed, no nuclei
local halfLife = 1.0;  // world units across per half-life
local full = 5.6;  // world units up for all 64 nuclei
local coins = 64;
local presses = 6;
local pointsPerStretch = 5;
local numberSize = 24;  // design pixels

local curveAt(t) = [origin[0] + t * halfLife, origin[1] + full * std.pow(2, -t), 0];

// The curve picture runs from t = 0 at 6 of its 612 units across to t = 6 at 606 (see art/curve.svg).
local curveWidth = 612, curveMargin = 6, curveUnitsPerHalfLife = 100;
local fillAfter(press) = (curveMargin + press * curveUnitsPerHalfLife) / curveWidth;

local coin(r, c) = kit.obj('Coin %d' % (c + 1), at=[
  gridCentre[0] + (c - (columns - 1) / 2) * pitch,
  gridCentre[1] + ((rows - 1) / 2 - r) * pitch,
]) + kit.with('SpriteRenderer', { sprite: 'art/front.svg', size: [coinSize, coinSize], sortingOrder: 2 });

// A canvas in the world, so that a picture of the curve can be revealed by its fill and still lie on the axes.
local worldCanvas(name, at, size, order, children) = kit.obj(name, at=at, children=children)
  + kit.with('Canvas', { mode: 'world', sortOrder: order }) + kit.rect(size=size);

{
  coins: coins,
  presses: presses,
  fillAmounts: [fillAfter(p) for p in std.range(1, presses)],

  objects: [
    kit.obj('Coins', children=[
      kit.obj('Row %d' % (r + 1), children=[coin(r, c) for c in std.range(0, columns - 1)])
      for r in std.range(0, rows - 1)
    ]),
    kit.obj('Decayed order'),
    kit.obj('Axes', at=[origin[0] + 3 * halfLife, origin[1] + full / 2]) + kit.with('SpriteRenderer', {
      sprite: 'art/axes.svg',
      size: [6.4, 6.0],
      sortingOrder: 0,
    }),
    worldCanvas('Curve', [origin[0] + 3 * halfLife, origin[1] + full / 2], [6.12, 5.72], 0, [
      kit.obj('Line') + kit.fill() + kit.with('Image', {
        sprite: 'art/curve.svg',
        kind: 'filled',
        fillMethod: 'horizontal',
        fillAmount: 0,
        blocksPointer: false,
      }),
    ]),
    worldCanvas('Marker', curveAt(0), [0.4, 0.4], 1, [
      kit.obj('Dot') + kit.fill() + kit.with('Image', { sprite: 'art/marker.svg', blocksPointer: false }),
    ]),
    // The points of each half-life's stretch of the curve, for the marker to run through.
    kit.obj('Curve points', children=[
      kit.obj('Stretch %d' % p, children=[
        kit.obj('Point %d' % j, at=curveAt(p - 1 + j / (pointsPerStretch - 1)))
        for j in std.range(0, pointsPerStretch - 1)
      ])
      for p in std.range(1, presses)
    ]),
    // Targets for the graph's numbers.
    kit.obj('Graph marks', children=[
      kit.obj('Time %d' % t, at=[origin[0] + t * halfLife, origin[1]]) for t in std.range(0, presses)
    ] + [
      kit.obj('Count %d' % n, at=[origin[0], origin[1] + full * n / coins]) for n in [0, 8, 16, 32, 48, 64]
    ] + [
      kit.obj('Time axis', at=[origin[0] + 3 * halfLife, origin[1]]),
      kit.obj('Count axis', at=[origin[0], origin[1] + full]),
      kit.obj('Grid top', at=[gridCentre[0], gridCentre[1] + rows / 2 * pitch]),
    ]),
  ],

  labels: [
    // The numbers the pupil reads the curve by, in a larger type than the names.
    { text: std.toString(t), name: 'Time %d label' % t, target: 'Graph marks/Time %d' % t, offset: [0, -0.36],
      width: 40, size: numberSize }
    for t in std.range(0, presses)
  ] + [
    // Ending a little short of the axis at every scale, clear of the marker, which starts on it at 64.
    { text: std.toString(n), name: 'Count %d label' % n, target: 'Graph marks/Count %d' % n, offset: [0, 0],
      width: 48, size: numberSize, pin: 'right', gap: 18 }
    for n in [8, 16, 32, 48, 64]
  ] + [
    { text: 'Time (half-lives)', target: 'Graph marks/Time axis', offset: [0, -0.95], width: 220 },
    { text: 'Undecayed nuclei', target: 'Graph marks/Count axis', offset: [0.9, 0.8], width: 220 },
    { text: 'A sample of 64 nuclei', target: 'Graph marks/Grid top', offset: [0, 0.36], width: 260 },
  ],
}
