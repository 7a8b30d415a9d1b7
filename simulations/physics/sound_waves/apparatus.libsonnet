// The stage, in metres: the speakers stand at x = −3.5, the listener at x = 2.6 in front of them. The node patterns
// are worked out here from the path difference: with the first speaker at the origin and the second `d` metres
// above it, the two waves cancel where the paths differ by (m + ½) λ, λ = 343 / f, which is a hyperbola with the
// speakers as its foci. Each pattern draws those silent lines and puts a node on the listener's line wherever one
// crosses it.
local kit = import 'kit/kit.libsonnet';

local speakerX = -3.5;
local listenerX = 2.6;
local ahead = listenerX - speakerX;  // 6.1 m
local listenerReach = 3.3;  // the listener moves from −3.3 to 3.3 m in two-source mode
local nodeOffset = 0.17;  // a node's circle sits this far right of its object
// How far the silent lines run: past the stage's right edge (at 20:9 it shows about 8 m right of the middle) and
// its top and bottom (at 4:3 about 6.3 m above and below the speakers), so that none ends inside what is shown.
local stageRight = 9.0, stageTop = 7.0;

local speedOfSound = 343;
local frequencies = std.range(2, 10);  // the slider's whole steps, × 100 Hz
local separations = [1, 2, 3];

// The hyperbola r1 − r2 = δ: centre half way between the speakers, a = |δ| / 2, c = d / 2, b² = c² − a².
local heightAt(d, delta, x) =
  local c = d / 2, a = std.abs(delta) / 2, b2 = c * c - a * a;
  c + (if delta > 0 then 1 else -1) * a * std.sqrt(1 + x * x / b2);
// The path differences of the silent lines: odd numbers of half wavelengths smaller than the separation.
local deltas(d, wavelength) =
  local most = std.floor(d / wavelength) + 1;
  [(m + 0.5) * wavelength for m in std.range(-most, most) if std.abs((m + 0.5) * wavelength) < d];

local pattern(d, f) =
  local wavelength = speedOfSound / (f * 100);
  local nodes = [heightAt(d, delta, ahead) for delta in deltas(d, wavelength)];
  kit.obj('P%d_%d' % [d, f * 100], at=[speakerX, 0, 0.02], active=false, children=[
    kit.obj('Node %d' % i, at=[ahead - nodeOffset, nodes[i]], children=[
      kit.obj('Ring', at=[nodeOffset, 0]) + kit.with('SpriteRenderer', {
        sprite: 'art/node.svg', size: [0.26, 0.26], sortingOrder: 7,  // over the ear, which stands on them
      }),
    ]) + kit.with('CircleCollider2D', { radius: 0.06, offset: [nodeOffset, 0], isTrigger: true })
    for i in std.range(0, std.length(nodes) - 1)
    if std.abs(nodes[i]) <= listenerReach
  ] + [
    kit.obj('Silent lines', children=[
      kit.obj('Line %d' % j) + kit.with('SilentLine', {
        separation: d,
        pathDifference: deltas(d, wavelength)[j],
        reachAhead: stageRight - speakerX,
        reachAcross: stageTop,
      })
      + kit.with('LineRenderer', {
        width: 0.035,
        color: '#FFD16699',
        worldSpace: false,
        sortingOrder: 2,
      })
      for j in std.range(0, std.length(deltas(d, wavelength)) - 1)
    ]),
  ]) + kit.with('HollowPointContainer');

local speaker(name, at, drag=null) = kit.obj(name, at=at) + kit.with('SpriteRenderer', {
  sprite: 'art/speaker.svg', size: [1.1, 1.1], sortingOrder: 5,
}) + (if drag == null then {} else
        kit.with('CircleCollider2D', { radius: 0.55 }) + kit.with('DragAndDrop', drag + {
          rippleGenerator: kit.ref('Ripples'),
        }));

{
  speakerX: speakerX,
  listenerX: listenerX,
  patterns: [pattern(d, f) for d in separations for f in frequencies],
  patternRefs: [kit.ref('Two sources/Patterns/P%d_%d' % [d, f * 100]) for d in separations for f in frequencies],
  speaker: speaker,

  listener: kit.obj('Listener', at=[listenerX, 0], children=[
    // The ear's own small circle, just behind the picture, is what meets a node.
    kit.obj('Ear', at=[0, 0, 0.01], tag='T1') + kit.with('CircleCollider2D', { radius: 0.05, isTrigger: true }),
  ]) + kit.with('SpriteRenderer', { sprite: 'emoji:ear', size: [0.8, 0.8], sortingOrder: 6 })
  + kit.with('CircleCollider2D', { radius: 0.5 })
  + kit.with('Rigidbody2D', { bodyType: 'kinematic' })
  + kit.with('IntroSoundListener', {
    verticalLock: true, leftLimit: -2.4, rightLimit: 5, upLimit: listenerReach, downLimit: -listenerReach,
  }),

  // Along the speaker's axis, its ticks on the axis and 0 under the speaker, so that crests cross it a wavelength
  // apart.
  ruler: kit.obj('Ruler', at=[speakerX + 5, -0.22], children=[
    kit.obj('Metre %d' % m, at=[-5 + m, -0.5]) for m in std.range(0, 10)
  ]) + kit.with('SpriteRenderer', { sprite: 'art/ruler.svg', size: [10, 0.44], sortingOrder: 4 }),
  rulerLabels: [
    // Each figure on a small pill, as every name on the stage, so that the crests crossing the tape do not run
    // through it.
    { text: std.toString(m), name: 'Metre %d label' % m, target: 'Measuring/Ruler/Metre %d' % m, offset: [0, 0],
      width: 40, backed: true }
    for m in std.range(0, 9)  // the tape runs on past the stage's edge, 9.7 m from the speaker
  ],
}
