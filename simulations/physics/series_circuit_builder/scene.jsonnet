local apparatus = import 'apparatus.libsonnet';
local kit = import 'kit/kit.libsonnet';
local ui = kit;

local card = 252;

// The chosen part's value: a slider that moves in whole steps and two buttons for tenths.
local valuePanel(name, caption, range, value, unit, extra=[]) = kit.obj(name + ' panel', children=[
  kit.slider(name, caption, range, value, whole=false, decimals=1, unit=unit, width=card, valueWidth=140,
             onChange=[kit.call(name + ' panel', 'OnValueChanged')])
  // The panel writes the value itself, after rounding it.
  + { components: [c for c in super.components if c.type != 'kit.ValueReadout'] },
  kit.obj(name + ' steps', children=[
    kit.button('Less ' + name, '− 0.1', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [0, 0], [120, 64]),
               onClick=[kit.call(name + ' panel', 'OnDecrease')], color=kit.theme.subject.physics),
    kit.button('More ' + name, '+ 0.1', kit.rect([1, 0.5], [1, 0.5], [1, 0.5], [0, 0], [120, 64]),
               onClick=[kit.call(name + ' panel', 'OnIncrease')], color=kit.theme.subject.physics),
  ]) + kit.rect(size=[card, 64]),
] + extra) + kit.rect(size=[card, 156 + 80 * std.length(extra)])
  + kit.with('LayoutGroup', { kind: 'column', spacing: 2 })
  + kit.with('ValueLayout', {
    ValueSlider: kit.ref(name),
    incrementalBtn: kit.ref('More ' + name),
    decrementalBtn: kit.ref('Less ' + name),
    ValueText: kit.ref(name + '/Value'),
    unit: unit,
    voltage: name == 'Voltage',
  });

{ namespace: 'ElectricCurrent' } + kit.lab(
  title='Build an electric circuit',
  hint='Drag parts onto the board and join their ends into a loop',
  help='Drag a battery, a bulb and wires from the left. Pull an end onto another end until the two join, ' +
       'and close the loop: the bulb lights. Tap a part to change it, tap a switch to open or close it, and drop ' +
       'a part back on the left to remove it.',
  stageSize=apparatus.stageSize,
  stage=apparatus.palette + [
    apparatus.templates,
    kit.obj('Parts'),
    apparatus.outline,
    kit.obj('Circuit') + kit.with('GameController', { snapConnectOnDistance: 0.45 }),
    kit.obj('Hand') + kit.with('InputHandler', { _leftLimitX_Rect: kit.ref('Palette limit') }),
    kit.obj('Panels') + kit.with('UiController', {
      _selectionOutlineObj: kit.ref('Outline'),
      _selectionLayoutUI: kit.ref('Chosen'),
      _emptyHint: kit.ref('Nothing chosen'),
      _titleText: kit.ref('Chosen/Part name'),
      _resistanceLayout: kit.ref('Resistance panel'),
      _voltageLayOut: kit.ref('Voltage panel'),
      _switchLayout: kit.ref('Switch panel'),
      _switchStatusText: kit.ref('Switch panel/Status'),
    }),
  ],
  labels=apparatus.paletteLabels,
  controls=[
    kit.segmented('Look', 'Look', [
      { text: 'Pictures', onSelect: [kit.call('Panels', 'ShowGraphicsfn')] },
      { text: 'Symbols', onSelect: [kit.call('Panels', 'ShowVectorsfn')] },
    ]),
    kit.text('Nothing chosen', 'Tap a part on the board to change it. Drop a part back on the strip to remove it.',
             kit.rect(size=[card, 136]),
             size=kit.theme.type.small, color=kit.theme.muted),
    kit.obj('Chosen', children=[
      kit.text('Part name', '', kit.rect(size=[card, 40]), style='bold', wrap=false),
      valuePanel('Resistance', 'Resistance', [1, 50], 6, 'Ω'),
      valuePanel('Voltage', 'Voltage', [0, 60], 12, 'V', extra=[
        kit.button('Reverse', 'Reverse', kit.rect(size=[card, 64]),
                   onClick=[kit.call('Panels', 'OnReverse')], color=kit.theme.subject.physics),
      ]),
      kit.obj('Switch panel', children=[
        kit.text('Status', '', kit.fill(), wrap=false),
      ]) + kit.rect(size=[card, 44]),
      kit.button('Delete', 'Delete', kit.rect(size=[card, 64]), onClick=[kit.call('Panels', 'OnDelete')],
                 color=kit.theme.wrong),
    ]) + kit.rect(size=[card, 380]) + kit.with('LayoutGroup', { kind: 'column', spacing: 2 }),
  ],
)
