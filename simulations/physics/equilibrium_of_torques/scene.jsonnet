local apparatus = import 'apparatus.libsonnet';
local kit = import 'kit/kit.libsonnet';

local small(name, text, color=kit.theme.ink, style='regular', height=28) =
  kit.text(name, text, kit.rect(size=[252, height]), size=kit.theme.type.small, style=style, color=color);

// A row of the moments' sums: what turns which way, and its sum in newton metres on the right.
local moments(name, caption) = kit.obj(name + ' row', children=[
  kit.text(name + ' caption', caption, kit.rect([0, 0], [1, 1], [0, 0.5], [0, 0], [-110, 0]),
           size=kit.theme.type.small, color=kit.theme.muted, wrap=false),
  kit.text(name + ' value', '0 N m', kit.rect([1, 0], [1, 1], [1, 0.5], [0, 0], [110, 0]), size=kit.theme.type.small,
           style='bold', color=kit.theme.subject.physics, align='right', wrap=false),
]) + kit.rect(size=[252, 32]);

// The hooks' distances from the pivot, shown with the ruler look.
local rulerNumbers = kit.canvas('Ruler numbers', order=1, reference=kit.theme.narrowest, children=[
  kit.text(r.name, r.text, kit.rect(size=[80, 32]), size=kit.theme.type.small, color='#FDE68A', align='center',
           wrap=false)
  + kit.with('kit.WorldPin', { target: kit.ref(r.target), offset: r.offset })
  for r in apparatus.rulerNumbers
]);

{ namespace: 'Torque' } + kit.lab(
  title='Equilibrium of torques',
  hint='Hang weights on the hooks to balance the beam',
  help='Drag weights onto the hooks. Each weight turns the beam with a moment: its weight times its distance from ' +
       'the pivot. The beam balances when the clockwise moments equal the anticlockwise moments; otherwise the ' +
       'side with the bigger moment goes down.',
  spacing=1,
  stage=apparatus.objects + [
    kit.obj('Controller') + kit.with('MomentsReadout', {
      beam: kit.ref('Beam'),
      Anticlockwise: kit.ref('Anticlockwise value'),
      Clockwise: kit.ref('Clockwise value'),
      Verdict: kit.ref('Verdict'),
    }),
    kit.obj('Touch') + kit.with('TouchController', {
      Nodes: [kit.ref(h) for h in apparatus.hooks],
      Weights: [kit.ref(w) for w in apparatus.weights],
      WeightContainer: kit.ref('Weights'),
      Pointer: kit.ref('Pointer'),
      ImaginaryPoint: kit.ref('ImaginaryPoint'),
      SnappedDistance: 1.0,
      lift: 1.0,
    }),
    // The force labels are shown with their arrows.
    kit.obj('Force label switches', children=[
      kit.obj('Switch %d' % (i + 1)) + kit.with('ShownWith', {
        source: kit.ref('Weight %d/Force' % (i + 1)),
        element: kit.ref('Weight %d force' % (i + 1)),
      })
      for i in std.range(0, 7)
    ]),
    rulerNumbers,
  ],
  labels=apparatus.labels,
  controls=[
    kit.segmented('Beam type', 'Beam', [
      { text: 'Supported', onSelect: [kit.call('Beam', 'OnTypeSelection', 0)] },
      { text: 'Free', onSelect: [kit.call('Beam', 'OnTypeSelection', 1)] },
    ], chosen=1),
    kit.segmented('Look', 'Beam look', [
      { text: 'Plain', onSelect: [kit.call('Beam', 'OnNoneToggle')] },
      { text: 'Ruler', onSelect: [kit.call('Beam', 'OnRulerToggle')] },
      { text: 'Marks', onSelect: [kit.call('Beam', 'OnMarksToggle')] },
    ], chosen=1),
    kit.toggle('Masses', 'Masses', on=true),
    kit.toggle('Forces', 'Forces', on=true),
    kit.toggle('Level line', 'Level line', on=false),
    small('Moments caption', 'Moments about the pivot', kit.theme.muted),
    moments('Anticlockwise', 'Anticlockwise'),
    moments('Clockwise', 'Clockwise'),
    small('Verdict', '', style='bold', height=32),
    small('Principle', 'Moment = force × distance from the pivot', kit.theme.muted, height=56),
  ],
)
