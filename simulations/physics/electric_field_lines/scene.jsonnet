local kit = import 'kit/kit.libsonnet';

local lineColour = '#FDE68ACC';
// A charge's picture and where its name and value sit, in world units: the labels keep their size on the screen
// while the stage shrinks with it, so they sit far enough off to clear the picture at the narrowest stage too.
local charge = { size: 1.2, labelOffset: 1.25 };

// A draggable point charge and the fan of lines it draws.
local pointCharge(name, other, at, value) = kit.obj(name, at=at)
  + kit.with('SpriteRenderer', {
    sprite: if value > 0 then 'art/positive.svg' else 'art/negative.svg',
    size: [charge.size, charge.size],
    sortingOrder: 5,
  })
  + kit.with('SphereCollider', { radius: charge.size / 2 + 0.05 })
  + kit.with('ChargeController', {
    QPos: kit.ref(name),
    Other: kit.ref(other),
    otherCharge: kit.ref(other),
    Charge: value,
    numberOfSurfaces: 80,
    numberOfLines: 32,
    mat: lineColour,
    armLength: 0.5,
    ArrowHead: 'kit:art/arrow_tip.svg',
    LeftBottom: kit.ref('Stage card/Low corner'),
    RightTop: kit.ref('Stage card/High corner'),
  });

// A dark pill pinned to a charge, under a text of its own, so that the field lines behind it do not cross the words.
local backing = kit.theme.stageBacking;  // solid: no line shows through the words
local pill(name, target, offset, width) = kit.panel(name, kit.rect(size=[width, 36]), color=backing, radius=18,
                                                   blocks=false)
  + kit.with('kit.WorldPin', { target: kit.ref(target), offset: offset });

// The charge's name over it, and its signed value under it, which also picks the charge's picture.
local named(letter, target) = [
  pill(letter + ' name back', target, [0, charge.labelOffset], 44),
  kit.text(letter + ' name', letter, kit.rect(size=[44, 32]), size=kit.theme.type.body, style='bold',
           color='#C9D4EE', align='center', wrap=false)
  + kit.with('kit.WorldPin', { target: kit.ref(target), offset: [0, charge.labelOffset] }),
];
local value(name, target) = [
  pill(name + ' back', target, [0, -charge.labelOffset], 104),
  kit.text(name, '', kit.rect(size=[104, 32]), size=kit.theme.type.body, style='bold', color='#FFFFFF',
           align='center', wrap=false)
  + kit.with('kit.WorldPin', { target: kit.ref(target), offset: [0, -charge.labelOffset] })
  + kit.with('SnappingController', {
    target: kit.ref(target),
    text: kit.ref('Charge values/' + name),
    backing: kit.ref('Charge values/' + name + ' back'),
    positive: 'art/positive.svg',
    negative: 'art/negative.svg',
    neutral: 'art/neutral.svg',
    sp: kit.ref(target),
    readout: kit.ref(if std.substr(name, 0, 1) == 'A' then 'Value A/Value' else 'Value B/Value'),
  }),
];

// A charge's slider, its read-out written as on the stage ("+4 nC", "−1 nC") by the charge's value label.
local valueSlider(name, caption, value, target) = kit.slider(name, caption, [-4, 4], value, unit='nC',
                                                             onChange=[kit.call(target, 'ThisCharge')]) + {
  components: [c for c in super.components if c.type != 'kit.ValueReadout'],
};

{ namespace: 'ElectricField' } + kit.lab(
  title='Electric field lines',
  hint='Drag the charges and change their values',
  help='Drag either charge about the stage and set its value with its slider. Field lines leave positive ' +
       'charges and end on negative ones: see how the lines of unlike charges join up, while those of like ' +
       'charges bend away from each other. A bigger charge has more lines.',
  stage=[
    pointCharge('Charge A', 'Charge B', [-3, 0], 1),
    pointCharge('Charge B', 'Charge A', [3, 0], -1),
    // A charge is kept far enough inside the stage for its name and value to show.
    kit.obj('Dragging') + kit.with('InputController', {
      LeftBottom: kit.ref('Stage card/Low corner'),
      RightTop: kit.ref('Stage card/High corner'),
      margin: [0.9, 1.2],
    }),
    kit.canvas('Charge values', order=1, reference=kit.theme.narrowest,
               children=named('A', 'Charge A') + named('B', 'Charge B') + value('A value', 'Charge A')
                        + value('B value', 'Charge B')),
  ],
  controls=[
    valueSlider('Value A', 'Charge A', 1, 'Charge A'),
    valueSlider('Value B', 'Charge B', -1, 'Charge B'),
    kit.slider('Lines', 'Line brightness', [0, 1], 0.8, whole=false, unit='%', scale=100, valueWidth=76,
               onChange=[kit.call('Charge A', 'SetTransparnecy'), kit.call('Charge B', 'SetTransparnecy')]),
    kit.text('Legend', 'Field lines leave positive charges (+) and end on negative ones (−).',
             kit.rect(size=[252, 96]), size=kit.theme.type.small, color=kit.theme.muted),
  ],
)
