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

// The coil's pictures draw each half turn as a curve that bulges this far (the front to the left, the back to the
// right) from the straight line between its ends; the current's path follows the same curve through these points.
local bulge = 26 * px;
local along = [0.2, 0.4, 0.6, 0.8];
// The path is a helix in depth too: the front of each turn a little toward the camera, its back a little away from
// it, and both ends of a half turn (the top and the bottom of the coil) in between. A marker on the back is drawn
// behind the coil's front halves.
local depth = 0.01;
local halfTurn(a, b, side) = [
  local s = 1 - t;
  [a[0] * (s * s * s + 3 * s * s * t) + b[0] * (3 * s * t * t + t * t * t) + side * bulge * 3 * s * t,
   a[1] * (s * s * s + 3 * s * s * t) + b[1] * (3 * s * t * t + t * t * t),
   side * depth]
  for t in along
] + [b];

// Corners of the current's path, from the left lead round the turns to the right lead and back through the meter;
// both leads leave the coil at its foot. A right-handed coil (a right-handed helix, as a common screw thread) runs up
// the back of each turn and down its front as it goes to the right; a left-handed one up its front and down its back.
local corners(rightHand) =
  local firstSide = if rightHand then 1 else -1;  // the side of each turn's first half: its back (1) or front (-1)
  [[firstStrand, wireY, 0], [firstStrand, strandBottom, 0]]
  + std.flattenArrays([
    local x = firstStrand + 0.45 * i;
    halfTurn([x, strandBottom, 0], [x + 0.22, strandTop, 0], firstSide)
    + halfTurn([x + 0.22, strandTop, 0], [x + 0.45, strandBottom, 0], -firstSide)
    for i in std.range(0, 5)
  ])
  + [[lastStrand, wireY, 0]];

local path(name, rightHand) = kit.obj(name, active=true, children=[
  kit.obj('P', at=c)
  for c in corners(rightHand)
]);

local wire(name, rightHand, active) = kit.obj(name, active=active) + kit.with('LineRenderer', {
  points: [c[0:2] + [0.1] for c in [corners(rightHand)[1], corners(rightHand)[0],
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

// The coil's lines leave its end face outward; none starts straight along the axis, where a line runs far off the
// stage before it turns back. They come in pairs, one above the axis and its mirror image below, so that however
// many the current shows, the coil's field is as symmetric about its axis as the coil.
local outLeft = [105, 255, 125, 235, 140, 220, 155, 205];
local outRight = [75, -75, 55, -55, 40, -40, 25, -25];
// The magnet's north lines leave its face above and below and curve round to its south pole: none starts straight
// back, where a line runs far off the stage before it turns.
local northArms = [35, 65, 100, 140, -35, -65, -100, -140];
local magnetFace = 0.5;
local coilFace = 1.6;

local pole(name, at, charge, others, angles, points, colour, face, through=null) =
  kit.obj(name, at=at, children=[arms(angles)])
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
    FaceHeight: face,
  } + (if through == null then {} else { Through: kit.ref(through) }));

local magnetLines = '#BFD4FFB3';
local coilLines = '#FDBA74CC';

{
  coilCentre: coil.centre,
  magnet: kit.obj('Magnet', at=[-3.5, coil.centre[1], 0], children=[
    pole('Left', [-1.0, 0], 1, ['Right', 'Coil left', 'Coil right'], northArms, [30, 30, 30, 30, 30, 30, 30, 30],
         magnetLines, magnetFace),
    pole('Right', [1.0, 0], -1, ['Left', 'Coil left', 'Coil right'], outRight,
         [30, 30, 30, 30, 100, 100, 30, 30], magnetLines, magnetFace),
  ]) + kit.with('SpriteRenderer', { sprite: 'kit:art/bar_magnet.svg', size: [2.4, 0.7], sortingOrder: 5 })
  + kit.with('BoxCollider', { size: [2.4, 0.7, 0.5] })
  + kit.with('MovementController', {
    // Far enough from the stage's left edge that the loops round the magnet's north end stay on the stage.
    Min: -5.3,
    Max: -0.6,
    MovementFactor: 0.6,
    dir: 'right',
    slider: kit.ref('Speed'),
  }),

  coil: kit.obj('Coil', at=coil.centre + [0], children=[
    pole('Coil left', [-coil.size[0] / 2, 0], 0, ['Coil right', 'Left', 'Right'], outLeft,
         [16, 16, 16, 16, 16, 16, 16, 16], coilLines, coilFace, 'Coil right')
    + kit.with('SpriteRenderer', { size: [0.7, coil.size[1]], color: '#FFFFFF00' }),
    pole('Coil right', [coil.size[0] / 2, 0], 0, ['Coil left', 'Left', 'Right'], outRight,
         [16, 16, 16, 16, 16, 16, 16, 16], coilLines, coilFace, 'Coil left')
    + kit.with('SpriteRenderer', { size: [0.7, coil.size[1]], color: '#FFFFFF00' }),
    // The turns' front halves, over the markers on their back.
    kit.obj('Coil front') + kit.with('SpriteRenderer', {
      sprite: 'art/coil_right_front.svg', size: coil.size, sortingOrder: 5,
    }),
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
    CoilFront: kit.ref('Coil front'),
    RightCoilFront: 'art/coil_right_front.svg',
    LeftCoilFront: 'art/coil_left_front.svg',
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
    size: [0.34, 0.39],  // large enough to read which way it points on the narrowest stage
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
    // As big as the meter, its cap standing on the circuit's bottom wire.
    kit.obj('Bulb', at=[3.55, -2.9], active=false) + kit.with('SpriteRenderer', {
      sprite: 'kit:art/bulb.svg',
      size: [1.0, 1.5],
      sortingOrder: 8,
    }) + kit.with('BulbController', {
      charge: kit.ref('Coil right'),
      slider: kit.ref('Speed'),
      Bulb: kit.ref('Glow'),
    }),
    kit.obj('Glow', at=[3.55, -2.6], active=false) + kit.with('SpriteRenderer', {
      sprite: 'kit:art/bulb_glow.svg',
      size: [2.3, 2.3],
      color: '#FFFFFF00',
      sortingOrder: 9,
    }),
  ],
}
