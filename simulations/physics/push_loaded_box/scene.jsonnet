local apparatus = import 'apparatus.libsonnet';
local kit = import 'kit/kit.libsonnet';

local capital(s) = std.asciiUpper(s[0]) + s[1:];
// The force bars' values and the other read-outs: labels pinned to points on the cart, set by its force controller.
local valueLabel(name, target, offset=[0, 0], width=170, color='#FFFFFF') =
  kit.text(name, '', kit.rect(size=[width, 56]), size=kit.theme.type.small, style='bold', color=color,
           align='center', wrap=false)
  + kit.with('kit.WorldPin', { target: kit.ref(target), offset: offset });
local values = kit.canvas('Value labels', order=2, reference=kit.theme.narrowest, children=[
  valueLabel('%s %s label' % [l.bar, l.place], '%s %s' % [l.bar, l.place])
  for l in apparatus.forceLabels
] + [
  valueLabel('Sum label', 'Sum label point'),
  // Below the track's end numbers, which share the row under the track, low enough to stay clear of them at 4:3.
  valueLabel('Acceleration value', 'Acceleration meter', [0, -0.95], 160, kit.theme.ink),
]);

local labelsOf(kind) = [kit.ref('%s %s label' % [l.bar, l.place]) for l in apparatus.forceLabels
                        if std.length(std.findSubstr(kind, l.bar)) > 0];
local barFields(side, kind, field) = {
  [field]: kit.ref('%s %s' % [side, kind]),
  [field + 'TextUpper']: kit.ref('%s %s upper' % [side, kind]),
  [field + 'TextMid']: kit.ref('%s %s mid' % [side, kind]),
  [field + 'TextLower']: kit.ref('%s %s lower' % [side, kind]),
};

// The force slider springs back to 0 when let go, and shows the force in newtons instead of its own value.
local forceSlider = kit.slider('Push', 'Push', [-1, 1], 0, whole=false, valueWidth=150) + {
  components: [
    c + (if c.type == 'Slider' then {
           onChange: [kit.call('Cart', 'IsSlideMoving')],
           onPress: [kit.call('Cart', 'OnForceSliderPressed')],
           onRelease: [kit.call('Cart', 'OnForceSliderReleased')],
         } else {})
    for c in super.components
    if c.type != 'kit.ValueReadout'
  ],
};
local roadSlider = kit.slider('Road surface', 'Road', [0, 0.4], 0.2, whole=false, valueWidth=150) + {
  components: [c for c in super.components if c.type != 'kit.ValueReadout'],
};
local nudge(name, icon, method) = kit.iconButton(name, icon, kit.rect(size=[56, 56]),
                                                 onClick=[kit.call('Cart', method)])
  + { components: [c + (if c.type == 'Image' then { color: kit.theme.track } else {}) for c in super.components] };

{ namespace: 'Acceleration' } + kit.lab(
  title='Force, friction and acceleration',
  hint='Load the cart, then hold the Push slider or tap its arrows',
  // The formula's spaces do not break, so it is read on one line.
  help='Drag up to three things onto the cart, choose the road and push: the Push slider springs back to 0 N when ' +
       'you let go, and its arrows set a push that stays. Friction holds the cart until the push beats its limit, ' +
       'then acts against the motion, and the load speeds up by ' +
       "a\u00a0=\u00a0(F\u00a0−\u00a0friction)\u00a0÷\u00a0m, m being the load's mass.",
  stageSize=[16, 10.4],
  spacing=1,
  extras=[
    kit.iconButton('Pause', 'icon:pause-rounded', kit.rect(size=[56, 56]), onClick=[kit.call('Cart', 'OnPausePlay')]),
  ],
  stage=apparatus.scenery + [
    apparatus.cart + kit.with('ForceController', {
      Character: kit.ref('Figure'),
      frames: ['art/frames/push_%02d.svg' % k for k in std.range(1, 12)],
      Idle: 'art/idle.svg',
      sp: kit.ref('Figure'),
      rb: kit.ref('Cart'),
      MaxF: 500,
      ForceSlider: kit.ref('Push'),
      FrictionSlider: kit.ref('Road surface'),
      DragForceText: labelsOf('friction'),
      AppliedForceText: labelsOf('applied'),
      RightSumOfForcesVector: kit.ref('Right sum'),
      LeftSumOfForcesVector: kit.ref('Left sum'),
      SumOfForcesVectorText: [kit.ref('Sum label')],
      SumLabelPoint: kit.ref('Sum label point'),
      Needle: kit.ref('Speedometer/Needle'),
      ValuesToggle: kit.ref('Sum values'),
      MeterToggle: kit.ref('Show speedometer'),
      ForcesValues: kit.ref('Force values'),
      SumOfForcesToggle: kit.ref('Sum of forces'),
      AccelerationToggle: kit.ref('Show acceleration'),
      meter: kit.ref('Speedometer'),
      Pause: 'icon:pause-rounded',
      Play: 'icon:play-arrow-rounded',
      PausePlayButton: kit.ref('Pause/Icon'),
      ForceText: kit.ref('Push/Value'),
      Right: kit.ref('Nudge right'),
      RightRapid: kit.ref('Nudge right fast'),
      Left: kit.ref('Nudge left'),
      LeftRapid: kit.ref('Nudge left fast'),
      AccelerationSlide: kit.ref('Acceleration bar'),
      AccelerationText: kit.ref('Acceleration value'),
    } + barFields('Right', 'applied', 'RightAppliedForceVector') + barFields('Left', 'applied', 'LeftAppliedForceVector')
      + barFields('Right', 'friction', 'RightDragForceVector') + barFields('Left', 'friction', 'LeftDragForceVector')),
    kit.obj('Camera rig') + kit.with('CameraFollow', { Target: kit.ref('Cart') }),
    kit.obj('Touch') + kit.with('TouchController', { Target: kit.ref('Cart') }),
    kit.obj('Masses') + kit.with('UIController', {
      Values: [kit.ref(n + ' mass backing') for n in apparatus.items] + [kit.ref(n + ' mass') for n in apparatus.items],
    }),
    kit.obj('Road words') + kit.with('RoadWords', { slider: kit.ref('Road surface'), label: kit.ref('Road surface/Value') }),
    values,
  ],
  labels=apparatus.labels,
  controls=[
    roadSlider,
    forceSlider,
    kit.obj('Nudges', children=[
      nudge('Nudge left fast', 'icon:keyboard-double-arrow-left-rounded', 'AddForceLeftRapidly'),
      nudge('Nudge left', 'icon:chevron-left-rounded', 'AddForceLeft'),
      nudge('Nudge right', 'icon:chevron-right-rounded', 'AddForceRight'),
      nudge('Nudge right fast', 'icon:keyboard-double-arrow-right-rounded', 'AddForceRightRapidly'),
    ]) + kit.rect(size=[252, 56]) + kit.with('LayoutGroup', { kind: 'row', spacing: 2, childAlignment: 'center' }),
    kit.toggle('Force values', 'Force values', on=true),
    kit.toggle('Sum of forces', 'Sum of forces', on=true),
    kit.toggle('Sum values', 'Sum value', on=true),
    kit.toggle('Show speedometer', 'Speedometer', on=true),
    kit.toggle('Show acceleration', 'Acceleration', on=true),
    kit.toggle('Show masses', 'Masses', on=true, onChange=[kit.call('Masses', 'OnMasses')]),
  ],
)
