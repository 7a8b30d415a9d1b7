local kit = import 'kit/kit.libsonnet';

// The circuit, in world units: a battery of cells on the bottom wire (its + terminal on the left), a resistor on the top wire
// and a bulb on the right-hand wire. The conventional current leaves the + terminal, so the path starts there.
local left = -7.2;
local right = 0.0;
local top = 2.9;
local bottom = -2.7;
local middle = -3.4;
local cellHalf = 1.45;  // half the battery's length

// The graph keeps its volts' numbers clear of the circuit's right-hand wire at every screen shape.
// Its end leaves room past the amperes' numbers and the time axis's name for the stage's edge at 4:3.
local graph = { x0: 2.6, x1: 5.8, y0: 0, peak: 2.6 };
// The scale: the peak height is 12 V for the voltage and 12 A for the current.
local fullScale = 12;
local voltageColour = '#FBBF24';
local currentColour = '#5EEAD4';

local line(name, points, colour, width=0.05, order=2) = kit.obj(name) + kit.with('LineRenderer', {
  points: [p + [0] for p in points],
  width: width,
  color: colour,
  sortingOrder: order,
});

// A row of the controls card's key: a swatch of the trace's colour and its name.
local key(name, text, colour) = kit.obj(name, children=[
  kit.panel('Swatch', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [0, 0], [36, 8]), color=colour, radius=4, blocks=false),
  kit.text('Text', text, kit.rect([0, 0], [1, 1], [0, 0.5], [52, 0], [-52, 0]), wrap=false),
]) + kit.rect(size=[252, 36]);

local circuit = kit.obj('Circuit', children=[
  line('Wires', [[left, bottom], [left, top], [right, top], [right, bottom]], '#E8B27A', width=0.16, order=1)
  + { components: [c + { loop: true } for c in super.components] },
  kit.obj('Path', children=[
    kit.obj('P', at=c)
    for c in [[middle - cellHalf, bottom], [left, bottom], [left, top], [right, top], [right, bottom]]
  ]),
  kit.obj('Cell', at=[middle, bottom]) + kit.with('SpriteRenderer', {
    sprite: 'art/battery.svg',
    size: [2 * cellHalf, 0.9],
    sortingOrder: 5,
  }),
  kit.obj('Resistor', at=[middle, top], children=[
    kit.obj('Colour code') + kit.with('SpriteRenderer', {
      sprite: 'kit:art/resistor_bands_2.svg',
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
  kit.obj('Marker', active=false) + kit.with('SpriteRenderer', {
    sprite: 'art/marker.svg',
    size: [0.4, 0.46],
    color: '#000000',
    sortingOrder: 3,
  }),
]) + kit.with('WorldSpaceSafeArea', {
  // The camera already fits the stage from 4:3 to 20:9; the circuit shrinks only on narrower screens.
  defaultLandscapeAspectRatio: 4 / 3,
})
+ kit.with('DirectCurrentFlowController', {
  LengthPerPart: 0.18,
  Marker: kit.ref('Circuit/Marker'),
  CoilEdges: kit.ref('Circuit/Path'),
  voltageSlider: kit.ref('Voltage'),
  resistanceSlider: kit.ref('Resistance'),
  BulbSprite: kit.ref('Circuit/Glow'),
  SlowMo: kit.ref('Slow motion'),
});

local plot = kit.obj('Graph', children=[
  line('Grid %d' % i, [[graph.x0, graph.y0 + h], [graph.x1, graph.y0 + h]], '#FFFFFF24', width=0.025, order=1)
  for i in std.range(0, 3)
  for h in [[-2.6, -1.3, 1.3, 2.6][i]]
] + [
  line('Time axis', [[graph.x0, graph.y0], [graph.x1 + 0.3, graph.y0]], '#C9D4EE', width=0.04),
  line('Time arrow', [[graph.x1 + 0.12, graph.y0 + 0.12], [graph.x1 + 0.3, graph.y0],
                      [graph.x1 + 0.12, graph.y0 - 0.12]], '#C9D4EE', width=0.04),
  line('Value axis', [[graph.x0, -3.2], [graph.x0, 3.3]], '#C9D4EE', width=0.04),
  line('Value arrow', [[graph.x0 - 0.12, 3.18], [graph.x0, 3.36], [graph.x0 + 0.12, 3.18]], '#C9D4EE', width=0.04),
  kit.obj('Start', at=[graph.x0, graph.y0]),
  kit.obj('End', at=[graph.x1, graph.y0]),
  // The current is drawn over the voltage, a little narrower, so that both show where they coincide.
  line('Voltage trace', [[graph.x0, 0], [graph.x1, 0]], voltageColour, width=0.19, order=4),
  line('Current trace edge', [[graph.x0, 0], [graph.x1, 0]], '#0B1226', width=0.14, order=5),
  line('Current trace', [[graph.x0, 0], [graph.x1, 0]], currentColour, width=0.09, order=6),
]) + kit.with('DirectCurrentController', {
  minPoint: kit.ref('Graph/Start'),
  maxPoint: kit.ref('Graph/End'),
  numberOfPoints: 100,
  VoltageWave: kit.ref('Graph/Voltage trace'),
  CurrentWave: kit.ref('Graph/Current trace'),
  CurrentWaveEdge: kit.ref('Graph/Current trace edge'),
  PeakValue1: graph.peak,
  ResistanceSlider: kit.ref('Resistance'),
  VoltageSlider: kit.ref('Voltage'),
});

{ namespace: 'DirectCurrent' } + kit.lab(
  title='Direct current',
  hint='Change the voltage and the resistance, and watch the current',
  help='The arrows show the conventional current, leaving the + terminal of the battery. Raise the voltage and they ' +
       'run faster and the bulb glows brighter; raise the resistance and the current falls, as I = V ÷ R says. ' +
       'Make the voltage negative and the current flows the other way.',
  stage=[circuit, plot,
    kit.obj('Controls') + kit.with('UIController', {
      VoltageSlider: kit.ref('Voltage'),
      VoltageText: kit.ref('Voltage/Value'),
      CellRenderer: kit.ref('Circuit/Cell'),
      ResistanceSlider: kit.ref('Resistance'),
      ResistanceText: kit.ref('Resistance/Value'),
      ResistanceSprite: ['kit:art/resistor_bands_%d.svg' % r for r in std.range(1, 10)],
      ResistanceSpriteBG: ['kit:art/resistor.svg' for r in std.range(1, 10)],
      ResistanceRenderer: kit.ref('Circuit/Resistor'),
    })
  ],
  labels=[
    { text: 'Battery', target: 'Circuit/Cell', offset: [0, 0.8] },
    { text: 'Resistor', target: 'Circuit/Resistor', offset: [0, -0.75] },
    { text: 'Bulb', target: 'Circuit/Bulb', offset: [-1.35, 0] },
    { text: 'Arrows: conventional current (+ to −)', target: 'Circuit/Cell', offset: [0.6, -1.1], width: 440 },
    // Past the time axis's arrow, where no trace runs.
    { text: 'Time', target: 'Graph', offset: [graph.x1 + 0.4, 0], width: 80, pin: 'left' },
    // Just after the value axis's arrow.
    { text: 'V, I', target: 'Graph', offset: [graph.x0 + 0.25, 3.3], width: 80, pin: 'left' },
  ] + [
    // The value axis, in volts for the voltage and amperes for the current, at each grid line.
    {
      local v = fullScale * k / 2,
      name: 'Scale %d' % v,
      text: (if v < 0 then '−' else '') + '%d V' % std.abs(v),
      target: 'Graph',
      offset: [graph.x0 - 0.2, graph.y0 + graph.peak * k / 2],
      width: 72,
      color: voltageColour,
      pin: 'right',  // ending just before the graph's start however the stage is scaled
    }
    for k in [-2, -1, 1, 2]
  ] + [
    {
      local a = fullScale * k / 2,
      name: 'Current scale %d' % a,
      text: (if a < 0 then '−' else '') + '%d A' % std.abs(a),
      target: 'Graph',
      // On its line, past the end of the traces, as the volts stand on theirs before the start.
      offset: [graph.x1 + 0.3, graph.y0 + graph.peak * k / 2],
      width: 72,
      color: currentColour,
      pin: 'left',
    }
    for k in [-2, -1, 1, 2]
  ],
  controls=[
    // The controls' own handler reads the voltage out, with a true minus sign.
    kit.slider('Voltage', 'Voltage', [-12, 12], 6, whole=false, unit='V', onChange=[kit.call('Controls', 'OnVoltage')])
    + { components: [c for c in super.components if c.type != 'kit.ValueReadout'] },
    kit.slider('Resistance', 'Resistance', [1, 10], 2, unit='Ω', onChange=[kit.call('Controls', 'OnResistance')]),
    kit.toggle('Slow motion', 'Slow motion'),
    kit.toggle('Show current', 'Show current', on=true,
               onChange=[kit.call('Circuit', 'OnChargesVisibility')]),
    kit.text('Law', 'Current I = V ÷ R', kit.rect(size=[252, 40]), style='bold'),
    key('Voltage key', 'Voltage V', voltageColour),
    key('Current key', 'Current I', currentColour),
  ],
)
