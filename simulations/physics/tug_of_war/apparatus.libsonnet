// The track, cart, rope with its knots, the two teams, the force bars and the speedometer, in world units.
local kit = import 'kit/kit.libsonnet';
local arrows = import 'simulations/common/force_arrow.libsonnet';
local speedometer = import 'simulations/common/speedometer.libsonnet';

local ropeY = -1.2;
local cartY = -1.37;
local groundTop = -1.97;
// The teams stand close along the rope, so that a member on the last knot still stands on the stage when the cart
// has rolled its full travel (forces.h's kTravel, 4.6 m) towards its team.
local knotSpacing = 0.75;
local firstKnot = 1.3;
local travel = 4.6;
local stopX = travel + 1.0 + 0.15;  // the cart's half length and the post's half width beyond the travel
local hand = 0.27;  // a member's hands are its origin; its picture sits this far behind them (team.h's kHand)
local homeY = 3.0;
// At home the teams wait in their trays, the strongest nearest the middle, clear of the speedometer's numbers.
local homeFirst = 3.6;
local homeSpacing = 1.4;
// A tray round each team's home row, its members' pictures and their values over their heads.
local tray(name, sign) = kit.obj(name, at=[sign * (homeFirst + 1.5 * homeSpacing) - sign * hand, homeY + 0.47])
  + kit.with('SpriteRenderer', { sprite: 'art/tray.svg', size: [5.9, 2.75], sortingOrder: 1 });
local powers = [30, 70, 100, 150];
// The bars' rows. Each value stands in its row beyond the arrow's head (cart.cpp), so the rows stand close, under
// the speedometer's lowest number. The stop post's push shares the resultant's row: it pushes only while the post
// cancels the resultant, so the two are never drawn together.
local rows = { blue: 1.4, red: 0.75, sum: 0.1, post: 0.1 };
local dialRadius = 0.56;

// At home every other member's value stands a row higher, so that neighbours' values stand clear at 4:3.
local homeLift(i) = if i % 2 == 1 then 0.45 else 0;

local team(colour, sign) = [
  local name = '%s %d N' % [if colour == 'blue' then 'Blue' else 'Red', powers[i]];
  kit.obj(name, at=[sign * (homeFirst + homeSpacing * (3 - i)), homeY], tag='MoveAble', children=[
    kit.obj('Pose %d' % k, at=[-sign * hand, 0], active=k == 0) + kit.with('SpriteRenderer', {
      sprite: 'art/%s_%d.svg' % [colour, k],
      size: [0.9, 1.53],
      sortingOrder: 6,
    })
    for k in [0, 1, 2]
  ] + [kit.obj('Label point', at=[-sign * hand, 0.95 + homeLift(i)])])
  + kit.with('Info', { manType: if colour == 'blue' then 'BlueMan' else 'RedMan', Power: powers[i],
                       homeLift: homeLift(i) })
  + kit.with('BoxCollider2D', { isTrigger: true, offset: [-sign * hand, 0], size: [0.9, 1.5] })
  for i in [0, 1, 2, 3]
];

local knots(colour, sign) = [
  kit.obj('%s knot %d' % [colour, k + 1], at=[sign * (firstKnot + knotSpacing * k), 0]) + kit.with('SpriteRenderer', {
    sprite: 'art/knot.svg',
    size: [0.2, 0.22],
    sortingOrder: 3,
  })
  for k in [0, 1, 2, 3]
];

// A force bar and its value's anchor, on the cart: the arrows start where the force acts and ride with it.
local bar(name, y, colour, tip, anchor) =
  arrows.arrow(name, tip, [0, y - cartY], colour, fields={ value: kit.ref(anchor) })
  + [kit.obj(anchor, at=[0, y - cartY])];
// Where each row's name stands, on the stage: the rows' names stay put while the arrows ride with the cart.
local rowName(name, y) = kit.obj(name, at=[0, y]);

{
  labels: [
    { text: '%d N' % powers[i], target: '%s %d N/Label point' % [t.name, powers[i]], offset: [0, 0], width: 90 }
    for t in [{ name: 'Blue', sign: -1 }, { name: 'Red', sign: 1 }]
    for i in [0, 1, 2, 3]
  ] + [
    // Each row's name rides with its arrow, on the other side of the arrows' tail, where no arrow of its row goes:
    // blue pulls left and red right; the resultant's and the post's sides are set by the force controller.
    { text: 'Blue team', target: 'Blue force', offset: [0.3, 0], width: 150, color: '#93C5FD', pin: 'left' },
    { text: 'Red team', target: 'Red force', offset: [-0.3, 0], width: 150, color: '#FCA5A5', pin: 'right' },
    { text: 'Resultant', target: 'Resultant force', offset: [-0.3, 0], width: 150, color: '#FDE68A', pin: 'right' },
    { text: 'Stop post', name: 'Post label', target: 'Post force', offset: [0.3, 0], width: 150, color: '#E5E7EB',
      pin: 'left' },
    // In the panel's upper part, above the wheels' tops.
    { text: '90 kg', target: 'Cart', offset: [0, 0.16], width: 80, color: '#451A03' },
  ] + [
    // The unit stands beside the dial, where it does not crowd the face on a narrow screen.
    if l.name == 'Speedometer unit' then l + { offset: [-1.6, 0], color: '#C9D4EE' } else l
    for l in speedometer.labels('Speedometer', 5, [0, 1, 2, 3, 4, 5], size=2.1, color='#E2E8F0')
  ],

  // Value read-outs, set by the cart's force controller.
  values: [
    // Set beyond each arrow's head by the force controller.
    { name: 'Blue value', target: 'Blue value point', offset: [0, 0] },
    { name: 'Red value', target: 'Red value point', offset: [0, 0] },
    { name: 'Resultant value', target: 'Resultant value point', offset: [0, 0] },
    { name: 'Post value', target: 'Post value point', offset: [0, 0] },
    // On the ground under the cart, a row below the values of the members on the rope, which reach in towards it.
    { name: 'Cart value', target: 'Cart', offset: [0, -2.1] },
  ],

  objects: [
    kit.obj('Ground', at=[0, groundTop - 1.85]) + kit.with('SpriteRenderer', {
      sprite: 'art/ground.svg',
      size: [26, 3.7],
      sortingOrder: 0,
    }),
    // The soil goes on down to the stage's foot at every screen shape.
    kit.obj('Soil', at=[0, groundTop - 3.7 - 3]) + kit.with('SpriteRenderer', {
      sprite: 'kit:art/force_bar.svg',
      size: [26, 6.02],
      color: '#5C4424',
      sortingOrder: 0,
    }),
    // The posts that end the track; the force controller holds the cart at them. They are drawn in front of the
    // team members, who walk past them as the cart rolls, so that a post the cart stands against is always seen.
    kit.obj('Left stop', at=[-stopX, groundTop + 0.4]) + kit.with('SpriteRenderer', {
      sprite: 'art/stop.svg',
      size: [0.3, 0.8],
      sortingOrder: 7,
    }),
    kit.obj('Right stop', at=[stopX, groundTop + 0.4]) + kit.with('SpriteRenderer', {
      sprite: 'art/stop.svg',
      size: [0.3, 0.8],
      sortingOrder: 7,
    }),
    kit.obj('Cart', at=[0, cartY]) + kit.with('SpriteRenderer', {
      sprite: 'art/cart.svg',
      size: [2.0, 1.2],
      sortingOrder: 4,
    }) + kit.with('Rigidbody2D', {
      mass: 1,
      gravityScale: 0,
      freezePositionY: true,
      freezeRotation: true,
    }) + kit.with('BoxCollider2D', { size: [2.0, 1.0], friction: 0 })
    + { children: bar('Blue force', rows.blue, '#3B82F6', 'Blue tip', 'Blue value point')
                  + bar('Red force', rows.red, '#EF4444', 'Red tip', 'Red value point')
                  + bar('Resultant force', rows.sum, '#FBBF24', 'Resultant tip', 'Resultant value point')
                  + bar('Post force', rows.post, '#D1D5DB', 'Post tip', 'Post value point') }
    + kit.with('ForceController', {
      rb: kit.ref('Cart'),
      BlueMenSquad: kit.ref('Blue team'),
      RedMenSquad: kit.ref('Red team'),
      OriginalPos: [0, cartY, 0],
      SumForceVector: kit.ref('Resultant force'),
      PostForceVector: kit.ref('Post force'),
      _PostPower: kit.ref('Post value'),
      ResultantName: kit.ref('Labels/Resultant label'),
      PostName: kit.ref('Labels/Post label'),
      BlueName: kit.ref('Labels/Blue team label'),
      RedName: kit.ref('Labels/Red team label'),
      LeftForceVector: kit.ref('Blue force'),
      RightForceVector: kit.ref('Red force'),
      Needle: kit.ref('Needle'),
      _LeftPower: kit.ref('Blue value'),
      _RightPower: kit.ref('Red value'),
      _AvgPower1: kit.ref('Resultant value'),
      _AvgPower2: kit.ref('Cart value'),
      ValuesToggle: kit.ref('Values'),
      MeterToggle: kit.ref('Show speedometer'),
      meter: kit.ref('Speedometer'),
    }),
    // The rope is drawn through the cart and keeps its offset from it; the knots ride on it.
    kit.obj('Rope', at=[0, ropeY], children=knots('Blue', -1) + knots('Red', 1)) + kit.with('SpriteRenderer', {
      sprite: 'art/rope.svg',
      size: [2 * (firstKnot + 3 * knotSpacing + 0.4), 0.14],
      sortingOrder: 2,
    }) + kit.with('RopeController', { target: kit.ref('Cart') }),
    tray('Blue tray', -1),
    tray('Red tray', 1),
    kit.obj('Blue team', children=team('blue', -1)),
    kit.obj('Red team', children=team('red', 1)),
    kit.obj('Pointer', active=false) + kit.with('SpriteRenderer', {
      sprite: 'art/marker.svg',
      size: [0.5, 0.5],
      sortingOrder: 8,
    }),
    kit.obj('ImaginaryPoint', at=[1000, 1000]),
    kit.obj('Touch') + kit.with('TouchController', {
      SnappedDistance: 1.0,
      Pointer: kit.ref('Pointer'),
      ImaginaryPoint: kit.ref('ImaginaryPoint'),
      BluePoints: [kit.ref('Blue knot %d' % k) for k in [1, 2, 3, 4]],
      RedPoints: [kit.ref('Red knot %d' % k) for k in [1, 2, 3, 4]],
      BlueMen: [kit.ref('Blue %d N' % p) for p in powers],
      RedMen: [kit.ref('Red %d N' % p) for p in powers],
    }),
    // Right of centre, its "5" clears the blue team's value, which always lies left of centre; low enough that its
    // "0" stays on a wide, short stage.
    speedometer.object('Speedometer', [0.8, 3.5], 5, [0, 1, 2, 3, 4, 5], minor=[0.5, 1.5, 2.5, 3.5, 4.5], size=2.1),
    rowName('Blue row', rows.blue),
    rowName('Red row', rows.red),
    rowName('Resultant row', rows.sum),
    // The row's two names take turns: each shows only while its arrow does.
    rowName('Post row', rows.post) + kit.with('ShownWith', { source: kit.ref('Resultant tip'),
                                                               element: kit.ref('Labels/Resultant label') }),
  ],

  members: ['Blue %d N' % p for p in powers] + ['Red %d N' % p for p in powers],
}
