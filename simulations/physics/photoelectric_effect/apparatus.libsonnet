// The stage: a lamp shining on a metal plate, the photons and electrons that the pools hand out, and the graph of
// the freed electrons' kinetic energy against the light's frequency. Positions are world units on a 13 × 9 stage.
local kit = import 'kit/kit.libsonnet';

local pi = 3.14159265358979;

// The stage is 11 units wide: the lamp and metal on the left, the graph on the right, close enough together that
// a 4:3 screen shows them large.
local emission = [-3.95, 1.6];  // the lamp's window
local face = [-1.75, -2.7];  // where the light falls on the metal's top face
// The light runs down and to the right (x grows), so the plain arc tangent gives its direction.
local degrees = std.atan((face[1] - emission[1]) / (face[0] - emission[0])) * 180 / pi;
local along(d) = [emission[0] - d * std.cos(degrees * pi / 180), emission[1] - d * std.sin(degrees * pi / 180)];
// A photon is taken back once its middle is within a unit of its target, its front just reaching the target: the
// target lies a little way into the face, so that the wave is seen to strike the metal.
local target = along(-(std.sqrt(std.pow(face[0] - emission[0], 2) + std.pow(face[1] - emission[1], 2)) + 0.42));

// The graph's corners: 400 THz and 0 eV at the origin, 1199 THz and 2 eV at the far corner, with room up to 3 eV.
local origin = [1.0, -3.0];
local corner = [4.85, 0.4];
local perEv = (corner[1] - origin[1]) / 2;
local fx(THz) = origin[0] + (THz - 400) / 799 * (corner[0] - origin[0]);
local ey(eV) = origin[1] + eV * perEv;
local axisColour = '#C9D4EE';
local tick = 0.15;
local frequencyTicks = [400, 600, 800, 1000, 1200];
local frequencyLabels = [400, 800, 1200];  // every other tick, so that the numbers stand apart on a narrow screen
local energyTicks = [0, 1, 2, 3];

// Where freed electrons fly to: a fan above the metal, away from the incoming light.
local fan = [35, 45, 55, 65, 75, 85, 95, 105];
local reach = 2.3;

local pointCount = 60;

{
  objects: [
    kit.obj('Lamp', at=along(0.74), rotation=[0, 0, degrees])
    + kit.with('SpriteRenderer', { sprite: 'art/lamp.svg', size: [1.8, 1.08], sortingOrder: 2 }),
    kit.obj('Lamp glow', at=emission)
    + kit.with('SpriteRenderer', { sprite: 'art/lamp_glow.svg', size: [0.9, 0.9], sortingOrder: 3 }),
    kit.obj('Emission point', at=emission),
    kit.obj('Metal', at=[face[0], face[1] - 0.35])
    + kit.with('SpriteRenderer', { sprite: 'art/metal_other.svg', size: [3.4, 1.02], sortingOrder: 1 }),
    kit.obj('Light target', at=target),
    // Just above the metal's face, so that even the slowest electron is seen to leave it.
    kit.obj('Electron start', at=[face[0], face[1] + 0.3]),
    kit.obj('Surface name', at=[face[0], face[1] - 1.25]),
    kit.obj('Electron destinations', children=[
      kit.obj('Destination %d' % a, at=[face[0] + reach * std.cos(a * pi / 180),
                                        face[1] + reach * std.sin(a * pi / 180)])
      for a in fan
    ]),

    // A photon: a wave packet in the colour of its light, flying from the lamp to the metal.
    kit.obj('Photon', active=false, children=[])
    + kit.with('LineRenderer', { width: 0.06, color: '#FFFFFF', sortingOrder: 4 })
    + kit.with('PhotonController')
    + kit.with('SinWaveController', { lr: kit.ref('Photon') }),
    kit.obj('Photon pool') + kit.with('PhotonPoolManager', {
      Reference: kit.ref('Emission point'),
      InitiatingPoint: kit.ref('Emission point'),
      PhotonTemplate: kit.ref('Photon'),
      poolSize: 10,
    }),

    // A freed electron.
    kit.obj('Electron', active=false)
    + kit.with('SpriteRenderer', { sprite: 'art/electron.svg', size: [0.36, 0.36], sortingOrder: 6 })
    + kit.with('ElectronController', { electronImage: kit.ref('Electron') }),
    kit.obj('Electron pool') + kit.with('ElectronPoolManager', {
      InitiatingPoint: kit.ref('Electron start'),
      ElectronTemplate: kit.ref('Electron'),
      poolSize: 10,
    }),

    // The graph's axes, each dipping into its ticks on the way along.
    kit.obj('Frequency axis') + kit.with('LineRenderer', {
      points: std.flattenArrays([[[fx(f), origin[1], 0], [fx(f), origin[1] - tick, 0], [fx(f), origin[1], 0]]
                                 for f in frequencyTicks]) + [[fx(1200) + 0.3, origin[1], 0]],
      width: 0.05,
      color: axisColour,
      sortingOrder: 1,
    }),
    kit.obj('Energy axis') + kit.with('LineRenderer', {
      points: std.flattenArrays([[[origin[0], ey(e), 0], [origin[0] - tick, ey(e), 0], [origin[0], ey(e), 0]]
                                 for e in energyTicks]) + [[origin[0], ey(3) + 0.2, 0]],
      width: 0.05,
      color: axisColour,
      sortingOrder: 1,
    }),
  ] + [kit.obj('Frequency %d' % f, at=[fx(f), origin[1]]) for f in frequencyTicks]
  + [kit.obj('Energy %d' % e, at=[origin[0], ey(e)]) for e in energyTicks] + [
    kit.obj('Frequency caption', at=[(origin[0] + corner[0]) / 2, origin[1]]),
    kit.obj('Energy caption', at=[origin[0], ey(3) + 0.2]),
    kit.obj('Graph origin', at=origin),
    kit.obj('Graph middle', at=[(origin[0] + corner[0]) / 2, ey(1.5)]),
    // Over the graph's top right, beside its caption: no photon, electron, point or line comes there.
    kit.obj('Newest reading', at=[corner[0], ey(3) + 1.45]),
    kit.obj('Graph corner', at=corner),
    kit.obj('Law line') + kit.with('LineRenderer', { width: 0.05, color: '#FFFFFFA0', sortingOrder: 2 }),
    kit.obj('Law end', at=corner),
    kit.obj('Threshold', at=[fx(665), origin[1]], children=[
      kit.obj('Marker', at=[0, 0.2]) + kit.with('SpriteRenderer', {
        sprite: 'art/marker.svg',
        size: [0.28, 0.24],
        sortingOrder: 4,
      }),
    ]),
    kit.obj('Active points'),
    kit.obj('Idle points', children=[
      kit.obj('Point %d' % i, at=[0, 0, -0.01], active=false)
      + kit.with('SpriteRenderer', { sprite: 'art/point.svg', size: [0.16, 0.16], sortingOrder: 5 })
      for i in std.range(1, pointCount)
    ]),
    kit.obj('Graph') + kit.with('GraphController', {
      ActiveList: kit.ref('Active points'),
      PoolList: kit.ref('Idle points'),
      Origin: kit.ref('Graph origin'),
      Max: kit.ref('Graph corner'),
      lawLine: kit.ref('Law line'),
      lawEnd: kit.ref('Law end'),
      threshold: kit.ref('Threshold'),
      beyond: kit.ref('Beyond label'),
    }),
    kit.obj('Photons') + kit.with('PhotonManager', {
      Target: kit.ref('Light target'),
      EmissionPoint: kit.ref('Emission point'),
      RandomHolders: kit.ref('Electron destinations'),
      lampGlow: kit.ref('Lamp glow'),
      newestReading: kit.ref('Newest electron'),
      newestBacking: kit.ref('Newest electron backing'),
      Intensity: 3,
    }),
  ],

  labels: [
    { text: '', name: 'Photon label', target: 'Emission point', offset: [0.3, 1.9], width: 300, pin: 'left',
      color: '#FFFFFF', style: 'bold' },
    { text: '', name: 'Light name', target: 'Emission point', offset: [0.3, 2.45], width: 300, pin: 'left' },
    { text: 'Lamp', target: 'Lamp', offset: [-0.3, 1.05], width: 90 },
    { text: '', name: 'Surface label', target: 'Surface name', offset: [0, 0], width: 240 },
  ] + [
    { text: std.toString(f), name: 'Frequency %d label' % f, target: 'Frequency %d' % f, offset: [0, -0.5],
      width: 70 }
    for f in frequencyLabels
  ] + [
    { text: std.toString(e), name: 'Energy %d label' % e, target: 'Energy %d' % e, offset: [-0.2, 0], width: 40,
      pin: 'right' }
    for e in energyTicks
  ] + [
    { text: 'Frequency f (THz)', target: 'Frequency caption', offset: [0, -1.0], width: 220 },
    { text: 'Kinetic energy K (eV)', target: 'Energy caption', offset: [-0.1, 0.35], width: 260, pin: 'left' },
    { text: 'hf − φ', name: 'Law label', target: 'Law end', offset: [-0.15, 0.35], width: 90, pin: 'right',
      color: '#FFFFFF' },
    { text: '', name: 'Newest electron', target: 'Newest reading', offset: [0, 0], width: 172, pin: 'right',
      backed: true, lines: 2, color: '#FFFFFF', style: 'bold' },
    // Said only for a metal whose threshold lies past the graph's 1199 THz.
    { text: '', name: 'Beyond label', target: 'Graph middle', offset: [0, 0], width: 220, lines: 2 },
    { text: 'f₀', name: 'Threshold label', target: 'Threshold', offset: [-0.2, 0.35], width: 40, pin: 'right',
      color: '#FFFFFF' },
  ],
}
