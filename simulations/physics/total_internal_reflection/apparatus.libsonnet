// The apparatus on the stage, in world units: the boundary between the media along y = 0 with the point of incidence
// at the origin, the laser on its turning holder above it, the three beams, the dashed normal, the protractor's
// template and its tray, and the colliders that the wave view's edge rays meet.
local kit = import 'kit/kit.libsonnet';

local mouth = 3.15;  // from the point of incidence to the laser's aperture
local laserSize = [1.7, 0.66];
local startAngle = 120;  // the holder's turn about z: 90 aims straight down, 180 along the boundary
local waveWidth = 0.9;
// The edge points sit behind the picture's plane, where only the boundary's collider lies, so that the edge rays
// meet the boundary and then, leaving it at z = 0, the far edge of medium 2.
local edgeDepth = 0.75;

local beam(name, order=2) = kit.obj(name) + kit.with('SpriteRenderer', {
  sprite: 'art/beam.svg',
  size: [1, 1],
  color: '#FF4D4D',
  sortingOrder: order,
});

local box(name, at, size) = kit.obj(name, at=at) + kit.with('BoxCollider', { size: size });

{
  waveWidth: waveWidth,
  trayAt: [-4.9, -3.4],

  objects: [
    kit.obj('Point of incidence', at=[0, 0]),
    kit.obj('Reflection end'),
    kit.obj('Refraction end'),
    kit.obj('Normal', at=[0, 0]) + kit.with('SpriteRenderer', {
      sprite: 'art/normal.svg',
      size: [0.05, 8.4],
      color: '#E8EEFAB0',
      sortingOrder: 1,
    }),
    beam('Incident beam'),
    beam('Reflected beam'),
    beam('Refracted beam'),
    kit.obj('Wave band') + kit.with('MeshRenderer', { color: '#FF4D4DB8', lit: false, translucent: true }),

    kit.obj('Laser holder', rotation=[0, 0, startAngle], children=[
      kit.obj('Laser', at=[mouth + laserSize[0] / 2, 0], children=[
        kit.obj('Body') + kit.with('SpriteRenderer', { sprite: 'art/laser_on.svg', size: laserSize, sortingOrder: 4 }),
        // A touch of 64 pixels or more on every screen; in front of the grip where the two meet.
        kit.obj('Switch', at=[-0.14, 0, -0.01]) + kit.with('SpriteRenderer', {
          sprite: 'icon:power-settings-new-rounded',
          size: [0.44, 0.44],
          color: '#FFFFFF',
          sortingOrder: 5,
        }) + kit.with('CircleCollider2D', { radius: 0.66 })
        + kit.with('OnOffLaser', { OnSprite: 'art/laser_on.svg', OffSprite: 'art/laser_off.svg' }),
        kit.obj('Handle', at=[0.75, 0]) + kit.with('BoxCollider2D', { size: [1.1, 1.3] })
        + kit.with('LensRotationMovement'),
      ]),
      kit.obj('Mouth', at=[mouth, 0]),
      kit.obj('Right', at=[mouth, -waveWidth / 2, edgeDepth]),
      kit.obj('Left', at=[mouth, waveWidth / 2, edgeDepth]),
    ]),

    // The boundary, thin and behind the picture's plane; the far edge of medium 2 below and beside it.
    box('Boundary', [0, -0.05, edgeDepth], [60, 0.1, 0.5]),
    kit.obj('Far edge', children=[
      box('Floor', [0, -7, 0], [60, 4, 0.4]),
      box('Left wall', [-14, -4, 0], [4, 8.02, 0.4]),
      box('Right wall', [14, -4, 0], [4, 8.02, 0.4]),
    ]),

    // The protractor's template: the tray puts copies of it on the stage.
    kit.obj('Protractor', active=false, children=[]) + kit.with('SpriteRenderer', {
      sprite: 'art/protractor.svg',
      size: [6, 6],
      sortingOrder: 6,
    }) + kit.with('CircleCollider2D', { radius: 3, isTrigger: true })
    + kit.with('Rigidbody2D', { bodyType: 'kinematic' })
    + { components+: [{ type: 'DragAndDrop', enabled: false }] },
  ],

  // The tray on the stage takes the protractor back; the tool in it is a card on a canvas standing over it.
  tray(at):: kit.obj('Tray', at=at, tag='T1', children=[
    kit.obj('Tray picture') + kit.with('SpriteRenderer', { sprite: 'art/tray.svg', size: [1.6, 1.6], sortingOrder: 1 }),
  ]) + kit.with('BoxCollider2D', { size: [1.6, 1.6], isTrigger: true })
  + kit.with('Tray', { item: kit.ref('Protractor tool') }),

  tools: kit.canvas('Tools', order=2, reference=kit.theme.narrowest, children=[
    kit.worldCard('Protractor tool', 'Tray', [72, 72])
    + kit.with('Image', { sprite: 'art/protractor.svg', blocksPointer: true })
    + kit.with('DragAndDropUIItem', { spawnTemplate: kit.ref('Protractor') }),
  ]),
}
