// Mass on a spring: weights hooked on two springs, pulled down and let go, oscillate with the period 2π√(m/k),
// timed with a stopwatch that can be dragged beside them.
local apparatus = import 'apparatus.libsonnet';
local kit = import 'kit/kit.libsonnet';

local place(o, rect) = o + { components: [c for c in o.components if c.type != 'RectLayout'] + rect.components };
local pin(target, offset=[0, 0]) = kit.with('kit.WorldPin', { target: kit.ref(target), offset: offset });
local centre = [-0.7, -3.55];  // the middle of the apparatus, where the camera looks

local lab = kit.lab(
  title='Mass on a spring',
  hint='Hang a weight, pull it down, let go',
  help='Drop a weight on the ring at a spring\'s foot, pull it down and let go; Hold stops it for the ruler. ' +
       'Switch on Fast, undamped, time ten oscillations with the stopwatch and divide by ten. ' +
       'The period is 2π√(m/k): longer for a heavier weight, shorter for a stiffer spring, the same under any gravity.',
  stageSize=[11, 8.6],
  stageFocus=[8.3, 8.6],
  extras=[
    kit.iconButton('Pause', 'icon:pause-rounded', kit.rect(size=[56, 56]), onClick=[kit.call('Stopwatch', 'Paused')]),
    kit.iconButton('Play', 'icon:play-arrow-rounded', kit.rect(size=[56, 56]), onClick=[kit.call('Stopwatch', 'play')])
    + { active: false },
    kit.iconButton('Step', 'icon:skip-next-rounded', kit.rect(size=[56, 56]), onClick=[kit.call('Step', 'Step')]) + {
      components: [
        if c.type == 'Button' then c + { type: 'HoldButton', interactable: false,
                                         onPress: [kit.call('Step', 'PointerDown')],
                                         onRelease: [kit.call('Step', 'PointerUp')] } else c
        for c in super.components
      ],
    } + kit.with('Spring_SlowMotionandMormal', {
      slowMotionToggle: kit.ref('Speed/Choices/Slow'),
      normalTimeToggle: kit.ref('Speed/Choices/Normal'),
      Bounsing: kit.ref('Fast'),
    }),
    kit.segmented('Speed', '', [{ text: 'Normal', onSelect: [] }, { text: 'Slow', onSelect: [] }], width=176)
    + { kitWidth:: 176 },
  ],
  stage=apparatus.stage + [
    kit.obj('Gravity chooser') + kit.with('GravityChangeInSprings', {
      gravitySlider: kit.ref('Gravity'), gravityDropdown: kit.ref('Place/Field'),
    }),
    kit.obj('Frame lock') + kit.with('SpringSimulation_FPS_Locker'),
    kit.obj('Speeds') + kit.with('UI_Manager', {
      timeToggle: kit.ref('Fast'),
      joints: [kit.ref('Weight %d' % n) for n in std.range(1, 4)],
    }),
    kit.obj('Stopwatch place', at=[-2.7, -1.85]),  // clear below spring one's Hold button
    // Above the shelf, clear of spring one's weight however low it hangs.
    kit.obj('Floor note place', at=[-2.75, -4.62]),
    kit.obj('Floor watch') + kit.with('FloorNote', {
      spring1: kit.ref('Spring one'), spring2: kit.ref('Spring two'),
      note: kit.ref('Floor note'), line: kit.ref('Floor note/Line'),
    }),
  ],
  labels=[
    { text: 'Spring 1', target: 'Spring one/Clamp', offset: [0, 0.32], width: 120, style: 'bold' },
    { text: 'Spring 2', target: 'Spring two/Clamp', offset: [0, 0.32], width: 120, style: 'bold' },
    { text: 'Weights not drawn to scale', target: 'Shelf', offset: [0, 1.3], width: 300 },
  ] + [
    { text: if m == 0 then '0 m' else '%d' % m, name: 'Rule %d label' % m, target: 'Rule marks/Mark %d' % m,
      offset: [0.08, 0], width: 56, pin: 'left' }
    for m in std.range(0, apparatus.rulerLength)
  ],
  spacing=1,
  controls=[
    kit.slider('Spring 1', 'Spring 1', [0.5, 3], 1.5, unit='N/m', whole=false, decimals=1),
    kit.slider('Spring 2', 'Spring 2', [0.5, 3], 1.5, unit='N/m', whole=false, decimals=1),
    // The places' list opens under its field, so the field stands above the slider, where the list has room.
    kit.dropdown('Place', 'Gravity', ['Earth', 'Moon', 'Custom', 'Jupiter']) + {
      children: [
        if c.name == 'Field' then c + { components: [
          if k.type == 'Dropdown' then k + { hitPadding: [0, 4] } else k
          for k in c.components
        ] } else c
        for c in super.children
      ],
    },
    kit.slider('Gravity', 'Strength', [0, 25], 9.8, unit='m/s²', whole=false, decimals=1),
    kit.toggle('Velocity arrows', 'Velocity', accent='#16A34A'),
    kit.toggle('Acceleration arrows', 'Acceleration', accent='#EA580C'),
    kit.toggle('Fast', 'Fast, undamped'),
  ],
);

// The stopwatch's card is drawn large, so that dragged out beside a spring it reads from across a room, and docked it
// shrinks to the size of the other controls.
local big(button) = button + { children: [
  if c.name == 'Text' then c + { components: [
    if k.type == 'Label' then k + { size: 36 } else k
    for k in c.components
  ] } else c
  for c in super.children
] };
local stopwatch = kit.panel('Stopwatch', kit.rect(size=[400, 236]), children=[
  kit.picture('Icon', 'emoji:stopwatch', kit.rect([0, 1], [0, 1], [0, 1], [24, -24], [48, 48])),
  kit.text('Time', '00:00.00', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [28, -16], [300, 72]), size=52,
           style='bold', align='center', wrap=false),
  big(kit.button('Start', 'Start', kit.rect([0, 0], [0, 0], [0, 0], [24, 24], [232, 104]),
             onClick=[kit.call('Stopwatch', 'StartStopwatch')], color=kit.theme.subject.physics)),
  big(kit.button('Stop', 'Stop', kit.rect([0, 0], [0, 0], [0, 0], [24, 24], [232, 104]),
             onClick=[kit.call('Stopwatch', 'StopStopwatch')], color=kit.theme.wrong)),
  kit.iconButton('Zero', 'icon:replay-rounded', kit.rect([1, 0], [1, 0], [1, 0], [-24, 24], [104, 104]),
                 onClick=[kit.call('Stopwatch', 'ResetStopwatch')]) + {
    // A round grey button, its arrow as large as the other buttons' words.
    components: [if c.type == 'Image' then c + { color: kit.theme.track, cornerRadius: 52 } else c
                 for c in super.components],
    children: [c + { components: [if k.type == 'RectLayout' then k + { sizeDelta: [56, 56] } else k
                                  for k in c.components] }
               for c in super.children],
  },
]) + kit.with('Spring_StopWatchManager', {
  Bounce: kit.ref('Fast'),
  stopwatchText: kit.ref('Stopwatch/Time'),
  StartStopWatch: kit.ref('Stopwatch/Start'),
  PauseStopWatch: kit.ref('Stopwatch/Stop'),
  Pause: kit.ref('Pause'), Play: kit.ref('Play'), Step: kit.ref('Step'),
}) + { scale: [0.6322432, 0.6322432, 1] } + kit.with('StopWatchMovement', {
  _stopWatchManager: kit.ref('Stopwatch'),
  StopWatchDefualtPosition: kit.ref('Stopwatch dock'),
  area: kit.ref('Stage card'),
});

{ namespace: 'SpringAndMasses_Physics', layers: { L1: 8, L2: 9, L3: 10, L4: 11, Stops: apparatus.stopsLayer } } + lab + {
  objects: [
    if o.name == 'Main Camera' then o + { position: centre + [-10] } else o
    for o in super.objects
  ] + [
    kit.canvas('Stage controls', order=2, reference=kit.theme.narrowest, children=[
      kit.button('Hold 1', 'Hold', kit.rect(size=[72, 64]), onClick=[kit.call('Spring one', 'PauseSpringOne')],
                 color=kit.theme.subject.physics) + pin('Spring one/Clamp', [-0.85, -0.45]),
      kit.button('Hold 2', 'Hold', kit.rect(size=[72, 64]), onClick=[kit.call('Spring two', 'PauseSpringTwo')],
                 color=kit.theme.subject.physics) + pin('Spring two/Clamp', [0.85, -0.45]),
      kit.obj('Stopwatch dock', children=[
        kit.text('Dock caption', 'Stopwatch: drag it out', kit.rect([0.5, 0], [0.5, 0], [0.5, 1], [0, -4], [260, 28]),
                 size=kit.theme.type.small, color='#C9D4EE', align='center', wrap=false),
      ]) + kit.rect(size=[260, 156]) + kit.with('Image', { color: '#FFFFFF22', cornerRadius: 20, blocksPointer: false })
      + pin('Stopwatch place'),
      // As wide as the stage leaves beside spring one's weight at 4:3.
      kit.obj('Floor note', active=false, children=[
        kit.text('Heading', 'Stopped by the floor', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -10], [-24, 30]),
                 size=kit.theme.type.small, style='bold', color='#FFFFFF', align='center', wrap=false),
        kit.text('Line', '', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -42], [-24, 80]), size=kit.theme.type.small,
                 color='#C9D4EE', align='center'),
      ]) + kit.rect(size=[264, 132]) + kit.with('Image', { color: '#FFFFFF22', cornerRadius: 16, blocksPointer: false })
      + pin('Floor note place'),
    ]),
    kit.canvas('Stopwatch canvas', order=2, reference=kit.theme.narrowest, children=[stopwatch]),
  ],
}
