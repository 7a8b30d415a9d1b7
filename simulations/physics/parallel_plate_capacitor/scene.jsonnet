local apparatus = import 'apparatus.libsonnet';
local kit = import 'kit/kit.libsonnet';

local bulbObjects = ['Bulb', 'Bulb holder', 'Bulb wire 1', 'Bulb wire 2', 'Bulb wire 3', 'Bulb wire 4',
                     'Bulb contact top', 'Bulb contact bottom'];

// One read-out of the bar graph: its name and value on a line, and a bar filled a third of the way per unit.
local readout(name, caption, type, colour) = kit.obj(name, children=[
  kit.text('Caption', caption, kit.rect([0, 1], [1, 1], [0, 1], [0, 0], [-110, 28]), size=kit.theme.type.small,
           wrap=false),
  kit.text('Value', '', kit.rect([1, 1], [1, 1], [1, 1], [0, 0], [110, 28]), size=kit.theme.type.small,
           style='bold', color=kit.theme.ink, align='right', wrap=false),
  kit.panel('Track', kit.rect([0, 0], [1, 0], [0.5, 0], [0, 2], [0, 12]), color=kit.theme.track, radius=6,
            blocks=false, children=[
    kit.panel('Fill', kit.fill(), color=colour, radius=6, blocks=false)
    + { components: [c + (if c.type == 'Image' then { kind: 'filled', fillMethod: 'horizontal' } else {})
                     for c in super.components] },
  ]),
]) + kit.rect(size=[252, 46]) + kit.with('ToggleItem', {
  toggleType: type,
  output_Text: kit.ref('Bar graph/' + name + '/Value'),
  filler_Image: kit.ref('Bar graph/' + name + '/Track/Fill'),
  LayoutToToggle_Obj: kit.ref('Bar graph/' + name),
});

{ namespace: 'CapacitorLab' } + kit.lab(
  title='Parallel-plate capacitor',
  hint='Tap the switch to join the plates to the battery; tap it again to open it',
  help="Set the battery and tap the switch to charge the plates; tap it again to open it, and in Light bulb mode " +
       "tap the switch's contact on the bulb's side to discharge the plates through the bulb. Drag the blue " +
       'handle to change the area and the green one to change the gap: C = ε₀A ÷ d. With the switch open the ' +
       'charge stays, so moving the plates changes the voltage, which the voltmeter from the tray reads.',
  stage=apparatus.battery + apparatus.plates + apparatus.handles + apparatus.grids + apparatus.bulb
        + [apparatus.arrows] + apparatus.meter + [
    kit.obj('Controller') + kit.with('GameController', {
      IdealTimeToDischargeVolts: 3,
      _topPlateChargesScriptRef: kit.ref('Top charges'),
      _bottomPlateChargesScriptRef: kit.ref('Bottom charges'),
      _electricFieldsChargesScriptRef: kit.ref('Field lines'),
      _topPlateScriptRef: kit.ref('Top plate'),
      _bottomPlateScriptRef: kit.ref('Bottom plate'),
      _topPlateConnectedWireScriptRef: kit.ref('Top plate wire'),
      _bottomPlateConnectedWireScriptRef: kit.ref('Bottom plate wire'),
      _topPlateJoinerScriptRef: kit.ref('Top blade'),
      _bottomPlateJoinerScriptRef: kit.ref('Bottom blade'),
      _redPinScriptRef: kit.ref('Voltmeter/Red tip'),
      _blackPinScriptRef: kit.ref('Voltmeter/Black tip'),
      bulbLight: kit.ref('Bulb/Glow'),
    }),
    kit.obj('Controls') + kit.with('UIController', {
      MeterVal_Text: kit.ref('Labels/Meter reading'),
      lightBulbObjects: [kit.ref(o) for o in bulbObjects],
    }) + kit.with('OptionsItem', {
      PlateCharges_Toggle: kit.ref('Plate charges'),
      ElectricField_Toggle: kit.ref('Electric field'),
      BarGraph_Toggle: kit.ref('Bar graph toggle'),
      CurrentDirection_Toggle: kit.ref('Current direction'),
      plateCharges_Objects: [kit.ref('Top charges'), kit.ref('Bottom charges')],
      electricField_Object: kit.ref('Field lines'),
      barGraphLayout_Object: kit.ref('Bar graph'),
      currentDirection_Object: kit.ref('Current arrows'),
    }) + kit.with('ShownWith', { source: kit.ref('Voltmeter'), element: kit.ref('Labels/Meter reading') }),
    kit.obj('Bulb naming') + kit.with('ShownWith', { source: kit.ref('Bulb'), element: kit.ref('Labels/Bulb label') }),
  ],
  labels=[
    { text: 'Battery', target: 'Battery', offset: [0.5, 0], width: 110, pin: 'left' },
    // Each handle's name and value stand beside it, off the plates, where a probe laid on a plate cannot hide them;
    // names start or end beside what they name, so that they keep clear of the apparatus and of the stage's edge
    // however the stage is scaled.
    { text: '200 mm²', name: 'Area value', target: 'Area handle', offset: [0.55, -0.4], width: 120, style: 'bold',
      pin: 'left' },
    { text: '6.0 mm', name: 'Gap value', target: 'Gap handle', offset: [-0.55, -0.4], width: 120, style: 'bold',
      pin: 'right' },
    { text: 'Area', target: 'Area handle', offset: [0.55, 0.4], width: 80, pin: 'left' },
    { text: 'Gap', target: 'Gap handle', offset: [-0.55, 0.4], width: 80, pin: 'right' },
    { text: 'Voltmeter', target: 'Meter tray', offset: [-0.55, -0.74], width: 140, pin: 'left' },
    { text: 'Switch', name: 'Switch label', target: 'Rest top', offset: [-1.8, 0.15], width: 100 },
    { text: 'Bulb', name: 'Bulb label', target: 'Bulb', offset: [1.05, 0.1], width: 80 },
    { text: '?', name: 'Meter reading', target: 'Voltmeter/Meter', offset: [0, 0.27], width: 130, style: 'bold',
      color: kit.theme.ink },
  ],
  controls=[
    kit.slider('Battery voltage', 'Battery', [-30, 30], 20, unit='V', decimals=2, scale=0.05),
    kit.segmented('Mode', 'Mode', [
      { text: 'Capacitor', onSelect: [kit.call('Controls', 'CapacitanceBtn_fn')] },
      { text: 'Light bulb', onSelect: [kit.call('Controls', 'LightBulb_fn')] },
    ]),
    kit.toggle('Plate charges', 'Plate charges', on=true),
    kit.toggle('Electric field', 'Electric field', on=true),
    kit.toggle('Current direction', 'Current arrows', on=true),
    kit.toggle('Bar graph toggle', 'Bar graph', on=true),
    kit.obj('Bar graph', children=[
      readout('Capacitance', 'Capacitance C', 'capacitor', kit.theme.subject.physics),
      readout('Charge', 'Charge Q', 'topPlateCharges', '#0F766E'),  // not the red that means wrong
      readout('Energy', 'Energy U', 'storedEnergy', '#F59E0B'),
    ]) + kit.rect(size=[252, 150]) + kit.with('LayoutGroup', { kind: 'column', spacing: 1 }),
  ],
  spacing=1,
)
