// The tank, the ground and the jet laid out in world units, one unit a metre: the tank's floor stands on the ground
// at `floorY`, its right wall's outer face (where the jet leaves) at `spoutX`.
local kit = import 'kit/kit.libsonnet';

local floorY = -3.4;
// The tank is 3.2 m wide inside, wide enough for the level's and the hole's read-outs at 4:3.
local tankX = -5.4;  // the water's centre line
local waterWidth = 3.2;
local spoutX = tankX + waterWidth / 2 + 0.1;
local readoutSplit = -0.45;  // m from the tank's middle

// A stage read-out: its caption ends at the pin and its value starts a space after it, whatever the stage's scale.
local pinned(name, caption, target, at) = [
  kit.text(name + ' caption', caption, kit.rect(pivot=[1, 0.5], size=[60, 30]), size=kit.theme.type.small,
           style='bold', color='#FFFFFF', align='right', wrap=false)
  + kit.with('kit.WorldPin', { target: kit.ref(target), offset: at }),
  kit.text(name + ' value', '', kit.rect(pivot=[-0.07, 0.5], size=[90, 30]), size=kit.theme.type.small, style='bold',
           color='#FFFFFF', align='left', wrap=false)
  + kit.with('kit.WorldPin', { target: kit.ref(target), offset: at }),
];

local sprite(name, art, at, size, order, pivot=[0.5, 0.5], colour='#FFFFFF') = kit.obj(name, at=at)
  + kit.with('SpriteRenderer', { sprite: art, size: size, pivot: pivot, sortingOrder: order, color: colour });

{
  floorY: floorY,
  spoutX: spoutX,

  objects: [
    sprite('Ground', 'art/ground.svg', [0, floorY - 2.5], [26, 5], 1),
    sprite('Ruler', 'art/ruler.svg', [spoutX - 0.1 + 3.6, floorY - 0.22], [7.2, 0.3], 2),
    sprite('Water', 'art/water.svg', [tankX, floorY], [waterWidth, 6], 3, pivot=[0.5, 0]),
    sprite('Surface', 'art/surface.svg', [tankX, floorY + 6], [waterWidth, 0.12], 4),
    sprite('Glass tank', 'art/tank.svg', [tankX, floorY - 0.1 + 3.3], [waterWidth + 0.4, 6.6], 5),
    sprite('Hole', 'art/hole.svg', [spoutX - 0.06, floorY + 1], [0.12, 0.2], 6),
    kit.obj('Jet', at=[spoutX, floorY + 1]) + kit.with('ParticleSystem', {
      sprite: 'art/drop.svg',
      startColor: '#FFFFFFEE',
      endColor: '#FFFFFFCC',
      lifetime: 3,
      speed: 0,
      angle: 0,
      spread: 0,
      gravity: [0, -9.8],
      rate: 240,
      maxParticles: 900,
      playOnStart: false,
      hasFloor: true,
      floor: floorY,
      sortingOrder: 7,
    }) + kit.with('WaterStream', {
      drops: kit.ref('Jet'),
      splash: kit.ref('Splash'),
      minSize: 0.1,
      sizePerDrop: 1.2,
      maxSize: 0.25,
      splashPerLanding: 2,
    }),
    kit.obj('Splash') + kit.with('ParticleSystem', {
      sprite: 'art/drop.svg',
      startColor: '#DBEAFEDD',
      endColor: '#DBEAFE00',
      startSize: 0.1,
      endSize: 0.05,
      lifetime: 0.4,
      lifetimeSpread: 0.3,
      speed: 1.3,
      speedSpread: 0.5,
      angle: 90,
      spread: 140,
      gravity: [0, -9.8],
      rate: 0,
      maxParticles: 500,
      playOnStart: false,
      hasFloor: true,
      floor: floorY - 0.02,
      sortingOrder: 7,
      seed: 3,
    }),
  ]
  // Where the scale's numbers stand: each metre up the tank's wall and along the ground from the spout.
  + [kit.obj('Level mark %d' % k, at=[tankX - waterWidth / 2 - 0.42, floorY + k]) for k in std.range(0, 6)]
  + [kit.obj('Ground mark %d' % k, at=[spoutX + k, floorY - 0.55]) for k in std.range(0, 7)],

  // The water level rides just above the surface, the hole's height just under the hole (the lab swaps the sides
  // when the hole stands above the water), so they never meet.
  readouts: kit.canvas('Stage readouts', order=1, reference=kit.theme.narrowest,
                       // Caption and value meet left of the tank's middle, so that both stay inside its walls.
                       children=pinned('Level', 'H =', 'Surface', [readoutSplit, 0.4])
                                + pinned('Hole', 'y =', 'Jet', [tankX + readoutSplit - spoutX, -0.4])),

  labels: [
    { text: '%d' % k, name: 'Level %d' % k, target: 'Level mark %d' % k, offset: [0, 0], width: 40 }
    for k in std.range(0, 6)
  ] + [
    { text: if k == 7 then '7 m' else '%d' % k, name: 'Ground %d' % k, target: 'Ground mark %d' % k,
      offset: [if k == 7 then 0.2 else 0, 0], width: 60 }
    for k in std.range(0, 7)
  ] + [
    { text: 'm', name: 'Level unit', target: 'Level mark 6', offset: [0, 0.45], width: 40 },
  ],
}
