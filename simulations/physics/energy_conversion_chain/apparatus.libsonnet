// The chain's apparatus in world units: the four sources on the left, the converters in the middle, the outputs on
// the right, the paths the energy packets walk and the trigger zones that change them on the way.
local kit = import 'kit/kit.libsonnet';

local C = [-1.3, -1.8];      // where a rotor or wheel takes the energy
local T = [-1.1, -1.3];      // the middle of the solar panel
local dynamo = [0.5, -1.8];
local E = [3.9, -3.2];       // where the wire reaches the output
local X = 5.6;               // the outputs' middle
local S = [-5.6, 2.6];       // the sun
local tapOutlet = [-2.1, 2.05];
local paddles = [-2.0, -1.4];  // where the tap's water meets the wheel
local steamHits = [-2.0, -1.05];
local kettleAt = [-5.2, -2.2];
local knobX = -7.1;

local add(a, b) = [a[0] + b[0], a[1] + b[1]];
local path(name, points, active=true) = kit.obj(name, active=active, children=[
  kit.obj('P%d' % i, at=points[i])
  for i in std.range(0, std.length(points) - 1)
]);
local sprite(name, art, at, size, order, extra={}, children=[], active=true, rotation=null) =
  kit.obj(name, at=at, children=children, active=active, rotation=rotation)
  + kit.with('SpriteRenderer', { sprite: art, size: size, sortingOrder: order } + extra);
local line(name, points, color='#F59E0B', width=0.07, order=2) = kit.obj(name) + kit.with('LineRenderer', {
  points: [p + [0.05] for p in points],
  width: width,
  color: color,
  sortingOrder: order,
});
// Lines are drawn through world points.
// A trigger zone; `fields` are its EnergyTypesConvertor settings.
local zone(name, at, size, fields) = kit.obj(name, at=at)
  + kit.with('BoxCollider2D', { size: size, isTrigger: true })
  + kit.with('EnergyTypesConvertor', fields);
local refs(names) = [kit.ref(n) for n in names];
local symbol(type) = { energyConvertType: type };

// ---- the wire from each converter to the outputs ----
local wireEnd = [E[0] + 0.35, E[1]];
// Few waypoints: every leg takes 0.6 s, so the energy reaches the output within seconds.
local generatorWire = [C, dynamo, [1.8, -1.8], [1.8, -3.2], wireEnd];
// The wheel's zone is at C itself: its packets go on from there to the dynamo without a leg back to C, which would
// hold each one there for another 0.6 s.
local wheelWire = generatorWire[1:];
// The panel's lead leaves the lower edge of its tilted face, right of the stand, and runs down to the ground wire.
local panelLead = [-0.4, -1.85];
local solarWire = [T, panelLead, [-0.4, -3.2], wireEnd];
local generatorWireDrawn = [[1.3, -1.8], [1.8, -1.8], [1.8, -3.2], E];
local solarWireDrawn = [panelLead, [-0.4, -3.2], E];
// A circuit is a closed loop: every lead has a return conductor beside it, a little lower and to the left, that
// runs from the converter's second terminal to the output's.
local returnGap = 0.18;
local returnColor = '#B45309';
local returnOf(points) = [[points[0][0], points[0][1] - returnGap]]
                         + [[p[0] - returnGap, p[1] - returnGap] for p in points[1:std.length(points) - 1]]
                         + [[points[std.length(points) - 1][0], points[std.length(points) - 1][1] - returnGap]];
local twin(name, points, order) = [
  line(name, points, '#F59E0B', 0.08, order),
  line(name + ' return', returnOf(points), returnColor, 0.08, order),
];

// Heat and stray energy rising off a part until it fades out.
local rising(name, from, dx) = path(name, [add(from, [dx * 0.3, 0.5]), add(from, [dx * 0.8, 1.4]),
                                           add(from, [dx * 1.2, 2.3]), add(from, [dx * 1.5, 3.1])]);

local riderPaths = [
  path('Rider path 1', [[-4.72, -1.05], [-4.78, -2.76], [-3.92, -2.68], C, add(C, [0.15, 0.05])]),
  path('Rider path 2', [[-5.3, -0.95], [-5.0, -1.7], [-4.78, -2.76], [-3.92, -2.68], C, add(C, [0.15, 0.05])]),
];
local waterPaths = [
  // The packets ride just beside the falling water, so that both are seen.
  path('Water path 1', [add(tapOutlet, [0.22, 0]), [-1.88, 1.0], [-1.88, 0.0], [-1.86, -0.8], paddles,
                        add(paddles, [0.1, -0.1])]),
  path('Water path 2', [add(tapOutlet, [0.26, -0.1]), [-1.86, 1.2], [-1.86, 0.2], [-1.85, -0.7], paddles,
                        add(paddles, [0.1, -0.1])]),
];
local steamPaths = [
  path('Steam path 1', [[-6.3, -3.0], [-5.95, -2.9], [-5.15, -2.45], [-4.3, -1.95], [-3.75, -1.62], [-2.9, -1.25], steamHits,
                        add(steamHits, [0.1, 0])]),
  path('Steam path 2', [[-6.3, -3.0], [-5.95, -2.95], [-5.4, -2.4], [-4.3, -2.0], [-3.78, -1.7], [-2.8, -1.35], steamHits,
                        add(steamHits, [0.1, 0])]),
];

// The sun's rays, each carrying a path of sunlight toward the panel.
local rayAngles = [-36.9, -40.9, -44.9];
local rayLength = 5.95;
local ray(i) = kit.obj('Ray %d' % (i + 1), rotation=[0, 0, rayAngles[i]], children=[
  sprite('Beam', 'art/ray.svg', [(rayLength + 0.9) / 2, 0], [rayLength - 0.9, 0.42], 1),
  path('Sunlight path %d' % (i + 1), [[0.95, 0], [2.6, 0], [4.3, 0], [rayLength, 0], [rayLength + 0.35, 0]]),
]);

// ---- the outputs' inner paths ----
local lampPaths(prefix) = {
  local base = [[4.9, -3.5], [X, -3.2], [X, -1.45]],
  light: path(prefix + ' light path', base + [[X, -0.75], [X, 0.2], [X, 1.1]]),
  left: path(prefix + ' heat path left', base + [[X - 0.7, -1.15], [X - 1.5, -0.65], [X - 2.2, -0.2]]),
  right: path(prefix + ' heat path right', base + [[X + 0.7, -1.15], [X + 1.5, -0.65], [X + 1.95, -0.2]]),
};
local bulbPaths = lampPaths('Bulb');
local saverPaths = lampPaths('Saver');
local beakerBase = [[4.78, -3.05], [5.05, -2.72]];
local beakerPaths = {
  w1: path('Beaker water path 1', beakerBase + [[5.1, -2.3], [5.0, -1.95]]),
  w2: path('Beaker water path 2', beakerBase + [[4.75, -2.3], [4.6, -1.95]]),
  w3: path('Beaker water path 3', beakerBase + [[5.35, -2.3], [5.2, -1.95]]),
  lost: path('Beaker lost path', beakerBase + [[5.0, -2.2], [4.95, -1.6], [4.9, -0.9], [4.8, -0.1]]),
};
local fanBase = [[4.9, -3.25], [X, -3.1], [X, -1.45]];
local fanPaths = {
  blade1: path('Fan blade path 1', fanBase + [[X, -0.95], [X - 0.35, -0.3], [X - 0.7, 0.3], [X - 0.9, 0.9]]),
  blade2: path('Fan blade path 2', fanBase + [[X, -0.95], [X + 0.6, -0.65], [X + 1.2, -0.3], [X + 1.7, 0.0]]),
  heat: path('Fan heat path', fanBase + [[X + 0.5, -1.65], [X + 1.2, -1.85], [X + 1.8, -1.75], [X + 2.1, -1.6]]),
};

{
  C: C,
  S: S,
  E: E,

  // ---- sources (all hidden until the pupil or the opening choice picks one) ----
  cyclist: sprite('Cyclist', 'art/cyclist_upright_0.svg', [-5.0, -1.9], [3.6, 3.2], 4, active=false, children=[
    sprite('Pip %d' % i, 'art/pip.svg', [-1.75 + i * 0.14, 1.95], [0.1, 0.22], 5)
    for i in std.range(0, 25)
  ] + [kit.obj('Stamina point', at=[-0.0, 2.35])]) + kit.with('EnergyEmission', {
    convertor: 0,
    isCycle: true,
    slider: kit.ref('Pedalling'),
    emissionDelay: 0.2,
    emissionPaths: refs(['Rider path 1', 'Rider path 2']),
  }),

  tap: sprite('Tap', 'art/tap.svg', [-2.76, 2.6], [2.4, 1.6], 4, active=false, children=[
    kit.obj('Tap lever rest', at=[0.2, 0.62, -1]),
    sprite('Tap lever', 'art/tap_lever.svg', [0.2, 0.62, -1], [0.42, 1.4], 6, { pivot: [0.5, 0.15] })
    + kit.with('BoxCollider2D', { size: [1.1, 1.6], offset: [0, 0.5] })
    + kit.with('OutputManager', { spawner: kit.ref('Tap water'), initialPositionofWall: kit.ref('Tap lever rest') }),
    kit.obj('Tap water', at=[tapOutlet[0] + 2.76, tapOutlet[1] - 2.6]) + kit.with('ParticleSystem', {
      sprite: 'art/drop.svg',
      startColor: '#BFDBFEEE',
      endColor: '#93C5FDDD',
      lifetime: 2,
      speed: 0.6,
      speedSpread: 0.1,
      angle: -90,
      spread: 4,
      emitSize: [0.12, 0],
      gravity: [0, -9.8],
      rate: 90,
      maxParticles: 400,
      playOnStart: false,
      hasFloor: true,
      floor: -1.3,
      sortingOrder: 7,
    }) + kit.with('WaterStream', {
      drops: kit.ref('Tap water'),
      splash: kit.ref('Tap splash'),
      dropSpeed: 0.6,
      minSize: 0.08,
      sizePerDrop: 2,
      maxSize: 0.26,
      splashPerLanding: 1,
    }),
    kit.obj('Tap splash') + kit.with('ParticleSystem', {
      sprite: 'art/drop.svg',
      startColor: '#DBEAFEDD',
      endColor: '#DBEAFE00',
      startSize: 0.09,
      endSize: 0.04,
      lifetime: 0.35,
      speed: 1.2,
      speedSpread: 0.5,
      angle: 100,
      spread: 120,
      gravity: [0, -9.8],
      rate: 0,
      maxParticles: 300,
      playOnStart: false,
      sortingOrder: 7,
      seed: 5,
    }),
  ]) + kit.with('EnergyEmission', {
    convertor: 1,
    isTap: true,
    tap: kit.ref('Tap lever'),
    emissionDelay: 0.15,
    emissionPaths: refs(['Water path 1', 'Water path 2']),
  }),

  kettle: sprite('Kettle', 'art/kettle.svg', kettleAt, [3.0, 2.6], 5, active=false, children=[
    sprite('Flame', 'art/flame.svg', [0.05, -0.78], [1.3, 0.65], 6, { pivot: [0.5, 0] }, active=false),
    kit.obj('Steam', at=[1.45, 0.55], active=false) + kit.with('ParticleSystem', {
      sprite: 'art/steam.svg',
      startColor: '#FFFFFFF2',
      endColor: '#E2E8F000',
      startSize: 0.35,
      endSize: 1.1,
      lifetime: 1.4,
      speed: 1.9,
      speedSpread: 0.2,
      angle: 28,
      spread: 18,
      gravity: [0, 0.4],
      rate: 30,
      maxParticles: 160,
      sortingOrder: 8,
      seed: 7,
    }),
    sprite('Gas track', 'art/gas_track.svg', [knobX - kettleAt[0], -1.14 - kettleAt[1]], [0.42, 1.5], 5),
    line('Gas pipe', [[knobX, -1.9], [knobX, -3.0], [-6.1, -3.0]], '#94A3B8', 0.08, 3),
    // The gas knob slides up its track: higher, a bigger flame and a faster boil.
    sprite('Gas knob', 'art/gas_knob.svg', [knobX - kettleAt[0], -1.574 - kettleAt[1]], [0.6, 0.6], 9)
    + kit.with('BoxCollider2D', { size: [1.1, 1.1] })
    + kit.with('VerticalDrag', { minY: -1.574, maxY: -0.7, restPosition: [knobX, -1.574, 0] }),
  ]) + kit.with('EnergyEmission', {
    convertor: 3,
    isKattle: true,
    kattle: kit.ref('Gas knob'),
    fireObject: kit.ref('Flame'),
    steamParticle: kit.ref('Steam'),
    emissionDelay: 0.15,
    emissionPaths: refs(['Steam path 1', 'Steam path 2']),
  }),
  sun: sprite('Sun', 'art/sun_2.svg', S, [1.9, 1.9], 3, active=false, children=[ray(i) for i in [0, 1, 2]])
       + kit.with('EnergyEmission', {
         convertor: 2,
         isSun: true,
         slider: kit.ref('Sunshine'),
         emissionDelay: 0.3,
         emissionPaths: refs(['Sunlight path 1', 'Sunlight path 2', 'Sunlight path 3']),
       }),

  // ---- converters ----
  wheel: kit.obj('Generator wheel', at=C + [0], active=false, children=[
    line('Belt', [[-3.92, -2.52], [C[0], C[1] + 0.88]], '#94A3B8', 0.05, 3),
    line('Belt lower', [[-3.92, -2.84], [C[0], C[1] - 0.88]], '#94A3B8', 0.05, 3),
    line('Axle', [C, dynamo], '#64748B', 0.12, 3),
    sprite('Pulley', 'art/generator_wheel.svg', [0, 0], [1.8, 1.8], 4)
    + kit.with('Generators', { isCycleWheel: true, emission: kit.ref('Cyclist'), endRotate: kit.ref('Pulley') })
    + kit.with('Rotate', { enabled: false, speed: 60, isCycle: true }),
    sprite('Dynamo', 'art/dynamo.svg', [dynamo[0] - C[0], 0.1], [1.6, 1.3], 5)
    + kit.with('BoxCollider2D', { size: [1.2, 0.9], isTrigger: true }) + kit.with('TriggerWithShake', {}),
  ] + twin('Wire', generatorWireDrawn, 2)),

  turbine: kit.obj('Turbine', at=C + [0], active=false, children=[
    kit.obj('With tap', children=[
      sprite('Water wheel', 'art/water_wheel.svg', [0, 0], [1.9, 1.9], 4)
      + kit.with('Generators', { isTapTurbine: true, tap: kit.ref('Tap lever'), endRotate: kit.ref('Water wheel') })
      + kit.with('Rotate', { enabled: false, speed: 40 }),
    ]),
    kit.obj('With kettle', active=false, children=[
      sprite('Steam rotor', 'art/steam_rotor.svg', [0, 0], [1.9, 1.9], 4)
      + kit.with('Generators', { isKattleTurbine: true, kattle: kit.ref('Gas knob'),
                                 endRotate: kit.ref('Steam rotor') })
      + kit.with('Rotate', { enabled: false, speed: -40 }),
    ]),
    kit.obj('With sun', active=false, children=[sprite('Idle rotor', 'art/water_wheel.svg', [0, 0], [1.9, 1.9], 4)]),
    sprite('Casing', 'art/turbine_casing.svg', [0, -0.1], [2.5, 2.3], 3),
    line('Axle', [C, dynamo], '#64748B', 0.12, 5),
    sprite('Turbine dynamo', 'art/dynamo.svg', [dynamo[0] - C[0] + 0.2, 0.1], [1.6, 1.3], 5)
    + kit.with('BoxCollider2D', { size: [1.2, 0.9], isTrigger: true }) + kit.with('TriggerWithShake', {}),
  ] + twin('Wire', generatorWireDrawn, 2)),

  solarPanel: sprite('Solar panel', 'art/solar_panel.svg', [T[0], T[1] - 0.3], [3.0, 2.88], 4, active=false,
                     children=twin('Wire', solarWireDrawn, 2))
              + kit.with('Generators', { isSolarSystem: true }),

  // ---- outputs ----
  bulb: sprite('Bulb', 'kit:art/bulb.svg', [X, -1.5], [1.2, 1.8], 6, active=false, children=[
    sprite('Bulb glow', 'kit:art/bulb_glow.svg', [0, 0.15], [3.0, 3.0], 7, { color: '#FFFFFF00' }),
    sprite('Bulb holder', 'art/lamp_holder.svg', [0, -1.6], [1.6, 1.4], 5),
  ] + twin('Bulb lead', [E, [4.85, -3.64]], 4)) + kit.with('OutputManager', {
    isOutPut_Bulb: true,
    bulb_Fan_EnergySaver: kit.ref('Bulb glow'),
    onSprte: 'kit:art/bulb_glow.svg',
  }),
  energySaver: sprite('Energy saver', 'art/energy_saver.svg', [X, -1.55], [1.1, 1.7], 6, active=false, children=[
    sprite('Saver glow', 'art/energy_saver_glow.svg', [0, 0.2], [2.6, 3.3], 7, { color: '#FFFFFF00' }),
    sprite('Saver holder', 'art/lamp_holder.svg', [0, -1.55], [1.6, 1.4], 5),
  ] + twin('Saver lead', [E, [4.85, -3.6]], 4)) + kit.with('OutputManager', {
    isOutPut_enegySaver: true,
    bulb_Fan_EnergySaver: kit.ref('Saver glow'),
    onSprte: 'art/energy_saver_glow.svg',
  }),
  beaker: sprite('Beaker', 'art/beaker.svg', [X - 0.4, -2.1], [2.4, 3.0], 6, active=false, children=[
    sprite('Thermometer', 'art/thermometer.svg', [0.3, 0.35], [0.3, 2.1], 7, children=[
      sprite('Mercury', 'art/mercury.svg', [0, -0.78], [0.09, 1.6], 8, { pivot: [0.5, 0] }),
    ]),
    kit.obj('Bubbles', at=[-0.2, -0.6], active=false) + kit.with('ParticleSystem', {
      sprite: 'art/bubble.svg',
      startColor: '#FFFFFFDD',
      endColor: '#FFFFFF55',
      startSize: 0.1,
      endSize: 0.16,
      lifetime: 1.5,
      lifetimeSpread: 0.3,
      speed: 0.6,
      speedSpread: 0.3,
      angle: 90,
      spread: 20,
      emitSize: [0.9, 0.1],
      rate: 10,
      maxParticles: 60,
      sortingOrder: 7,
      seed: 11,
    }),
    sprite('Beaker heat symbol', 'art/symbol_thermal.svg', [-0.55, -0.35], [0.36, 0.36], 8),
  ] + twin('Beaker lead', [E, [4.78, -3.2], [4.78, -2.9]], 4)) + kit.with('OutputManager', {
    isOutPut_Beaker: true,
    fillImage: kit.ref('Mercury'),
    particles: kit.ref('Bubbles'),
  }),
  fan: sprite('Fan', 'art/fan_stand.svg', [X, -1.6], [2.2, 3.2], 5, active=false, children=[
    sprite('Fan blades', 'art/fan_blades.svg', [0, 0.6], [1.9, 1.9], 6),
  ] + twin('Fan lead', [E, [4.75, -3.2], [5.1, -3.1]], 4)) + kit.with('OutputManager', { isOutPut_Fan: true, bulb_Fan_EnergySaver: kit.ref('Fan blades') }),

  // ---- paths ----
  paths: kit.obj('Paths', children=riderPaths + waterPaths + steamPaths + [
    path('Generator wire path', generatorWire),
    path('Wheel wire path', wheelWire),
    path('Solar wire path', solarWire),
    rising('Wheel heat path 1', C, -1),
    rising('Wheel heat path 2', C, 1),
    rising('Paddle heat path 1', paddles, 1.8),
    rising('Paddle heat path 2', paddles, 1.1),
    rising('Steam heat path 1', steamHits, 1),
    rising('Steam heat path 2', steamHits, 0.4),
    rising('Panel heat path 1', T, 1),
    rising('Panel heat path 2', T, 0.4),
    bulbPaths.light, bulbPaths.left, bulbPaths.right,
    saverPaths.light, saverPaths.left, saverPaths.right,
    beakerPaths.w1, beakerPaths.w2, beakerPaths.w3, beakerPaths.lost,
    fanPaths.blade1, fanPaths.blade2, fanPaths.heat,
  ]),

  // ---- trigger zones, each set shown with its stage ----
  // A wheel or rotor turns: its energy stays mechanical along the axle until the dynamo makes it electrical.
  local converterZone(name, at, into, cycle, heat, wire) = zone(name, at, [0.6, 0.6], {
    isConvertor: true,
    intoSource: into,
    energyConvertType: 'Mechanical',
    alterna_PathCounter: cycle,
    outPutPath: refs(heat),
    alternativePath: refs([wire]),
  }),
  local dynamoZone(name, into) = zone(name, dynamo, [0.4, 0.4], { isConvertorJustSymbols: true, intoSource: into }
                                                                 + symbol('Electrical')),
  cycleZones: kit.obj('Cyclist zones', active=false, children=[
    zone('Pedal zone', [-4.78, -2.76], [0.45, 0.45], { isConvertorJustSymbols: true, intoSource: 'Cycle' }
                                                        + symbol('Mechanical')),
    converterZone('Wheel zone', C, 'Wheel', 4, ['Wheel heat path 1', 'Wheel heat path 2'], 'Wheel wire path'),
    dynamoZone('Wheel dynamo zone', 'Wheel'),
  ]),
  tapZones: kit.obj('Tap zones', active=false, children=[
    converterZone('Paddle zone', paddles, 'Turbine', 4, ['Paddle heat path 1', 'Paddle heat path 2'],
                  'Generator wire path'),
    dynamoZone('Tap dynamo zone', 'Turbine'),
  ]),
  kettleZones: kit.obj('Kettle zones', active=false, children=[
    zone('Boiling zone', [-5.15, -2.45], [0.5, 0.4], { isConvertorJustSymbols: true, intoSource: 'Kattle' }
                                                        + symbol('Thermal')),
    converterZone('Steam zone', steamHits, 'Turbine', 3, ['Steam heat path 1', 'Steam heat path 2'],
                  'Generator wire path'),
    dynamoZone('Kettle dynamo zone', 'Turbine'),
  ]),
  sunZones: kit.obj('Sun zones', active=false, children=[
    zone('Panel zone', T, [1.3, 1.3], {
      isConvertor: true,
      intoSource: 'SolarPanel',
      energyConvertType: 'Electrical',
      alterna_PathCounter: 3,
      outPutPath: refs(['Panel heat path 1', 'Panel heat path 2']),
      alternativePath: refs(['Solar wire path']),
    }),
  ]),

  // Every zone of an output keeps the packets it touches as that output's own.
  local entry(name, paths, into) = zone(name, E, [0.5, 0.5], { isOutPut: true, outPutPath: refs(paths),
                                                               intoSource: into } + symbol('Electrical')),
  local justSymbol(name, at, type, into) = zone(name, at, [0.4, 0.4], { isConvertorJustSymbols: true,
                                                                        intoSource: into } + symbol(type)),
  local lampZones(name, prefix, light, flag, output, into) = kit.obj(name, active=false, children=[
    entry(prefix + ' entry', light, into),
    justSymbol(prefix + ' light zone', [X, -0.85], 'Light', into),
    justSymbol(prefix + ' heat zone left', [X - 0.7, -1.15], 'Thermal', into),
    justSymbol(prefix + ' heat zone right', [X + 0.7, -1.15], 'Thermal', into),
    // At the filament, where every packet passes: the lamp glows while energy flows into it, whatever becomes
    // of each packet afterwards.
    zone(prefix + ' glow zone', [X, -1.45], [0.5, 0.5], { [flag]: true, outPutObject: kit.ref(output),
                                                           intoSource: into }),
  ]),
  // A filament bulb turns about one tenth of its energy into light, an energy saver about a quarter.
  bulbZones: lampZones('Bulb zones', 'Bulb', ['Bulb light path'] + std.flattenArrays([
    ['Bulb heat path left', 'Bulb heat path right']
    for i in std.range(1, 4)
  ]) + ['Bulb heat path left'], 'isBulb', 'Bulb', 'Bulb'),
  saverZones: lampZones('Saver zones', 'Saver', ['Saver light path', 'Saver heat path left',
                                                 'Saver heat path right', 'Saver heat path left'],
                        'isEnergySaver', 'Energy saver', 'EnergySaver'),
  beakerZones: kit.obj('Beaker zones', active=false, children=[
    entry('Beaker entry', ['Beaker water path 1', 'Beaker water path 2', 'Beaker water path 3', 'Beaker lost path'],
          'BeakerWithThermameter'),
    justSymbol('Coil zone', [5.1, -2.72], 'Thermal', 'BeakerWithThermameter'),
    // Low in the water, so that every packet has passed through it before its way ends.
    zone('Water zone', [5.0, -2.35], [1.2, 0.3], { isBeaker: true, outPutObject: kit.ref('Beaker'),
                                                   intoSource: 'BeakerWithThermameter' }),
  ]),
  fanZones: kit.obj('Fan zones', active=false, children=[
    entry('Fan entry', ['Fan blade path 1', 'Fan blade path 2', 'Fan blade path 1', 'Fan heat path'], 'Fan'),
    justSymbol('Motor zone', [X, -0.9], 'Mechanical', 'Fan'),
    justSymbol('Motor heat zone', [X + 0.5, -1.65], 'Thermal', 'Fan'),
    zone('Blade zone', [X, -0.9], [0.45, 0.45], { isFan: true, outPutObject: kit.ref('Fan'), intoSource: 'Fan' }),
  ]),

  packet: kit.obj('Packet template', active=false) + kit.with('SpriteRenderer', {
    sprite: 'art/symbol_chemical.svg',
    size: [0.36, 0.36],
    sortingOrder: 20,
  }) + kit.with('Rigidbody2D', { bodyType: 'kinematic' })
  + kit.with('CircleCollider2D', { radius: 0.14, isTrigger: true })
  + kit.with('EnergyForm', {}),
}
