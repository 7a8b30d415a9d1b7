// The lab's apparatus, laid out in metres: a beam with two springs hanging from clamps, a metre rule beside them
// reading from the springs' free ends down, and a shelf of four slotted weights. A weight's own origin is the tip
// of its hook, which is where it hangs from a spring.
local kit = import 'kit/kit.libsonnet';

local topY = 0.0;     // the springs' tops
local endY = -1.3;    // their free ends, inside the hooking windows (y from -2 to -1)
local springX = [-0.2, 2.0];
local rulerX = 0.75;
local rulerLength = 6;  // to below where the heaviest weight hangs on the softest spring, 4.9 m
local floorY = -7.55, stopY = 0.15;
local shelfY = floorY + 0.28;  // standing on the floor
local hook = 0.24;    // metres of hook above a weight's body
local weightWidth = 0.9;
local coilLooks = ['art/coil_%d.svg' % i for i in std.range(0, 9)];

// The four weights: layer, label, picture, body height (m), home x.
local weights = [
  { n: 1, layer: 'L1', label: '50 g', art: 'weight_small', body: 0.42, x: -4.05 },
  { n: 2, layer: 'L2', label: '100 g', art: 'weight_medium', body: 0.54, x: -3.1 },
  { n: 3, layer: 'L3', label: '100 g', art: 'weight_medium', body: 0.54, x: -2.1 },
  { n: 4, layer: 'L4', label: '250 g', art: 'weight_large', body: 0.8, x: -1.15 },
];
local homeY(w) = shelfY + hook + w.body;
// The floor of the stage (above) and a stop under the beam: the floor lies below where any weight hangs at rest, even
// 250 g on 0.5 N/m, 4.9 m down; a weight swung lower rests on it rather than sink out of view, and one flung up
// meets the stop rather than fly over the beam.
local stageTop = 0.75;  // the highest an arrow's tip may stand
local stopsLayer = 12;
local allButStops = -1 - std.pow(2, stopsLayer);

local spring(i) = local one = i == 0; local name = if one then 'Spring one' else 'Spring two';
  kit.obj(name, children=[
    kit.obj('Top', at=[springX[i], topY]),
    kit.obj(if one then 'SpringConnectingEndPoint' else 'SpringConnectingEndPoint1', at=[springX[i], endY, 0],
            tag=if one then 'SpringOne' else 'SpringTwo')
    + kit.with('BoxCollider', { isTrigger: true, size: [0.3, 0.3, 1] })
    + kit.with('SpriteRenderer', { sprite: 'art/free_end.svg', size: [0.3, 0.3], sortingOrder: 4 }),
    kit.obj(if one then 'Rb1' else 'Rb2', at=[springX[i], endY, 0]) + kit.with('Rigidbody', { isKinematic: true, useGravity: false }),
    kit.obj('Clamp', at=[springX[i], topY + 0.2]) + kit.with('SpriteRenderer', {
      sprite: 'art/clamp.svg', size: [0.2, 0.24], pivot: [0.5, 1], sortingOrder: 5,
    }),
  ]) + kit.with('LineRenderer', { width: 0.24, color: '#FFFFFF', sortingOrder: 3 })
  + kit.with(if one then 'DrawSpringOne' else 'DrawSpringTwo', {
    SpringStrength: kit.ref('Spring %d' % (i + 1)),
    springSlider: kit.ref('Spring %d' % (i + 1)),
    DifferentMaterial: coilLooks,
    point1: kit.ref(name + '/Top'),
    point2: kit.ref(name + '/' + (if one then 'SpringConnectingEndPoint' else 'SpringConnectingEndPoint1')),
    PausedButton: kit.ref('Hold %d' % (i + 1)),
  });

local arrow(w, name, x, colour) = kit.obj(name, at=[x, -hook - w.body / 2], children=[
  kit.obj('Base'),
  kit.obj('Tip', children=[
    kit.obj('Head') + kit.with('SpriteRenderer', {
      sprite: 'art/head.svg', size: [0.2, 0.2], pivot: [0.5, 0.6], color: colour, sortingOrder: 7,
    }),
  ]),
]) + kit.with('LineRenderer', { width: 0.07, color: colour, sortingOrder: 6 })
  + kit.with(if name == 'Velocity' then 'ArrowGenerator' else 'AccelerationArrowGenerator', {
    point1: kit.ref('Weight %d/%s/Base' % [w.n, name]), point2: kit.ref('Weight %d/%s/Tip' % [w.n, name]),
  });

local weight(w) = kit.obj('Weight %d' % w.n, at=[w.x, homeY(w), 0], layer=w.layer, children=[
  kit.obj('Look') + kit.with('SpriteRenderer', {
    sprite: 'art/%s.svg' % w.art, size: [weightWidth, (w.body + hook) * 1.0], pivot: [0.5, 1 - 0.02 / (w.body + hook)],
    sortingOrder: 5,
  }),
  kit.worldText('Mass', w.label, at=[0, -hook - w.body / 2], fontSize=0.3, size=[0.88, 0.38], style='bold', order=6),
  // Both arrows stand on the weight's right, clear of the stopwatch's dock and of the ruler, in the colours of their
  // switches.
  arrow(w, 'Velocity', 0.58, '#4ADE80'),
  arrow(w, 'Acceleration', 0.8, '#FB923C'),
]) + kit.with('Rigidbody', {
  mass: 0.001, drag: 0, angularDrag: 0,
  freezePositionX: true, freezePositionZ: true, freezeRotationX: true, freezeRotationY: true, freezeRotationZ: true,
}) + kit.with('BoxCollider', { isTrigger: true, center: [0, -hook - w.body / 2, 0], size: [weightWidth, w.body + hook, 0.4] })
  // Its solid part, which meets only the floor and the stop.
  + kit.with('BoxCollider', { center: [0, -hook - w.body / 2, 0], size: [weightWidth, w.body, 0.4], excludeLayers: allButStops })
  + kit.with('SpringJoint', {
    autoConfigureConnectedAnchor: false, spring: 0, damper: 0.1, massScale: 50,
  }) + kit.with('SpringControl', {
    Rb1: kit.ref('Spring one/Rb1'), Rb2: kit.ref('Spring two/Rb2'),
    DefualtPosition: kit.ref('Homes/Home %d' % w.n),
    AttachPoint1: kit.ref('Spring one/SpringConnectingEndPoint'),
    AttachPoint2: kit.ref('Spring two/SpringConnectingEndPoint1'),
    spring1: kit.ref('Spring one'), spring2: kit.ref('Spring two'),
    PausedButtonSpringOne: kit.ref('Hold 1'), PausedButtonSpringTwo: kit.ref('Hold 2'),
    MassRb: [kit.ref('Weight %d' % k) for k in std.range(1, 4)],
    floorY: floorY, depth: hook + w.body,
  }) + kit.with('VectorControl', { toggle1: kit.ref('Velocity arrows'), toggle2: kit.ref('Acceleration arrows') })
  + kit.with('Calculate_Velocity_Vector', {
    arrowGenerator: kit.ref('Weight %d/Velocity' % w.n), VelocityVector: kit.ref('Weight %d/Velocity/Tip' % w.n),
    VectorControl: 2, lowestTip: floorY + 0.15, highestTip: stageTop,
  }) + kit.with('Calculate_Acceleration_Vector', {
    arrowGenerator: kit.ref('Weight %d/Acceleration' % w.n),
    AccelerationVector: kit.ref('Weight %d/Acceleration/Tip' % w.n),
    VectorControl: 6, lowestTip: floorY + 0.15, highestTip: stageTop,
  });

{
  stopsLayer: stopsLayer,
  floorY: floorY,
  springX: springX,
  endY: endY,
  rulerX: rulerX,
  rulerLength: rulerLength,
  stage: [
    kit.obj('Beam', at=[0.9, topY + 0.24]) + kit.with('SpriteRenderer', {
      sprite: 'art/beam.svg', size: [2.9, 0.17], sortingOrder: 4,
    }),
    kit.obj('Ruler', at=[rulerX, endY]) + kit.with('SpriteRenderer', {
      sprite: 'art/ruler.svg', size: [0.22, (rulerLength * 100 + 8) / 100], pivot: [0, 1 - 4 / (rulerLength * 100 + 8)],
      sortingOrder: 1,
    }),
    kit.obj('Rule marks', children=[
      kit.obj('Mark %d' % m, at=[rulerX + 0.22, endY - m]) for m in std.range(0, rulerLength)
    ]),
    kit.obj('Shelf', at=[-2.6, shelfY]) + kit.with('SpriteRenderer', {
      sprite: 'art/shelf.svg', size: [3.9, 0.28], pivot: [0.5, 1], sortingOrder: 2,
    }),
    // The stand's base plate under both springs, the floor a weight rests on when its spring is too soft for it.
    kit.obj('Base', at=[1.0, floorY]) + kit.with('SpriteRenderer', {
      sprite: 'art/base.svg', size: [4.0, 0.2], pivot: [0.5, 1 - 2 / 40], sortingOrder: 2,
    }),
    kit.obj('Floor', at=[0, floorY - 0.5, 0], layer='Stops') + kit.with('BoxCollider', { size: [20, 1, 4] }),
    kit.obj('Stop', at=[0, stopY + 0.5, 0], layer='Stops') + kit.with('BoxCollider', { size: [20, 1, 4] }),
    kit.obj('Homes', children=[kit.obj('Home %d' % w.n, at=[w.x, homeY(w), 0]) for w in weights]),
    spring(0),
    spring(1),
  ] + [weight(w) for w in weights],
}
