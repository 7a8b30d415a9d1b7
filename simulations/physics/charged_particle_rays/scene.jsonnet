local kit = import 'kit/kit.libsonnet';

// The tube, its supply and their names stand in the middle of the stage's height.
local lift = -0.85;
local beamY = 0.3 + lift;
local sourceX = -5.6;
local plate = { at: [0.5, beamY], size: [4.0, 2.0] };
local screenX = 6.1;
local screenFace = 5.8;  // the fluorescent end of the tube picture
local objectX = 2.0;
local holedX = -4.2;  // the electrode with a hole, which the rays pass through
local tubeEnd = -6.5;

local trigger(name, at, size=[0.5, 0.5], extra={}) = kit.obj(name, at=at)
  + kit.with('BoxCollider2D', { isTrigger: true, size: size }) + extra;
local sprite(name, art, at, size, order, active=true, colour='#FFFFFF') = kit.obj(name, at=at, active=active)
  + kit.with('SpriteRenderer', { sprite: art, size: size, sortingOrder: order, color: colour });

// The tube's two electrodes and the high-voltage supply across them. For cathode rays the solid disc at the end is
// the cathode and the rays leave it for the holed anode; positive rays are made in the gas, drawn toward the
// cathode, and some pass through its hole: then the holed disc is the cathode and the solid one the anode.
local supply(name, solid, holed, active) = kit.obj(name, active=active, children=[
  sprite('Solid electrode', 'art/electrode.svg', [tubeEnd + 0.5, beamY], [1.0, 1.2], 3),
  sprite('Holed electrode', 'art/electrode_holed.svg', [holedX, beamY + 0.625], [0.6, 2.4], 3),
  sprite('Supply', 'art/supply.svg', [-4.75, 3.1 + lift], [3.6, 0.8], 3),  // wide enough for its name at 4:3
  kit.obj('Leads') + kit.with('LineRenderer', {
    points: [[tubeEnd, beamY, 0], [tubeEnd - 0.25, beamY, 0], [tubeEnd - 0.25, 2.45 + lift, 0],
             [-5.7, 2.45 + lift, 0], [-5.7, 2.7 + lift, 0]],
    width: 0.05,
    color: '#CBD5E1',
    sortingOrder: 2,
  }),
  kit.obj('Lead up') + kit.with('LineRenderer', {
    points: [[holedX, beamY + 1.8, 0], [holedX, 2.7 + lift, 0]],
    width: 0.05,
    color: '#CBD5E1',
    sortingOrder: 2,
  }),
]) + { electrodeNames:: [solid, holed] };
local cathodeSupply = supply('Cathode ray electrodes', 'Cathode (−)', 'Anode (+)', true);
local positiveSupply = supply('Positive ray electrodes', 'Anode (+)', 'Cathode (−)', false);
local electrodeLabels(s) = [
  { text: s.electrodeNames[0], name: s.name + ' solid label', target: s.name + '/Solid electrode',
    offset: [0.8, -1.65], width: 130 },  // in from the stage's edge, just under the tube
  // Above the tube, starting a little right of its lead at every shape, however small the world is drawn; below
  // there is no room beside the other.
  { text: s.electrodeNames[1], name: s.name + ' holed label', target: s.name + '/Holed electrode',
    offset: [0, 1.1], width: 120, pin: 'left', gap: 14 },
];

// A particle template, copied by its source.
local particle(name, art) = kit.obj(name, at=[sourceX, beamY], active=false)
  + kit.with('SpriteRenderer', { sprite: art, size: [0.2, 0.2], sortingOrder: 6 })
  + kit.with('Rigidbody2D', { bodyType: 'kinematic' })
  + kit.with('CircleCollider2D', { isTrigger: true, radius: 0.08 })
  + kit.with('Particles', { _speed: 3.8 });

// A ray's source at the cathode end: its glow and the emitter of its particles.
local source(name, template, colour, active, x=sourceX) = kit.obj(name, at=[x, beamY], active=active, children=[
  sprite('Glow', 'art/source_glow.svg', [0, 0], [0.9, 0.9], 4, colour=colour),
]) + kit.with('InstantiateParticles', { particle: kit.ref(template), speed: 0.18, isMidSpawnPoint: true });

// A place at the screen the beam can turn toward, where its particles end. A bent beam gets there along a parabola
// between the plates (a force of one size and one direction across the beam: y = c x² from where the field begins),
// then straight on along its tangent at the field's end; c is chosen so that the tangent meets the screen at `y`. In
// the magnet the path is an arc, which a bend this small matches to within a particle's size.
local fieldStart = plate.at[0] - plate.size[0] / 2;
local fieldEnd = plate.at[0] + plate.size[0] / 2;
local place(name, y) =
  local L = fieldEnd - fieldStart, c = (y - beamY) / (L * L + 2 * L * (screenX - fieldEnd));
  kit.obj(name, at=[screenX, y], children=[trigger('Kill', [0, 0], [0.3, 0.6])] + (
    if y == beamY then [] else [kit.obj('Path', children=[
      local x = fieldStart + L * k / 16;
      kit.obj('Point %d' % k, at=[x - screenX, beamY + c * (x - fieldStart) * (x - fieldStart) - y])
      for k in std.range(1, 16)
    ])]));

// An object that stops the beam, and its shadow on the screen.
local blocker(name, art) = kit.obj(name, at=[objectX, beamY], active=false, children=[
  trigger('Kill', [0, 0], [0.8, 0.8]),
]) + kit.with('SpriteRenderer', { sprite: art, size: [0.9, 0.9], sortingOrder: 7 });
local shadow(name, art) = sprite(name, art, [screenFace, beamY], [0.45, 0.95], 2, active=false,
                                 colour='#0B1324C0');

local call(method) = kit.call('Lab', method, true);

// A row of choices on a track; the chosen one's mark (its first child) is a solid pill in the lab's colour.
// Three to a row are set apart by thin rules, so that their words never read as one.
local choices(name, items, height=48, style='bold', inset=4, rules=false) = kit.obj(name, children=[
  kit.obj(items[i].name, children=[
    kit.panel('Mark', kit.fill(inset), color=kit.theme.subject.physics, radius=11, blocks=false) + { active: false },
    kit.text('Text', items[i].text, kit.fill(), size=kit.theme.type.small, style=style, align='center',
             wrap=false),
  ]) + kit.rect([i / std.length(items), 0], [(i + 1) / std.length(items), 1], [0.5, 0.5], [0, 0], [0, 0])
  + kit.with('Image', { color: '#FFFFFF00', blocksPointer: true })
  + kit.with('Button', { onClick: items[i].calls, hitPadding: [0, 8] })
  for i in std.range(0, std.length(items) - 1)
] + (if rules then [
  kit.panel('Rule %d' % i, kit.rect([i / std.length(items), 0.5], [i / std.length(items), 0.5], [0.5, 0.5], [0, 0],
                                    [2, 24]), color='#94A3B8', radius=1, blocks=false)
  for i in std.range(1, std.length(items) - 1)
] else [])) + kit.rect(size=[252, height]) + kit.with('Image', { color: kit.theme.track, cornerRadius: 14,
                                                         blocksPointer: false })
  + kit.with('CanvasGroup', { alpha: 1 });
local caption(name, text) = kit.text(name, text, kit.rect(size=[252, 28]), style='bold', wrap=false);

// Buttons that each put one object in the beam.
local objectButtons = kit.obj('Objects', children=[
  kit.obj(o.name + ' button', children=[
    kit.panel('Mark', kit.fill(3), color=kit.theme.subject.physics, radius=12, blocks=false) + { active: false },
    kit.picture('Icon', o.art, kit.rect(size=[36, 36])),
  ]) + kit.rect([o.i / 4, 0], [(o.i + 1) / 4, 1], [0.5, 0.5], [0, 0], [-6, 0])
  + kit.with('Image', { color: kit.theme.track, cornerRadius: 14 })
  + kit.with('Button', { onClick: [kit.call('Lab', o.name, true)], hitPadding: [4, 6] })
  for o in [
    { i: 0, name: 'Football', art: 'emoji:soccer-ball' },
    { i: 1, name: 'Bulb', art: 'emoji:light-bulb' },
    { i: 2, name: 'Box', art: 'emoji:package' },
    { i: 3, name: 'Star', art: 'emoji:star' },
  ]
]) + kit.rect(size=[252, 52]) + kit.with('CanvasGroup', { alpha: 1 });

{ namespace: 'ChargeInMagneticField' } + kit.lab(
  title='Cathode, positive and neutral rays',
  hint='Pick a ray, an experiment and which way it faces, and watch the beam',
  help='Choose a ray and an experiment, then which way the plates or poles face. Cathode rays bend one way, ' +
       'positive rays the other and neutral rays not at all. A sharp shadow and a turning paddle wheel show that ' +
       'the rays travel in straight lines and carry momentum.',
  spacing=1,
  stageSize=[14, 7.875],
  stage=[
    sprite('Tube', 'art/tube.svg', [0, beamY], [13, 3], 1),
    cathodeSupply,
    positiveSupply,
    particle('Electron', 'art/electron.svg'),
    particle('Proton', 'art/proton.svg'),
    particle('Neutral particle', 'art/neutral.svg'),
    source('Cathode rays', 'Electron', '#7DD3FC', true),
    source('Positive rays', 'Proton', '#FCA5A5', false, x=holedX),
    source('Neutral rays', 'Neutral particle', '#E2E8F0', false),
    // Charged rays are steered through the middle of the tube; neutral rays (this trigger off) run straight on.
    kit.obj('Start', at=[-4.8, beamY], children=[
      trigger('NewPath', [0, 0], [0.3, 1.0],
              kit.with('InstantiateParticles', { turnPoint: kit.ref('Middle'), speed: 3.8 })),
    ]),
    // The beam turns where the field begins.
    kit.obj('Middle', at=[plate.at[0] - plate.size[0] / 2, beamY], children=[
      trigger('NewPath', [0, 0], [0.3, 1.0],
              kit.with('InstantiateParticles', { turnPoint: kit.ref('Screen middle'), speed: 3.8 })),
    ]),
    place('Screen top', beamY + 0.85),
    place('Screen middle', beamY),
    place('Screen bottom', beamY - 0.85),
    // Positive rays are thousands of times heavier than electrons: a magnet that bends cathode rays hard turns
    // them only a little.
    place('Screen a little high', beamY + 0.2),
    place('Screen a little low', beamY - 0.2),
    sprite('Plates NP', 'art/plates.svg', plate.at, plate.size, 5, active=false),
    sprite('Plates PN', 'art/plates.svg', plate.at, plate.size, 5, active=false)
    + { components: [c + (if c.type == 'SpriteRenderer' then { flipY: true } else {}) for c in super.components] },
    sprite('Poles SN', 'art/poles_out.svg', plate.at, [4.0, 2.6], 5, active=false),
    sprite('Poles NS', 'art/poles_in.svg', plate.at, [4.0, 2.6], 5, active=false),
    blocker('Football', 'emoji:soccer-ball'),
    blocker('Bulb', 'emoji:light-bulb'),
    blocker('Box', 'emoji:package'),
    blocker('Star', 'emoji:star'),
    shadow('Football shadow', 'emoji:soccer-ball'),
    shadow('Bulb shadow', 'emoji:light-bulb'),
    shadow('Box shadow', 'emoji:package'),
    shadow('Star shadow', 'emoji:star'),
    // The paddle wheel, its axle on glass rails: the beam pushes its upper paddles on, so it turns clockwise and
    // rolls along the rails away from the cathode until it reaches their end.
    kit.obj('Paddle wheel', at=[objectX, beamY - 0.35], active=false, children=[
      kit.obj('Wheel') + kit.with('SpriteRenderer', { sprite: 'art/paddle_wheel.svg', size: [1.3, 1.3], sortingOrder: 7 }),
      kit.obj('Rails') + kit.with('LineRenderer', {
        points: [[-5.5, 0, 0], [3.4, 0, 0]],
        width: 0.06,
        color: '#E0F2FEAA',
        worldSpace: false,
        sortingOrder: 2,
      }),
      trigger('Kill', [0, 0.35]),
    ]) + kit.with('WheelSpin', {
      degreesPerSecond: -150,
      wheel: kit.ref('Paddle wheel/Wheel'),
      rails: kit.ref('Paddle wheel/Rails'),
      axleRadius: 0.08,
      rollTo: 4.6,
    }),
    kit.obj('Rows in use') + kit.with('ChoicesInUse', {
      lab: kit.ref('Lab'),
      plates: kit.ref('Plates choice'),
      poles: kit.ref('Poles choice'),
      objects: kit.ref('Objects'),
    }),
    kit.obj('Lab') + kit.with('SubatomicParticlesManager', {
      plates_NP: kit.ref('Plates NP'),
      plates_PN: kit.ref('Plates PN'),
      plates_SN: kit.ref('Poles SN'),
      plates_NS: kit.ref('Poles NS'),
      toggle_NP: kit.ref('Plates choice/Positive on top'),
      toggle_PN: kit.ref('Plates choice/Negative on top'),
      toggle_SN: kit.ref('Poles choice/N behind'),
      toggle_NS: kit.ref('Poles choice/S behind'),
      cathodRays: kit.ref('Cathode rays'),
      hPositiveRays: kit.ref('Positive rays'),
      b13: kit.ref('Neutral rays'),
      toggle_B13: kit.ref('Rays/Neutral'),
      toggle_CathodRays: kit.ref('Rays/Cathode'),
      toggle_HPositiveRays: kit.ref('Rays/Positive'),
      football: kit.ref('Football'),
      footballShadow: kit.ref('Football shadow'),
      bulb: kit.ref('Bulb'),
      bulbShadow: kit.ref('Bulb shadow'),
      box: kit.ref('Box'),
      boxShadow: kit.ref('Box shadow'),
      star: kit.ref('Star'),
      starShadow: kit.ref('Star shadow'),
      wheel: kit.ref('Paddle wheel'),
      toggle_Electric_Rays: kit.ref('Experiment 1/Plates'),
      toggle_Magnetic_Rays: kit.ref('Experiment 1/Poles'),
      toggle_Wheel: kit.ref('Experiment 2/Wheel'),
      toggle_Shadow: kit.ref('Experiment 2/Shadow'),
      initialSpawnTrigger: kit.ref('Start'),
      topRightTrigger: kit.ref('Screen top'),
      mideRightTrigger: kit.ref('Screen middle'),
      buttomRightTrigger: kit.ref('Screen bottom'),
      slightTopTrigger: kit.ref('Screen a little high'),
      slightBottomTrigger: kit.ref('Screen a little low'),
      cathodeRayElectrodes: kit.ref('Cathode ray electrodes'),
      positiveRayElectrodes: kit.ref('Positive ray electrodes'),
      midTrigger: kit.ref('Middle/NewPath'),
      objectButtons: [kit.ref('Objects/%s button' % o) for o in ['Football', 'Bulb', 'Box', 'Star']],
    }),
  ],
  labels=[
    { text: 'Discharge tube', target: 'Tube', offset: [0, -1.85] },
    // Starting over the poles' left part, so that the holed electrode's name has room before it at 4:3.
    { text: 'Field out of the screen', target: 'Poles SN', offset: [-0.8, 1.85], pin: 'left' },
    { text: 'Field into the screen', target: 'Poles NS', offset: [-0.8, 1.85], pin: 'left' },
    // A little right of the plates' middle, leaving the anode's name room at 4:3.
    { text: 'Electric field down', target: 'Plates NP', offset: [0.8, 1.8] },
    { text: 'Electric field up', target: 'Plates PN', offset: [0.8, 1.8] },
    { text: 'Screen', target: 'Screen middle', offset: [0, 1.85] },
    { text: 'High voltage', target: 'Cathode ray electrodes/Supply', offset: [0, 0] },
    { text: 'High voltage', name: 'High voltage label 2', target: 'Positive ray electrodes/Supply', offset: [0, 0] },
  ] + electrodeLabels(cathodeSupply) + electrodeLabels(positiveSupply),
  controls=[
    caption('Rays caption', 'Rays'),
    choices('Rays', [
      { name: 'Cathode', text: 'Cathode', calls: [call('Toggle_CathodRays')] },
      { name: 'Positive', text: 'Positive', calls: [call('Toggle_HPositiveRays')] },
      { name: 'Neutral', text: 'Neutral', calls: [call('Toggle_B13')] },
    ], style='regular', inset=1, rules=true),  // three to a row: the pill keeps clear of the words
    caption('Experiment caption', 'Experiment'),
    choices('Experiment 1', [
      // The beam stays straight until the pupil picks which way the plates or poles face.
      { name: 'Plates', text: 'Plates', calls: [call('Toggle_Electric')] },
      { name: 'Poles', text: 'Magnet', calls: [call('Toggle_Magnetic')] },
    ]),
    choices('Experiment 2', [
      { name: 'Shadow', text: 'Shadow', calls: [call('Toggle_Shadow')] },
      { name: 'Wheel', text: 'Wheel', calls: [call('Toggle_WheelPaddle'), call('Wheel')] },
    ]),
    caption('Plates caption', 'Plates'),
    choices('Plates choice', [
      { name: 'Positive on top', text: '+ on top', calls: [call('Toggle_NP')] },
      { name: 'Negative on top', text: '− on top', calls: [call('Toggle_PN')] },
    ]),
    caption('Poles caption', 'Magnet poles'),
    choices('Poles choice', [
      { name: 'N behind', text: 'N behind', calls: [call('Toggle_SN')] },
      { name: 'S behind', text: 'S behind', calls: [call('Toggle_NS')] },
    ]),
    caption('Objects caption', 'Object in the beam'),
    objectButtons,
  ],
)
