// The lab's apparatus laid out in world units: the magnet's track, the coil with its two windings, the meter.
local kit = import 'kit/kit.libsonnet';

local coil = { centre: [3.5, 0.5], size: [3.0, 2.2] };
local left = coil.centre[0] - coil.size[0] / 2;
local top = coil.centre[1] + coil.size[1] / 2;
local px = 0.01;  // the coil pictures are drawn at 100 pixels a world unit
local strandTop = top - 12 * px;
local strandBottom = top - 208 * px;
local wireY = -3.4;
local firstStrand = left + 20 * px;
local lastStrand = left + (20 + 45 * 6) * px;

// Corners of the current's path: up the front of each turn, down its back, and round through the meter.
local corners(rightHand) =
  [[firstStrand, wireY], [firstStrand, if rightHand then strandBottom else strandTop]]
  + std.flattenArrays([
    local x = firstStrand + 0.45 * i;
    if rightHand then [[x + 0.22, strandTop], [x + 0.45, strandBottom]]
    else [[x + 0.22, strandBottom], [x + 0.45, strandTop]]
    for i in std.range(0, 5)
  ])
  + [[lastStrand, wireY]];

local path(name, rightHand) = kit.obj(name, active=true, children=[
  kit.obj('P', at=c)
  for c in corners(rightHand)
]);

local wire(name, rightHand, active) = kit.obj(name, active=active) + kit.with('LineRenderer', {
  points: [c + [0.1] for c in [corners(rightHand)[1], corners(rightHand)[0],
                                 corners(rightHand)[std.length(corners(rightHand)) - 1],
                                 corners(rightHand)[std.length(corners(rightHand)) - 2]]],
  width: 0.07,
  color: '#C87533',
  sortingOrder: 1,
});

// A pole's layout arms: one per line, turned to the line's starting direction; the tip is 0.5 units out.
local arms(angles) = kit.obj('Arms', children=[
  kit.obj('Arm %d' % k, rotation=[0, 0, angles[k]], children=[
    kit.obj('Stretch', children=[kit.obj('Tip', at=[0.5, 0])]),
  ])
  for k in std.range(0, std.length(angles) - 1)
]);

local outLeft = [100, 125, 150, 170, 190, 210, 235, 260];
local outRight = [80, 55, 30, 10, -10, -30, -55, -80];

local pole(name, at, charge, others, angles, points, colour) = kit.obj(name, at=at, children=[arms(angles)])
  + kit.with('ChargeController', {
    QPos: kit.ref(name),
    Other: [kit.ref(o) for o in others],
    Charge: charge,
    ArrowHead: 'kit:art/arrow_tip.svg',
    mat: colour,
    Reference: kit.ref(name + '/Arms'),
    ReferenceMinimumRequiredLines: points,
    LeftBottom: kit.ref('Stage card/Low corner'),
    RightTop: kit.ref('Stage card/High corner'),
  });

local magnetLines = '#BFD4FFB3';
local coilLines = '#FDBA74CC';

{
  coilCentre: coil.centre,
  magnet: kit.obj('Magnet', at=[-3.5, coil.centre[1], 0], children=[
    pole('Left', [-1.0, 0], 1, ['Right', 'Coil left', 'Coil right'], outLeft, [30, 30, 30, 30, 30, 30, 30, 30],
         magnetLines),
    pole('Right', [1.0, 0], -1, ['Left', 'Coil left', 'Coil right'], outRight,
         [30, 30, 30, 30, 100, 100, 30, 30], magnetLines),
  ]) + kit.with('SpriteRenderer', { sprite: 'kit:art/bar_magnet.svg', size: [2.4, 0.7], sortingOrder: 5 })
  + kit.with('BoxCollider', { size: [2.4, 0.7, 0.5] })
  + kit.with('MovementController', {
    Min: -6.5,
    Max: -0.6,
    MovementFactor: 0.6,
    dir: 'right',
    slider: kit.ref('Speed'),
  }),

  coil: kit.obj('Coil', at=coil.centre + [0], children=[
    pole('Coil left', [-coil.size[0] / 2, 0], 0, ['Coil right', 'Left', 'Right'], outLeft,
         [16, 16, 16, 16, 16, 16, 16, 16], coilLines)
    + kit.with('SpriteRenderer', { size: [0.7, coil.size[1]], color: '#FFFFFF00' }),
    pole('Coil right', [coil.size[0] / 2, 0], 0, ['Coil left', 'Left', 'Right'], outRight,
         [16, 16, 16, 16, 16, 16, 16, 16], coilLines)
    + kit.with('SpriteRenderer', { size: [0.7, coil.size[1]], color: '#FFFFFF00' }),
  ]) + kit.with('SpriteRenderer', { sprite: 'art/coil_right.svg', size: coil.size, sortingOrder: 3 })
  + kit.with('FieldIntensityCalculator', { CC: kit.ref('Right') })
  + kit.with('CoilController', {
    movementController: kit.ref('Magnet'),
    Magnet: kit.ref('Magnet'),
    Pole: kit.ref('Right'),
    LeftPole: kit.ref('Coil left'),
    RightPole: kit.ref('Coil right'),
  })
  + kit.with('InducedCurrentController', {
    Coil: kit.ref('Coil'),
    RightCoil: 'art/coil_right.svg',
    LeftCoil: 'art/coil_left.svg',
    LengthPerPart: 0.2,
    Marker: kit.ref('Marker'),
    charge: kit.ref('Coil right'),
    slider: kit.ref('Speed'),
    RightHandCoilEdges: kit.ref('Right-hand path'),
    LeftHandCoilEdges: kit.ref('Left-hand path'),
    NC: kit.ref('Galvanometer'),
  }),

  paths: [path('Right-hand path', true), path('Left-hand path', false)],
  wires: [wire('Right-hand wires', true, true), wire('Left-hand wires', false, false)],

  marker: kit.obj('Marker', active=false) + kit.with('SpriteRenderer', {
    sprite: 'art/marker.svg',
    size: [0.26, 0.3],
    color: '#FF0000',
    sortingOrder: 6,
  }),

  meter: [
    kit.obj('Galvanometer', at=[3.55, -3.2]) + kit.with('SpriteRenderer', {
      sprite: 'kit:art/galvanometer.svg',
      size: [1.6, 1.44],
      sortingOrder: 7,
    }) + kit.with('NeedleController', {
      charge: kit.ref('Coil right'),
      slider: kit.ref('Speed'),
      Needle: kit.ref('Needle'),
    }),
    kit.obj('Needle', at=[3.55, -3.52, -0.01]) + kit.with('SpriteRenderer', {
      sprite: 'kit:art/needle.svg',
      size: [0.12, 0.75],
      pivot: [0.5, 0.1],
      sortingOrder: 8,
    }),
    kit.obj('Bulb', at=[3.55, -3.0], active=false) + kit.with('SpriteRenderer', {
      sprite: 'kit:art/bulb.svg',
      size: [0.8, 1.2],
      sortingOrder: 8,
    }) + kit.with('BulbController', {
      charge: kit.ref('Coil right'),
      slider: kit.ref('Speed'),
      Bulb: kit.ref('Glow'),
    }),
    kit.obj('Glow', at=[3.55, -2.75], active=false) + kit.with('SpriteRenderer', {
      sprite: 'kit:art/bulb_glow.svg',
      size: [1.9, 1.9],
      color: '#FFFFFF00',
      sortingOrder: 9,
    }),
  ],
}
