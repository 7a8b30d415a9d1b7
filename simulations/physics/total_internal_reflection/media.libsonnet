// The two media: their choosers in the controls card (an index slider with step buttons, and a list of materials),
// their shaded backgrounds filling the stage card's halves above and below the boundary, and their names there.
local kit = import 'kit/kit.libsonnet';

// The backgrounds from the lowest index (1.0) to the highest (1.6): denser media are drawn lighter.
local shades = ['#0F1A36', '#142446', '#192E56', '#1E3866', '#234276', '#284C86', '#2D5696'];
local entries = ['Air', 'Water', 'Glass', 'Dense glass', 'Custom'];
local onStage = '#C9D4EE';
local rowWidth = 252;
local stepSize = 48;  // the step buttons, with a touch area of 64 round them

// The stage card's own place, from the kit's landscape frame.
local stageArea(children) = kit.obj('Stage area', children=children)
  + kit.rect([0, 0], [1, 1], [0, 0], [20, 20], [-(2 * 20 + kit.theme.controlsWidth + 16), -(kit.theme.topBar + 20)]);

local stepButton(name, icon, anchor) = kit.obj(name, children=[
  kit.picture('Icon', icon, kit.rect(size=[28, 28]), color=kit.theme.ink),
]) + kit.rect([anchor, 0], [anchor, 0], [anchor, 0], [0, 0], [stepSize, stepSize])
  + kit.with('Image', { color: kit.theme.track, cornerRadius: 24 })
  + kit.with('Button', { hitPadding: [8, 8] });

{
  // The medium's chooser on the stage, driving n1 or n2 of the light model.
  chooser(name, key, materialType):: kit.obj(name) + kit.with('MaterialController', {
    slider: kit.ref(key + ' row/' + key),
    dropdownMaterials: kit.ref(key + ' list/Field'),
    bgPanel: kit.ref('Media backgrounds/Stage area/' + name),
    leftButton: kit.ref(key + ' row/Less'),
    rightButton: kit.ref(key + ' row/More'),
    txtMaterial: kit.ref('Media names/Stage area/' + name + '/Name'),
    shades: shades,
    materialType: materialType,
  }),

  // The index: its caption and reading above, and the slider between the step buttons.
  indexSlider(key, caption, value):: kit.obj(key + ' row', children=[
    kit.text('Caption', caption, kit.rect([0, 1], [1, 1], [0, 1], [0, 0], [-72, 32]), style='bold', wrap=false),
    kit.text('Value', '', kit.rect([1, 1], [1, 1], [1, 1], [0, 0], [72, 32]), style='bold',
             color=kit.theme.subject.physics, align='right', wrap=false),
    stepButton('Less', 'icon:remove-rounded', 0),
    kit.slider(key, '', [1.0, 1.6], value, whole=false, decimals=2) + {
      children: [c for c in super.children if c.name == 'Track'],
      components: [
        c + (if c.type == 'RectLayout' then {
               anchorMin: [0.5, 0],
               anchorMax: [0.5, 0],
               pivot: [0.5, 0],
               anchoredPosition: [0, 0],
               sizeDelta: [rowWidth - 2 * (stepSize + 12), stepSize],
             } else if c.type == 'kit.ValueReadout' then { label: kit.ref(key + ' row/Value') }
             else if c.type == 'Slider' then { hitPadding: [0, 8] } else {})
        for c in super.components
      ],
    },
    stepButton('More', 'icon:add-rounded', 1),
  ]) + kit.rect(size=[rowWidth, 32 + 8 + stepSize]),

  // The list of materials; its last entry is the custom index that the slider sets.
  list(key, value):: kit.obj(key + ' list', children=[
    kit.obj('Field', children=[
      kit.text('Value', entries[value], kit.rect([0, 0], [1, 1], [0, 0.5], [16, 0], [-56, 0]), wrap=false),
      kit.picture('Arrow', 'icon:expand-more-rounded', kit.rect([1, 0.5], [1, 0.5], [1, 0.5], [-12, 0], [28, 28]),
                  color=kit.theme.muted),
    ]) + kit.fill()
    + kit.with('Image', { color: kit.theme.track, cornerRadius: 14 })
    + kit.with('Dropdown', {
      options: entries,
      value: value,
      caption: kit.ref(key + ' list/Field/Value'),
      hitPadding: [0, 4],
    }),
  ]) + kit.rect(size=[rowWidth, 56]),

  // The ray and wave views, a pair of which exactly one shows as on: tapping the one that is on keeps it.
  viewPair(name):: kit.obj(name, children=[
    kit.obj(option[1], children=[
      kit.text('Off', option[1], kit.fill(), size=kit.theme.type.small, style='bold', color=kit.theme.muted,
               align='center', wrap=false),
      kit.panel('On', kit.fill(2), color=kit.theme.subject.physics, radius=12, blocks=false, children=[
        kit.text('Text', option[1], kit.fill(), size=kit.theme.type.small, style='bold', color='#FFFFFF',
                 align='center', wrap=false),
      ]),
    ]) + kit.rect([option[0] / 2, 0], [(option[0] + 1) / 2, 1], [0.5, 0.5], [0, 0], [0, 0])
    + kit.with('Image', { color: '#FFFFFF00', blocksPointer: true })
    + kit.with('Toggle', {
      hitPadding: [0, 8],
      isOn: option[0] == 0,
      onGraphic: kit.ref(name + '/' + option[1] + '/On'),
    })
    for option in [[0, 'Ray'], [1, 'Wave']]
  ]) + kit.rect(size=[rowWidth, 48]) + kit.with('Image', { color: kit.theme.track, cornerRadius: 14,
                                                             blocksPointer: false }),

  // Each medium's shade over its half of the stage card, under the apparatus.
  backgrounds: kit.canvas('Media backgrounds', order=-5, reference=kit.theme.narrowest, children=[
    stageArea([
      kit.obj('Medium 1') + kit.rect([0, 0.5], [1, 1], [0.5, 0.5], [0, 0], [0, 0])
      + kit.with('Image', { sprite: 'art/medium_top.svg', kind: 'sliced', border: 24, color: shades[0],
                            blocksPointer: false }),
      kit.obj('Medium 2') + kit.rect([0, 0], [1, 0.5], [0.5, 0.5], [0, 0], [0, 0])
      + kit.with('Image', { sprite: 'art/medium_bottom.svg', kind: 'sliced', border: 24, color: shades[6],
                            blocksPointer: false }),
    ]),
  ]),

  // Each medium's number and name in the left corner of its half, away from the point of incidence: clear of the
  // laser (even lying along the boundary), of the protractor set on the point of incidence, of its tray above
  // medium 2's name, and of every beam, since no beam enters the lower left.
  names: kit.canvas('Media names', order=1, reference=kit.theme.narrowest, children=[
    stageArea([
      kit.obj('Medium 1', children=[
        kit.text('Heading', 'Medium 1', kit.rect([0, 1], [0, 1], [0, 1], [0, 0], [200, 28]),
                 size=kit.theme.type.small, color=onStage, wrap=false),
        kit.text('Name', '', kit.rect([0, 1], [0, 1], [0, 1], [0, -28], [200, 32]), style='bold', color='#FFFFFF',
                 wrap=false),
      ]) + kit.rect([0, 1], [0, 1], [0, 1], [24, -16], [200, 60]),
      kit.obj('Medium 2', children=[
        kit.text('Heading', 'Medium 2', kit.rect([0, 1], [0, 1], [0, 1], [0, 0], [200, 28]),
                 size=kit.theme.type.small, color=onStage, wrap=false),
        kit.text('Name', '', kit.rect([0, 1], [0, 1], [0, 1], [0, -28], [200, 32]), style='bold', color='#FFFFFF',
                 wrap=false),
      ]) + kit.rect([0, 0], [0, 0], [0, 0], [24, 16], [200, 60]),
    ]),
  ]),
}
