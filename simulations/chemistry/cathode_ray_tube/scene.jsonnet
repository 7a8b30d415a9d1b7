// Cathode rays in a discharge tube: the pupil picks a kind of ray and an experiment, and sees what each shows.
local kit = import 'kit/kit.libsonnet';
local tube = import 'apparatus.libsonnet';

local accent = kit.theme.subject.chemistry;
local call(method) = kit.call('Lab', method, true);

// A row of selection buttons on a track; a button's first child is its mark, a solid pill in the lesson's colour.
// Three to a row are set apart by thin rules, so that their words never read as one.
local choices(name, items, height=64, rules=false, style='bold') = kit.obj(name, children=[
  kit.obj(items[i].name, children=[
    kit.panel('Mark', kit.fill(if rules then 1 else 4), color=accent, radius=11, blocks=false) + { active: false },
    kit.text('Text', items[i].text, kit.fill(), size=kit.theme.type.small, style=style, align='center', wrap=false),
  ]) + kit.rect([i / std.length(items), 0], [(i + 1) / std.length(items), 1], [0.5, 0.5], [0, 0], [0, 0])
  + kit.with('Image', { color: '#FFFFFF00', blocksPointer: true })
  + kit.with('Button', { onClick: items[i].calls, hitPadding: [0, 8] })
  for i in std.range(0, std.length(items) - 1)
] + (if rules then [
  kit.panel('Rule %d' % i, kit.rect([i / std.length(items), 0.5], [i / std.length(items), 0.5], [0.5, 0.5], [0, 0],
                                    [2, 24]), color='#94A3B8', radius=1, blocks=false)
  for i in std.range(1, std.length(items) - 1)
] else [])) + kit.rect(size=[252, height]) + kit.with('Image', { color: kit.theme.track, cornerRadius: 14,
                                                         blocksPointer: false })
  + kit.with('CanvasGroup', { alpha: 1 });
// The rays, one under another: their names are too long to stand three to a row.
local column(name, items, rowHeight=64) = kit.obj(name, children=[
  kit.obj(items[i].name, children=[
    kit.panel('Mark', kit.fill(3), color=accent, radius=11, blocks=false) + { active: false },
    kit.text('Text', items[i].text, kit.fill(), size=kit.theme.type.small, style='bold', align='center', wrap=false),
  ]) + kit.rect([0, 1 - (i + 1) / std.length(items)], [1, 1 - i / std.length(items)], [0.5, 0.5], [0, 0], [0, 0])
  + kit.with('Image', { color: '#FFFFFF00', blocksPointer: true })
  + kit.with('Button', { onClick: items[i].calls })
  for i in std.range(0, std.length(items) - 1)
]) + kit.rect(size=[252, rowHeight * std.length(items)]) + kit.with('Image', {
  color: kit.theme.track, cornerRadius: 14, blocksPointer: false,
});
local caption(name, text) = kit.text(name, text, kit.rect(size=[252, 28]), style='bold', wrap=false);

local objects = [
  { name: 'Football', art: 'emoji:soccer-ball' },
  { name: 'Bulb', art: 'emoji:light-bulb' },
  { name: 'Box', art: 'emoji:package' },
  { name: 'Star', art: 'emoji:star' },
];
local objectButtons = kit.obj('Objects', children=[
  kit.obj(objects[i].name + ' button', children=[
    kit.panel('Mark', kit.fill(3), color=accent, radius=12, blocks=false) + { active: false },
    kit.picture('Icon', objects[i].art, kit.rect(size=[40, 40])),
  ]) + kit.rect([i / 4, 0], [(i + 1) / 4, 1], [0.5, 0.5], [0, 0], [-6, 0])
  + kit.with('Image', { color: kit.theme.track, cornerRadius: 14 })
  // Four to a row are 57 wide; the touch area reaches over half the gap on each side.
  + kit.with('Button', { onClick: [call(objects[i].name)], hitPadding: [4, 0] })
  for i in std.range(0, 3)
]) + kit.rect(size=[252, 64]) + kit.with('CanvasGroup', { alpha: 1 });

{ namespace: 'CathodeRayTube' } + kit.lab(
  title='Cathode rays in a discharge tube',
  hint='Pick a ray and an experiment, and watch what the rays do',
  help='Choose the rays that leave the electrodes, then an experiment. Plates and a magnet bend cathode rays one ' +
       'way and positive rays the other, and leave neutral rays straight: the bend tells the charge. A turning ' +
       'paddle wheel shows that the rays are particles with mass, and a sharp shadow that they travel in straight ' +
       'lines.',
  accent=accent,
  spacing=1,
  stageSize=[12, 7.875],
  stage=tube.objects + [
    kit.obj('Lab') + kit.with('SubatomicParticlesManager', {
      plates_NP: kit.ref('Plates NP'),
      plates_PN: kit.ref('Plates PN'),
      plates_SN: kit.ref('Poles SN'),
      plates_NS: kit.ref('Poles NS'),
      toggle_NP: kit.ref('Plates choice/Positive on top'),
      toggle_PN: kit.ref('Plates choice/Negative on top'),
      toggle_SN: kit.ref('Poles choice/S in front'),
      toggle_NS: kit.ref('Poles choice/N in front'),
      cathodRays: kit.ref('Cathode rays'),
      hPositiveRays: kit.ref('Positive rays'),
      b13: kit.ref('Neutral rays'),
      toggle_B13: kit.ref('Rays/Neutral'),
      toggle_CathodRays: kit.ref('Rays/Cathode'),
      toggle_HPositiveRays: kit.ref('Rays/Positive'),
      football: kit.ref('Football'),
      footballShadow: kit.ref('Football shadow'),
      bulb: kit.ref('Bulb'),
      bulbShadow: kit.ref('Bulb shadow'),
      box: kit.ref('Box'),
      boxShadow: kit.ref('Box shadow'),
      star: kit.ref('Star'),
      starShadow: kit.ref('Star shadow'),
      wheel: kit.ref('Paddle wheel'),
      toggle_Electric_Rays: kit.ref('Fields/Plates'),
      toggle_Magnetic_Rays: kit.ref('Fields/Magnet'),
      toggle_Wheel: kit.ref('Tests/Wheel'),
      toggle_Shadow: kit.ref('Tests/Shadow'),
      initialSpawnTrigger: kit.ref('Start'),
      topRightTrigger: kit.ref('Screen top'),
      mideRightTrigger: kit.ref('Screen middle'),
      buttomRightTrigger: kit.ref('Screen bottom'),
      slightTopTrigger: kit.ref('Screen a little high'),
      slightBottomTrigger: kit.ref('Screen a little low'),
      midTrigger: kit.ref('Middle/NewPath'),
      objectButtons: [kit.ref('Objects/%s button' % o.name) for o in objects],
      platesRow: kit.ref('Plates choice'),
      polesRow: kit.ref('Poles choice'),
      setUp: kit.ref('Set-up'),
      setUpCaption: kit.ref('Set-up caption'),
      objectsRow: kit.ref('Objects'),
      objectsCaption: kit.ref('Objects caption'),
      finding: kit.ref('Finding'),
      litScreen: kit.ref('Lit screen'),
      litFace: kit.ref('Screen face/Lit'),
    }),
    kit.obj('Activator') + kit.with('Activator', { manager: kit.ref('Lab') }),
  ],
  labels=tube.labels,
  controls=[
    caption('Rays caption', 'Rays'),
    column('Rays', [
      { name: 'Cathode', text: 'Cathode rays', calls: [call('Toggle_CathodRays')] },
      { name: 'Positive', text: 'Positive rays', calls: [call('Toggle_HPositiveRays')] },
      { name: 'Neutral', text: 'Neutral rays', calls: [call('Toggle_B13')] },
    ]),
    caption('Experiment caption', 'Experiment'),
    choices('Fields', [
      { name: 'Plates', text: 'Plates', calls: [call('Toggle_Electric')] },
      { name: 'Magnet', text: 'Magnet', calls: [call('Toggle_Magnetic')] },
    ]),
    choices('Tests', [
      { name: 'Wheel', text: 'Wheel', calls: [call('Toggle_WheelPaddle')] },
      { name: 'Shadow', text: 'Shadow', calls: [call('Toggle_Shadow')] },
    ]),
    // The plates' faces or the magnet's poles, in one place: the lab shows the pair that the experiment uses.
    caption('Set-up caption', 'Plates'),
    kit.obj('Set-up', children=[
      choices('Plates choice', [
        { name: 'Positive on top', text: '+ on top', calls: [call('Toggle_NP')] },
        { name: 'Negative on top', text: '− on top', calls: [call('Toggle_PN')] },
      ]),
      choices('Poles choice', [
        { name: 'S in front', text: 'S in front', calls: [call('Toggle_SN')] },
        { name: 'N in front', text: 'N in front', calls: [call('Toggle_NS')] },
      ]) + { active: false },
    ]) + kit.rect(size=[252, 64]),
    caption('Objects caption', 'Object in the rays'),
    objectButtons,
  ],
)
