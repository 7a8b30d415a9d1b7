// Build an atom: protons, neutrons and electrons dragged from their trays onto the atom and back. The element, its
// mass number, its net charge and whether its nucleus is stable follow at once.
local apparatus = import 'apparatus.libsonnet';
local kit = import 'kit/kit.libsonnet';

local row(name, caption, value='') = kit.obj(name, children=[
  kit.text('Caption', caption, kit.rect([0, 0], [1, 1], [0, 0.5], [0, 0], [-90, 0]), color=kit.theme.muted,
           wrap=false),
  kit.text('Value', value, kit.rect([1, 0], [1, 1], [1, 0.5], [0, 0], [90, 0]), style='bold', align='right',
           wrap=false),
]) + kit.rect(size=[252, 36]);

{ namespace: 'PHY12C21ATOMICNUCLEUS' } + kit.lab(
  title='Protons, neutrons and electrons in the atom',
  hint='Drag particles onto the atom and watch what it becomes',
  help='Drag protons, neutrons and electrons from the trays onto the atom, and back again. The number of protons ' +
       'decides the element, protons and neutrons together give the mass number, and more or fewer electrons than ' +
       'protons make an ion. Switch on the check to see whether the nucleus is stable.',
  stageSize=[16, 9],
  // The atom, the strip and gauge beside it, and the trays under both, 11.3 units across, with 16 px to spare at
  // each side on a 4:3 screen.
  stageFocus=[11.9, 9],
  narrowLook=apparatus.narrowLook,
  stage=apparatus.objects + [
    kit.obj('Builder') + kit.with('BuildAtom', {
      table: kit.ref('Table'),
      electronObject: kit.ref('Electrons'),
      electronInBucket: kit.ref('Electron bucket slots'),
      electronInCicle: kit.ref('Atom/Electron atom slots'),
      protonsObject: kit.ref('Protons'),
      protonsInBucket: kit.ref('Proton bucket slots'),
      protonsInCicle: kit.ref('Atom/Proton atom slots'),
      neutronsObject: kit.ref('Neutrons'),
      neutronsInBucket: kit.ref('Neutron bucket slots'),
      neutronsInCicle: kit.ref('Atom/Neutron atom slots'),
      needle: kit.ref('Needle'),
      positiveCharge: [kit.ref('Positive charges/Plus %d' % i) for i in std.range(1, 10)],
      negativeCharge: [kit.ref('Negative charges/Minus %d' % i) for i in std.range(1, 10)],
      cross: kit.ref('Atom/Nucleus'),
      stableUnstableCheck: kit.ref('Stability check'),
      stableUnstableAnimator: kit.ref('Atom/Nucleus'),
      // The ring comes last: a move lays out every other region by its plain rule.
      buckets: [kit.ref(r) for r in ['Electrons bucket', 'Protons bucket', 'Neutrons bucket', 'Nucleus region',
                                     'Electron ring']],
      selectedImage: 'art/cell_selected.svg',
      UnSelectedImage: 'art/cell.svg',
      atomCompleteName: kit.ref('Element name'),
      neutrolOrIon: kit.ref('Ion'),
      stableUnstable: kit.ref('Stability'),
      atomNamePriodicTable: kit.ref('Element symbol'),
      netCharge: kit.ref('Net charge/Value'),
      massNumber: kit.ref('Mass number/Value'),
      positiveChargeVal: apparatus.positiveChargeVal,
      negativeChargeVal: apparatus.negativeChargeVal,
      NeutralChargeVal: [0, 0, 0],
      elementColour: kit.theme.subject.physics,
      noElementColour: kit.theme.muted,
      stableColour: kit.theme.right,
      unstableColour: kit.theme.wrong,
    }),
  ],
  labels=apparatus.labels,
  spacing=2,
  controls=[
    kit.text('Element caption', 'Element', kit.rect(size=[252, 28]), size=kit.theme.type.small, color=kit.theme.muted),
    // The symbol and the name read as one: the name follows the symbol, however wide it is.
    kit.obj('Element', children=[
      kit.text('Element symbol', '—', kit.rect(size=[64, 52]), size=40, style='bold', color=kit.theme.muted,
               wrap=false) + kit.with('ContentSizeFit', { horizontal: true, vertical: false }),
      kit.text('Element name', ' ', kit.rect(size=[176, 36]), style='bold', wrap=false),
    ]) + kit.rect(size=[252, 56]) + kit.with('LayoutGroup', { kind: 'row', spacing: 2, childAlignment: 'left' }),
    row('Mass number', 'Mass number', '0'),
    row('Net charge', 'Net charge', '0'),
    kit.text('Ion', '', kit.rect(size=[252, 36]), style='bold', wrap=false),
    kit.toggle('Stability check', 'Check stability', onChange=[kit.call('Builder', 'ToggleCheck')]),
    kit.text('Stability', '', kit.rect(size=[252, 36]), style='bold', wrap=false),
  ],
)
