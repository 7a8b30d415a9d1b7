// The discharge tube and what stands in and around it. World units; the rays run to the right along `beamY`.
local kit = import 'kit/kit.libsonnet';

local beamY = 0.4;
local plates = { at: [1.46, beamY], size: [7.22, 2.8] };  // from just past the anode nearly to the screen
local fieldStart = plates.at[0] - plates.size[0] / 2;
local fieldEnd = plates.at[0] + plates.size[0] / 2;
local screenX = 5.25;  // where the rays end, at the fluorescent screen
local screenFace = 5.33;
local cathodeX = -4.62;  // just off the solid disc's face
local holedX = -3.61;  // the disc with a hole in its middle
local objectX = 1.7;
local screenGlowX = 5.36;  // the middle of the screen's coating, seen edge on
// The screen seen face on, from the end of the tube, above its own end and over the glass's corner; the beam's spot
// stands half as far from its middle as from the axis.
local face = { at: [4.95, 2.98], size: 1.8, scale: 0.5 };
local bend = 0.85;  // the beam stays clear of the plates: their faces are 1.09 from the axis  // how far a charged ray is bent at the screen
local slightBend = 0.55;  // positive rays in the magnet: far heavier, they turn on a much wider circle

local sprite(name, art, at, size, order, active=true, color='#FFFFFF', children=[]) =
  kit.obj(name, at=at, active=active, children=children)
  + kit.with('SpriteRenderer', { sprite: art, size: size, sortingOrder: order, color: color });
local trigger(name, at, size, extra={}) = kit.obj(name, at=at)
  + kit.with('BoxCollider2D', { isTrigger: true, size: size }) + extra;
local lead(name, points, width=0.05, color='#CBD5E1') = kit.obj(name) + kit.with('LineRenderer', {
  points: [[p[0], p[1], 0] for p in points],
  width: width,
  color: color,
  sortingOrder: 2,
});

// A particle's template, copied by the sources.
local particle(name, art) = kit.obj(name, at=[cathodeX, beamY], active=false)
  + kit.with('SpriteRenderer', { sprite: art, size: [0.36, 0.36], sortingOrder: 8 })
  + kit.with('Rigidbody2D', { bodyType: 'kinematic' })
  + kit.with('CircleCollider2D', { isTrigger: true, radius: 0.08 })
  + kit.with('Particles', { _speed: 3.8 });

// One kind of ray: five spawn points across the face it leaves from, taking turns so that the particles follow one
// another evenly spaced, and two empty places that the names of the electrodes are pinned to (which disc is the
// cathode depends on the ray).
local spawnEvery = 0.7;  // seconds between two particles of one spawn point; the five share it out
local ray(name, template, x, left, holed) = kit.obj(name, children=[
  kit.obj('Spawn %d' % i, at=[x, beamY + 0.06 * (i - 2)]) + kit.with('InstantiateParticles', {
    particle: kit.ref(template),
    speed: spawnEvery,
    delay: spawnEvery / 5 * [0, 3, 1, 4, 2][i],
    isMidSpawnPoint: true,
  })
  for i in std.range(0, 4)
] + [
  kit.obj('Solid disc', at=[-4.9, beamY]),
  kit.obj('Holed disc', at=[holedX, beamY]),
] + [
  // The supply's terminals marked as this ray wires them: the cathode's terminal negative.
  kit.worldText('%s terminal' % t.side, t.sign, at=[t.x, 3.0], fontSize=0.46, size=[0.4, 0.5], color='#E2E8F0',
                style='bold', order=4)
  for t in [
    { side: 'Left', x: -4.98, sign: if std.startsWith(left, 'Cathode') then '−' else '+' },
    { side: 'Right', x: -3.02, sign: if std.startsWith(holed, 'Cathode') then '−' else '+' },
  ]
]) + { electrodes:: [left, holed] };

// A place at the screen that the beam can be turned toward, where its particles end, and the way there: a parabola
// between the plates and then the straight tangent (the rule's BeamRise, checked by the play-through). The screen
// glows there while particles arrive: on its edge, and on its face (its spot under 'Screen face').
local beamRise(x, rise) =
  local L = fieldEnd - fieldStart, c = rise / (L * L + 2 * L * (screenX - fieldEnd));
  if x <= fieldEnd then c * (x - fieldStart) * (x - fieldStart) else c * L * L + 2 * c * L * (x - fieldEnd);
local place(name, rise) = kit.obj(name, at=[screenX, beamY + rise], children=[
  // Short, so that a particle (0.16 across) never touches two places 0.3 apart at once.
  trigger('Kill', [0, 0], [0.3, 0.12], kit.with('ScreenSpot', {
    edgeGlow: kit.ref(name + '/Glow'),
    faceGlow: kit.ref('Screen face/' + name + ' spot'),
  })),
  sprite('Glow', 'art/glow.svg', [screenGlowX - screenX, 0], [0.34, 0.62], 2, active=false),
] + (if rise == 0 then [] else [kit.obj('Path', children=[
  local x = fieldStart + (fieldEnd - fieldStart) * k / 16;
  kit.obj('Point %d' % k, at=[x - screenX, beamRise(x, rise) - rise])
  for k in std.range(1, 16)
])]));

// An object that stops the rays, and its shadow on the screen: edge on, and its outline on the screen's face.
local blocker(name, art) = kit.obj(name, at=[objectX, beamY], active=false, children=[
  trigger('Kill', [0, 0], [0.8, 0.8]),
]) + kit.with('SpriteRenderer', { sprite: art, size: [0.9, 0.9], sortingOrder: 7 });
local shadowAt = [screenFace - 0.05, beamY];
local shadowColor = '#0B1324E6';
local shadow(name, art) = sprite(name, art, shadowAt, [0.4, 1.05], 3, active=false, color=shadowColor) + {
  children: [sprite('Face on', art, [face.at[0] - shadowAt[0], face.at[1] - shadowAt[1]],
                    [1.05 * face.scale * 1.4, 1.05 * face.scale * 1.4], 6, color=shadowColor)],
};

// A pair of magnet poles, one in front of the tube and one behind it, each a flat block tinted by its pole, with the
// field between them marked as out of or into the screen.
local north = '#DC2626', south = '#2563EB';
local poles(name, front, back, field) = kit.obj(name, at=plates.at, active=false, children=[
  sprite('Back', 'art/pole.svg', [0.3, 0.3], [7.6, 2.64], 0, color=back),
  sprite('Front', 'art/pole.svg', [-0.15, -0.3], [7.6, 2.64], 5, color=front + '73'),
  sprite('Field', field, [0, 0], [6.7, 1.6], 6),
]);

{
  beamY:: beamY,
  fieldStart:: fieldStart,
  fieldEnd:: fieldEnd,
  screenX:: screenX,
  bend:: bend,
  slightBend:: slightBend,
  objectX:: objectX,
  face:: face,

  places:: [
    { name: 'Screen top', rise: bend },
    { name: 'Screen middle', rise: 0 },
    { name: 'Screen bottom', rise: -bend },
    { name: 'Screen a little high', rise: slightBend },
    { name: 'Screen a little low', rise: -slightBend },
  ],

  rays:: [
    ray('Cathode rays', 'Electron', cathodeX, 'Cathode (−)', 'Anode (+)'),
    // Positive rays are made in the gas and drawn toward the cathode; some pass through its hole: then the holed
    // disc is the cathode and the rays start there.
    ray('Positive rays', 'Proton', holedX + 0.15, 'Anode (+)', 'Cathode (−)') + { active: false },
    ray('Neutral rays', 'Neutral particle', cathodeX, 'Cathode (−)', 'Anode (+)') + { active: false },
  ],

  objects: [
    sprite('Tube', 'art/tube.svg', [0, beamY], [11.2, 3.6], 1),
    sprite('Solid electrode', 'art/cathode.svg', [-5.07, beamY], [1.0, 1.4], 3),
    sprite('Holed electrode', 'art/holed_disc.svg', [holedX, beamY], [0.6, 2.8], 3),
    sprite('Supply', 'art/supply.svg', [-4.0, 3.0], [3.6, 0.8], 3),
    lead('Cathode lead', [[-5.55, beamY], [-5.85, beamY], [-5.85, 2.4], [-5.4, 2.4], [-5.4, 2.67]]),
    lead('Holed disc lead', [[holedX, beamY + 1.35], [holedX, 2.4], [-2.6, 2.4], [-2.6, 2.67]]),
    particle('Electron', 'art/electron.svg'),
    particle('Proton', 'art/proton.svg'),
    particle('Neutral particle', 'art/neutral.svg'),
  ] + self.rays + [
    // Charged rays are gathered into a narrow beam on the axis where the field begins; neutral rays (this trigger
    // hidden) run straight on.
    kit.obj('Start', at=[-3.2, beamY], children=[
      trigger('NewPath', [0, 0], [0.3, 1.2], kit.with('InstantiateParticles', {
        turnPoint: kit.ref('Middle'), speed: 3.8,
      })),
    ]),
    // The beam turns where the field begins.
    kit.obj('Middle', at=[fieldStart, beamY], children=[
      trigger('NewPath', [0, 0], [0.3, 1.2], kit.with('InstantiateParticles', {
        turnPoint: kit.ref('Screen middle'), speed: 3.8,
      })),
    ]),
  ] + [place(p.name, p.rise) for p in self.places] + [
    sprite('Plates NP', 'art/plates.svg', plates.at, plates.size, 4, active=false),
    // The same plates the other way up: the negative plate on top and the field pointing up.
    sprite('Plates PN', 'art/plates.svg', plates.at, plates.size, 4, active=false)
    + { components: [c + (if c.type == 'SpriteRenderer' then { flipY: true } else {}) for c in super.components] },
    // S in front and N behind: the field runs from N to S, out of the screen.
    poles('Poles SN', south, north, 'art/field_out.svg'),
    poles('Poles NS', north, south, 'art/field_in.svg'),
    blocker('Football', 'emoji:soccer-ball'),
    blocker('Bulb', 'emoji:light-bulb'),
    blocker('Box', 'emoji:package'),
    blocker('Star', 'emoji:star'),
    sprite('Lit screen', 'art/glow.svg', [screenGlowX, beamY], [0.42, 3.0], 2, active=false),
    sprite('Screen face', 'art/screen_face.svg', face.at, [face.size, face.size], 3, children=[
      sprite('Lit', 'art/glow.svg', [0, 0], [face.size * 0.9, face.size * 0.9], 4, active=false),
    ] + [
      sprite(p.name + ' spot', 'art/glow.svg', [0, p.rise * face.scale], [0.44, 0.44], 5, active=false)
      for p in self.places
    ]),
    // The screen's name stands under the tube, on a short lead from the screen's lower end.
    lead('Screen lead', [[screenGlowX, beamY - 1.65], [screenGlowX, beamY - 2.55]], 0.03, '#CCFBF188'),
    lead('Face lead', [[screenGlowX, beamY + 1.45], [face.at[0] + 0.2, face.at[1] - face.size / 2]], 0.03,
         '#CCFBF188'),
    shadow('Football shadow', 'emoji:soccer-ball'),
    shadow('Bulb shadow', 'emoji:light-bulb'),
    shadow('Box shadow', 'emoji:package'),
    shadow('Star shadow', 'emoji:star'),
    // The paddle wheel, its axle on glass rails: the rays push its upper paddles on, so it turns clockwise and rolls
    // away from the cathode until the rails end.
    kit.obj('Paddle wheel', at=[objectX, beamY - 0.45], active=false, children=[
      kit.obj('Wheel') + kit.with('SpriteRenderer', { sprite: 'art/paddle_wheel.svg', size: [1.6, 1.6],
                                                      sortingOrder: 7 }),
      kit.obj('Rails') + kit.with('LineRenderer', {
        points: [[-4.1, 0, 0], [2.9, 0, 0]],
        width: 0.06,
        color: '#CCFBF1AA',
        worldSpace: false,
        sortingOrder: 2,
      }),
      trigger('Kill', [0, 0.45], [0.5, 0.5]),
    ]) + kit.with('PaddleWheel', {
      degreesPerSecond: -150,
      wheel: kit.ref('Paddle wheel/Wheel'),
      rails: kit.ref('Paddle wheel/Rails'),
      axleRadius: 0.08,
      rollTo: 4.1,
    }),
    kit.obj('Finding place', at=[0.4, -3.4]),
  ],

  labels: [
    { text: 'High voltage supply', target: 'Supply', offset: [0.3, 0.65], width: 220 },
    { text: 'Fluorescent screen', target: 'Screen middle', offset: [0.25, -2.75], width: 200, pin: 'right' },
    { text: 'Electric field down, from + to −', target: 'Plates NP', offset: [0, 2.05], width: 320 },
    { text: 'Electric field up, from + to −', target: 'Plates PN', offset: [0, 2.05], width: 320 },
    { text: 'N pole, behind the tube', target: 'Poles SN/Back', offset: [0, 1.75], width: 260 },
    { text: 'S pole in front, field out of the screen', name: 'S pole in front label', target: 'Poles SN/Front',
      offset: [0.4, -1.8], width: 360 },
    { text: 'S pole, behind the tube', target: 'Poles NS/Back', offset: [0, 1.75], width: 260 },
    { text: 'N pole in front, field into the screen', name: 'N pole in front label', target: 'Poles NS/Front',
      offset: [0.4, -1.8], width: 360 },
    // Above the wheel, inside the glass, so that it rolls clear of the screen's name below the tube.
    { text: 'Paddle wheel', target: 'Paddle wheel/Wheel', offset: [0, 1.35], width: 160 },
    // Level with the face's upper half, clear of the poles' name over the tube.
    { text: 'Screen, face on', target: 'Screen face', offset: [-face.size / 2 - 0.1, 0.4], width: 180, pin: 'right' },
  ] + [
    { text: 'Shadow', name: o + ' shadow label', target: o + ' shadow', offset: [-0.3, 0], width: 100, pin: 'right' }
    for o in ['Football', 'Bulb', 'Box', 'Star']
  ] + [
    { text: '', name: 'Finding', target: 'Finding place', offset: [0, 0], width: 520, lines: 2, style: 'bold',
      color: '#F8FAFC' },
  ] + std.flattenArrays([
    [
      { text: std.strReplace(r.electrodes[0], ' ', '\n'), name: r.name + ' solid disc', target: r.name + '/Solid disc',
        offset: [-0.2, -2.15], width: 90, lines: 2 },
      { text: std.strReplace(r.electrodes[1], ' ', '\n'), name: r.name + ' holed disc', target: r.name + '/Holed disc',
        offset: [-0.15, -2.15], width: 90, lines: 2, pin: 'left' },
    ]
    for r in self.rays
  ]),
}
