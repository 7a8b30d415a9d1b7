// The generator's apparatus in world units: the water wheel and magnet on one axle, the coil beside them on the
// axle's line, the meter and the bulb at the coil's leads.
local kit = import 'kit/kit.libsonnet';

local axisY = -0.3;
local rotorX = -2.2;
local holder = { at: [-0.1, axisY - 1.246], stretch: 2.2 };  // the table of coil positions is in this frame
local strand = 0.23;  // segment width, before the holder's stretch
local top = 1.1;
local lead = 0.1;  // the leads run this far either side of the axis
local leadEnd = (4.0 - holder.at[0]) / holder.stretch;  // where the leads meet the meter's wires
local loopX = [0.56, 0.3, 0.101];  // the coil group's place for 1, 2 and 3 loops

local copper = '#D98C3F';
local copperBack = '#8A5220';
local line(name, points, colour, order) = kit.obj(name) + kit.with('LineRenderer', {
  points: [p + [0] for p in points],
  width: 0.08,
  color: colour,
  worldSpace: false,
  sortingOrder: order,
});

// The coil is a helix seen from the side: loop i runs from its top down its front (bulging right), then up its back
// (bulging left) to the next loop's top, one loop every two strand widths.
local pi = 3.141592653589793;
local bulge = 0.3;
local steps = 16;  // points a half loop: enough to read as a smooth round wire
local rise = top + 0.3;  // the first lead runs out over the coil at this height
local gap = 0.12;        // and the last one drops beside the coil's last loop
local helix(loop, front) = [
  local t = (if front then 0 else pi) + pi * s / steps;
  [2 * strand * loop + 2 * strand * t / (2 * pi) + bulge * std.sin(t), top * std.cos(t)]
  for s in std.range(0, steps)
];

// Segment j: the front (even j) or back (odd j) of loop j / 2. Its first child is the lead that takes the current
// out when it is the first or last segment shown.
local segment(j) =
  local loop = std.floor(j / 2);
  local front = j % 2 == 0;
  local end = leadEnd - loopX[2];
  // The leads go round the coil, not through it: the first over its top, the last down beside its last loop.
  local leadLine = if j == 0 then [[0, top], [0, rise], [end, rise], [end, lead]]
  else [[2 * strand * (loop + 1), top], [2 * strand * (loop + 1) + gap, top], [2 * strand * (loop + 1) + gap, -lead],
        [end, -lead]];
  line('Segment %d' % j, helix(loop, front), if front then copper else copperBack, if front then 7 else 3)
  + { children: [line('Lead', leadLine, copper, 3)] };

// The current's corners for k loops, in the coil group's frame when it sits at loopX[k - 1]: in along the first
// lead, round the loops, and out along the last.
local path(k) =
  local end = leadEnd - loopX[k - 1];
  local loops = std.flattenArrays([helix(i, true) + helix(i, false)[1:] for i in std.range(0, k - 1)]);
  kit.obj('Path %d' % k, at=[loopX[k - 1], 1.246], children=[
    kit.obj('P', at=c)
    for c in [[end, lead], [end, rise], [0, rise]] + loops
             + [[2 * strand * k + gap, top], [2 * strand * k + gap, -lead], [end, -lead]]
  ]);

local meter = { at: [5.5, axisY] };
local wire(name, points) = kit.obj(name) + kit.with('LineRenderer', {
  points: [p + [0] for p in points],
  width: 0.08,
  color: copper,
  sortingOrder: 3,
});

{
  axisY: axisY,
  leadEnd: leadEnd,
  meterAt: meter.at,

  rotor: kit.obj('Rotor', at=[rotorX, axisY], children=[
    kit.obj('Wheel') + kit.with('SpriteRenderer', { sprite: 'art/wheel.svg', size: [3.4, 3.4], sortingOrder: 2 }),
    // At angle 0 the magnet stands across the coil's axis, where the flux through the coil changes fastest.
    kit.obj('Magnet', rotation=[0, 0, 90], children=[
      kit.obj('N pole', at=[-1.0, 0]) + kit.with('Charge', { sign: 1, value: 1 }),
      kit.obj('S pole', at=[1.0, 0]) + kit.with('Charge', { sign: -1, value: 1 }),
      // Between the pole letters, so that its arrows leave N and S readable: a quarter of the magnet's length, as
      // on the bar-magnet lab's magnet.
      kit.obj('Field inside', active=false) + kit.with('SpriteRenderer', {
        sprite: 'kit:art/bar_magnet_field_inside.svg',
        size: [0.66, 0.56],
        sortingOrder: 6,
      }),
    ]) + kit.with('SpriteRenderer', { sprite: 'kit:art/bar_magnet.svg', size: [2.6, 0.76], sortingOrder: 5 }),
  ]),

  tap: [
    kit.obj('Tap', at=[-4.25, 3.3]) + kit.with('SpriteRenderer', {
      sprite: 'art/tap.svg',
      size: [2.0, 1.2],
      sortingOrder: 4,
    }),
    kit.obj('Water', at=[-3.6, 2.72]) + kit.with('SpriteRenderer', {
      sprite: 'art/water.svg',
      size: [0.36, 2.1],
      pivot: [0.5, 1],
      sortingOrder: 3,
    }),
  ],

  coil: kit.obj('Coil', at=holder.at, scale=[holder.stretch, 1, 1], children=[
    kit.obj('Coil group', at=[loopX[2], 1.246], children=[segment(j) for j in std.range(0, 5)]),
  ] + [path(k) for k in [1, 2, 3]]),


  electrons: [
    kit.obj('Electrons'),
    kit.obj('Electron pool', children=[
      kit.obj('Electron', active=false) + kit.with('SpriteRenderer', {
        sprite: 'art/electron.svg',
        size: [0.38, 0.38],  // large enough to read its arrow on a 4:3 screen, small enough not to crowd the loops
        sortingOrder: 8,
      }),
    ]),
  ],

  // The leads go on to the meter's two terminal posts under its face, round below it so that they never cross, or
  // to the bulb's cap and foot. Each set is shown with its detector.
  meter: [
    kit.obj('Meter place', at=meter.at),
    kit.obj('Galvanometer', at=meter.at, children=[
      wire('Wire to black terminal', [[4.0, axisY + lead], [4.3, axisY + lead], [4.3, axisY - 1.2],
                                      [meter.at[0] - 0.385, axisY - 1.2], [meter.at[0] - 0.385, axisY - 0.7]]),
      wire('Wire to red terminal', [[4.0, axisY - lead], [4.1, axisY - lead], [4.1, axisY - 1.4],
                                    [meter.at[0] + 0.41, axisY - 1.4], [meter.at[0] + 0.41, axisY - 0.7]]),
      kit.obj('Needle', at=[0, -0.43, -0.01]) + kit.with('SpriteRenderer', {
        sprite: 'kit:art/needle.svg',
        size: [0.14, 0.95],
        pivot: [0.5, 0.1],
        sortingOrder: 10,
      }),
    ]) + kit.with('SpriteRenderer', { sprite: 'kit:art/galvanometer.svg', size: [2.0, 1.8], sortingOrder: 9 }),
    kit.obj('Bulb', at=[meter.at[0] - 0.1, meter.at[1] + 0.45], active=false, children=[
      wire('Wire to bulb 1', [[4.0, axisY + lead], [5.0, axisY + lead]]),
      wire('Wire to bulb 2', [[4.0, axisY - lead], [5.0, axisY - lead]]),
      kit.obj('Glow', at=[0, 0.3]) + kit.with('SpriteRenderer', {
        sprite: 'kit:art/bulb_glow.svg',
        size: [1.9, 1.9],
        color: '#FFFFFF00',
        sortingOrder: 10,
      }),
    ]) + kit.with('SpriteRenderer', { sprite: 'kit:art/bulb.svg', size: [1.0, 1.5], sortingOrder: 9 }),
  ],
}
