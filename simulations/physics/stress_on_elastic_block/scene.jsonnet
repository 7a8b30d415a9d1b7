local kit = import 'kit/kit.libsonnet';

// One world unit is one box height (10 cm). The stack's base travels from the block's top (`Max`) down to `Min`.
local travel = 1.2;
local block = { width: 8, height: 3, depth: 1.04, rim: 0.9, travel: travel };
local apparatusScale = 0.64;
local boxColours = ['#D9975B', '#C8894B', '#E0A567', '#BF7F43', '#D48F52'];
local wide = '#2563EB';
local narrow = '#DC2626';

// A parcel: a cardboard box with a band of tape over its front, top and back, its front's edges drawn darker and a
// shipping label on it, so that each box of a stack reads as a box of its own. The rim runs along the front face, which faces the camera.
local tape = '#F3DDB0';
local rim = '#7A4A22';
local box(k) = kit.obj('Box %d' % k, at=[0, k - 0.5, 0], scale=[2, 1, 1], active=k == 1, children=[
  kit.obj('Tape', scale=[0.06, 1.02, 1.02]) + kit.with('MeshRenderer', { color: tape }) + kit.with('BoxMesh'),
  kit.obj('Rim', at=[0, 0.475, -0.5], scale=[1.01, 0.05, 0.02]) + kit.with('MeshRenderer', { color: rim })
  + kit.with('BoxMesh'),
] + [
  // The front face's other edges, and a shipping label on it.
  kit.obj(e.name, at=e.at, scale=e.scale) + kit.with('MeshRenderer', { color: e.colour }) + kit.with('BoxMesh')
  for e in [
    { name: 'Left edge', at: [-0.49, 0, -0.5], scale: [0.02, 1.0, 0.02], colour: rim },
    { name: 'Right edge', at: [0.49, 0, -0.5], scale: [0.02, 1.0, 0.02], colour: rim },
    { name: 'Foot', at: [0, -0.485, -0.5], scale: [1.0, 0.03, 0.02], colour: rim },
    { name: 'Label', at: [0.27, -0.12, -0.505], scale: [0.16, 0.32, 0.01], colour: '#F8F5EC' },
  ]
])
  + kit.with('MeshRenderer', { color: boxColours[k - 1] })
  + kit.with('BoxMesh');

// A small scale against the block's right end: a tick where the stack's base stands unloaded and one where it
// stands under the full load, joined by an upright. They stand at the depth of the stack's middle, so that their
// heights on the screen are the heights the stack's base reaches.
local markerX = block.width / 2 + 0.1;
local scaleColour = '#C9D4EE';
local marker(name, y) = kit.obj(name, at=[markerX, y, 0]) + kit.with('LineRenderer', {
  points: [[0, 0, 0], [0.6, 0, 0]],
  worldSpace: false,
  width: 0.09,
  color: scaleColour,
  sortingOrder: 2,
});
local scaleUpright = kit.obj('Scale', at=[markerX, 0, 0]) + kit.with('LineRenderer', {
  points: [[0, 0.045, 0], [0, -travel - 0.045, 0]],
  worldSpace: false,
  width: 0.09,
  color: scaleColour,
  sortingOrder: 2,
});

local faceRow(name, colour, text) = kit.obj(name, children=[
  kit.panel('Swatch', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [0, 0], [20, 20]), color=colour, radius=4,
            blocks=false),
  kit.text('Text', text, kit.rect([0, 0], [1, 1], [0, 0.5], [30, 0], [-30, 0]), size=kit.theme.type.small,
           wrap=false),
]) + kit.rect(size=[252, 26]);

// The face in use is ticked in ink: red and green ticks are the kit's marks for wrong and right.
local inUse(name) = kit.picture(name, 'icon:check-rounded', kit.rect([1, 0.5], [1, 0.5], [1, 0.5], [0, 0], [26, 26]),
                                color=kit.theme.ink);

{ namespace: 'STRESS_LAB' } + kit.lab(
  title='Stress on an elastic block',
  hint='Stack the boxes, then stand them on their narrow face',
  help='Choose how many boxes stand on the soft block, and turn them to lie flat or stand upright. The block is ' +
       'pressed in by the stress, the force on each square metre of the face the boxes stand on. Upright, the same ' +
       'boxes press on half the area, so the stress and the dent are twice as large.',
  // Tall enough for five upright boxes on the block, and no wider than the block with its marks.
  stageSize=[10.5, 9.6],
  stage=[
    // Seen a little from above, face on: the block's front face stands level and its top, with the dent across
    // it, shows. Scaled so that five upright boxes still fit under the stage's top.
    kit.obj('Apparatus', at=[-0.9, -2.2, 0], rotation=[-14, 0, 0], scale=[apparatusScale, apparatusScale, apparatusScale],
            children=[
      kit.obj('Block and stack', children=[
      kit.obj('Horizontal block') + kit.with('MeshRenderer', { color: '#FFDB7A' }) + kit.with('BlendShape')
      + kit.with('ElasticBlock', block { contactWidth: 2, deepAtZero: false }),
      kit.obj('Vertical block', active=false) + kit.with('MeshRenderer', { color: '#FFDB7A' })
      + kit.with('BlendShape')
      + kit.with('ElasticBlock', block { contactWidth: 1, deepAtZero: true }),
      kit.obj('Stack', children=[box(k) for k in [1, 2, 3, 4, 5]]),
      marker('Max', 0),
      marker('Min', -travel),
      scaleUpright,
      ]),
    ]),
    kit.obj('Controller') + kit.with('StressController', {
      Box1: kit.ref('Box 1'),
      Box2: kit.ref('Box 2'),
      Box3: kit.ref('Box 3'),
      Box4: kit.ref('Box 4'),
      Box5: kit.ref('Box 5'),
      Min: kit.ref('Min'),
      Max: kit.ref('Max'),
      WeightContainer: kit.ref('Stack'),
      VerticalContainer: kit.ref('Vertical block'),
      HorizontalContainer: kit.ref('Horizontal block'),
    }),
  ],
  labels=[
    { text: 'Soft block', target: 'Apparatus', offset: [0, -3 * apparatusScale - 0.4] },
    { text: 'unloaded', target: 'Max', offset: [1.45, 0], width: 120 },
    { text: 'full load', target: 'Min', offset: [1.45, 0], width: 120 },
  ],
  spacing=1,
  controls=[
    kit.slider('Boxes', 'Boxes', [1, 5], 1, onChange=[kit.call('Controller', 'OnNumberOfBoxesChange')]),
    // Where the force comes from (stress.h's kBoxWeight).
    kit.text('Box weight', 'Each box weighs 20 N', kit.rect(size=[252, 28]), size=kit.theme.type.small,
             color=kit.theme.muted, wrap=false),
    kit.button('Turn', 'Turn the boxes', kit.rect(size=[252, 64]), color=kit.theme.subject.physics,
               onClick=[kit.call('Controller', 'ChangeOrientation')]),
    kit.obj('Stress card', children=[
      kit.text('Formula', 'stress = force ÷ area', kit.rect(size=[252, 34]), style='bold', align='center',
               wrap=false),
      kit.picture('Faces', 'art/faces.svg', kit.rect(size=[252, 110])),
      faceRow('Wide face', wide, 'wide face: 0.02 m²') + { children+: [inUse('In use')] },
      faceRow('Narrow face', narrow, 'narrow face: 0.01 m²') + { children+: [inUse('In use')] },
      kit.text('Force', '', kit.rect(size=[252, 28]), wrap=false),
      kit.text('Area', '', kit.rect(size=[252, 28]), wrap=false),
      kit.text('Stress', '', kit.rect(size=[252, 28]), style='bold', color=kit.theme.subject.physics, wrap=false),
    ]) + kit.rect(size=[252, 300]) + kit.with('LayoutGroup', { kind: 'column', spacing: 2 })
    + kit.with('StressCard', {
      controller: kit.ref('Controller'),
      force: kit.ref('Stress card/Force'),
      area: kit.ref('Stress card/Area'),
      stress: kit.ref('Stress card/Stress'),
      wideFace: kit.ref('Wide face/In use'),
      narrowFace: kit.ref('Narrow face/In use'),
    }),
  ],
)
