// The apparatus on the stage, in world units: the boundary between the media along y = 0 with the point of incidence
// at the origin, the laser on its turning holder above it, the three beams, the dashed normal, the protractor's
// template and its tray, and the colliders that the wave view's edge rays meet.
local kit = import 'kit/kit.libsonnet';

// World units are a quarter of the drawing's: the stage is 4 units across, so that a tool dropped within 0.15 units
// of the point of incidence (a fingertip, about 35 pixels) goes onto it.
local u = 0.25;

local mouth = 4.05 * u;  // from the point of incidence to the laser's aperture, just beyond the protractor's rim
local laserSize = [1.35 * u, 0.52 * u];
local startAngle = 120;  // the holder's turn about z: 90 aims straight down, 180 along the boundary
local waveWidth = 0.9 * u;
// The edge points sit behind the picture's plane, where only the boundary's collider lies, so that the edge rays
// meet the boundary and then, leaving it at z = 0, the far edge of medium 2.
local edgeDepth = 0.75 * u;

// A beam's picture for the ray view, and its band for the wave view, cut along the boundary.
local beam(name, order=2) = kit.obj(name, children=[
  kit.obj('Band') + kit.with('MeshRenderer', { color: '#FF4D4D', lit: false, translucent: true }),
]) + kit.with('SpriteRenderer', {
  sprite: 'art/beam.svg',
  size: [1, 1],
  color: '#FF4D4D',
  sortingOrder: order,
});

// The protractor's numbers, every 10° from the normal, 0 to 90 in each quarter, upright so that each reads at a
// glance, inside its ring of ticks.
local pi = 3.14159265358979;
local protractorRadius = 4 * u;
local numberRadius = 0.8 * protractorRadius;
local protractorNumbers = [
  local a = d * pi / 180;
  kit.worldText('Number %d' % d, '%d' % (if d <= 90 then d else if d <= 180 then 180 - d else if d <= 270 then d - 180 else 360 - d),
                at=[numberRadius * std.sin(a), numberRadius * std.cos(a), -0.01],
                fontSize=0.368 * u, size=[0.5 * u, 0.4 * u], style='bold', order=7)
  for k in std.range(0, 35)
  for d in [10 * k]
];

local trayWidth = 1.4 * u;

local box(name, at, size) = kit.obj(name, at=at) + kit.with('BoxCollider', { size: size });

{
  waveWidth: waveWidth,
  unit: u,
  // Far enough from the point of incidence that the protractor set on it stays clear of the tray.
  trayAt: [-4.6 * u, -2.3 * u],
  trayWidth: trayWidth,

  objects: [
    kit.obj('Point of incidence', at=[0, 0]),
    kit.obj('Reflection end'),
    kit.obj('Refraction end'),
    kit.obj('Normal', at=[0, 0]) + kit.with('SpriteRenderer', {
      sprite: 'art/normal.svg',
      size: [0.05 * u, 10 * u],
      color: '#E8EEFAB0',
      sortingOrder: 1,
    }),
    beam('Incident beam'),
    beam('Reflected beam'),
    beam('Refracted beam'),
    // The laser's own red, as bright as the light it carries (the light model sets its alpha).
    kit.obj('Wave band') + kit.with('MeshRenderer', { color: '#FF4D4D', lit: false, translucent: true }),

    kit.obj('Laser holder', rotation=[0, 0, startAngle], children=[
      kit.obj('Laser', at=[mouth + laserSize[0] / 2, 0], children=[
        kit.obj('Body') + kit.with('SpriteRenderer', { sprite: 'art/laser_on.svg', size: laserSize, sortingOrder: 4 }),
        // A round button on the body, its touch a little larger than its picture (about 50 pixels); the rest of the
        // laser is the grip's, so that a finger on the body turns the laser rather than switching it off.
        kit.obj('Switch', at=[-0.11 * u, 0, -0.01]) + kit.with('SpriteRenderer', {
          sprite: 'icon:power-settings-new-rounded',
          size: [0.38 * u, 0.38 * u],
          color: '#FFFFFF',
          sortingOrder: 5,
        }) + kit.with('CircleCollider2D', { radius: 0.45 * u })
        + kit.with('OnOffLaser', { OnSprite: 'art/laser_on.svg', OffSprite: 'art/laser_off.svg' }),
        kit.obj('Handle', at=[0.25 * u, 0]) + kit.with('BoxCollider2D', { size: [2.0 * u, 1.3 * u] })
        + kit.with('LensRotationMovement'),
      ]),
      kit.obj('Mouth', at=[mouth, 0]),
      kit.obj('Right', at=[mouth, -waveWidth / 2, edgeDepth]),
      kit.obj('Left', at=[mouth, waveWidth / 2, edgeDepth]),
    ]),

    // The boundary, thin and behind the picture's plane; the far edge of medium 2 below and beside it, beyond what
    // any screen shows, so that the wave band runs off the stage.
    box('Boundary', [0, -0.05 * u, edgeDepth], [60 * u, 0.1 * u, 0.5 * u]),
    kit.obj('Far edge', children=[
      box('Floor', [0, -14 * u, 0], [60 * u, 4 * u, 0.4 * u]),
      box('Left wall', [-14 * u, -6 * u, 0], [4 * u, 12.02 * u, 0.4 * u]),
      box('Right wall', [14 * u, -6 * u, 0], [4 * u, 12.02 * u, 0.4 * u]),
    ]),

    // The protractor's template: the tray puts copies of it on the stage.
    kit.obj('Protractor', active=false, children=protractorNumbers) + kit.with('SpriteRenderer', {
      sprite: 'art/protractor.svg',
      size: [2 * protractorRadius, 2 * protractorRadius],
      sortingOrder: 6,
    }) + kit.with('CircleCollider2D', { radius: protractorRadius, isTrigger: true })
    + kit.with('Rigidbody2D', { bodyType: 'kinematic' })
    + { components+: [{ type: 'DragAndDrop', enabled: false }] },
  ],

  // The tray on the stage takes the protractor back; the tool in it is a card on a canvas standing over it.
  tray(at):: kit.obj('Tray', at=at, tag='T1', children=[
    kit.obj('Tray picture') + kit.with('SpriteRenderer', {
      sprite: 'art/tray.svg',
      size: [trayWidth, trayWidth],
      sortingOrder: 1,
    }),
  ]) + kit.with('BoxCollider2D', { size: [trayWidth, trayWidth], isTrigger: true })
  + kit.with('Tray', { item: kit.ref('Protractor tool') }),

  tools: kit.canvas('Tools', order=2, reference=kit.theme.narrowest, children=[
    kit.worldCard('Protractor tool', 'Tray', [72, 72])
    + kit.with('Image', { sprite: 'art/protractor_icon.svg', blocksPointer: true })
    + kit.with('DragAndDropUIItem', { spawnTemplate: kit.ref('Protractor') }),
  ]),
}
