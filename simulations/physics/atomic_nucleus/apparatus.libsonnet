// The atom (a nucleus and two electron shells), the three trays of particles, the strip of elements from hydrogen to
// neon, and the charge gauge with its markers.
local kit = import 'kit/kit.libsonnet';

local pi = 3.141592653589793;
local atom = [-2.8, 1.4];
local inner = 1.8;  // the inner shell's radius, two electrons
local outer = 2.6;  // the outer shell's radius, eight electrons
// Particles large enough to see and take with a finger on a 4:3 screen, where a unit of the stage is 51 px.
local nucleon = 0.52;
local electron = 0.44;
local regionDepth = 0.5;  // regions lie behind the particles, so a press finds the particle
// The atom takes a particle whose drawn disc touches or lies inside the outer shell's dashed circle, and no other:
// a trigger as large as the shell, since a contact begins where the particle's own circle meets it.
local atomReach = outer;

local polar(r, degrees) = [r * std.cos(degrees * pi / 180), r * std.sin(degrees * pi / 180)];

// The nucleus's places, filled from the middle out: one, a ring of six, a ring of twelve and four more.
// Neighbours overlap a little, packed as a nucleus is drawn; the outermost stand clear inside the inner shell.
local nucleusPlaces = [[0, 0]] + [polar(0.45, 30 + 60 * k) for k in std.range(0, 5)]
                      + [polar(0.88, 30 * k) for k in std.range(0, 11)]
                      + [polar(1.24, 45 + 90 * k) for k in std.range(0, 3)];
local nucleusReach = 1.55;
// The ring's places: the outer eight first, then the inner two, since the ring fills from its last place. The outer
// eight stand evenly, a half step off the axes, so that none sits over the charge markers' captions at the lower
// right; they fill in opposite pairs.
local ringPlaces = [polar(outer, a) for a in [157.5, 337.5, 202.5, 22.5, 112.5, 292.5, 247.5, 67.5]]
                   + [polar(inner, a) for a in [270, 90]];

// Each tray holds its particles in three rows, about a finger's width apart (48 px across and 45 px up on a 16:9
// stage), so that the touch areas of neighbours barely overlap.
local traySpacing = 0.7;
local rowSpacing = 0.66;  // up the tray: the three rows lie on its floor, below the rim
local trayHeight = 2.2;
local trayY = -2.75;
local trays = {
  Electron: { at: [-3.9, trayY], columns: 4, count: 10, size: electron, sprite: 'art/electron.svg' },
  Proton: { at: [-0.35, trayY], columns: 4, count: 10, size: nucleon, sprite: 'art/proton.svg' },
  Neutron: { at: [3.55, trayY], columns: 5, count: 13, size: nucleon, sprite: 'art/neutron.svg' },
};
local trayWidth(t) = t.columns * traySpacing + 0.4;
// A tray fills from its floor, so that the particles left in it lie in it rather than on its rim.
local trayPlace(t, i) = [
  t.at[0] + ((i % t.columns) - (t.columns - 1) / 2) * traySpacing,
  t.at[1] - rowSpacing + std.floor(i / t.columns) * rowSpacing,
];
// A finger's area on each particle, larger than the particle drawn and than the collider that decides its drop.
local touchDiameter = 48;

local slot(i, at, size) = kit.obj('Slot %d' % i, at=at) + kit.with('SpriteRenderer', {
  sprite: 'art/slot.svg',
  size: [size, size],
  sortingOrder: 2,
});
local particle(kind, t, i) = kit.obj('%s %d' % [kind, i], at=trayPlace(t, i))
  + kit.with('SpriteRenderer', { sprite: t.sprite, size: [t.size, t.size], sortingOrder: 4 })
  + kit.with('Rigidbody2D', { bodyType: 'kinematic' })
  + kit.with('CircleCollider2D', { radius: 0.5 * std.max(t.size, 0.4) })
  + kit.with('TouchArea', { diameter: touchDiameter });

local particles(kind) = [particle(kind, trays[kind], i) for i in std.range(0, trays[kind].count - 1)];
local paths(kind) = ['%ss/%s %d' % [kind, kind, i] for i in std.range(0, trays[kind].count - 1)];
local others(kind) = std.flattenArrays([paths(k) for k in std.objectFields(trays) if k != kind]);

// A region switched off until it arms itself, a second after the scene opens.
local region(name, kind, at, collider, places, isBucket=true, ignore=others(kind)) =
  kit.obj(name, at=at + [regionDepth]) + collider
  + kit.with('BucketPositionManager', {
    isBucket: isBucket,
    elementPositions: [kit.ref(p) for p in places],
    ignoreObject: [kit.ref(p) for p in ignore],
  });
local circle(r) = kit.with('CircleCollider2D', { radius: r, isTrigger: true, enabled: false });
local box(size) = kit.with('BoxCollider2D', { size: size, isTrigger: true, enabled: false });

local trayObjects(kind, plural) = [
  kit.obj(plural + ' tray', at=trays[kind].at + [0.2]) + kit.with('SpriteRenderer', {
    sprite: 'art/tray.svg',
    size: [trayWidth(trays[kind]), trayHeight],
    sortingOrder: 1,
  }),
  kit.obj(kind + ' bucket slots', children=[
    slot(i, trayPlace(trays[kind], i), trays[kind].size) for i in std.range(0, trays[kind].count - 1)
  ]),
  region(plural + ' bucket', kind, trays[kind].at, box([trayWidth(trays[kind]), trayHeight]),
         [kind + ' bucket slots/Slot %d' % i for i in std.range(0, trays[kind].count - 1)]),
];

// The strip: hydrogen and helium in the first period, lithium to neon in the second, as in the periodic table.
local elements = ['Hydrogen', 'Helium', 'Lithium', 'Beryllium', 'Boron', 'Carbon', 'Nitrogen', 'Oxygen', 'Fluorine',
                  'Neon'];
// Cells large enough that a symbol stands clear inside its cell. The strip's left cells stand in the corner above
// and right of the atom, clear of its outer shell, so that the apparatus is no wider than its trays. A 4:3 screen
// shows the stage taller than that: there the strip rises above the atom and grows, its right edge 10 px inside the
// stage card, and the camera looks higher (`narrowLook`), so that the height to spare lies evenly above and below.
local cellSize = 0.72;
local strip = [0.2, 3.95];  // hydrogen's cell; high enough that the dial's caption stands nearer the dial
local narrowCell = 1.0;
local narrowTop = 6.1;
local narrowStrip = [5.5 - 7.5 * narrowCell, narrowTop - narrowCell / 2];
local cellAt(i) = if i == 0 then [0, 0] else if i == 1 then [7 * cellSize, 0] else [(i - 2) * cellSize, -cellSize];

local gauge = [3.12, -0.17];
// The marker rows under the dial, one "+" for each proton on the atom and one "−" for each electron.
// The upper row stands clear below the dial's end figures, which are level with its foot.
local markerRows = { Plus: -0.65, Minus: -1.15 };
local gaugeWidth = 3.6;
local dialValue(v) = {
  local a = v * 9 * pi / 180,
  text: if v > 0 then '+%d' % v else if v < 0 then '−%d' % -v else '0',
  name: 'Dial %d' % v,
  target: 'Gauge',
  // The end figures, level with the dial's foot, stand further out so they keep clear of its rim on a narrow stage.
  offset: [std.sin(a) * (1.95 + 0.3 * std.abs(std.sin(a))), std.cos(a) * 1.95],
  width: 60,
  size: 24,
  color: '#C9D4EE',
};
// Ten to a row, centred under the dial: 22 px across on a 4:3 screen, with 5 px between neighbours.
local markerSize = 0.44, markerStep = 0.5;
local markerCaptionGap = markerSize / 2 + 0.13;  // 7 px between a caption and its row on a 4:3 screen
local marker(sign, i) = kit.obj('%s %d' % [sign, i + 1],
                                at=[gauge[0] + (i - 4.5) * markerStep, gauge[1] + markerRows[sign]])
  + kit.with('SpriteRenderer', {
    sprite: 'art/%s_marker.svg' % std.asciiLower(sign),
    size: [markerSize, markerSize],
    sortingOrder: 2,
  });

// The nucleus shakes about its place while it is unstable.
local shake = {
  name: 'shake',
  loop: true,
  length: 0.24,
  tracks: [{ property: 'position', keys: [
    { time: 0, value: [0, 0, -0.5] },
    { time: 0.06, value: [0.07, 0.03, -0.5] },
    { time: 0.12, value: [-0.05, -0.04, -0.5] },
    { time: 0.18, value: [0.04, -0.05, -0.5] },
    { time: 0.24, value: [0, 0, -0.5] },
  ] }],
};

{
  elements: elements,
  // Half the way from the strip's top to the trays' captions (at −4.45): the middle of the apparatus on a 4:3 screen.
  narrowLook: [0, (narrowTop - 4.45) / 2],
  // The needle turns 9° a unit of charge: clockwise for positive, anticlockwise for negative.
  positiveChargeVal: [[0, 0, -9 * k] for k in std.range(1, 10)],
  negativeChargeVal: [[0, 0, 9 * k] for k in std.range(1, 10)],

  objects: [
    kit.obj('Atom', at=atom + [regionDepth], tag='Base', children=[
      kit.obj('Shells', at=[0, 0, -regionDepth]) + kit.with('SpriteRenderer', {
        sprite: 'art/shells.svg',
        size: [5.6, 5.6],
        sortingOrder: 0,
      }),
      kit.obj('Nucleus', at=[0, 0, -regionDepth]) + kit.with('SpriteRenderer', {
        sprite: 'art/empty_nucleus.svg',
        size: [0.4, 0.4],
        sortingOrder: 3,
      }) + kit.with('Animator', { enabled: false, state: 'shake', clips: [shake] }),
      // Places only: the nucleus's layout is seen in the nucleons that fill it.
      kit.obj('Nucleus slots', at=[0, 0, -regionDepth], children=[
        kit.obj('Slot %d' % i, at=nucleusPlaces[i]) for i in std.range(0, 22)
      ]),
      kit.obj('Proton atom slots', at=[0, 0, -regionDepth], children=[
        kit.obj('Slot %d' % i, at=nucleusPlaces[2 * i]) + kit.with('SpriteRenderer', {
          sprite: 'art/slot.svg', size: [nucleon, nucleon],
        })
        for i in std.range(0, 9)
      ]),
      kit.obj('Neutron atom slots', at=[0, 0, -regionDepth], children=[
        kit.obj('Slot %d' % i, at=nucleusPlaces[if i < 10 then 2 * i + 1 else 10 + i]) + kit.with('SpriteRenderer', {
          sprite: 'art/slot.svg', size: [nucleon, nucleon],
        })
        for i in std.range(0, 12)
      ]),
      kit.obj('Electron atom slots', at=[0, 0, -regionDepth], children=[
        slot(i, ringPlaces[i], electron) for i in std.range(0, 9)
      ]),
    ]) + kit.with('CircleCollider2D', { radius: atomReach, isTrigger: true }),
    region('Nucleus region', 'Proton', atom, circle(nucleusReach), ['Atom/Nucleus slots/Slot %d' % i for i in std.range(0, 22)],
           ignore=paths('Electron')),
    region('Electron ring', 'Electron', atom, circle(atomReach),
           ['Atom/Electron atom slots/Slot %d' % i for i in std.range(0, 9)], isBucket=false),
  ] + trayObjects('Electron', 'Electrons') + trayObjects('Proton', 'Protons') + trayObjects('Neutron', 'Neutrons') + [
    kit.obj('Electrons', children=particles('Electron')),
    kit.obj('Protons', children=particles('Proton')),
    kit.obj('Neutrons', children=particles('Neutron')),
    kit.obj('Table', at=strip, children=[
      kit.obj(elements[i], at=cellAt(i)) + kit.with('SpriteRenderer', {
        sprite: 'art/cell.svg',
        size: [cellSize - 0.06, cellSize - 0.06],
        sortingOrder: 1,
      })
      for i in std.range(0, 9)
    ]) + kit.with('kit.NarrowStage', {
      camera: kit.ref('Main Camera'),
      narrowAt: narrowStrip,
      narrowScale: narrowCell / cellSize,
    }),
    kit.obj('Gauge', at=gauge) + kit.with('SpriteRenderer', {
      sprite: 'art/gauge.svg',
      size: [gaugeWidth, gaugeWidth * 230 / 400],
      pivot: [0.5, 20 / 230],
      sortingOrder: 1,
    }),
    kit.obj('Needle', at=gauge + [-0.01]) + kit.with('SpriteRenderer', {
      sprite: 'kit:art/needle.svg',
      size: [0.15, 1.4],
      pivot: [0.5, 0.1],
      sortingOrder: 3,
    }),
    kit.obj('Positive charges', children=[marker('Plus', i) for i in std.range(0, 9)]),
    kit.obj('Negative charges', children=[marker('Minus', i) for i in std.range(0, 9)]),
  ],

  labels: [
    { text: '', name: elements[i] + ' symbol', target: elements[i], offset: [0, 0], width: 56, color: kit.theme.ink,
      style: 'bold' }
    for i in std.range(0, 9)
  ] + [dialValue(v) for v in [-10, -5, 0, 5, 10]] + [
    { text: 'Electrons', target: 'Electrons tray', offset: [0, -trayHeight / 2 - 0.35], width: 160, size: 24 },
    { text: 'Protons', target: 'Protons tray', offset: [0, -trayHeight / 2 - 0.35], width: 160, size: 24 },
    { text: 'Neutrons', target: 'Neutrons tray', offset: [0, -trayHeight / 2 - 0.35], width: 160, size: 24 },
    // What the marker rows count, at their left ends.
    { text: 'Protons', name: 'Proton markers label', target: 'Positive charges/Plus 1', offset: [-markerCaptionGap, 0],
      pin: 'right', width: 120, size: 22 },
    { text: 'Electrons', name: 'Electron markers label', target: 'Negative charges/Minus 1',
      offset: [-markerCaptionGap, 0], pin: 'right', width: 120, size: 22 },
    // The caption belongs to the dial, so it stands over it, clear of the marker rows beneath.
    { text: 'Net charge', target: 'Gauge', offset: [0, 2.6], width: 150, size: 24 },
  ],
}
