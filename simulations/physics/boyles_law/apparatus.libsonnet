// The cylinder, piston, gauge and volume scale. The apparatus is laid out in its own units, 100 to a world unit
// and scaled down as a whole, so that the handle's place reads directly against the gas and needle tables.
local kit = import 'kit/kit.libsonnet';

local origin = [-7.25, -1.1];
local unit = 0.019;  // world units per apparatus unit
local closedEnd = 57;  // the inside of the cylinder's closed end
local litre = 187.33;  // apparatus units of cylinder length per litre of gas
local handleStart = 450;
local back = 20;  // trigger areas sit behind the piston, so that a press on the piston reaches its handle

local world(x, y) = [origin[0] + x * unit, origin[1] + y * unit];

local wall(name, at, size) = kit.obj(name, at=at, tag='Player') + kit.with('BoxCollider2D', { size: size });

local gauge = world(106, 0) + [0];
local gaugeCentre = [gauge[0], 2.75];
local gaugeSize = 3.4;  // large enough for its five numbers to stand clear of each other on a 4:3 screen
local dial(v) = {
  local a = (80 - 48 * v) * 3.141592653589793 / 180,
  text: '%d' % v,
  target: 'Gauge',
  // Outside the ring of ticks, beyond the needle's tip, so that the needle never crosses a number.
  offset: [-std.sin(a) * 1.2, std.cos(a) * 1.2],
  width: 40,
  color: kit.theme.ink,
};

// Molecules start spread over the gas, a little off a grid.
local molecule(i) = kit.obj('Molecule %d' % (i + 1), tag='Finish', at=[
  world(80, 0)[0] + (i % 6) * 0.95 + (i * 37 % 10) * 0.03,
  world(0, -70)[1] + 0.0 + std.floor(i / 6) * 0.45 + (i * 53 % 10) * 0.02,
]) + kit.with('SpriteRenderer', { sprite: 'art/molecule.svg', size: [0.2, 0.2], sortingOrder: 4 })
  + kit.with('Rigidbody2D', { gravityScale: 0, freezeRotation: true })
  + kit.with('CircleCollider2D', { radius: 0.1, friction: 0, bounciness: 1 })
  + kit.with('ItemMovement', { speed: 3 });

{
  closedEnd: closedEnd,
  litre: litre,
  dialLabels: [dial(v) for v in [0, 1, 2, 3, 4]] + [
    { text: 'atm', target: 'Gauge', offset: [0, -0.6], width: 60, color: kit.theme.muted },
    { text: 'Pressure gauge', target: 'Gauge', offset: [3.5, 0.6], width: 200 },
    { text: 'Cylinder of gas', target: 'Cylinder', offset: [1.0, 2.5], width: 200 },
    { text: 'Volume (L)', target: 'Volume scale', offset: [4.5, 0], width: 140 },
  ] + [
    { text: std.toString(v), target: 'Volume scale/%s' % v, offset: [0, -0.62], width: 56 }
    for v in ['0.6', '0.9', '1.2', '1.5', '1.8', '2.1']
  ],

  objects: [
    kit.obj('Apparatus', at=origin, scale=[unit, unit, 1], children=[
      kit.obj('Cylinder', at=[closedEnd - 24 + 250, 0]) + kit.with('SpriteRenderer', {
        sprite: 'art/cylinder.svg',
        size: [500, 220],
        sortingOrder: 1,
      }),
      wall('Top wall', [closedEnd + 238, 100], [476, 20]),
      wall('Bottom wall', [closedEnd + 238, -100], [476, 20]),
      wall('Closed end', [closedEnd - 12, 0], [24, 220]),
      // The gas: its length follows the handle through the bands of the gas table. A molecule that slips out is put
      // back at its middle, which moves with it, so that a squeezed gas stays spread through the volume it has.
      kit.obj('Gas', at=[closedEnd, 0, back], scale=[2.1, 1, 1], children=[
        kit.obj('Reset point', at=[107, 0]),
      ]) + kit.with('BoxCollider2D', {
        isTrigger: true,
        offset: [107, 0],
        size: [214, 180],
      }) + kit.with('SensorDetection', { DefualtPosition: kit.ref('Reset point') }),
      kit.obj('Handle', at=[handleStart, 0], tag='Player', children=[
        kit.obj('Piston', at=[150, 0]) + kit.with('SpriteRenderer', {
          sprite: 'art/piston.svg',
          size: [300, 176],
          sortingOrder: 5,
        }),
        // Behind the piston's head: no molecule belongs there.
        kit.obj('Behind piston', at=[0, 0, back]) + kit.with('BoxCollider2D', {
          isTrigger: true,
          offset: [165, 0],
          size: [270, 170],
        }) + kit.with('ExtraItemDetectionHurdle', { DefualtPosition: kit.ref('Reset point') }),
      ]) + kit.with('BoxCollider2D', { offset: [150, 0], size: [300, 176] })
      + kit.with('HandleMovement', {
        Sensor: kit.ref('Gas'),
        handleRect: kit.ref('Handle'),
        Needle: kit.ref('Needle'),
        minXPosition: 169,
        maxXPosition: 450,
        returnSpeed: 1,
      }),
      kit.obj('Volume scale', at=[310, -128], children=[
        kit.obj(v, at=[closedEnd + litre * std.parseJson(v) - 310, 0])
        for v in ['0.6', '0.9', '1.2', '1.5', '1.8', '2.1']
      ]) + kit.with('SpriteRenderer', { sprite: 'art/volume_scale.svg', size: [320, 40], sortingOrder: 2 }),
    ]),
    kit.obj('Pipe', at=[gauge[0], 1.2]) + kit.with('SpriteRenderer', {
      sprite: 'art/pipe.svg',
      size: [0.3, 0.9],
      sortingOrder: 0,
    }),
    kit.obj('Gauge', at=gaugeCentre) + kit.with('SpriteRenderer', {
      sprite: 'art/gauge.svg',
      size: [gaugeSize, gaugeSize],
      sortingOrder: 6,
    }),
    // The needle starts on the reading for the handle's starting place, 1 atm.
    kit.obj('Needle', at=gaugeCentre + [-0.01], rotation=[0, 0, 32]) + kit.with('SpriteRenderer', {
      sprite: 'kit:art/needle.svg',
      size: [0.19, 1.06],  // its tip on the ticks' outer ends
      pivot: [0.5, 0.1],
      sortingOrder: 7,
    }),
    kit.obj('Molecules', children=[molecule(i) for i in std.range(0, 29)]),
  ],
}
