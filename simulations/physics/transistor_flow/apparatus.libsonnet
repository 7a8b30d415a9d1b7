// The transistor cut-away in its own units (the apparatus object is placed on the stage); walls are 0.1 thick: the channels' walls, the
// flap in the base lead, the gate across the collector channel, the catcher and the bin below the stage, and the
// electrons waiting in the bin.
local kit = import 'kit/kit.libsonnet';

// Walls: [name, centre, size]. The collector channel runs down x in [-1, 1]; the base channel along y in
// [0.1, 0.6] from x = 1.3 to the base lead, which runs down x in [5, 5.6]. Both end in the bin below the stage.
// The collector channel's walls are thick outwards (they are drawn thin), so that the closing gate cannot squeeze
// an electron through them.
local walls = [
  ['Collector left wall', [-1.25, -2.65], [0.5, 14.7]],
  ['Collector right wall', [1.15, -1.65], [0.3, 12.7]],
  ['Emitter cap', [0, 4.65], [2.2, 0.1]],
  ['Base ceiling', [3.5, 0.65], [4.4, 0.1]],
  ['Base floor', [3.15, 0.05], [3.7, 0.1]],
  ['Base lead inner wall', [4.95, -3.95], [0.1, 8.1]],
  ['Base lead outer wall', [5.65, -4.65], [0.1, 10.7]],
  ['Bin floor', [2.3, -10.1], [14, 0.2]],
];

local electronRadius = 0.09;

// The battery and its wires, in the same units: the wire joining the leads' ends (drawn in the channels' picture)
// lies at `rail`, the emitter's cap at `emitterCap`; the wire back to the emitter runs up right of the base lead
// and over the top.
local rail = -3.45;
local emitterCap = 4.65;
local top = 5.15;
local returnX = 6.4;
local cell = { x: 2.3, y: -4.15, width: 1.6, height: 0.72 };
local wire(name, points) = kit.obj(name) + kit.with('LineRenderer', {
  points: [p + [0.1] for p in points],
  worldSpace: false,
  width: 0.1,
  color: '#CBD5E1',
  sortingOrder: 1,
});

// The bin holds four rows of electrons under the catcher: the base stream's first, then the collector's.
local binSpot(i) = [-0.9 + 0.2 * (i % 33), -9.85 + 0.2 * std.floor(i / 33)];

local electron(name, at) = kit.obj(name, at=at)
  + kit.with('SpriteRenderer', { sprite: 'art/electron.svg', size: [0.2, 0.2], sortingOrder: 6 })
  + kit.with('Rigidbody2D', { mass: 0.1, drag: 1, angularDrag: 1 })
  + kit.with('CircleCollider2D', { radius: electronRadius, friction: 0.02, bounciness: 0.45 });

local baseCount = 15;
// Enough for a large collector current, few enough that no heap builds up above the open valve.
local collectorCount = 40;

{
  flapPin: [3.4, 0.6],
  gatePin: [-1.0, 0.85],

  objects: [
    kit.obj('Channels', at=[1.8, 0.3, 0.1]) + kit.with('SpriteRenderer', {
      sprite: 'art/transistor.svg',
      size: [8.8, 9.4],
      sortingOrder: 1,
    }),
    // The battery closes the circuit as a real one is wired: the wire joining the collector and base leads runs to
    // its + terminal, and its − terminal feeds the emitter from above.
    kit.obj('Cell', at=[cell.x, cell.y, 0.1]) + kit.with('SpriteRenderer', {
      sprite: 'kit:art/cell.svg',
      size: [cell.width, cell.height],
      sortingOrder: 2,
    }),
    wire('To the + terminal', [[1.0, rail], [1.0, cell.y], [cell.x - cell.width / 2, cell.y]]),
    wire('From the − terminal', [
      [cell.x + cell.width / 2, cell.y],
      [returnX, cell.y],
      [returnX, top],
      [0, top],
      [0, emitterCap],
    ]),
  ] + [
    kit.obj(w[0], at=w[1]) + kit.with('BoxCollider2D', { size: w[2], friction: 0.05 })
    for w in walls
  ] + [
    // Hangs from its pin across the base channel; base electrons push it open, and its spring shuts it. Its top
    // stays clear of the ceiling and it is slippery, so that neither the ceiling nor the base electrons left lying
    // under it when the base current is held can keep it from shutting.
    kit.obj('Flap', at=$.flapPin) + kit.with('SpriteRenderer', {
      sprite: 'art/flap.svg',
      size: [0.3, 0.56],
      pivot: [0.5, 0.9],
      sortingOrder: 4,
    }) + kit.with('Rigidbody2D', { mass: 0.05, gravityScale: 0, angularDrag: 0.5 })
    + kit.with('BoxCollider2D', { size: [0.12, 0.41], offset: [0, -0.265], friction: 0 })
    + kit.with('HingeJoint2D', {
      useLimits: true,
      lowerAngle: 0,
      upperAngle: 80,
      useSpring: true,
      springFrequency: 0.8,
      springDampingRatio: 1,
    }),
    // The solid gate across the collector channel, turned as the flap's mirror image: shut while the flap is shut.
    kit.obj('Gate', at=$.gatePin) + kit.with('SpriteRenderer', {
      sprite: 'art/gate.svg',
      size: [2.04, 0.2],
      pivot: [0.04, 0.5],
      sortingOrder: 4,
    }) + kit.with('Rigidbody2D', { bodyType: 'kinematic' })
    + kit.with('BoxCollider2D', { size: [2.1, 0.3], offset: [1.0, -0.05], friction: 0.05 })
    + kit.with('CollectorController', { Target: kit.ref('Flap') }),

    kit.obj('Base emission point', at=[1.5, 0.35]),
    kit.obj('Collector emission point', at=[-0.6, 4.25]),

    // It reaches well past both leads, so that no electron can miss it, and its top lies on the wire that joins
    // them, above the stage's lower edge at every screen shape: no electron is seen to leave the stage.
    kit.obj('Catcher', at=[2.3, -3.9]) + kit.with('BoxCollider2D', { size: [13, 1.0], isTrigger: true })
    + kit.with('CollisionController', {
      BaseActivePool: kit.ref('Base active'),
      BaseDeadPool: kit.ref('Base waiting'),
      CollectorActivePool: kit.ref('Collector active'),
      CollectorDeadPool: kit.ref('Collector waiting'),
    }),

    kit.obj('Base waiting', children=[electron('B', binSpot(i)) for i in std.range(0, baseCount - 1)]),
    kit.obj('Base active'),
    kit.obj('Collector waiting', children=[
      electron('C', binSpot(baseCount + i))
      for i in std.range(0, collectorCount - 1)
    ]),
    kit.obj('Collector active'),
  ],
}
