// The play field in world units: the grass, the four borders, the snake's piece templates and sprite sets, and the
// fifteen food slots. The snake moves in half-unit steps, one grass square each; foods stand on whole rows, each in
// a column of its own and none on the snake's starting row, so every one can be reached along a free row and then up
// or down its column. An egg is eaten only when the head comes onto its square, so it is drawn within that square.
local kit = import 'kit/kit.libsonnet';

local pieces = [
  { name: 'Head right', art: 'head_right', field: 'headRightTemplate', set: 'headsRight', kind: 'head' },
  { name: 'Head left', art: 'head_left', field: 'headLeftTemplate', set: 'headsLeft', kind: 'head' },
  { name: 'Head up', art: 'head_up', field: 'headUpTemplate', set: 'headsUp', kind: 'head' },
  { name: 'Head down', art: 'head_down', field: 'headDownTemplate', set: 'headsDown', kind: 'head' },
  { name: 'Corner bottom left', art: 'body_bottom_left', field: 'bodyBottomLeftTemplate', set: 'bodysBottomLeft',
    kind: 'corner' },
  { name: 'Corner bottom right', art: 'body_bottom_right', field: 'bodyBottomRightTemplate',
    set: 'bodysBottomRight', kind: 'corner' },
  { name: 'Corner top left', art: 'body_top_left', field: 'bodyTopLeftTemplate', set: 'bodysTopLeft',
    kind: 'corner' },
  { name: 'Corner top right', art: 'body_top_right', field: 'bodyTopRightTemplate', set: 'bodysTopRight',
    kind: 'corner' },
  { name: 'Body horizontal', art: 'body_horizontal', field: 'bodyHorizontalTemplate', set: 'bodysHorizontal',
    kind: 'Horizontal' },
  { name: 'Body vertical', art: 'body_vertical', field: 'bodyVerticalTemplate', set: 'bodysVertical',
    kind: 'Vertical' },
  { name: 'Tail right', art: 'tail_right', field: 'tailRightTemplate', set: 'tailsRight', kind: 'tail' },
  { name: 'Tail left', art: 'tail_left', field: 'tailLeftTemplate', set: 'tailsLeft', kind: 'tail' },
  { name: 'Tail up', art: 'tail_up', field: 'tailUpTemplate', set: 'tailsUp', kind: 'tail' },
  { name: 'Tail down', art: 'tail_down', field: 'tailDownTemplate', set: 'tailsDown', kind: 'tail' },
];

local sprite(colour, p) = 'art/' + colour + '/' + p.art + '.svg';
local pieceSize = [0.5, 0.5];

local template(p) = kit.obj(p.name, active=false,
                            tag=if p.kind == 'head' then 'Player' else if p.kind == 'corner' then 'Corner'
                            else if p.kind == 'tail' then null else p.kind)
  + kit.with('SpriteRenderer', { sprite: sprite('blue', p), size: pieceSize,
                                 sortingOrder: if p.kind == 'head' then 7 else 6 })
  + (if p.kind == 'head' then
       kit.with('Rigidbody2D', { bodyType: 'kinematic' })
       + kit.with('CircleCollider2D', { radius: 0.15, isTrigger: true })
       + kit.with('Head')
     else if p.kind == 'corner' then kit.with('Corner')
     else {});

local spriteSet(name, colour) = kit.obj(name) + kit.with('SnakeTypes', {
  [p.set]: [sprite(colour, p)]
  for p in pieces
});

// Places in the order the marks are handed out, scrambled so that one mark's food is seldom near the next. Fifteen
// of the columns -4 to 4, once each (beyond them the head wraps, or cannot turn on its last square before the wrap);
// rows -3, -2, -1 and 1; no two eggs on neighbouring squares.
local foodPlaces = [
  [2, 1], [-4, -2], [3.5, -1], [-1, -3], [-3, -3], [3, -2], [-2, -1], [0, 1],
  [4, -3], [-3.5, -1], [2.5, -3], [-2.5, 1], [1.5, -2], [-1.5, -2], [1, -1],
];
local foodCount = std.length(foodPlaces);

local border(name, at, size) = kit.obj(name, at=at) + kit.with('BoxCollider2D', { size: size, isTrigger: true });

// The head stands on columns -5.5 to 5.5: going right it wraps from 4.5 to the left border, going left from -4.5 to
// the right one. Narrow enough that a 4:3 screen shows the squares nearly as large as a wide one does.
local sideX = 5.5;
local square = 0.5;  // one step of the snake
// An egg's drawn size once grown in (the slots grow to `fullScale`): a little inside its square.
local fullScale = 1.4879;
local eggSize = [0.45, 0.48];

{
  foodCount: foodCount,
  startAt: [-4, 0],

  world: [
    // The grass ends half a square past the outermost columns: open on every side, as the snake passes through.
    kit.obj('Field', at=[0, -1]) + kit.with('SpriteRenderer', { sprite: 'art/field.svg',
                                                                size: [2 * sideX + square, 6.5] }),
    // Trigger strips reaching just far enough in to touch the head on its last step before it wraps.
    border('top', [0, 2.54], [2 * sideX + 2, 1.6]),
    border('bottom', [0, -3.87], [2 * sideX + 2, 1.6]),
    border('right', [sideX, -1], [1.8, 9]),
    border('left', [-sideX, -1], [1.8, 9]),
    kit.obj('Templates', children=[template(p) for p in pieces]),
    spriteSet('Blue snake', 'blue'),
    spriteSet('Red snake', 'red'),
    kit.obj('Pieces'),
    kit.obj('Snake', at=[-4, 0]) + kit.with('Snake', {
      enabled: false,  // switched on when a sentence starts
      snakeParent: kit.ref('Pieces'),
      snakeSpeed: 0.3,
      borderTop: kit.ref('top'),
      borderBottom: kit.ref('bottom'),
      borderRight: kit.ref('right'),
      borderLeft: kit.ref('left'),
      swipeThreshold: 50,
      snakeTypes: kit.ref('Blue snake'),
      redType: kit.ref('Red snake'),
      redSprite: [sprite('red', p) for p in pieces],
    } + { [p.field]: kit.ref('Templates/' + p.name) for p in pieces }),
    kit.obj('Foods', children=[
      kit.obj('Food ' + (i + 1), at=foodPlaces[i], active=false, scale=[0, 0, 0])
      + kit.with('SpriteRenderer', { sprite: 'art/egg.svg', size: [eggSize[0] / fullScale, eggSize[1] / fullScale],
                                     sortingOrder: 3 })
      // Grown in, it and the head's circle touch only while the head stands on the egg's own square.
      + kit.with('CircleCollider2D', { radius: 0.065, isTrigger: true })
      + kit.with('Food', { text: kit.ref('Food labels/Mark ' + (i + 1)) })
      for i in std.range(0, foodCount - 1)
    ]) + kit.with('SnakeFood', {
      foodList: [kit.ref('Foods/Food ' + (i + 1)) for i in std.range(0, foodCount - 1)],
      fullScale: fullScale,
      // Design pixels: each mark fitted to the middle of its egg, large enough to tell a comma from a full stop, and
      // the capital sign on one line inside it.
      markSize: 60,
      markInk: [16, 15],
      markLean: 5,
      capitalSize: 21,
    }),
  ],

  // A label over each food slot, shown and grown with it.
  labels: kit.canvas('Food labels', order=1, reference=kit.theme.narrowest, children=[
    // Tall enough to hold a large comma's ink, which stands well below the middle of its line.
    kit.text('Mark ' + (i + 1), '', kit.rect(size=[40, 80]), size=30, style='bold', align='center', wrap=false)
    + kit.with('kit.FollowWorld', { target: kit.ref('Foods/Food ' + (i + 1)), frontWhenMoving: false })
    for i in std.range(0, foodCount - 1)
  ]),
}
