local apparatus = import 'apparatus.libsonnet';
local view = import 'simulations/common/tilt_view.libsonnet';
local kit = import 'kit/kit.libsonnet';

local c = apparatus.colours;
// The arrows that carry names, in the order their names are placed: each steps aside from those before it.
local arrowNames = ['Velocity', 'Omega', 'Alpha', 'Centripetal', 'Tangential'];
local views = [['Top', 'Top'], ['Slow', '45°'], ['Side', 'Side']];

// A slider of whole notches, each a tenth; the lab writes the read-out itself (a truncated value and its unit).
local tenths(name, caption, range, value, call, valueWidth=120) =
  kit.slider(name, caption, [10 * range[0], 10 * range[1]], 10 * value, onChange=[kit.call('Lab', call)],
             valueWidth=valueWidth)
  + { components: [x for x in super.components if x.type != 'kit.ValueReadout'] };

// Where the stage says that arrows are drawn at a smaller scale: its corners on the right, outside the circle at its
// largest, v's and a_c's at the top in line with the view switches and a_t's at the foot, across from the clock.
local noteRow = 28;
local note(name, colour, top, row) =
  local right = -(20 + kit.theme.controlsWidth + 16 + 16);
  kit.text(name, '', if top then kit.rect([1, 1], [1, 1], [1, 1], [right, -(kit.theme.topBar + 16 + noteRow * row)],
                                          [360, noteRow])
           else kit.rect([1, 0], [1, 0], [1, 0], [right, 20 + 16], [360, noteRow]),
           size=kit.theme.type.small, color=colour, align='right', wrap=false);
local scaleNotes = kit.canvas('Scale notes', order=1, reference=kit.theme.narrowest, children=[
  note('Velocity scale note', c.velocity, true, 0),
  note('Acceleration scale note', c.centripetal, true, 1),
  note('Tangential scale note', c.tangential, false, 0),
]);

{ namespace: 'CircularMotion' } + kit.lab(
  title='Circular motion',
  hint='Play the motion, then tilt the circle to see ω and α along the axis',
  help='The velocity v = ωr runs along the tangent and a<sub>c</sub> = ω²r points to the centre; an α adds ' +
       'a<sub>t</sub> = αr along the tangent. ω and α lie along the axis: curl your fingers the way the body ' +
       'turns and your thumb shows ω. Drag the picture to tilt or turn it.',
  stage=[
    // A little right of the middle, clear of the view switches and the clock's buttons on the stage's left.
    apparatus.apparatus([0.7, 0]),
    view.view('Tilting', 'Turning', at=[0, 0], area=[10.5, 6.9], views=views, turn=apparatus.startTurn),
    kit.obj('Lab') + kit.with('CircularMotionController', {
      CirculatingObject: kit.ref('Body'),
      Rim: kit.ref('Rim'),
      ScalingObjects: [kit.ref('Circle'), kit.ref('Start line'), kit.ref('Radius line')],
      RadiusSlider: kit.ref('Radius'),
      OmegaSlider: kit.ref('Omega slider'),
      AlphaSlider: kit.ref('Alpha slider'),
      VectorScaling: kit.ref('Arrow scale'),
      radiusText: kit.ref('Radius/Value'),
      omegaText: kit.ref('Omega slider/Value'),
      alphaText: kit.ref('Alpha slider/Value'),
      TengentialVelocityArrow: kit.ref('Velocity'),
      OmegaArrow: kit.ref('Omega'),
      TengentialAccelerationArrow: kit.ref('Tangential'),
      AlphaArrow: kit.ref('Alpha'),
      CentripetalAccelerationArrow: kit.ref('Centripetal'),
      AC: kit.ref('Show a_c'),
      AT: kit.ref('Show a_t'),
      velocityScaleNote: kit.ref('Velocity scale note'),
      accelerationScaleNote: kit.ref('Acceleration scale note'),
      tangentialScaleNote: kit.ref('Tangential scale note'),
      Bases: [kit.ref('Turning')],
    } + view.clockFields),
    kit.obj('Decorations') + kit.with('MaxRotController', {
      Pivot: kit.ref('View'),
      UpwardsConflicted: [kit.ref('Omega'), kit.ref('Alpha')],
      UpwardImage: kit.ref('Axis disc'),
      OutOfScreen: 'art/disc_out.svg',
      IntoScreen: 'art/disc_in.svg',
      UpwardLabel: kit.ref('Axis disc label'),
      UpwardLabelBacking: kit.ref('Axis disc label backing'),
      SideOnOnly: [kit.ref('Hand')],
    }) + kit.with('LayeringController', { c1: kit.ref('Omega'), c2: kit.ref('Alpha'), canBeNegative: true }),
    // An arrow seen end on, or too short to carry its name, shows no name; a name that would stand on the hand, the
    // body, another arrow's head or a name placed before it steps aside.
    kit.obj('Arrow names', children=[
      local a = arrowNames[i];
      kit.obj(a + ' name') + kit.with('ArrowLabel', {
        arrow: kit.ref(a),
        label: kit.ref(a + ' label'),
        backing: kit.ref(a + ' label backing'),
        avoid: [kit.ref('Ball'), kit.ref('Hand')],  // the hand last: above all its name never covers it
        avoidHeads: [kit.ref(b + '/Tip') for b in arrowNames if b != a],
        avoidNames: [kit.ref(arrowNames[j] + ' label backing') for j in std.range(0, i - 1)],
      })
      for i in std.range(0, std.length(arrowNames) - 1)
    ]),
    kit.obj('Tangent layers') + kit.with('LayeringController', {
      c1: kit.ref('Velocity'),
      c2: kit.ref('Tangential'),
    }),
  ],
  labels=[
    // The arrows' names stand on pills, so that one that comes over the tube or the string still reads, and inside
    // the stage's edge, so that the name of an arrow that runs up to it reads whole.
    { text: 'v', name: 'Velocity label', target: 'Velocity/Tip', offset: [0.22, 0.2], width: 40, color: c.velocity,
      style: 'bold', backed: true, keepInView: true, edgeGap: 8 },
    // α stands beside ω, on its right: ω is named on the left, α on the right.
    { text: 'ω', name: 'Omega label', target: 'Omega/Tip', offset: [-0.3, 0.1], width: 40, color: c.omega,
      style: 'bold', backed: true, keepInView: true, edgeGap: 8 },
    { text: 'α', name: 'Alpha label', target: 'Alpha/Tip', offset: [0.3, 0.1], width: 40, color: c.alpha,
      style: 'bold', backed: true, keepInView: true, edgeGap: 8 },
    { text: 'a<sub>t</sub>', name: 'Tangential label', target: 'Tangential name point', offset: [0, 0], width: 40,
      color: c.tangential, style: 'bold', backed: true, keepInView: true, edgeGap: 8 },
    { text: 'a<sub>c</sub>', name: 'Centripetal label', target: 'Centripetal name point', offset: [0, 0.28], width: 40,
      color: c.centripetal, style: 'bold', backed: true, keepInView: true, edgeGap: 8 },
    // On a pill that the lab fits to the words, which say which way α points when it is not ω's way.
    { text: 'ω, α', name: 'Axis disc label', target: 'Axis disc/Label point', offset: [0, 0], width: 240,
      color: c.omega, style: 'bold', backed: true },
  ],
  controls=[
    tenths('Radius', 'Radius r', [0.5, 1.5], 1, 'OnRadiusChange'),
    tenths('Omega slider', 'Starting ω', [-3, 3], 1, 'OnOmegaChange', valueWidth=140),
    // The quantity's name in full over its slider, whose caption beside the reading is its symbol.
    kit.text('Alpha name', 'Angular acceleration', kit.rect(size=[252, 28]), size=kit.theme.type.small,
             color=kit.theme.muted, wrap=false),
    tenths('Alpha slider', 'α', [-1, 1], 0, 'OnAlphaChange', valueWidth=150),  // room for "−0.9 rad/s²"
    kit.slider('Arrow scale', 'Arrow scale', [5, 20], 10, onChange=[kit.call('Lab', 'OnScaleChangeChange')],
               decimals=1, scale=0.1),
    kit.toggle('Show a_c', 'Centripetal a<sub>c</sub>', on=true),
    kit.toggle('Show a_t', 'Tangential a<sub>t</sub>', on=true),
    kit.toggle('Slow motion', 'Slow motion', onChange=[kit.call('Lab', 'OnSpeed')]),
  ],
  // The circle at its largest, seen from the top, with a_t outside it at its top and foot and a margin beyond, and
  // the arrows round it: a narrower screen gives up the stage's empty sides first, but at 4:3 keeps enough of them
  // that the circle stands clear of the view switches and the clock's buttons in the stage's corners.
  stageSize=[10.5, 6.9],
  stageFocus=[8.6, 6.9],
  spacing=1,
) + {
  objects+: [view.controls('Lab', views=views, chosen='Slow', extra=[
    view.clockButton('Reset', 'icon:replay-rounded', 'OnReset', 'Lab'),
  ]), scaleNotes],
}
