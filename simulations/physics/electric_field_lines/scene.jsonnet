local kit = import 'kit/kit.libsonnet';

local lineColour = '#FDE68ACC';

// A draggable point charge and the fan of lines it draws.
local charge(name, other, at, value) = kit.obj(name, at=at)
  + kit.with('SpriteRenderer', {
    sprite: if value > 0 then 'art/positive.svg' else 'art/negative.svg',
    size: [1.0, 1.0],
    sortingOrder: 5,
  })
  + kit.with('SphereCollider', { radius: 0.55 })
  + kit.with('ChargeController', {
    QPos: kit.ref(name),
    Other: kit.ref(other),
    otherCharge: kit.ref(other),
    Charge: value,
    numberOfSurfaces: 80,
    numberOfLines: 32,
    mat: lineColour,
    armLength: 0.5,
  });

// The signed value under a charge, which also picks the charge's picture.
local value(name, target) = kit.text(name, '', kit.rect(size=[80, 32]), size=kit.theme.type.body, style='bold',
                                     color='#FFFFFF', align='center', wrap=false)
  + kit.with('kit.WorldPin', { target: kit.ref(target), offset: [0, -0.8] })
  + kit.with('SnappingController', {
    target: kit.ref(target),
    text: kit.ref('Charge values/' + name),
    positive: 'art/positive.svg',
    negative: 'art/negative.svg',
    neutral: 'art/neutral.svg',
    sp: kit.ref(target),
  });

{ namespace: 'ElectricField' } + kit.lab(
  title='Electric field lines',
  hint='Drag the charges and change their values',
  help='Drag either charge about the stage and set its value with its slider. Field lines leave positive ' +
       'charges and end on negative ones: see how the lines of unlike charges join up, while those of like ' +
       'charges bend away from each other. A bigger charge has more lines.',
  stage=[
    charge('Charge A', 'Charge B', [-3, 0], 1),
    charge('Charge B', 'Charge A', [3, 0], -1),
    kit.obj('Dragging') + kit.with('InputController', {
      LeftBottom: kit.ref('Stage card/Low corner'),
      RightTop: kit.ref('Stage card/High corner'),
    }),
    kit.canvas('Charge values', order=1, children=[value('A value', 'Charge A'), value('B value', 'Charge B')]),
  ],
  labels=[
    { text: 'A', target: 'Charge A', offset: [0, 0.75] },
    { text: 'B', target: 'Charge B', offset: [0, 0.75] },
  ],
  controls=[
    kit.slider('Value A', 'Charge A', [-4, 4], 1,
               onChange=[kit.call('Charge A', 'ThisCharge')]),
    kit.slider('Value B', 'Charge B', [-4, 4], -1,
               onChange=[kit.call('Charge B', 'ThisCharge')]),
    kit.slider('Lines', 'Brightness', [0, 1], 0.8, whole=false, decimals=1,
               onChange=[kit.call('Charge A', 'SetTransparnecy'), kit.call('Charge B', 'SetTransparnecy')]),
    kit.text('Legend', 'Field lines leave positive charges (+) and end on negative ones (−).',
             kit.rect(size=[252, 96]), size=kit.theme.type.small, color=kit.theme.muted),
  ],
)
