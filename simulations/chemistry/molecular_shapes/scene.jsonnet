// Shapes of molecules: a central atom in 3D with up to six electron domains that spring apart into their shape,
// with the bond angles drawn between the bonds; a builder and a gallery of real molecules.
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;
local chem = theme.subject.chemistry;
local inner = theme.controlsWidth - 48;  // the controls card's width inside its padding

// A kind of domain: its name, then remove, the count on show and add.
local domainRow(name, caption, handler) = kit.obj(name, children=[
  kit.text('Caption', caption, kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [0, 0], [100, 40]), size=theme.type.small,
           style='bold', wrap=false),
  kit.iconButton('Remove', 'icon:remove-rounded', kit.rect([1, 0.5], [1, 0.5], [1, 0.5], [-96, 0], [56, 56]),
                 onClick=[kit.call('Shapes', 'OnRemove' + handler)], fill=theme.track),
  kit.text('Count', '0', kit.rect([1, 0.5], [1, 0.5], [1, 0.5], [-58, 0], [40, 40]), style='bold', align='center',
           wrap=false),
  kit.iconButton('Add', 'icon:add-rounded', kit.rect([1, 0.5], [1, 0.5], [1, 0.5], [0, 0], [56, 56]),
                 onClick=[kit.call('Shapes', 'OnAdd' + handler)], tint='#FFFFFF', fill=chem),
]) + kit.rect(size=[inner, 56]);

local column(name, children, height, active=true) = kit.obj(name, children=children, active=active)
  + kit.rect(size=[inner, height]) + kit.with('LayoutGroup', { kind: 'column', spacing: 1 });

local controls = [
  kit.segmented('Mode', '', [
    { text: 'Build', onSelect: [kit.call('Shapes', 'OnSimulation')] },
    { text: 'Gallery', onSelect: [kit.call('Shapes', 'OnIllustration')] },
  ], accent=chem, width=inner),
  column('Build panel', [
    domainRow('Single bond', 'Single', 'Single'),
    domainRow('Double bond', 'Double', 'Double'),
    domainRow('Triple bond', 'Triple', 'Triple'),
    domainRow('Lone pair', 'Lone pair', 'LonePair'),
    kit.quietButton('Remove all', 'Remove all', kit.rect(size=[inner, 64]), onClick=[kit.call('Shapes', 'OnRemoveAll')],
                    color=chem, tint='#CCFBF1'),
    kit.text('Build note', 'The builder takes up to six electron domains.', kit.rect(size=[inner, 60]),
             size=theme.type.small, color=theme.muted),
  ], 4 * 56 + 64 + 60 + 5 * 8),
  column('Gallery panel', [
    kit.segmented('Shape', 'Shape', [
      { text: 'Actual', onSelect: [kit.call('Shapes', 'OnActual')] },
      { text: 'Expected', onSelect: [kit.call('Shapes', 'OnExpected')] },
    ], accent=chem, width=inner),
    kit.text('Gallery note', 'Actual: as measured. Expected: the ideal shape for its number of domains.',
             kit.rect(size=[inner, 100]), size=theme.type.small, color=theme.muted),
  ], 88 + 100 + 8, active=false),
  kit.toggle('Lone pairs', 'Lone pairs', on=true, onChange=[kit.call('Shapes', 'OnLonePairs')], accent=chem,
             width=inner),
  kit.toggle('Bond angles', 'Bond angles', on=true, onChange=[kit.call('Shapes', 'OnBondAngles')], accent=chem,
             width=inner),
];

// Over the stage: the two geometry names along its foot, the picked formula at its top left and the note shown
// while the domains move. The stage card runs from 20 px left to 336 px short of the right edge.
local stageLeft = 20, stageRight = theme.controlsWidth + 36;
local half(name, caption, side) = kit.obj(name + ' half', children=[
  kit.text(name + ' caption', caption, kit.rect([0, 1], [1, 1], [0, 1], [0, 0], [0, 28]), size=theme.type.small,
           color=theme.muted, wrap=false),
  kit.text(name, '', kit.rect([0, 0], [1, 0], [0, 0], [0, 0], [0, 34]), style='bold', wrap=false),
]) + kit.rect([side / 2, 0], [(side + 1) / 2, 1], [0, 0.5], [20, 0], [-28, -24]);

local readings = kit.canvas('Readings', order=1, reference=theme.narrowest, children=[
  kit.panel('Geometry card', kit.rect([0, 0], [1, 0], [0, 0], [stageLeft + 16, 36], [-(stageLeft + stageRight + 32), 88]),
            color='#FFFFFFF0', blocks=false, children=[
    kit.obj('Geometry rows', children=[
      half('Electron geometry', 'Electron geometry', 0),
      half('Molecular shape', 'Molecular shape', 1),
    ]) + kit.fill(),
    kit.text('Prompt', '', kit.fill(16), style='bold', color=theme.muted, align='center', wrap=false),
  ]),
  // In the stage's top right corner, out of the way of the molecule as it springs into shape.
  kit.obj('Arranging', children=[
    kit.panel('Pill', kit.fill(), color='#0B1324D0', radius=22, blocks=false, children=[
      kit.text('Text', 'Arranging the domains…', kit.fill(), size=theme.type.small, color='#FFFFFF', align='center',
               wrap=false),
    ]),
  ]) + kit.rect([1, 1], [1, 1], [1, 1], [-(stageRight + 16), -(theme.topBar + 16)], [260, 44]) + { active: false },
  // The gallery's menu opens to the right of its button, over the stage; the button then shows the formula picked.
  kit.obj('Gallery menu', active=false, children=[
    kit.nestedMenu('Molecules', 'Select Molecule', kit.rect([0, 1], [0, 1], [0, 1], [0, 0], [240, 64]), groups=[],
                   color=chem, width=300, itemWidth=150, area='Stage card'),
  ]) + kit.rect([0, 1], [0, 1], [0, 1], [stageLeft + 16, -(theme.topBar + 16)], [240, 64]),
]);

// Over the controls card while the gallery's menu is open: its lists run across the card, which waits under a shade
// until a choice or a press elsewhere closes the menu. Above the card's canvas, below the menu's lists.
local menuShade = kit.canvas('Menu shade', order=4, reference=theme.narrowest, active=false, children=[
  kit.panel('Shade', kit.rect([1, 0], [1, 1], [1, 0], [-20, 20], [theme.controlsWidth, -(theme.topBar + 20)]),
            color='#1B254099'),
]);

local sound(name, clip, music=false, volume=0.8) =
  { name: name, clip: clip, volume: volume, pitch: 1, loop: music, isMusic: music };

local lab = kit.lab(
  title='Shapes of molecules',
  hint='Add bonds and lone pairs, then drag to turn the molecule',
  help='Press + to give the central atom a bond or a lone pair: the electron domains spring apart until they are ' +
       'as far from each other as they can be. Lone pairs push harder than bonds, so they squeeze the bond angles ' +
       'smaller. In Gallery, pick a real molecule and compare its actual shape with the expected one; drag to turn ' +
       'it and pinch to zoom.',
  accent=chem,
  stage=[
    kit.obj('Molecule'),
    kit.obj('Lamp', rotation=[30, 20, 0]) + kit.with('DirectionalLight', {
      color: [0.9, 0.9, 0.88, 1],
      ambient: [0.36, 0.38, 0.46, 1],
    }),
    kit.obj('Builder') + kit.with('MoleculeShapeController', {
      nucleus: kit.ref('Molecule'),
      txtMoleculeGeometry: kit.ref('Molecular shape'),
      txtElectronGeometry: kit.ref('Electron geometry'),
      toggleBondAngle: kit.ref('Bond angles'),
      toggleLonePair: kit.ref('Lone pairs'),
    }) + kit.with('MoleculesAngleController', {
      nucleus: kit.ref('Molecule'),
      covers: [kit.ref('Gallery menu/Molecules'), kit.ref('Geometry card'), kit.ref('Arranging')],
    }),
    kit.obj('Shapes') + kit.with('UIHandler', {
      toggleLonePair: kit.ref('Lone pairs'),
      toggleBondAngle: kit.ref('Bond angles'),
      toggleActual: kit.ref('Shape/Choices/Actual'),
      toggleExpected: kit.ref('Shape/Choices/Expected'),
      btnMolecules: kit.ref('Molecules'),
      btnMoleculesText: kit.ref('Molecules/Text'),
      txtConstruct: kit.ref('Arranging'),
      pnlSimulation: kit.ref('Build panel'),
      pnlIllustration: kit.ref('Gallery panel'),
      geometryRows: kit.ref('Geometry rows'),
      prompt: kit.ref('Prompt'),
      galleryMenu: kit.ref('Gallery menu'),
      menuShade: kit.ref('Menu shade'),
      countSingle: kit.ref('Single bond/Count'),
      countDouble: kit.ref('Double bond/Count'),
      countTriple: kit.ref('Triple bond/Count'),
      countLonePair: kit.ref('Lone pair/Count'),
    }),
    kit.obj('Sounds') + kit.with('AudioManager', {
      sounds: [sound('BG', 'sound:music-calm', music=true, volume=0.3), sound('Click', 'sound:click')],
    }),
  ],
  controls=controls,
  spacing=2,
);

// The lab's camera looks at the molecule in perspective and orbits it; the sky stands round it.
// It starts looking down a little and from the side, so that the planar shapes (their plane x = 0) and the T-shape
// (z = 0) are seen well open, and no bond points straight at or away from it.
local orbiting(camera) = camera + {
  rotation: [22, -45, 0],
  components: [
    if c.type == 'Camera' then c + { orthographic: false, fieldOfView: 45, nearClip: 0.1, farClip: 100 } else c
    for c in super.components
  ],
} + kit.with('CameraOrbit', {
  target: kit.ref('Molecule'),
  light: kit.ref('Lamp'),
  distance: 8.5,
  minDistance: 7.6,
  maxDistance: 11.5,
  leftOffset: 0,
  upOffset: 0,
  // 0.6° of turn for each pixel the finger moves (30 · 0.02): a swipe across most of the stage turns it once round.
  xSpeed: 30,
  ySpeed: 30,
  liftShare: 0.17,
}) + kit.with('SkyboxChanger', { source: 'art/sky.svg' });

{ namespace: 'MolecularShapes' } + lab + {
  objects: [orbiting(lab.objects[0])] + lab.objects[1:] + [readings, menuShade],
}
