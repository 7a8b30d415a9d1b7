// The slider version of the capacitor lab: the same apparatus, set with three sliders. The blades are dragged
// sideways and snap to the battery, open or the bulb; each conducting bar carries a tag the voltmeter's wire ends read.
local kit = import 'kit/kit.libsonnet';

local pi = 3.141592653589793;
local pivot = 2.6;
local reach = 0.95;
local upperX = reach * std.sin(50 * pi / 180);
local upperY = pivot + reach * std.cos(50 * pi / 180);
local lowerX = reach * std.sin(55 * pi / 180);
local lowerY = -(pivot + reach * std.cos(55 * pi / 180));
local batteryX = -5.15;
local bulb = { x: 4.65, y: 0.55, holderY: -0.35, left: 3.925, right: 5.375 };
local copper = '#D08A4E';
// The meter's wide window holds the longest reading ("−30.000 V") at every screen shape.
local meter = { x: 3.1, y: -1.6, width: 2.4, height: 2.4 * 200 / 290 };
local meterTray = { x: 4.75, y: -3.85 };

local sprite(art, size, order, pivot=null, color=null) = kit.with('SpriteRenderer', {
  sprite: art,
  size: size,
  sortingOrder: order,
} + (if pivot == null then {} else { pivot: pivot }) + (if color == null then {} else { color: color }));

// A conducting bar: a line with a trigger along it, tagged for the voltmeter.
local bar(name, from, to, tag, active=true) =
  local mid = [(from[0] + to[0]) / 2, (from[1] + to[1]) / 2];
  local length = std.sqrt(std.pow(to[0] - from[0], 2) + std.pow(to[1] - from[1], 2));
  local across = std.abs(to[0] - from[0]) > std.abs(to[1] - from[1]);
  kit.obj(name, at=mid, tag=tag, active=active) + kit.with('LineRenderer', {
    points: [from + [0], to + [0]],
    width: 0.09,
    color: copper,
    sortingOrder: 1,
  }) + kit.with('BoxCollider2D', { isTrigger: true, size: if across then [length, 0.3] else [0.3, length] });

local contact(name, at, tag, active=true) = kit.obj(name, at=at + [-0.2], tag=tag, active=active)
  + sprite('kit:art/contact.svg', [0.32, 0.32], 6)
  + kit.with('CircleCollider2D', { isTrigger: true, radius: 0.2 });

local symbols(name, art, size, order, count, pivot=null, color=null) = [
  kit.obj('%s %d' % [name, k], active=false) + sprite(art, size, order, pivot, color)
  for k in std.range(1, count)
];

local grid(name, plate, art, artNegative, order, offset=[0, 0.08]) = kit.obj(name, children=symbols('Charge', art,
                                                                                                 [0.18, 0.18],
                                                                                                 order, 60))
  + kit.with('SpacedGrid', {
    area: kit.ref(plate),
    faceSize: [2.9, 0.6],  // two rows of signs fit on the smallest plates
    faceOffset: offset,
    slant: 0.55,
    cell: 18,
    symbols: [kit.ref('%s/Charge %d' % [name, k]) for k in std.range(1, 60)],
    positive: art,
    negative: artNegative,
  });

// From the upper plate's lower edge to the back edge of the lower plate's face, drawn under the lower plate so that they
// do not run over its charges. The hub sets their length, and how many show: one for every two signs on a plate, so
// that the field thins out with the charge.
local fieldLineCount = 40;
local fieldRow(name, y) = kit.obj(name, children=symbols('Line', 'art/field_line_down.svg', [0.3, 1.8], 1,
                                                         fieldLineCount, pivot=[0.5, 1]))
  + kit.with('SpacedGrid', {
    area: kit.ref('Upper plate'),
    faceSize: [2.6, 0.1],
    faceOffset: [0, y],
    slant: 0,
    cell: 5,
    narrowToFit: true,
    symbols: [kit.ref('Field lines/%s/Line %d' % [name, k]) for k in std.range(1, fieldLineCount)],
    positive: 'art/field_line_down.svg',
    negative: 'art/field_line_up.svg',
  });

// The model starts joined to the battery, so the blades start on the battery's contacts.
local blade(name, y, down, fields) = kit.obj(name, at=[0, y, -0.5], tag=if down then 'T9' else 'T8',
                                             rotation=[0, 0, if down then -55 else 50], children=[
  kit.obj('Picture', rotation=if down then [0, 0, 180] else null)
  + sprite('kit:art/knife_blade.svg', [0.33, 1.15], 7, pivot=[0.5, 12 / 140]),
]) // A finger-wide grip along the whole blade, wider than its picture.
  + kit.with('BoxCollider2D', { isTrigger: true, size: [0.9, 1.3], offset: [0, if down then -0.55 else 0.55] })
  + kit.with('RotateBarOnDrag', fields);

local arrow(name, at) = kit.obj(name, at=at) + sprite('kit:art/current_arrow.svg', [0.76, 0.38], 8, color='#FFFFFF00');

local plate(name, y, tag, order) = kit.obj(name, at=[0, y], scale=[0.8, 0.8, 1], tag=tag)
  + sprite('kit:art/capacitor_plate.svg', [4.0, 1.1], order)
  + kit.with('BoxCollider2D', { isTrigger: true, size: [3.6, 0.9] });

local bulbObjects = ['Bulb', 'Bulb holder', 'Bulb bar 1', 'Bulb bar 2', 'Bulb bar 3', 'Bulb bar 4', 'Bulb contact top',
                     'Bulb contact bottom'];

local readout(name, caption, colour) = kit.obj(name, children=[
  kit.text('Caption', caption, kit.rect([0, 1], [1, 1], [0, 1], [0, 0], [-110, 24]), size=kit.theme.type.small,
           wrap=false),
  kit.text('Value', '', kit.rect([1, 1], [1, 1], [1, 1], [0, 0], [110, 24]), size=kit.theme.type.small,
           style='bold', align='right', wrap=false),
  kit.panel('Track', kit.rect([0, 0], [1, 0], [0.5, 0], [0, 2], [0, 12]), color=kit.theme.track, radius=6,
            blocks=false, children=[
    kit.panel('Fill', kit.fill(), color=colour, radius=6, blocks=false)
    + { components: [c + (if c.type == 'Image' then { kind: 'filled', fillMethod: 'horizontal' } else {})
                     for c in super.components] },
  ]),
]) + kit.rect(size=[252, 50]);  // the caption clear of its bar

local stage = [
  kit.obj('Battery', at=[batteryX, 0]) + sprite('kit:art/battery_upright.svg', [0.8, 1.78], 3),
  bar('Upper battery bar', [batteryX, 0.9], [batteryX, upperY], 'T6'),
  bar('Upper battery bar 2', [batteryX, upperY], [-upperX - 0.1, upperY], 'T6'),
  contact('Upper battery contact', [-upperX, upperY], 'T6'),
  bar('Lower battery bar', [batteryX, -0.9], [batteryX, lowerY], 'T7'),
  bar('Lower battery bar 2', [batteryX, lowerY], [-lowerX - 0.1, lowerY], 'T7'),
  contact('Lower battery contact', [-lowerX, lowerY], 'T7'),

  kit.obj('Plates', children=[plate('Upper plate', 1.05, 'T8', 5), plate('Lower plate', -1.05, 'T9', 2)]),
  // Each ends behind its plate wherever the plate stands, so that no stub shows in the gap.
  bar('Upper plate bar', [0, pivot], [0, 1.05], 'T8'),
  bar('Lower plate bar', [0, -pivot], [0, -1.05], 'T9'),
  blade('Upper blade', pivot, false, {
    isUpperPlate: true,
    otherjointTransform: kit.ref('Lower blade'),
    object1Sign: -1, minAngleObject1: 0, maxAngleObject1: 50,
    object2Sign: 1.1, minAngleObject2: -55, maxAngleObject2: 0,
  }),
  blade('Lower blade', -pivot, true, {
    isUpperPlate: false,
    otherjointTransform: kit.ref('Upper blade'),
    object1Sign: 1.1, minAngleObject1: -55, maxAngleObject1: 0,
    object2Sign: -1, minAngleObject2: 0, maxAngleObject2: 50,
  }),
  kit.obj('Upper rest', at=[0, pivot + reach, -0.2]) + sprite('kit:art/switch_rest.svg', [0.36, 0.36], 6),
  kit.obj('Lower rest', at=[0, -pivot - reach, -0.2]) + sprite('kit:art/switch_rest.svg', [0.36, 0.36], 6),

  grid('Upper charges', 'Upper plate', 'kit:art/charge_plus.svg', 'kit:art/charge_minus.svg', 6),
  grid('Lower charges', 'Lower plate', 'kit:art/charge_minus.svg', 'kit:art/charge_plus.svg', 4),
  kit.obj('Field lines', children=[fieldRow('Row 1', -0.47)]),

  kit.obj('Bulb', at=[bulb.x, bulb.y], active=false, children=[
    kit.obj('Glow', at=[0, 0.2], active=false) + sprite('kit:art/bulb_glow.svg', [2.8, 2.8], 9)
    + kit.with('CapacitorToBulb', {
      resistance: 1,
      currentDirectionUpperPlate: kit.ref('Bulb arrow top'),
      currentDirectionLowerPlate: kit.ref('Bulb arrow bottom'),
    }),
  ]) + sprite('kit:art/bulb.svg', [1.0, 1.5], 3),
  kit.obj('Bulb holder', at=[bulb.x, bulb.holderY], active=false) + sprite('kit:art/bulb_holder.svg', [1.8, 0.56], 4),
  bar('Bulb bar 1', [upperX + 0.1, upperY], [bulb.left, upperY], 'T11', active=false),
  bar('Bulb bar 2', [bulb.left, upperY], [bulb.left, bulb.holderY], 'T11', active=false),
  bar('Bulb bar 3', [lowerX + 0.1, lowerY], [bulb.right, lowerY], 'T12', active=false),
  bar('Bulb bar 4', [bulb.right, lowerY], [bulb.right, bulb.holderY], 'T12', active=false),
  contact('Bulb contact top', [upperX, upperY], 'T11', active=false),
  contact('Bulb contact bottom', [lowerX, lowerY], 'T12', active=false),

  arrow('Battery arrow top', [-3.4, upperY + 0.3]),
  arrow('Battery arrow bottom', [-3.4, lowerY - 0.3]),
  arrow('Bulb arrow top', [2.2, upperY + 0.3]),
  arrow('Bulb arrow bottom', [2.2, lowerY - 0.3]),

  // The meter waits in the corner under the bulb and comes out between the plates and the bulb, clear of every name.
  kit.obj('Meter tray', at=[meterTray.x, meterTray.y], children=[
    kit.obj('Tray meter') + sprite('art/voltmeter.svg', [0.87, 0.6], 3),
  ]) + sprite('kit:art/slot.svg', [1.1, 1.05], 2)
  + kit.with('BoxCollider2D', { size: [1.1, 1.05] })
  + kit.with('VoltMeterSlot', {
    meterGroup: kit.ref('Voltmeter'),
    meter: kit.ref('Voltmeter/Meter'),
    MeterUI_transform: kit.ref('Meter tray/Tray meter'),
    dropRadius: 0.8,
  }),
  kit.obj('Voltmeter', active=false, children=[
    kit.obj('Meter', at=[meter.x, meter.y, -2], children=[
      kit.obj('Black socket', at=[-0.172 * meter.width, 0.46 * meter.height]),
      kit.obj('Red socket', at=[0.172 * meter.width, 0.46 * meter.height]),
    ]) + sprite('art/voltmeter.svg', [meter.width, meter.height], 14)
    + kit.with('BoxCollider2D', { size: [meter.width, meter.height] })
    + kit.with('Draggable', { LeftBottom: kit.ref('Stage card/Low corner'), RightTop: kit.ref('Stage card/High corner') }),
    kit.obj('Red end', at=[meter.x + 0.172 * meter.width, 1.1, -2], children=[kit.obj('Top', at=[0, 0.55])])
    + sprite('kit:art/probe_red.svg', [0.3, 1.2], 15) + kit.with('BoxCollider2D', { size: [0.5, 1.2] })
    + kit.with('Draggable', { LeftBottom: kit.ref('Stage card/Low corner'), RightTop: kit.ref('Stage card/High corner') }),
    kit.obj('Black end', at=[meter.x - 0.172 * meter.width, 1.1, -2], children=[kit.obj('Top', at=[0, 0.55])])
    + sprite('kit:art/probe_black.svg', [0.3, 1.2], 15) + kit.with('BoxCollider2D', { size: [0.5, 1.2] })
    + kit.with('Draggable', { LeftBottom: kit.ref('Stage card/Low corner'), RightTop: kit.ref('Stage card/High corner') }),
    kit.obj('Red tip') + kit.with('Rigidbody2D', { bodyType: 'kinematic' })
    + kit.with('CircleCollider2D', { isTrigger: true, radius: 0.07 })
    + kit.with('RedWireConnection', { handle: kit.ref('Voltmeter/Red end'), offset: [0, -0.58, 2] }),
    kit.obj('Black tip') + kit.with('Rigidbody2D', { bodyType: 'kinematic' })
    + kit.with('CircleCollider2D', { isTrigger: true, radius: 0.07 })
    + kit.with('BlackWireConnected', { handle: kit.ref('Voltmeter/Black end'), offset: [0, -0.58, 2] }),
    kit.obj('Red lead') + kit.with('LineRenderer', { width: 0.05, color: '#DC2626', sortingOrder: 13 })
    + kit.with('GenerateMeterWiresLines', { lineRenderer: kit.ref('Voltmeter/Red lead'),
                                            point1: kit.ref('Voltmeter/Meter/Red socket'),
                                            point2: kit.ref('Voltmeter/Red end/Top') }),
    kit.obj('Black lead') + kit.with('LineRenderer', { width: 0.05, color: '#1F2937', sortingOrder: 13 })
    + kit.with('GenerateMeterWiresLines', { lineRenderer: kit.ref('Voltmeter/Black lead'),
                                            point1: kit.ref('Voltmeter/Meter/Black socket'),
                                            point2: kit.ref('Voltmeter/Black end/Top') }),
  ]),

  kit.obj('Capacitor') + kit.with('Capacitor', {
    battery: kit.ref('Battery voltage'),
    heightSlider: kit.ref('Separation'),
    areaSlider: kit.ref('Area'),
    upperPlateGrid: kit.ref('Upper charges'),
    lowerPlateGrid: kit.ref('Lower charges'),
    fieldGrids: [kit.ref('Field lines/Row 1')],
    upperPlate: kit.ref('Plates/Upper plate'),
    lowerPlate: kit.ref('Plates/Lower plate'),
    fieldLines: kit.ref('Field lines'),
    upperCurrentDirection: kit.ref('Battery arrow top'),
    lowerCurrentDirection: kit.ref('Battery arrow bottom'),
    seperationText: kit.ref('Separation/Value'),
    areaText: kit.ref('Area/Value'),
    voltMeterText: kit.ref('Labels/Meter reading'),
    batteryImage: kit.ref('Battery'),
    batteryPositiveSprite: 'kit:art/battery_upright.svg',
    batteryNegativeSprite: 'kit:art/battery_upright_reversed.svg',
    bulbLight: kit.ref('Bulb/Glow'),
  }) + kit.with('BarGraph', {
    capacitanceText: kit.ref('Bar graph/Capacitance/Value'),
    plateChargeText: kit.ref('Bar graph/Charge/Value'),
    storedEnergyText: kit.ref('Bar graph/Energy/Value'),
    capacitanceBar: kit.ref('Bar graph/Capacitance/Track/Fill'),
    plateChargeBar: kit.ref('Bar graph/Charge/Track/Fill'),
    storedEnergyBar: kit.ref('Bar graph/Energy/Track/Fill'),
  }) + kit.with('JoinPoints', {
    upperPlateJointTransform: kit.ref('Upper blade'),
    lowerPlateJointBarTransform: kit.ref('Lower blade'),
  }) + kit.with('ModeSwitch', { bulbPanel: [kit.ref(o) for o in bulbObjects] })
  + kit.with('ToggleHandler', { barGraph: kit.ref('Bar graph') })
  + kit.with('ShownWith', { source: kit.ref('Voltmeter'), element: kit.ref('Labels/Meter reading') }),
];

{ namespace: 'CapacitorLab' } + kit.lab(
  title='Charging and discharging a capacitor',
  hint='Set the battery and the plates, then drag the switch\'s blades',
  help='Swing the switch\'s blades to the left to join the plates to the battery, and set the battery, the gap and ' +
       'the area with the sliders: C = ε₀A ÷ d. Open the switch and the plates keep their charge. In light-bulb ' +
       'mode swing the blades to the right: the charge drains through the bulb, fast at first and then slower.',
  stage=stage,
  labels=[
    { text: 'Battery', name: 'Battery label', target: 'Battery', offset: [0.5, 0], width: 110, pin: 'left' },
    // Ending at its tray's left side, in from the stage's edge.
    { text: 'Voltmeter', target: 'Meter tray', offset: [-0.65, 0], width: 140, pin: 'right' },
    // Beside the switch's upper rest, clear of the stage's top edge.
    { text: 'Switch', name: 'Switch label', target: 'Upper rest', offset: [0.35, 0.12], width: 100, pin: 'left' },
    // On the meter's window, a sixth of its height above its middle.
    { text: '?', name: 'Meter reading', target: 'Voltmeter/Meter', offset: [0, 0.165 * meter.height], width: 150,
      style: 'bold',
      color: kit.theme.ink },
  ],
  controls=[
    kit.slider('Battery voltage', 'Battery', [-6, 6], 4, unit='V', decimals=2, scale=0.25),
    kit.slider('Separation', 'Gap', [0, 30], 10, whole=false, valueWidth=130),
    kit.slider('Area', 'Area', [0, 30], 10, whole=false, valueWidth=130),
    kit.toggle('Light bulb', 'Light bulb', onChange=[kit.call('Capacitor', 'OnMode')]),
    kit.toggle('Plate charges', 'Plate charges', on=true, onChange=[kit.call('Capacitor', 'OnPlateCharges')]),
    kit.toggle('Electric field', 'Electric field', on=true, onChange=[kit.call('Capacitor', 'OnElectricField')]),
    kit.toggle('Current arrows', 'Current arrows', on=true, onChange=[kit.call('Capacitor', 'OnCurrentDirection')]),
    kit.obj('Read-outs gap') + kit.rect(size=[252, 16]),  // the read-outs apart from the switches above
    kit.obj('Bar graph', children=[
      readout('Capacitance', 'Capacitance C', kit.theme.subject.physics),
      readout('Charge', 'Charge Q', '#DC2626'),
      readout('Energy', 'Energy U', '#F59E0B'),
    ]) + kit.rect(size=[252, 150]) + kit.with('LayoutGroup', { kind: 'column', spacing: 0 }),
  ],
  spacing=0,
  // From the battery to the bulb: at 4:3 the circuit fills as much of the stage as its width allows.
  stageFocus=[11.2, 9],
)
