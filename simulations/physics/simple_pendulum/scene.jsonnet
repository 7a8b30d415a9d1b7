// Simple pendulum: one or two pendulums pulled aside and let go under a chosen length, mass, gravity and air drag,
// timed with the lab's stopwatch, with bars of potential, kinetic and thermal energy.
local apparatus = import 'apparatus.libsonnet';
local kit = import 'kit/kit.libsonnet';

// The pivots: pendulum 1 hangs in the middle of the stage on its own, and moves aside for pendulum 2.
local x1Alone = 0, x1 = -0.6, x2 = 0.6;
local stripY = -0.69;  // the middle of the strip under the pendulums
local kBob = 8, kWater = 4;  // layers: the two bobs never touch
local readingSize = 26;  // design pixels: the pendulums' numbers and the angle a held bob is pulled to

// Puts an element of the kit at a place of its parent, in place of the kit's own layout.
local place(o, rect) = o + { components: [c for c in o.components if c.type != 'RectLayout'] + rect.components };
local pin(target, offset=[0, 0]) = kit.with('kit.WorldPin', { target: kit.ref(target), offset: offset });

// One pendulum's wiring: its body's drag and damping from the shared air-drag slider, its bob's mass and length
// from its own sliders.
local wired(p, n, length, mass, other) = p {
  children: [
    c + (if c.name == 'Bob' then kit.with('ScaleController', {
      Length: kit.ref(length), scaleSlider: kit.ref(mass), objectToScale: kit.ref(p.name + '/Bob'),
    }) + kit.with('ChangePosition', {
      Scale: kit.ref(mass), directionSlider: kit.ref(length),
      point1: kit.ref(p.name + '/Top'), point2: kit.ref(p.name + '/End'),
    }) else if c.name == 'Grip' then kit.with('PendulumGrip', {
      pendulum: kit.ref(p.name), bob: kit.ref(p.name + '/Bob'),
    }) else if c.name == 'String' then kit.with('DrawLine', {
      point1: kit.ref(p.name + '/Top'), point2: kit.ref(p.name + '/Bob'),
    }) else {})
    for c in super.children
  ],
} + kit.with('Pendulum', {
  drawLine: kit.ref(p.name + '/String'),
  setAngle1: kit.ref('Angles 1'),
  setAngle2: kit.ref('Pendulum two angles'),
  SlowMotion: kit.ref('Speed/Choices/Slow'),
  rigidbody1: kit.ref(other),
  Pendulum2: kit.ref('Pendulum_Two'),
  PendulumTwoProperties: kit.ref('Pendulum two properties'),
  PendulumTwoAngles: kit.ref('Pendulum two angles'),
  EnergyPanel: kit.ref('Stopwatch card/Energy graphs/Energy %d/Bars' % n),
  EnergyGraphParant: kit.ref('Stopwatch card/Energy graphs'),
  LengthSlider: kit.ref(length),
  angleText: kit.ref('Angle %d reading' % n),
  ShowandHideEnergyGraph: kit.ref('Stopwatch card/Energy graphs/Graph of'),
  stopWatch: kit.ref('Stopwatch card'),
} + (if n == 1 then {
  twoPendulums: kit.ref('Pendulums/Choices/Two'),
  aloneX: x1Alone,
  besideX: x1,
  moveWith: [kit.ref('Angles 1')],
} else {})) + kit.with('Friction', { dragSlider: kit.ref('Air drag') })
  + kit.with('ChangeMassFrictionEffect', { dragSlider: kit.ref('Air drag') });

// A pendulum's energy bars on the stopwatch's card: potential, kinetic, thermal, and the total column (the energy
// at release, stacked from the foot as potential, kinetic and heat). Bars carry no numbers: they are shares of the
// energy at release.
local colours = { potential: '#2563EB', kinetic: '#F59E0B', thermal: '#DC2626' };
local barWidth = 32, barHeight = 100, pitch = 66, firstBar = 51;
local column(i) = kit.rect([0, 0], [0, 0], [0.5, 0], [firstBar + i * pitch, 0], [barWidth, barHeight]);
// The band the bars stand in: the mass and length scale it from its foot.
local band = kit.rect([0, 0], [1, 0], [0.5, 0], [0, 36], [0, barHeight]);
local bar(name, i, colour) = kit.obj(name) + column(i) + kit.with('Image', {
  color: colour, kind: 'filled', fillMethod: 'vertical', fillAmount: 0, blocksPointer: false,
});
local path(n) = 'Stopwatch card/Energy graphs/Energy %d' % n;
local graph(n, active) = kit.obj('Energy %d' % n, active=active, children=[
  kit.obj('Tracks', children=[
    kit.obj('Track %d' % i) + column(i) + kit.with('Image', { color: kit.theme.track, blocksPointer: false })
    for i in std.range(0, 3)
  ]) + band,
  kit.obj('Bars', children=[
    bar('Potential', 0, colours.potential),
    bar('Kinetic', 1, colours.kinetic),
    bar('Thermal', 2, colours.thermal),
    // The energy at release, which the heat bar aims at; the column over it shows the three bars stacked.
    bar('Check', 3, '#00000000'),
    bar('Total heat', 3, colours.thermal),
    bar('Total kinetic', 3, colours.kinetic),
    bar('Total', 3, colours.potential),
  ]) + band,
]) + kit.fill();
// What fills a pendulum's bars, on an object that stays shown, so that the bars keep count of the swing (the energy
// at release above all) while the stopwatch hides them.
local meter(n) = kit.obj('Energy meter %d' % n) + kit.with(if n == 1 then 'ThermalEnergy' else 'ThermalEnergy1', {
  fillImage1: kit.ref(path(n) + '/Bars/Thermal'),
  Target: kit.ref(path(n) + '/Bars/Check'),
}) + kit.with(if n == 1 then 'Kinetic_And_Potential_Energy' else 'Kinetic_And_Potential_EnergyOne', {
  pendulum: kit.ref(if n == 1 then 'Pendulum_One' else 'Pendulum_Two'),
  thermalEnergy: kit.ref('Energy meter %d' % n),
  kineticEnergyFillImage: kit.ref(path(n) + '/Bars/Kinetic'),
  potentialEnergyFillImage: kit.ref(path(n) + '/Bars/Potential'),
  totalEnergyFillImage: kit.ref(path(n) + '/Bars/Total'),
  totalKineticFillImage: kit.ref(path(n) + '/Bars/Total kinetic'),
  totalHeatFillImage: kit.ref(path(n) + '/Bars/Total heat'),
  CheckEnergyFillImage: kit.ref(path(n) + '/Bars/Check'),
  ThermalEnergyFillImage: kit.ref(path(n) + '/Bars/Thermal'),
  Friction: kit.ref('Air drag'),
});
local barNames = kit.obj('Bar names', children=[
  kit.text(name, name, kit.rect([0, 0], [0, 0], [0.5, 0], [firstBar + i * pitch, 4], [66, 32]),
           size=22, color=kit.theme.muted, align='center', wrap=false)
  for i in std.range(0, 3)
  for name in [['P.E.', 'K.E.', 'Heat', 'Total'][i]]
]) + kit.fill();


{ namespace: 'Pendulum_Physics', layers: { Bob: kBob } } + kit.lab(
  title='Simple pendulum',
  hint='Pull a bob aside and time its swings',
  help='Drag a bob aside and let go. Time ten full swings, there and back, and divide by ten. ' +
       'For small swings the period is 2π√(L/g): it grows with the length, not with the mass. ' +
       'Tap Energy to watch potential energy turn into kinetic energy and back.',
  stageSize=[3.2, 2.2],
  stageFocus=[2.6, 2.2],
  extras=[
    kit.iconButton('Pause', 'icon:pause-rounded', kit.rect(size=[56, 56]), onClick=[kit.call('Stopwatch card', 'Paused')]),
    kit.iconButton('Play', 'icon:play-arrow-rounded', kit.rect(size=[56, 56]), onClick=[kit.call('Stopwatch card', 'play')])
    + { active: false },
    kit.iconButton('Step', 'icon:skip-next-rounded', kit.rect(size=[56, 56]), onClick=[kit.call('Step', 'Step')]) + {
      components: [
        if c.type == 'Button' then c + { type: 'HoldButton', interactable: false,
                                         onPress: [kit.call('Step', 'PointerDown')],
                                         onRelease: [kit.call('Step', 'PointerUp')] } else c
        for c in super.components
      ],
    } + kit.with('CanvasGroup', { alpha: 0.4 }) + kit.with('SlowAndNormal', {
      slowMotionToggle: kit.ref('Speed/Choices/Slow'),
      normalTimeToggle: kit.ref('Speed/Choices/Normal'),
    }),
    kit.segmented('Speed', '', [{ text: 'Normal', onSelect: [] }, { text: 'Slow', onSelect: [] }], width=176)
    + { kitWidth:: 176 },
  ],
  stage=[
    apparatus.beam,
    wired(apparatus.pendulum(1, x1Alone, 0.5, kBob, true), 1, 'Length 1', 'Mass 1', 'Pendulum_Two'),
    wired(apparatus.pendulum(2, x2, 0.5, kWater, false), 2, 'Length 2', 'Mass 2', 'Pendulum_One'),
    kit.obj('Angles 1', at=[x1Alone, 0], children=apparatus.angles(1, 0) + apparatus.angleFigures(1, 0) + [apparatus.pivot('Pivot 1', 0)]) + kit.with('SetAngle1', {
      object1: kit.ref('Pendulum_One'), object2: kit.ref('Angles 1/Marker 1a'), object3: kit.ref('Angles 1/Marker 1b'),
    }),
    kit.obj('Pendulum two angles', active=false, children=apparatus.angles(2, x2) + apparatus.angleFigures(2, x2) + [apparatus.pivot('Pivot 2', x2)]) + kit.with('SetAngle2', {
      object1: kit.ref('Pendulum_Two'), object2: kit.ref('Pendulum two angles/Marker 2a'),
      object3: kit.ref('Pendulum two angles/Marker 2b'),
    }),
    meter(1),
    meter(2),
    kit.obj('Panel place', at=[-0.55, stripY]),
    kit.obj('Mode place', at=[0.7, stripY]),
    kit.obj('Gravity') + kit.with('ChangeGravity', {
      gravitySlider: kit.ref('Gravity slider'), gravityDropdown: kit.ref('Gravity preset/Field'),
      customNote: kit.ref('Custom note'),
    }),
  ],
  labels=[
    { text: '1', name: 'Pendulum 1 label', target: 'Pivot 1', offset: [-0.26, 0.125], width: 40, style: 'bold',
      size: readingSize },
    { text: '2', name: 'Pendulum 2 label', target: 'Pivot 2', offset: [-0.26, 0.125], width: 40, style: 'bold',
      size: readingSize },
    { text: '', name: 'Angle 1 reading', target: 'Pivot 1', offset: [0, 0.155], width: 96, style: 'bold',
      keepInView: true, size: readingSize },
    { text: '', name: 'Angle 2 reading', target: 'Pivot 2', offset: [0, 0.155], width: 96, style: 'bold',
      keepInView: true, size: readingSize },
  ],
  spacing=1,
  controls=[
    kit.slider('Gravity slider', 'Gravity', [0, 25], 9.8, unit='m/s²', whole=false, decimals=1),
    place(kit.dropdown('Gravity preset', '', ['Earth', 'Moon', 'Custom', 'Jupiter']), kit.rect(size=[252, 56])) + {
      children: [
        if c.name == 'Field' then c + { components: [
          if k.type == 'Dropdown' then k + { hitPadding: [0, 4] } else k
          for k in c.components
        ] } else c
        for c in super.children
        if c.name != 'Caption'
      ],
    },
    // "Custom" sets gravity to the slider's top; the note says so while the list reads it.
    kit.text('Custom note', 'Custom starts at 25 m/s²', kit.rect(size=[252, 28]), size=kit.theme.type.small,
             color=kit.theme.muted, wrap=false) + { active: false },
    kit.slider('Air drag', 'Air drag', [0, 1], 0, unit='s⁻¹', whole=false, decimals=2, scale=0.3),
    kit.slider('Length 1', 'Length 1', [0.1, 1], 1, unit='m', whole=false, decimals=2),
    kit.slider('Mass 1', 'Mass 1', [0.1, 1.5], 0.1, unit='kg', whole=false, decimals=1),
    kit.obj('Pendulum two properties', active=false, children=[
      place(kit.slider('Length 2', 'Length 2', [0.1, 1], 0.6, unit='m', whole=false, decimals=2),
            kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, 0], [252, 76])),
      place(kit.slider('Mass 2', 'Mass 2', [0.1, 1.5], 0.1, unit='kg', whole=false, decimals=1),
            kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 0], [252, 76])),
    ]) + kit.rect(size=[252, 160]),
  ],
) + {
  objects+: [
    kit.canvas('Stage controls', order=2, reference=kit.theme.narrowest, children=[
      kit.panel('Stopwatch card', kit.rect(size=[340, 208]), children=[
        place(kit.segmented('Show', '', [
          { text: 'Time', onSelect: [] }, { text: 'Energy', onSelect: [] },
        ], width=160), kit.rect([0, 1], [0, 1], [0, 1], [16, -16], [160, 48])),
        kit.obj('Stopwatch panel', children=[
          kit.text('Time', '00:00.00', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -72], [268, 48]), size=32,
                   style='bold', align='center', wrap=false),
          kit.button('Start', 'Start', kit.rect([0, 0], [0, 0], [0, 0], [16, 16], [228, 64]),
                     onClick=[kit.call('Stopwatch card', 'StartStopwatch')], color=kit.theme.subject.physics),
          kit.button('Stop', 'Stop', kit.rect([0, 0], [0, 0], [0, 0], [16, 16], [228, 64]),
                     onClick=[kit.call('Stopwatch card', 'StopStopwatch')], color=kit.theme.wrong),
          kit.iconButton('Zero', 'icon:replay-rounded', kit.rect([1, 0], [1, 0], [1, 0], [-16, 20], [56, 56]),
                         onClick=[kit.call('Stopwatch card', 'ResetStopwatch')]),
        ]) + kit.fill(),
        kit.obj('Energy graphs', active=false, children=[graph(1, true), graph(2, false), barNames,
          kit.obj('Graph of', active=false, children=[
            place(kit.segmented('Graph choice', '', [
              { text: '1', onSelect: [] }, { text: '2', onSelect: [] },
            ], width=128), kit.rect([1, 1], [1, 1], [1, 1], [-16, -16], [128, 48])),
          ]) + kit.fill(),
        ]) + kit.fill(),
      ]) + pin('Panel place') + kit.with('StopWatch', {
        stopwatchText: kit.ref('Stopwatch card/Stopwatch panel/Time'),
        StartStopWatch: kit.ref('Stopwatch card/Stopwatch panel/Start'),
        PauseStopWatch: kit.ref('Stopwatch card/Stopwatch panel/Stop'),
        Pause: kit.ref('Pause'), Play: kit.ref('Play'), Step: kit.ref('Step'),
        _StopWatch: kit.ref('Stopwatch card/Stopwatch panel'), _EnergyGraph: kit.ref('Stopwatch card/Energy graphs'),
        toggle1: kit.ref('Stopwatch card/Show/Choices/Time'), toggle2: kit.ref('Stopwatch card/Show/Choices/Energy'),
        objectToShow1: kit.ref('Stopwatch card/Energy graphs/Energy 1'), objectToShow2: kit.ref('Stopwatch card/Energy graphs/Energy 2'),
        Toggle1: kit.ref('Stopwatch card/Energy graphs/Graph of/Graph choice/Choices/1'),
        Toggle2: kit.ref('Stopwatch card/Energy graphs/Graph of/Graph choice/Choices/2'),
      }),
      kit.panel('Mode card', kit.rect(size=[236, 208]), children=[
        place(kit.segmented('Pendulums', 'Pendulums', [
          { text: 'One', onSelect: [kit.call('Pendulum_One', 'Single_Pendulum')] },
          { text: 'Two', onSelect: [kit.call('Pendulum_One', 'Double_Pendulum')] },
        ]), kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -16], [204, 88])),
        kit.button('Reset', 'Stop swings', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 16], [204, 64]),
                   onClick=[kit.call('Pendulum_One', 'Reset')], color=kit.theme.subject.physics),
      ]) + pin('Mode place'),
    ]),
  ],
}
