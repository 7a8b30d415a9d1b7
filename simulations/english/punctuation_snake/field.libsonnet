// The play field in world units: the grass, the four borders, the snake's piece templates and sprite sets, and the
// fifteen food slots. The snake moves in half-unit steps; foods stand on whole units, each in a column of its own
// and none on the snake's starting row, so every one can be reached along a free row and then up or down its column.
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

// Whole-unit places in the order the marks are handed out, scrambled so that one mark's food is seldom near the
// next. Columns -7 to 7 once each; rows -3, -2, -1 and 1.
local foodPlaces = [
  [2, 1], [-5, -2], [6, -1], [-1, -3], [-4, -2], [4, -2], [-3, -1], [0, 1],
  [7, -3], [-7, -1], [3, -3], [-6, 1], [5, 1], [-2, -2], [1, -1],
];
local foodCount = std.length(foodPlaces);

local border(name, at, size) = kit.obj(name, at=at) + kit.with('BoxCollider2D', { size: size, isTrigger: true });

{
  foodCount: foodCount,
  startAt: [-4, 0],

  world: [
    kit.obj('Field', at=[0, -1]) + kit.with('SpriteRenderer', { sprite: 'art/field.svg', size: [15.5, 6.5] }),
    // Trigger strips reaching just far enough in to touch the head on its last step before it wraps.
    border('top', [0, 2.54], [17, 1.6]),
    border('bottom', [0, -3.87], [17, 1.6]),
    border('right', [7.5, -1], [1.8, 9]),
    border('left', [-7.5, -1], [1.8, 9]),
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
      // Tall enough to hold the three-line capital sign on a 4:3 screen; a column wide when grown.
      + kit.with('SpriteRenderer', { sprite: 'art/egg.svg', size: [0.66, 0.88], sortingOrder: 3 })
      + kit.with('CircleCollider2D', { radius: 0.075, isTrigger: true })
      + kit.with('Food', { text: kit.ref('Food labels/Mark ' + (i + 1)) })
      for i in std.range(0, foodCount - 1)
    ]) + kit.with('SnakeFood', {
      foodList: [kit.ref('Foods/Food ' + (i + 1)) for i in std.range(0, foodCount - 1)],
      fullScale: 1.4879,
      markSize: 44,
      capitalSize: 21,
    }),
  ],

  // A label over each food slot, shown and grown with it.
  labels: kit.canvas('Food labels', order=1, reference=kit.theme.narrowest, children=[
    kit.text('Mark ' + (i + 1), '', kit.rect(size=[56, 84]), size=34, style='bold', align='center', wrap=false)
    + kit.with('kit.FollowWorld', { target: kit.ref('Foods/Food ' + (i + 1)), frontWhenMoving: false })
    for i in std.range(0, foodCount - 1)
  ]),
}
