// The beam on its pivot with eight hooks, the two supports, the bench and the eight weights, in world units. The
// beam is drawn at 0.8 of its own units, so its hooks at local x ±2, ±4, ±6, ±8 (tenths of a metre) stand 1.6 apart.
local kit = import 'kit/kit.libsonnet';

local beamY = 2.1;
local beamScale = 0.8;
local beamLength = 19.6;  // its own units: the hooks' span and a plain end beyond each outer hook for a support
local benchTop = -3.9;
local supportX = 7.4;  // under the beam's plain ends, beyond the outer hooks and the tray
// A free beam turns until its end rests on a rubber stop (the lab's stop angle, in degrees). The stop's top meets
// the beam's underside there: the beam's centre line drops by supportX × tan(angle) and the underside lies half the
// beam's thickness (0.4 × beamScale) lower.
local stopAngle = 14;
local radians = stopAngle * 3.14159265 / 180;
local stopTop = beamY - supportX * std.tan(radians)
                - 0.2 * beamScale / std.cos(radians);
local arms = [-8, -6, -4, -2, 2, 4, 6, 8];
local masses = [5, 10, 15, 20, 5, 10, 15, 20];
// The weights' places on the bench, clear of the stand and of the supports at ±supportX, far enough apart that
// their masses, written at a fixed size, stay apart at 4:3. The lightest stand outermost on both sides, under the
// outer hooks, where a tilted beam brings a hung weight's force label lowest.
local homeX = [-6.4, -4.77, -3.13, -1.5, 6.4, 4.77, 3.13, 1.5];

local height(m) = 0.7 + 0.025 * m;
// A force arrow is as long as its force: 0.006 world units a newton, so 200 N is four times 50 N, and the longest,
// hung from the outer hook of a beam on its stop, ends with its value above the tray.
local arrowPerNewton = 0.006;
local arrowLength(m) = arrowPerNewton * 10 * m;
local hookName(a) = 'Hook %s%d' % [if a < 0 then 'L' else 'R', std.abs(a)];

// Wide enough that the mass written across it fits at any screen shape: all of one width, as wide as their places
// on the bench allow (1.63 apart), so that at 4:3 "20 kg" stays on its weight.
local weightWidth = 1.57;
// A finger takes a weight over at least this height (world units), reaching above the lightest, lowest ones, so
// that even at 4:3, where they are drawn smallest, each is a target of a finger's size.
local gripHeight = 1.25;
local weight(i) = local m = masses[i], h = height(m), w = weightWidth, g = std.max(h, gripHeight);
  kit.obj('Weight %d' % (i + 1), at=[homeX[i], benchTop + h], tag='MoveAble', children=[
    kit.obj('Picture', at=[0, 0, -0.01]) + kit.with('SpriteRenderer', {
      sprite: 'art/weight_free.svg',
      size: [w, h],
      pivot: [0.5, 1],
      sortingOrder: 12,
    }) + kit.with('ArrowController'),
    kit.obj('Force', at=[0, -h], active=false, children=[kit.obj('Tip', at=[0, -arrowLength(m)])])
    + kit.with('SpriteRenderer', { sprite: 'art/force_down.svg', size: [0.3, arrowLength(m)], pivot: [0.5, 1],
                                   sortingOrder: 13 })
    + kit.with('ArrowController'),
    kit.obj('Label point', at=[0, -h * 0.58]),
  ]) + kit.with('BoxCollider2D', { isTrigger: true, size: [w, g], offset: [0, g / 2 - h] })
  + kit.with('Info', {
    Power: m,
    Unengaged: 'art/weight_free.svg',
    Engaged: 'art/weight_hung.svg',
    targetPos: [0, -h * 0.58, 0],
  });

{
  weights: ['Weight %d' % (i + 1) for i in std.range(0, 7)],
  hooks: [hookName(a) for a in arms],
  masses: masses,
  stopAngle: stopAngle,

  objects: [
    kit.obj('Bench', at=[0, benchTop]) + kit.with('SpriteRenderer', {
      sprite: 'art/bench.svg',
      size: [26, 1.56],
      pivot: [0.5, 1],
      sortingOrder: 1,
    }),
    // The bench's front runs on down past the stage's foot, so that a narrower screen shows no gap under it.
    kit.obj('Bench front', at=[0, benchTop - 1.5]) + kit.with('SpriteRenderer', {
      sprite: 'art/bench_front.svg',
      size: [26, 8],
      pivot: [0.5, 1],
      sortingOrder: 1,
    }),
    kit.obj('Pivot stand', at=[0, beamY - 0.05]) + kit.with('SpriteRenderer', {
      sprite: 'art/pivot.svg',
      size: [1.6, beamY - benchTop + 0.05],
      pivot: [0.5, 0.99],
      sortingOrder: 2,
    }),
    kit.obj('Left support', at=[-supportX, benchTop], active=false) + kit.with('SpriteRenderer', {
      sprite: 'art/support.svg',
      size: [0.5, beamY - 0.16 - benchTop],
      pivot: [0.5, 0],
      sortingOrder: 2,
    }),
    kit.obj('Right support', at=[supportX, benchTop], active=false) + kit.with('SpriteRenderer', {
      sprite: 'art/support.svg',
      size: [0.5, beamY - 0.16 - benchTop],
      pivot: [0.5, 0],
      sortingOrder: 2,
    }),
    kit.obj('Left stop', at=[-supportX, benchTop]) + kit.with('SpriteRenderer', {
      sprite: 'art/stop.svg',
      size: [0.7, stopTop - benchTop],
      pivot: [0.5, 0],
      sortingOrder: 2,
    }),
    kit.obj('Right stop', at=[supportX, benchTop]) + kit.with('SpriteRenderer', {
      sprite: 'art/stop.svg',
      size: [0.7, stopTop - benchTop],
      pivot: [0.5, 0],
      sortingOrder: 2,
    }),
    // Over the beam, so that lying level the beam is seen to lie along it.
    kit.obj('Level mark', at=[0, beamY, 0.01], active=false) + kit.with('SpriteRenderer', {
      sprite: 'art/level.svg',
      size: [17, 0.06],
      sortingOrder: 6,
    }),
    kit.obj('Beam', at=[0, beamY], scale=[beamScale, beamScale, 1], children=[
      kit.obj(hookName(a), at=[a, -0.5]) + kit.with('SpriteRenderer', {
        sprite: 'art/hook.svg',
        size: [0.46, 0.76],
        pivot: [0.5, 0.1],
        sortingOrder: 4,
      })
      for a in arms
    ]) + kit.with('SpriteRenderer', { sprite: 'art/beam_ruler.svg', size: [beamLength, 0.4], sortingOrder: 5 })
    + kit.with('Rigidbody2D', { gravityScale: 0, freezePositionX: true, freezePositionY: true, angularDrag: 3,
                                mass: 0.5 })
    + kit.with('BoxCollider2D', { isTrigger: true, size: [beamLength, 0.4] })
    + kit.with('TorqueController', {
      rb: kit.ref('Beam'),
      RulerRod: 'art/beam_ruler.svg',
      MarksRod: 'art/beam_marks.svg',
      SimpleRod: 'art/beam_plain.svg',
      Weight: [kit.ref('Weight %d' % (i + 1)) for i in std.range(0, 7)],
      Masses: kit.ref('Masses'),
      Forces: kit.ref('Forces'),
      Levels: kit.ref('Level line'),
      Rulers: kit.ref('Ruler numbers'),
      LeftLimiter: kit.ref('Left support'),
      RightLimiter: kit.ref('Right support'),
      StopAngle: stopAngle,
      LeftStop: kit.ref('Left stop'),
      RightStop: kit.ref('Right stop'),
      MeanLevel: kit.ref('Level mark'),
      MassLabels: [kit.ref('Weight %d mass' % (i + 1)) for i in std.range(0, 7)]
                  + [kit.ref('Weight %d mass backing' % (i + 1)) for i in std.range(0, 7)],
      ForcesLabels: [kit.ref('Weight %d/Force' % (i + 1)) for i in std.range(0, 7)],
    }),
    kit.obj('Weights', children=[weight(i) for i in std.range(0, 7)]),
    kit.obj('Pointer', active=false) + kit.with('SpriteRenderer', {
      sprite: 'art/marker.svg',
      size: [0.6, 0.6],
      sortingOrder: 14,
    }),
    kit.obj('ImaginaryPoint', at=[1000, 1000]),
    // On a card about as tall as it is wide the stand grows, and the apparatus fills the card.
    kit.obj('Stand height') + kit.with('StandHeight', {
      camera: kit.ref('Main Camera'),
      Raised: [kit.ref('Beam'), kit.ref('Pivot stand'), kit.ref('Level mark')],
      Grown: [kit.ref(o) for o in ['Pivot stand', 'Left stop', 'Right stop', 'Left support', 'Right support']],
      Stretched: [kit.ref('Weight %d/Force' % (i + 1)) for i in std.range(0, 7)],
      Weights: [kit.ref('Weight %d' % (i + 1)) for i in std.range(0, 7)],
      ForceNames: [kit.ref('Weight %d force' % (i + 1)) for i in std.range(0, 7)],
    }),
  ],

  // Each mass on a tag of its own, so that it reads whole over the weight's rim and shading at every shape, even
  // where at 4:3 it is nearly as wide as the weight; a tag as wide as its words, so that the lightest weights' tags
  // stay clear of the stops beside them.
  labels: [
    { name: 'Weight %d mass' % (i + 1), text: '%d kg' % masses[i], target: 'Weight %d/Label point' % (i + 1),
      offset: [0, 0], width: if masses[i] < 10 then 48 else 56, color: '#FFFFFF', style: 'bold', backed: true,
      backing: kit.theme.ink }
    for i in std.range(0, 7)
  ] + [
    { name: 'Weight %d force' % (i + 1), text: '%d N' % (10 * masses[i]), target: 'Weight %d/Force/Tip' % (i + 1),
      offset: [0, -0.4], width: 80, color: '#FCA5A5', style: 'bold' }
    for i in std.range(0, 7)
  ] + [
    // Over the pivot itself, between the two 0.2 m marks; the beam turns about this point.
    { text: 'Pivot', name: 'Pivot label', target: 'Pivot stand', offset: [0, 0.72], width: 80 },
    // On the bench's face: where the weights in newtons come from.
    { text: 'Weight = mass × g, with g = 10 N/kg', name: 'Gravity label', target: 'Bench', offset: [0, -0.32],
      width: 420, color: '#FDE68A' },
  ],

  // The unit once at each end, as a ruler has it, so that the numbers stand apart at 4:3.
  rulerNumbers: [
    { name: hookName(a) + ' distance', text: (if std.abs(a) == 8 then '%g m' else '%g') % (std.abs(a) / 10),
      target: hookName(a), offset: [0, 0.95] }
    for a in arms
  ],
}
