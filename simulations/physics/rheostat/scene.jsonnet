local kit = import 'kit/kit.libsonnet';

// The circuit, in world units. Electrons leave the cell's − terminal (its left end: the cell is drawn turned round),
// pass the bulb or meter, enter the coil at its left terminal, run through the turns up to the sliding contact and
// rise through the contact to the rod and run along it to the rod's terminal and the cell's + terminal.
local coil = { left: -3.05, right: 3.37, turns: 25, centre: -0.5, radius: 0.45 };
local pitch = (coil.right - coil.left) / coil.turns;
local rod = 1.0;
local wireY = -3.3;
local wire = '#E8B27A';
local pi = 3.14159265358979;

// Eight corners round each turn (down the front, up the back) and the point where the turn ends.
local turn(i) = [
  kit.obj('P', at=[coil.left + pitch * (i + k / 8), coil.centre + coil.radius * std.cos(2 * pi * k / 8)])
  for k in std.range(0, 7)
] + [kit.obj('End %d' % i, at=[coil.left + pitch * (i + 1), coil.centre + coil.radius])];

local circuitCorners = [[4.0, rod], [6.0, rod], [6.0, wireY], [-6.0, wireY], [-6.0, -0.5], [-3.75, -0.5],
                        [-3.4, coil.centre + coil.radius], [-3.2, coil.centre + coil.radius]];

local line(name, points, colour=wire, width=0.14, order=2) = kit.obj(name) + kit.with('LineRenderer', {
  points: [p + [0] for p in points],
  width: width,
  color: colour,
  sortingOrder: order,
});

local meterAt = [-6.0, -1.9];

{ namespace: 'RHEOSTAT_LAB' } + kit.lab(
  title='Rheostat',
  hint='Drag the sliding contact along the coil',
  help='A rheostat is a long coil of resistance wire. Drag its sliding contact to the right and more turns join ' +
       'the circuit, so the resistance grows. Watch the electrons slow down, the bulb and the room dim and the ' +
       'needle fall back.',
  stage=[
    kit.obj('Room', at=[0, 0, 1]) + kit.with('SpriteRenderer', {
      sprite: 'art/room.svg',
      size: [15.6, 8.8],
      color: '#BFBFBF',
      sortingOrder: -5,
    }),
    line('Wires', [[6.0, wireY], [-6.0, wireY], [-6.0, -0.5], [-3.75, -0.5]]),
    kit.obj('Lead') + kit.with('LineRenderer', { width: 0.14, color: wire, sortingOrder: 2 })
    + kit.with('RheoStatTrailController', {
      lr: kit.ref('Lead'),
      Points: [kit.ref('Lead corners/A'), kit.ref('Lead corners/B'), kit.ref('Lead corners/C'),
               kit.ref('Contact/Top')],
    }),
    kit.obj('Lead corners', children=[
      kit.obj('A', at=[6.0, wireY]),
      kit.obj('B', at=[6.0, rod]),
      kit.obj('C', at=[4.0, rod]),
    ]),
    kit.obj('Rheostat', at=[0.2, 0.1]) + kit.with('SpriteRenderer', {
      sprite: 'art/rheostat.svg',
      size: [8.2, 2.8],
      sortingOrder: 4,
    }),
    kit.obj('Contact', at=[0, 0.6], children=[
      kit.obj('Grip') + kit.with('BoxCollider', { size: [1.2, 1.5, 0.5] }),
      kit.obj('Top', at=[0, rod - 0.6]),
    ]) + kit.with('SpriteRenderer', { sprite: 'art/contact.svg', size: [0.6, 1.3], sortingOrder: 8 }),
    kit.obj('Cell', at=[0, wireY], scale=[-1, 1, 1]) + kit.with('SpriteRenderer', {
      sprite: 'kit:art/cell.svg',
      size: [2.0, 0.9],
      sortingOrder: 10,  // over the electrons, which pass through the cell
    }),
    kit.obj('Bulb', at=meterAt, children=[
      kit.obj('Glow', at=[0, 0.28]) + kit.with('SpriteRenderer', {
        sprite: 'kit:art/bulb_glow.svg',
        size: [2.4, 2.4],
        color: '#FFFFFF00',
        sortingOrder: 7,
      }),
    ]) + kit.with('SpriteRenderer', { sprite: 'kit:art/bulb.svg', size: [0.9, 1.35], sortingOrder: 5 }),
    kit.obj('Galvanometer', at=meterAt, active=false, children=[
      kit.obj('Needle', at=[0, -0.32, -0.01]) + kit.with('SpriteRenderer', {
        sprite: 'kit:art/needle.svg',
        size: [0.12, 0.75],
        pivot: [0.5, 0.1],
        sortingOrder: 11,
      }),
    // Over the electrons, which pass through the meter as they pass through the cell.
    ]) + kit.with('SpriteRenderer', { sprite: 'kit:art/galvanometer.svg', size: [1.6, 1.44], sortingOrder: 10 }),
    kit.obj('Corners', children=[kit.obj('P', at=c) for c in circuitCorners]
                                + std.flattenArrays([turn(i) for i in std.range(0, coil.turns - 1)])),
    kit.obj('Electron', active=false) + kit.with('SpriteRenderer', {
      sprite: 'art/electron.svg',
      size: [0.22, 0.22],
      sortingOrder: 9,  // over the coil and the contact they run through
    }),
    kit.obj('Electron stream'),
    kit.obj('Touch') + kit.with('TouchController', { value: 11, Prompt: kit.ref('Drag the contact label') }),
    kit.obj('Current') + kit.with('RheoCurrentFlowController', {
      LengthPerPart: 0.2,
      Marker: kit.ref('Electron'),
      CoilEdges: kit.ref('Corners'),
      Parent: kit.ref('Electron stream'),
      electronContainer: kit.ref('Electron stream'),
      BulbSprite: kit.ref('Stage/Bulb/Glow'),
      GalvanoNeedle: kit.ref('Galvanometer/Needle'),
      BULB: kit.ref('Stage/Bulb'),
      GALVANO: kit.ref('Galvanometer'),
      Room: kit.ref('Room'),
      RoomLabel: kit.ref('Room label'),
      Contact: kit.ref('Contact/Top'),
      speedFactor: 30,
    }),
  ],
  labels=[
    { text: 'Rheostat', target: 'Rheostat', offset: [0, -1.65] },
    // The room behind the apparatus, which the bulb lights.
    { text: 'The room, lit by the bulb', name: 'Room label', target: 'Room', offset: [-4.2, 3.85], width: 280 },
    { text: 'Drag the contact', target: 'Contact', offset: [0, 1.25], width: 200, color: '#FFFFFF' },
    { text: 'Cell', target: 'Cell', offset: [0, 0.75] },
    { text: 'Bulb', target: 'Stage/Bulb', offset: [1.8, 0] },  // beyond the glow
    // Starting just right of the meter, whatever the screen's scale, so that the meter never covers it.
    { text: 'Galvanometer', target: 'Galvanometer', offset: [0.95, 0], width: 150, pin: 'left' },
    // The meter's symbol, between its terminals.
    { text: 'G', name: 'Meter symbol', target: 'Galvanometer', offset: [0, -0.54], width: 40, color: '#1B2540',
      style: 'bold' },
    { text: 'Electrons leave the − terminal', target: 'Cell', offset: [0, -0.85], width: 400 },
  ],
  controls=[
    kit.segmented('Meter', 'Show the current on', [
      { text: 'Bulb', onSelect: [kit.call('Current', 'OnBulbSelection')] },
      { text: 'Meter', onSelect: [kit.call('Current', 'OnGalvanoSelection')] },
    ]),
    kit.toggle('Electrons', 'Electrons', on=true, onChange=[kit.call('Current', 'OnElectronsVisibility')]),
    kit.text('Note', 'More turns in the circuit: more resistance, less current.', kit.rect(size=[252, 100]),
             size=kit.theme.type.small, color=kit.theme.muted),
  ],
)
