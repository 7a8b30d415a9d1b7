local apparatus = import 'apparatus.libsonnet';
local kit = import 'kit/kit.libsonnet';

local accent = kit.theme.subject.physics;
local symbols = ['light', 'electrical', 'mechanical', 'thermal', 'chemical', 'diffuse'];
local symbolArt(s) = 'art/symbol_%s.svg' % s;
local call(method, arg=null) = kit.call('Chain', method, arg);

// A choice of one device: a picture (or a word) on a button; the chosen one wears a ring.
local choice(name, x, width, calls, icon=null, word=null) = kit.obj(name, children=[
  kit.panel('Chosen', kit.fill(), color=accent, radius=14, blocks=false) + { active: false },
  kit.panel('Face', kit.fill(3), color=kit.theme.track, radius=12, blocks=false),
] + (if icon != null then [kit.picture('Icon', icon, kit.rect(size=[42, 42]))] else [])
  + (if word != null then [kit.text('Word', word, kit.fill(), size=kit.theme.type.small, style='bold',
                                    align='center', wrap=false)] else []))
  + kit.rect([0, 0], [0, 0], [0, 0], [x, 0], [width, 58])
  + kit.with('Image', { color: '#FFFFFF00' })
  + kit.with('Button', { onClick: calls, hitPadding: [3, 3] });
local group(name, caption, choices) = kit.obj(name, children=[
  kit.text('Caption', caption, kit.rect([0, 1], [1, 1], [0, 1], [0, 0], [0, 28]), size=kit.theme.type.small,
           style='bold', color=kit.theme.muted, wrap=false),
] + choices) + kit.rect(size=[252, 90]);
local icons(names, handlers, marker, art) = [
  choice(names[i], i * 64.7, 58, [call(handlers[i]), call(marker, i)], icon=art[i])
  for i in std.range(0, std.length(names) - 1)
];

local sources = group('Source', 'Source', icons(
  ['Cyclist button', 'Tap button', 'Kettle button', 'Sun button'],
  ['OnClickCycle_Mode', 'OnClick_Tap', 'OnClick_Kattle', 'OnClick_Sun'], 'OnInputButton_Click',
  ['emoji:person-biking', 'emoji:potable-water', 'emoji:teapot', 'emoji:sun']
));
local converters = group('Converter', 'Converter', [
  choice('Generator button', 0, 124, [call('OnClick_TurbineWheel'), call('OnGeneratorButton_Click', 0)],
         word='Generator'),
  choice('Solar button', 128, 124, [call('OnClick_SolarPanel'), call('OnGeneratorButton_Click', 1)],
         word='Solar panel'),
]);
local outputs = group('Output', 'Output', icons(
  ['Beaker button', 'Bulb button', 'Energy saver button', 'Fan button'],
  ['OnClick_BeakerMode', 'OnClick_BulbMode', 'OnClick_EnergySaverMode', 'OnClick_FanMode'], 'OnOutputButton_Click',
  ['art/beaker.svg', 'emoji:light-bulb', 'art/energy_saver.svg', 'art/fan_icon.svg']
));

// Each source's own controls; only the chosen one shows. The tap is driven by its lever on the stage.
// Each child sits at its own distance from the panel's top.
local top(o, y) = o + { components: [
  c + (if c.type == 'RectLayout' then { anchorMin: [0.5, 1], anchorMax: [0.5, 1], pivot: [0.5, 1],
                                        anchoredPosition: [0, -y] } else {})
  for c in super.components
] };
local panel(name, children, height) = kit.obj(name, active=false, children=children) + kit.rect(size=[252, height]);
local cyclistControls = panel('Cyclist controls', [
  top(kit.slider('Pedalling', 'Pedalling', [0, 1], 0, whole=false, unit='%', scale=100), 0),
  top(kit.button('Refill', 'Rest and refill', kit.rect(size=[252, 64]), onClick=[call('OnPlayerStamina_Click')],
                 color=kit.theme.right), 84) + { active: false },
], 148);
local sunControls = panel('Sun controls', [
  kit.slider('Sunshine', 'Sunlight (rays)', [0, 3], 2, onChange=[call('OnSunValueChange')], valueWidth=60),
], 76);
local kettleControls = panel('Kettle controls', [
  kit.text('Gas hint', 'Slide the red gas knob up to light the flame.', kit.rect(size=[252, 64]),
           size=kit.theme.type.small, color=kit.theme.muted),
], 64);

// The legend of the five forms the chain shows, pinned to the stage's top right corner. Heat, useful or lost,
// is thermal energy and carries the one symbol; the sixth sprite of the set is not used in this chain.
local legendNames = ['Light', 'Electrical', 'Mechanical', 'Thermal', 'Chemical'];
local legend = kit.canvas('Legend canvas', order=1, reference=kit.theme.narrowest, children=[
  kit.panel('Legend', kit.rect(pivot=[1, 1], size=[316, 120]), color='#0E1730D9', radius=16, blocks=false, children=std.flattenArrays([
    [
      kit.picture(legendNames[i] + ' symbol', symbolArt(symbols[i]),
                  kit.rect([0, 1], [0, 1], [0, 1], [14 + (i % 2) * 152, -12 - std.floor(i / 2) * 34], [28, 28])),
      kit.text(legendNames[i] + ' name', legendNames[i],
               kit.rect([0, 1], [0, 1], [0, 1], [48 + (i % 2) * 152, -10 - std.floor(i / 2) * 34], [112, 32]),
               size=kit.theme.type.small, color='#E2E8F0', wrap=false),
    ]
    for i in std.range(0, std.length(legendNames) - 1)
  ])) + kit.with('kit.WorldPin', { target: kit.ref('Legend point') }),
]);

local record(parent, art, triggers, panel=null) = {
  energyType: art,
  parentObject: kit.ref(parent),
  triggers: kit.ref(triggers),
} + (if panel == null then {} else { uiElement: kit.ref(panel) });
local output(parent, triggers, on=null) = {
  parentObject: kit.ref(parent),
  triggers: kit.ref(triggers),
} + (if on == null then {} else { onSprite: on, offSprite: on });
local buttons(names) = { buttons: [kit.ref(n) for n in names] };

local manager = kit.obj('Chain') + kit.with('ElectricityManager', {
  cycle: record('Cyclist', symbolArt('chemical'), 'Cyclist zones', 'Cyclist controls'),
  cycleAnim: {
    staminaButton: kit.ref('Refill'),
    men_Energy: [kit.ref('Pip %d' % i) for i in std.range(0, 25)],
    animatedCycle: kit.ref('Cyclist'),
    straightCycle: ['art/cyclist_upright_%d.svg' % i for i in std.range(0, 7)],
    bendCycle: ['art/cyclist_bent_%d.svg' % i for i in std.range(0, 7)],
  },
  tap: record('Tap', symbolArt('mechanical'), 'Tap zones'),
  kattle: record('Kettle', symbolArt('chemical'), 'Kettle zones', 'Kettle controls'),
  sun: record('Sun', symbolArt('light'), 'Sun zones', 'Sun controls'),
  sunSprites: ['art/sun_%d.svg' % i for i in std.range(0, 3)],
  sunSlider: kit.ref('Sunshine'),
  inputButtons: buttons(['Cyclist button', 'Tap button', 'Kettle button', 'Sun button']),
  solarPanel: { convertorObject: kit.ref('Solar panel') },
  turbineWheel: { convertorObject: kit.ref('Generator wheel') },
  turbine: { convertorObject: kit.ref('Turbine') },
  generatorButtons: buttons(['Generator button', 'Solar button']),
  beaker: output('Beaker', 'Beaker zones'),
  beakerEnergy: [kit.ref('Beaker heat symbol')],
  bulb: output('Bulb', 'Bulb zones', 'kit:art/bulb_glow.svg'),
  energySaver: output('Energy saver', 'Saver zones', 'art/energy_saver_glow.svg'),
  fan: output('Fan', 'Fan zones'),
  outputButtons: buttons(['Beaker button', 'Bulb button', 'Energy saver button', 'Fan button']),
  enerygySymbols: [symbolArt(s) for s in symbols],
  emitObject: kit.ref('Packet template'),
  symbolsPanel: kit.ref('Legend'),
  pauseResumeGame: kit.ref('Pause/Icon'),
  pauseGameIcon: 'icon:pause-rounded',
  playGameIcon: 'icon:play-arrow-rounded',
  inputSunButton: kit.ref('Sun button'),
  generatorSolarButton: kit.ref('Solar button'),
  outputBeakerButton: kit.ref('Beaker button'),
});

{ namespace: 'EnergyChain' } + kit.lab(
  title='Energy conversion chain',
  hint='Build a chain, drive its source and follow the energy',
  help='Pick a source, a converter and an output, then drive the source. Follow the symbols: energy changes form ' +
       'at every stage and some is lost as heat. A converter that does not suit the source delivers nothing, and a ' +
       'filament bulb wastes more as heat than an energy saver. Pause, then slow motion lets you watch closely.',
  extras=[kit.iconButton('Pause', 'icon:pause-rounded', kit.rect(size=[56, 56]), onClick=[call('PauseResume')])],
  stage=[
    apparatus.cyclist,
    apparatus.tap,
    apparatus.kettle,
    apparatus.sun,
    apparatus.wheel,
    apparatus.turbine,
    apparatus.solarPanel,
    apparatus.bulb,
    apparatus.energySaver,
    apparatus.beaker,
    apparatus.fan,
    apparatus.paths,
    apparatus.cycleZones,
    apparatus.tapZones,
    apparatus.kettleZones,
    apparatus.sunZones,
    apparatus.bulbZones,
    apparatus.saverZones,
    apparatus.beakerZones,
    apparatus.fanZones,
    apparatus.packet,
    // The legend hangs from its top right corner, just inside the stage's.
    kit.obj('Legend point', at=[7.7, 4.2]),
    legend,
    manager,
  ],
  labels=[
    { text: 'Cyclist', target: 'Cyclist', offset: [0, -1.85] },
    { text: 'Stamina', target: 'Stamina point', offset: [0, 0] },
    { text: 'Water tap', target: 'Tap', offset: [-1.5, -0.55] },
    { text: 'Turn the lever', target: 'Tap lever rest', offset: [-2.2, 0.8] },
    { text: 'Kettle', target: 'Kettle', offset: [0, 1.5] },
    { text: 'Gas knob', target: 'Gas track', offset: [0, 1.1] },
    { text: 'Sun', target: 'Sun', offset: [0, -1.25] },
    { text: 'Generator wheel', name: 'Wheel label', target: 'Pulley', offset: [0, 1.25] },
    { text: 'Dynamo', name: 'Wheel dynamo label', target: 'Dynamo', offset: [0, -0.95] },
    { text: 'Water turbine', target: 'With tap', offset: [0, -1.45] },
    { text: 'Steam turbine', target: 'With kettle', offset: [0, -1.45] },
    { text: 'Turbine', target: 'With sun', offset: [0, -1.45] },
    { text: 'Dynamo', name: 'Turbine dynamo label', target: 'Turbine dynamo', offset: [0, -0.95] },
    { text: 'Solar panel', target: 'Solar panel', offset: [0.4, -1.95] },
    { text: 'Beaker of water', target: 'Beaker', offset: [0, -1.75] },
    { text: 'Thermometer', target: 'Thermometer', offset: [0.1, 1.3], width: 160 },
    { text: 'Filament bulb', target: 'Bulb', offset: [0, -2.5] },
    { text: 'Energy saver', target: 'Energy saver', offset: [0, -2.45] },
    { text: 'Electric fan', target: 'Fan', offset: [0.2, -2.1] },
  ],
  spacing=1,
  controls=[
    sources,
    converters,
    outputs,
    cyclistControls,
    sunControls,
    kettleControls,
    kit.toggle('Energy symbols', 'Energy symbols', on=true, onChange=[call('OnEnerySymbols')]),
    kit.toggle('Slow motion', 'Slow motion', onChange=[call('OnPlayPause')]),
  ],
)
