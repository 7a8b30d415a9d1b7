// The road, the cart with its stack, the items waiting in the tray, the pushing figure, the force arrows, the
// speedometer and the acceleration bar, in world units. The camera follows the cart, so everything the pupil reads
// rides on the cart; the road and the sky stay put in the world and scroll past.
local kit = import 'kit/kit.libsonnet';
local arrows = import 'simulations/common/force_arrow.libsonnet';
local speedometer = import 'simulations/common/speedometer.libsonnet';

local cartY = -0.4;  // the cart's centre; its deck is 0.3 higher and the road 0.3 lower
local roadTop = -0.7;
local tileWidth = 20;  // wider than the stage at 20:9, so that no tile's end shows in the stage
local trayY = 3.75;  // where the items stand while they wait
local trackHalf = 1.8;  // the acceleration bar's track, either side of zero
// The force arrows below the road, their two-line values above and below them clear of the road and the heads; the
// sum's row, whose value stands beside the sum arrow's tail (cart.cpp), below them.
local rows = { forces: -2.85, sum: -4.35 };
local labelX = 2.2;
local labelRise = 0.75;

// Local to the cart.
local onCart(at) = [at[0], at[1] - cartY];

local items = [
  { name: 'Crate A', mass: 50, sprite: 'art/crate.svg', size: [1.2, 1.1] },
  { name: 'Crate B', mass: 50, sprite: 'art/crate.svg', size: [1.2, 1.1] },
  { name: 'Sack', mass: 25, sprite: 'art/sack.svg', size: [1.1, 1.1] },
  { name: 'Drum', mass: 100, sprite: 'emoji:oil-drum', size: [1.2, 1.2] },
  { name: 'Girl', mass: 40, sprite: 'emoji:woman-standing', size: [1.2, 1.2],
    postures: ['emoji:woman-standing', 'emoji:woman-kneeling', 'emoji:woman-raising-hand'] },
  { name: 'Man', mass: 60, sprite: 'emoji:man-standing', size: [1.2, 1.2],
    postures: ['emoji:man-standing', 'emoji:man-kneeling', 'emoji:man-raising-hand'] },
];
local homeX(i) = -7.0 + 2.0 * i;  // far enough apart that the mass tags stand clear at 4:3

local item(i) = local it = items[i]; kit.obj(it.name, at=onCart([homeX(i), trayY]), tag='MoveAble', children=[
  // Where its mass tag is pinned: the tag is a label on its own pill, so that it keeps its text's size at every
  // screen shape. It does not turn with a mirrored item.
  kit.obj('Tag', at=[0, 0.3, -0.01]) + kit.with('ScaleAdjuster'),
]) + kit.with('SpriteRenderer', {
  sprite: it.sprite,
  size: it.size,
  // The emoji pictures have a margin: they stand on it.
  pivot: [0.5, if std.startsWith(it.sprite, 'emoji:') then 0.06 else 0],
  sortingOrder: 8,
})
  + kit.with('BoxCollider2D', { isTrigger: true, size: it.size, offset: [0, it.size[1] / 2] })
  + kit.with('Info', {
    Mass: it.mass,
    OriginalPosition: kit.ref('Home %d' % (i + 1)),
  } + (if std.objectHas(it, 'postures') then {
         MultiplePosture: true,
         Rest: it.postures[0],
         Stick: it.postures[1],
         StickTop: it.postures[2],
       } else {}));

local home(i) = kit.obj('Home %d' % (i + 1), at=onCart([homeX(i), trayY])) + kit.with('SpriteRenderer', {
  sprite: 'art/pad.svg',
  size: [1.2, 0.16],
  pivot: [0.5, 1],
  sortingOrder: 7,
});

// A force bar with its three label places: above it, on it and below it.
local bar(name, colour, sign, y) =
  arrows.arrow(name, name + ' tip', onCart([0, y]), colour, order=5)
  + [kit.obj(name + ' ' + p.name, at=onCart([sign * labelX, y + p.dy])) for p in [
    { name: 'upper', dy: labelRise },
    { name: 'mid', dy: 0 },
    { name: 'lower', dy: -labelRise },
  ]];

local colours = { applied: '#2563EB', friction: '#DC2626', sum: '#16A34A' };

local tiles(name, sprite, size, order, ice=false) = [
  kit.obj('%s %d' % [name, k], at=[tileWidth * (k - 1), 0], children=if ice then [
    kit.obj('Ice', at=[0, 0, -0.01]) + kit.with('SpriteRenderer', { sprite: 'art/ice.svg', size: size,
                                                                     sortingOrder: order + 1 }),
  ] else []) + kit.with('SpriteRenderer', { sprite: sprite, size: size, sortingOrder: order })
  for k in [0, 1, 2]
];

local forceLabels = [
  { bar: b, place: p }
  for b in ['Right applied', 'Left applied', 'Right friction', 'Left friction']
  for p in ['upper', 'mid', 'lower']
];

{
  items: [it.name for it in items],
  forceLabels: forceLabels,

  scenery: [
    kit.obj('Sky', at=[0, 6.8]) + kit.with('SkyBoxController', { Target: kit.ref('Cart') })
    + { children: tiles('Sky', 'art/sky.svg', [tileWidth, 16], -20) },
    kit.obj('Ground', at=[0, -5.6]) + kit.with('SpriteRenderer', {
      sprite: 'art/ground.svg',
      size: [48, 8],
      sortingOrder: -12,
    }) + kit.with('GroundController', { Target: kit.ref('Cart') }),
    kit.obj('Road', at=[0, roadTop - 0.45]) + kit.with('RoadController', {
      Target: kit.ref('Cart'),
      FrictionSlider: kit.ref('Road surface'),
    }) + { children: tiles('Road', 'art/road.svg', [tileWidth, 0.9], -10, ice=true) },
  ],

  cart: kit.obj('Cart', at=[0, cartY], children=[
    kit.obj('Stack', at=[0, 0.3]) + kit.with('PosAssignerController') + { children: [
      kit.obj('Slot %d' % (k + 1), at=[0, 1.1 * k]) + kit.with('PosInfo')
      for k in [0, 1, 2]
    ] },
    kit.obj('Figure', at=onCart([-1.75, roadTop + 1.0])) + kit.with('SpriteRenderer', {
      sprite: 'art/idle.svg',
      size: [2.4, 2.0],
      sortingOrder: 6,
    }),
    kit.obj('Tray', at=onCart([-2.0, trayY + 0.5])) + kit.with('SpriteRenderer', {
      sprite: 'art/tray.svg',
      size: [11.7, 1.6],
      sortingOrder: 6,
    }),
    kit.obj('Load', children=[home(i) for i in std.range(0, 5)] + [item(i) for i in std.range(0, 5)]),
    // Low enough that its "0" stands clear of the stage's top on a wide screen.
    speedometer.object('Speedometer', onCart([6.3, 3.47]), 30, [0, 10, 20, 30], minor=[5, 15, 25], size=2.3,
                       order=10),
    kit.obj('Acceleration meter', at=onCart([5.8, 0.55]), children=[
      kit.obj('Track') + kit.with('SpriteRenderer', { sprite: 'kit:art/force_bar.svg', size: [2 * trackHalf, 0.3],
                                                      color: '#FFFFFFB3', sortingOrder: 10 }),
      kit.obj('Zero', at=[0, 0, -0.01]) + kit.with('SpriteRenderer', { sprite: 'kit:art/force_bar.svg',
                                                                       size: [0.04, 0.42], color: '#1B2540',
                                                                       sortingOrder: 12 }),
      kit.obj('Acceleration bar', at=[0, 0, -0.005], scale=[0, 1, 1]) + kit.with('SpriteRenderer', {
        sprite: 'kit:art/force_bar.svg',
        size: [trackHalf, 0.22],  // at x scale 1 the bar reaches the track's end
        pivot: [0, 0.5],
        color: '#7C3AED',
        sortingOrder: 11,
      }),
    ]),
  ] + bar('Right applied', colours.applied, 1, rows.forces) + bar('Left applied', colours.applied, -1, rows.forces)
    + bar('Right friction', colours.friction, 1, rows.forces) + bar('Left friction', colours.friction, -1, rows.forces)
    + arrows.arrow('Right sum', 'Right sum tip', onCart([0, rows.sum]), colours.sum)
    + arrows.arrow('Left sum', 'Left sum tip', onCart([0, rows.sum]), colours.sum)
    + [
      kit.obj('Sum label point', at=onCart([0, rows.sum])),
      // The tails' line, from the force arrows down through the sum's.
      kit.obj('Centre line', at=onCart([0, (rows.forces + rows.sum) / 2])) + kit.with('SpriteRenderer', {
        sprite: 'kit:art/force_bar.svg',
        size: [0.03, rows.forces - rows.sum + 0.6],
        color: '#FFFFFF80',
        sortingOrder: 4,
      }),
    ])
  + kit.with('SpriteRenderer', { sprite: 'art/cart.svg', size: [1.8, 0.6], sortingOrder: 7 })
  + kit.with('Rigidbody', {
    mass: 1,
    useGravity: false,
    freezePositionY: true,
    freezePositionZ: true,
    freezeRotationX: true,
    freezeRotationY: true,
    freezeRotationZ: true,
  }) + kit.with('BoxCollider', { size: [1.8, 0.6, 1], friction: 0 }),

  labels: [
    { text: it.mass + ' kg', name: it.name + ' mass', target: it.name + '/Tag', offset: [0, 0],
      width: if it.mass >= 100 then 74 else 62, color: '#FFFFFF', style: 'bold', backed: true, backing: '#1B2540' }
    for it in items
  ] + [
    // Above the zero tick's top, and slid along the stage's edge where a narrow screen would cut it.
    { text: 'Acceleration (m/s²)', target: 'Acceleration meter', offset: [0, 0.55], width: 220, color: '#1B2540',
      keepInView: true },
    // The track's ends, as push.h's kAccelerationTrackEnd.
    { text: '−5', target: 'Acceleration meter', offset: [-trackHalf, -0.4], width: 44, color: '#1B2540' },
    { text: '5', target: 'Acceleration meter', offset: [trackHalf, -0.4], width: 44, color: '#1B2540' },

  ] + [
    // The unit stands left of the dial, outside its rim, where it does not crowd the face on a narrow screen.
    if l.name == 'Speedometer unit' then l + { offset: [-1.75, 0] } else l
    for l in speedometer.labels('Speedometer', 30, [0, 10, 20, 30], size=2.3)
  ],
}
