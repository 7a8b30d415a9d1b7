// The atom on the stage: the nucleus, the two electrons, the arrow between them and the wave that an emitting jump
// gives out. The orbits and their points are made by the lab when it starts (atom.cpp); the numbers of the orbits
// stand under the points, a fixed arc's length round from each.
local kit = import 'kit/kit.libsonnet';

local pi = 3.141592653589793;
local spacing = 6;  // world units from one orbit to the next
local raySlope = 10;  // degrees: the orbit points lie on a ray this far above the axis
local numberArc = 3;  // world units round the orbit from a point to its number

local polar(r, degrees) = [r * std.cos(degrees * pi / 180), r * std.sin(degrees * pi / 180)];
local point(orbit) = polar(spacing * orbit, raySlope);
local numberAt(orbit) = polar(spacing * orbit, raySlope - numberArc / (spacing * orbit) * 180 / pi);

local electron(name, sprite, orbit) = kit.obj(name, at=point(orbit) + [1], tag='MoveAble')
  // 36 px across on the narrowest screen, so that it reads as the thing to take.
  + kit.with('SpriteRenderer', { sprite: sprite, size: [3.6, 3.6], sortingOrder: 6 })
  // About half the gap between orbits, so a finger anywhere near an electron takes it: 64 px across at 4:3.
  + kit.with('CircleCollider2D', { radius: 3.2 })
  + kit.with('ElectronInfo');

local head(name, angle) = kit.obj(name, rotation=[0, 0, angle]) + kit.with('SpriteRenderer', {
  sprite: 'art/arrow_head.svg',
  size: [1, 1],
  pivot: [0.9, 0.5],
  sortingOrder: 5,
});

{
  raySlope: raySlope,

  objects: [
    kit.obj('Atom', children=[
      kit.obj('Nucleus', at=[0, 0, 0.5]) + kit.with('SpriteRenderer', {
        sprite: 'art/nucleus.svg',
        size: [3, 3],
        sortingOrder: 4,
      }),
    ]) + kit.with('HydrogenSpectrum', {
      numberOfLines: 40,
      numberOfOrbits: 9,
      pointsAngle: raySlope,
      orbitColor: '#7F93C9',
      orbitWidth: 0.12,
      StartElectron: kit.ref('Start electron'),
      EndElectron: kit.ref('End electron'),
      arrowHandler: kit.ref('Arrow'),
    }),
  ] + [kit.obj('Orbit %d' % n, at=numberAt(n)) for n in std.range(1, 9)] + [
    // Each orbit's point, where an electron can stand: a faint ring, so that the pupil sees where to drop it.
    kit.obj('Orbit %d point' % n, at=point(n) + [1.5]) + kit.with('SpriteRenderer', {
      sprite: 'art/orbit_point.svg',
      size: [2.4, 2.4],
      sortingOrder: 2,
    })
    for n in std.range(1, 9)
  ] + [
    electron('Start electron', 'art/electron_start.svg', 4),
    electron('End electron', 'art/electron_end.svg', 2),
    kit.obj('Arrow', rotation=[0, 0, raySlope], children=[
      kit.obj('Left', at=[-0.5, 0, 0]),
      kit.obj('Right', at=[0.5, 0, 0]),
    ]) + kit.with('SpriteRenderer', { sprite: 'art/arrow_body.svg', size: [1, 0.24], sortingOrder: 5 })
    + kit.with('DimentionalArrowHandler', {
      start: kit.ref('Start electron'),
      end: kit.ref('End electron'),
      Right: kit.ref('Arrow/Right'),
      RightHead: kit.ref('Right head'),
      Left: kit.ref('Arrow/Left'),
      LeftHead: kit.ref('Left head'),
    }),
    head('Right head', raySlope),
    head('Left head', raySlope + 180),
    // The wave runs up and to the right, along its own length.
    kit.obj('Wave', rotation=[0, 0, 45]) + kit.with('SpriteRenderer', {
      size: [9, 2.25],
      sortingOrder: 3,
    }) + kit.with('WaveController', {
      arrowHandler: kit.ref('Arrow'),
      spriteRenderer: kit.ref('Wave'),
      text: kit.ref('Spectrum scale/Stage area/Scale/Scale area/Pointer/Light name'),
      waveSets: [
        'art/orbit_waves/%s-Orbit/%s-0%d/' % [std.char(64 + p), std.char(64 + p), n - p]
        for p in std.range(1, 8)
        for n in std.range(p + 1, 9)
      ],
    }),
    // Where no orbit point is: the drag's "none".
    kit.obj('Nowhere', at=[1000, 1000]),
    kit.obj('Touch') + kit.with('TouchController', {
      // A finger within one and a quarter orbits of a point takes the electron to it, so that an electron follows
      // the finger from point to point and a drop on an orbit's circle near its point lands there.
      SnappedDistance: 7.5,
      ImaginaryPoint: kit.ref('Nowhere'),
      Weights: [kit.ref('Start electron'), kit.ref('End electron')],
      hydrogenSpectrum: kit.ref('Atom'),
      arrowHandler: kit.ref('Arrow'),
    }),
  ],

  // The nucleus is named in the controls card's legend: beside it, 3 units from the stage's edge, a name would
  // run into the orbits' numbers at 4:3.
  labels: [
    { text: std.toString(n), name: 'Orbit %d number' % n, target: 'Orbit %d' % n, offset: [0, 0], width: 40,
      color: '#E2E8F8', style: 'bold' }
    for n in std.range(1, 9)
  ],
}
