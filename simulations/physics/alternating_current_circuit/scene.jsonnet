local kit = import 'kit/kit.libsonnet';

// The circuit, in world units: an alternating supply on the bottom wire, a resistor on the top wire and a bulb on
// the right-hand wire. The path runs from the supply's left terminal up the left wire, so a positive current moves
// the markers that way and the current arrow above the top wire points right.
local left = -7.4;
local right = -1.0;
local top = 2.9;
local bottom = -2.7;
local middle = -4.2;
local sourceHalf = 0.75;

// The graph ends far enough in from the stage's right edge for the current's numbers to stand beyond it, where the
// traces never run through them, at 4:3 too.
local graph = { x0: 1.1, x1: 5.3, top: 3.0, bottom: -3.0 };
// The scale: 400 V (and, for the current, 400 mA) fills half the graph's height. The resistance is in
// kilohms, so that the current in milliamperes is the voltage's number over the resistance's, and a bulb carries the
// tenths of an ampere that a real one does. At every frequency the graph spans
// 0.06 × f cycles of 1 ÷ f seconds each, so its width is always 60 ms.
local fullScale = 400;
local spanMilliseconds = 60;
local voltageColour = '#FBBF24';
local currentColour = '#5EEAD4';

local line(name, points, colour, width=0.05, order=2) = kit.obj(name) + kit.with('LineRenderer', {
  points: [p + [0] for p in points],
  width: width,
  color: colour,
  sortingOrder: order,
});

local circuit = kit.obj('Circuit', children=[
  line('Wires', [[left, bottom], [left, top], [right, top], [right, bottom]], '#E8B27A', width=0.16, order=1)
  + { components: [c + { loop: true } for c in super.components] },
  kit.obj('Path', children=[
    kit.obj('P', at=c)
    for c in [[middle - sourceHalf, bottom], [left, bottom], [left, top], [right, top], [right, bottom]]
  ]),
  kit.obj('Supply', at=[middle, bottom]) + kit.with('SpriteRenderer', {
    sprite: 'art/ac_source.svg',
    size: [1.5, 1.5],
    sortingOrder: 5,
  }),
  kit.obj('Resistor', at=[middle, top], children=[
    kit.obj('Colour code') + kit.with('SpriteRenderer', {
      sprite: 'art/resistor_bands_2k.svg',
      size: [2.4, 0.8],
      sortingOrder: 6,
    }),
  ]) + kit.with('SpriteRenderer', { sprite: 'kit:art/resistor.svg', size: [2.4, 0.8], sortingOrder: 5 }),
  kit.obj('Bulb', at=[right, 0.1]) + kit.with('SpriteRenderer', {
    sprite: 'kit:art/bulb.svg',
    size: [0.9, 1.35],
    sortingOrder: 5,
  }),
  kit.obj('Glow', at=[right, 0.38]) + kit.with('SpriteRenderer', {
    sprite: 'kit:art/bulb_glow.svg',
    size: [2.4, 2.4],
    color: '#FFFFFF00',
    sortingOrder: 7,
  }),
  // The arrow's foot sits above the top wire; it points right (along the path) for a positive current.
  kit.obj('Arrow', at=[-2.5, 3.5], rotation=[0, 0, -90]) + kit.with('SpriteRenderer', {
    sprite: 'art/current_arrow.svg',
    size: [0.36, 8],
    pivot: [0.5, 0],
    sortingOrder: 6,
  }),
  kit.obj('Marker', active=false) + kit.with('SpriteRenderer', {
    sprite: 'art/marker.svg',
    size: [0.4, 0.46],
    color: '#FDE68A',  // light on the dark stage
    sortingOrder: 3,
  }),
]) + kit.with('AlternatingCurrentFlowController', {
  LengthPerPart: 0.2,
  Marker: kit.ref('Circuit/Marker'),
  CoilEdges: kit.ref('Circuit/Path'),
  MovementSlider: kit.ref('TimeSlider'),
  BulbSprite: kit.ref('Circuit/Glow'),
  currentArrow: kit.ref('Circuit/Arrow'),
  currentSymbol: kit.ref('Current I label'),
});

local dot(name, colour) = kit.obj(name) + kit.with('SpriteRenderer', {
  sprite: 'art/dot.svg',
  size: [0.26, 0.26],
  color: colour,
  sortingOrder: 8,
});

local plot = kit.obj('Graph', children=[
  line('Grid %d' % i, [[graph.x0, h], [graph.x1, h]], '#FFFFFF24', width=0.025, order=1)
  for i in std.range(0, 3)
  for h in [[-3.0, -1.5, 1.5, 3.0][i]]
] + [
  line('Time axis', [[graph.x0, 0], [graph.x1 + 0.3, 0]], '#C9D4EE', width=0.04),
  line('Time arrow', [[graph.x1 + 0.12, 0.12], [graph.x1 + 0.3, 0], [graph.x1 + 0.12, -0.12]], '#C9D4EE',
       width=0.04),
  line('Value axis', [[graph.x0, -3.3], [graph.x0, 3.3]], '#C9D4EE', width=0.04),
  line('Value arrow', [[graph.x0 - 0.12, 3.18], [graph.x0, 3.36], [graph.x0 + 0.12, 3.18]], '#C9D4EE', width=0.04),
  kit.obj('Start', at=[graph.x0, 0]),
  kit.obj('End', at=[graph.x1, 0]),
  kit.obj('Top', at=[graph.x0, graph.top]),
  kit.obj('Bottom', at=[graph.x0, graph.bottom]),
  // The voltage trace is drawn wider, under the current's, so that both show where they coincide (at R = 1 kΩ).
  line('Voltage trace', [], voltageColour, width=0.19, order=4),
  line('Current trace edge', [], '#0B1226', width=0.11, order=5),
  line('Current trace', [], currentColour, width=0.06, order=6),
  line('Peak voltage', [[graph.x0, 0], [graph.x0, 0]], '#FBBF2499', width=0.03, order=3),
  line('Peak current', [[graph.x0, 0], [graph.x0, 0]], '#5EEAD499', width=0.03, order=3),
  dot('Voltage dot', voltageColour),
  dot('Current dot', currentColour),
  line('Voltage key', [[2.2, 4.05], [2.6, 4.05]], voltageColour, width=0.09),
  line('Current key', [[4.8, 4.05], [5.2, 4.05]], currentColour, width=0.09),
]) + kit.with('AlternatingCurrentController', {
  minPoint: kit.ref('Graph/Start'),
  maxPoint: kit.ref('Graph/End'),
  // 900 samples: one cycle spans 15000 / f samples, as many as the clock's ticks, so the dots keep in phase
  // with the bulb.
  numberOfPoints: 900,
  frequency: 12,
  VoltageWave: kit.ref('Graph/Voltage trace'),
  CurrentWave: kit.ref('Graph/Current trace'),
  CurrentWaveEdge: kit.ref('Graph/Current trace edge'),
  VoltageIndicator: kit.ref('Graph/Voltage dot'),
  CurrentIndicator: kit.ref('Graph/Current dot'),
  VoltageWaveMat: voltageColour,
  CurrentWaveMat: currentColour,
  ResistanceSlider: kit.ref('Resistance'),
  MovementSlider: kit.ref('TimeSlider'),
  FrequencySlider: kit.ref('Frequency'),
  PlaySprite: 'icon:play-arrow-rounded',
  PauseSprite: 'icon:pause-rounded',
  PlayImage: kit.ref('Time buttons/Play/Icon'),
  SlowMoToggle: kit.ref('Slow motion'),
  V: kit.ref('Graph/Peak voltage'),
  I: kit.ref('Graph/Peak current'),
});

// V₀ stands over the first voltage crest, above anything the dots or traces reach; I₀ sits just inside the graph
// under the left end of its guide line, which is never above the voltage's (R ≥ 1 kΩ), so the two never meet.
local peakLabel(name, text, target, colour, offset, atCrest=false) = kit.text(name, text, kit.rect(size=[64, 32]), size=kit.theme.type.small,
                                                        style='bold', color=colour, align='center', wrap=false)
  + kit.with('AlternatingCurrentTextController', {
    Target: kit.ref(target),
    offset: offset,
    atCrest: atCrest,
    thisText: kit.ref(name),
  });

local timeButton(name, icon, call) = kit.iconButton(name, icon, kit.rect(size=[56, 56]),
                                                    onClick=[kit.call('Graph', call)])
  + { components: [c + (if c.type == 'Image' then { color: kit.theme.track } else {}) for c in super.components] };

{ namespace: 'AlternatingCurrent' } + kit.lab(
  title='Alternating current',
  hint='Play the clock, or drag the time, and watch the current swing',
  help='An alternating supply pushes the current one way and then the other, many times a second. Play the ' +
       'clock or drag the time: the dots ride the voltage and current curves, the arrows swing to and fro and ' +
       'the bulb pulses. A larger resistance gives a smaller peak current, I₀ = V₀ ÷ R.',
  stage=[
    plot,
    circuit,
    kit.obj('Controls') + kit.with('UIController', {
      TimeSlider: kit.ref('TimeSlider'),
      FrequencySlider: kit.ref('Frequency'),
      FrequencyText: kit.ref('Frequency/Value'),
      VoltageSlider: kit.ref('Voltage'),
      VoltageText: kit.ref('Voltage/Value'),
      ResistanceSlider: kit.ref('Resistance'),
      ResistanceText: kit.ref('Resistance/Value'),
      ResistanceSprite: ['art/resistor_bands_%dk.svg' % r for r in std.range(1, 10)],
      ResistanceSpriteBG: ['kit:art/resistor.svg' for r in std.range(1, 10)],
      ResistanceRenderer: kit.ref('Circuit/Resistor'),
      GraphTop: kit.ref('Graph/Top'),
      GraphBottom: kit.ref('Graph/Bottom'),
    }),
  ],
  labels=[
    { text: 'AC supply', target: 'Circuit/Supply', offset: [0, 1.15] },
    { text: 'Resistor', target: 'Circuit/Resistor', offset: [0, -0.75] },
    { text: 'Bulb', target: 'Circuit/Bulb', offset: [-0.95, -0.3] },
    { text: 'Current I', target: 'Circuit/Arrow', offset: [0, 0.45], width: 140 },
    // The keys' names start just after their swatches, however the stage is scaled.
    { text: 'Voltage', target: 'Graph', offset: [2.75, 4.05], width: 120, pin: 'left' },
    { text: 'Current', target: 'Graph', offset: [5.35, 4.05], width: 120, pin: 'left' },
    { text: 'Time (ms)', target: 'Graph', offset: [(graph.x0 + graph.x1) / 2, graph.bottom - 1.0], width: 140 },
  ] + [
    // The value axis, in volts for the voltage and amperes for the current, at each grid line.
    {
      local h = graph.top * k / 2,
      local v = fullScale * k / 2,
      name: 'Scale %d' % v,
      text: (if v < 0 then '−' else '') + '%d V' % std.abs(v),
      target: 'Graph',
      // Midway between the circuit's right-hand wire and the value axis, clear of both at 4:3.
      offset: [(right + graph.x0) / 2, h],
      width: 72,
      color: voltageColour,
    }
    for k in [-2, -1, 1, 2]
  ] + [
    {
      local h = graph.top * k / 2,
      local a = fullScale * k / 2,
      name: 'Current scale %d' % a,
      text: (if a < 0 then '−' else '') + '%d mA' % std.abs(a),
      target: 'Graph',
      // Level with its line, beyond the graph's right-hand end, clear of the traces on every shape.
      offset: [graph.x1 + 0.15, h],
      width: 100,
      color: currentColour,
      pin: 'left',
    }
    for k in [-2, -1, 1, 2]
  ] + [
    // The time axis, in milliseconds, under the graph.
    {
      local ms = spanMilliseconds * k / 3,
      name: 'Time %d' % ms,
      text: '%d' % ms,
      target: 'Graph',
      offset: [graph.x0 + (graph.x1 - graph.x0) * k / 3, graph.bottom - 0.4],
      width: 40,
    }
    for k in [1, 2, 3]
  ] + [
    { text: 'Arrows: conventional current', target: 'Circuit/Supply', offset: [0, -1.3], width: 360 },
  ],
  controls=[
    kit.slider('Frequency', 'Frequency', [25, 100], 50, unit='Hz', onChange=[kit.call('Controls', 'OnFrequency')]),
    kit.slider('Voltage', 'Peak voltage', [0, 400], 200, unit='V', onChange=[kit.call('Controls', 'OnVoltage')]),
    kit.slider('Resistance', 'Resistance', [1, 10], 2, unit='kΩ', onChange=[kit.call('Controls', 'OnResistance')]),
    // The time within the present cycle, in periods T: the dots run on across the graph's three cycles.
    kit.slider('TimeSlider', 'Time in cycle', [0, 1], 0, unit='T', whole=false, decimals=2,
               onChange=[kit.call('Graph', 'OnTimeSlider')]),
    kit.obj('Time buttons', children=[
      timeButton('Back', 'icon:skip-previous-rounded', 'OnReverse'),
      timeButton('Play', 'icon:play-arrow-rounded', 'OnPlay'),
      timeButton('Forward', 'icon:skip-next-rounded', 'OnForward'),
      timeButton('Reset', 'icon:replay-rounded', 'OnReset'),
    ]) + kit.rect(size=[252, 64]) + kit.with('LayoutGroup', { kind: 'row', spacing: 1, childAlignment: 'center' }),
    kit.toggle('Slow motion', 'Slow motion'),
  ],
) + {
  // The peak labels follow their guide lines over the stage.
  objects: [
    if o.name == 'Lesson' then o + {
      children: [
        if c.name == 'Labels' then c + {
          children: super.children + [
            peakLabel('Peak voltage label', 'V<sub>0</sub>', 'Graph/Peak voltage', voltageColour, [0, -26, 0], atCrest=true),
            peakLabel('Peak current label', 'I<sub>0</sub>', 'Graph/Peak current', currentColour, [-30, 18, 0]),
          ],
        } else c
        for c in o.children
      ],
    } else o
    for o in super.objects
  ],
}
