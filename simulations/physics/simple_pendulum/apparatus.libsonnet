// The pendulums and their protractors, laid out in metres: a pendulum hangs from its pivot with its own "up" axis
// pointing down (rotation 180°), and its bob stands that many metres from the pivot that its length slider shows.
local kit = import 'kit/kit.libsonnet';

local pivotY = 0.86;
local bobDiameter = 1;  // at scale 1; the mass and length sliders draw it 0.07 to 0.15 m across
local protractorRadius = 0.36;
local gripRadius = 0.12;
// The figures' middles stand this far from the pivot, their inner edges just beyond the rim.
local figureRadius = protractorRadius + 0.1;
// The bob's own collider is small, so that its inertia about its centre adds next to nothing to the period.
local massRadius = 0.1;  // in the bob's own units: 0.007 to 0.018 m as the sliders scale it
local pi = 3.14159265358979;
local octagon(r) = [[r * std.cos(pi * k / 4), r * std.sin(pi * k / 4)] for k in std.range(0, 7)];

local pendulum(n, x, length, layer, active) = kit.obj('Pendulum_%s' % (if n == 1 then 'One' else 'Two'),
  at=[x, pivotY], rotation=[0, 0, 180], active=active, children=[
    kit.obj('Top', at=[0, 0]),
    kit.obj('End', at=[0, 1]),
    kit.obj('String') + kit.with('LineRenderer', { width: 0.012, color: '#E8EEF9', sortingOrder: 3 }),
    kit.obj('Bob', at=[0, length], layer=layer) + kit.with('SpriteRenderer', {
      sprite: 'art/bob.svg', size: [bobDiameter, bobDiameter], sortingOrder: 5,
    }) + kit.with('PolygonCollider2D', { points: octagon(massRadius) }),
    kit.obj('Grip', at=[0, length]) + kit.with('Rigidbody2D', { bodyType: 'kinematic' })
    + kit.with('CircleCollider2D', { radius: gripRadius, isTrigger: true }),
  ]) + kit.with('Rigidbody2D', { mass: 1, drag: 0, angularDrag: 0 })
  + kit.with('HingeJoint2D', { anchor: [0, 0] });

// A protractor under a pivot with its two release-angle markers, both at 0° until a pendulum is pulled aside.
local angles(n, x) = [
  kit.obj('Protractor %d' % n, at=[x, pivotY, 0.01]) + kit.with('SpriteRenderer', {
    sprite: 'art/protractor.svg', size: [2 * protractorRadius * 400 / 384, 2 * protractorRadius * 208 / 384],
    pivot: [0.5, 1 - 8 / 208], sortingOrder: 1,
  }),
] + [
  kit.obj('Marker %d%s' % [n, side], at=[x, pivotY], rotation=[0, 0, 180], children=[
    // Just inside the rim, on the scale, pointing out at the degree it marks.
    kit.obj('Arrow', at=[0, protractorRadius - 0.035]) + kit.with('SpriteRenderer', {
      sprite: 'art/marker.svg', size: [0.06, 0.06], flipY: true, sortingOrder: 2,
    }),
  ])
  for side in ['a', 'b']
];

{
  pivotY: pivotY,
  pendulum: pendulum,
  angles: angles,
  // The pivot's block hangs from the beam; the dot on it (10 of the picture's 80 pixels under its middle) marks the
  // hinge, from which the string and the protractor's angles are measured.
  pivotDotBelowMiddle:: 0.12 * 10 / 80,
  pivot(name, x):: kit.obj(name, at=[x, pivotY + self.pivotDotBelowMiddle]) + kit.with('SpriteRenderer', {
    sprite: 'art/pivot.svg', size: [0.09, 0.12], sortingOrder: 4,
  }),
  beam:: kit.obj('Beam', at=[0, pivotY + 0.065]) + kit.with('SpriteRenderer', {
    sprite: 'art/beam.svg', size: [2.2, 0.07], sortingOrder: 3,
  }),
  // The protractor's figures every 30° up to 60°, printed round its rim under the string and the bob. Straight down
  // has no figure: a swinging string would sweep through it on every swing; the dashed line and the longest tick
  // mark 0°.
  angleFigures(n, x):: [
    kit.worldText('Angle %d %d' % [n, d], '%d°' % std.abs(d),
                  at=[x + figureRadius * std.sin(d * pi / 180), pivotY - figureRadius * std.cos(d * pi / 180)],
                  fontSize=0.1, size=[0.22, 0.13], color='#D3DCEF', order=2)
    for d in [-60, -30, 30, 60]
  ],
}
