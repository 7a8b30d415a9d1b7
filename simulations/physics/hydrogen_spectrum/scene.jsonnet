// The hydrogen spectrum: two electrons dragged among nine orbits; the arrow between them gives the wavelength and
// energy of the light that the jump gives out or takes in, an emitted wave leaves in its true colour, and a pointer
// marks its wavelength on a spectrum scale with the series named.
local apparatus = import 'apparatus.libsonnet';
local kit = import 'kit/kit.libsonnet';
local scale = import 'scale.libsonnet';

local onStage = '#E2E8F8';
// A read-out: its caption small above, its value under it.
local row(name, caption) = kit.obj(name, children=[
  kit.text('Caption', caption, kit.rect([0, 1], [1, 1], [0, 1], [0, 0], [0, 26]), size=kit.theme.type.small,
           color=kit.theme.muted, wrap=false),
  kit.text('Value', '', kit.rect([0, 0], [1, 0], [0, 0], [0, 0], [0, 32]), style='bold', wrap=false),
]) + kit.rect(size=[252, 58]);
local legend(name, sprite, caption) = kit.obj(name, children=[
  kit.picture('Dot', sprite, kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [0, 0], [28, 28])),
  kit.text('Caption', caption, kit.rect([0, 0], [1, 1], [0, 0.5], [40, 0], [-40, 0]), size=kit.theme.type.small,
           wrap=false),
]) + kit.rect(size=[252, 32]);

// Names on the stage that follow the apparatus, on their own pill so that orbits behind them do not run through.
// The pill's lower right corner stands at the pinned point, above and to the left of the arrow's middle and higher
// than the wave reaches as it leaves, so that it covers neither electron nor the wave even where the stage's edge
// pushes it to the right.
// Kept in view with a margin round the pill, so that it never touches the stage card's edge.
local pinMargin = 12;
local pinned(name, target, offset, size, children, active=true) =
  kit.obj(name, children=[
    kit.panel('Pill', kit.fill(pinMargin), color=kit.theme.stageBacking + 'D9', radius=14, blocks=false,
              children=children),
  ]) + kit.rect(size=[size[0] + 2 * pinMargin, size[1] + 2 * pinMargin], pivot=[1, 0]) + { active: active }
  + kit.with('kit.WorldPin', { target: kit.ref(target), offset: offset, keepInView: true });

local lab = { namespace: 'HydrogenSpectrum' } + kit.lab(
  title='Hydrogen spectrum',
  hint='Drag an electron to another orbit’s point and read the light of the jump',
  help='The blue and amber dots are the atom’s one electron before and after a jump: drag either to another ' +
       'orbit’s point. A jump down gives out light of one wavelength, 1/λ = R |1/p² − 1/n²|; a jump up takes the ' +
       'same light in. Jumps down to orbit 2 give the Balmer lines, red to violet; down to orbit 1, ultraviolet.',
  // The view spans 60 world units across, enough for orbit 9, 54 units from the nucleus at its left edge.
  stageSize=[60, 24],
  stage=apparatus.objects + [
    kit.obj('Readings') + kit.with('TextSnapController', {
      SnapElement: kit.ref('Arrow'),
      text: kit.ref('Transition label/Pill/Text'),
      textCard: kit.ref('Transition label'),
      arrowHandler: kit.ref('Arrow'),
      nm0: kit.ref('Spectrum scale/Stage area/Scale/Scale area/nm0'),
      nm100: kit.ref('Spectrum scale/Stage area/Scale/Scale area/nm100'),
      nm500: kit.ref('Spectrum scale/Stage area/Scale/Scale area/nm500'),
      nm1000: kit.ref('Spectrum scale/Stage area/Scale/Scale area/nm1000'),
      nm5000: kit.ref('Spectrum scale/Stage area/Scale/Scale area/nm5000'),
      nm10000: kit.ref('Spectrum scale/Stage area/Scale/Scale area/nm10000'),
      nm40000: kit.ref('Spectrum scale/Stage area/Scale/Scale area/nm40000'),
      Pointer: kit.ref('Spectrum scale/Stage area/Scale/Scale area/Pointer'),
    }) + kit.with('TransitionCard', {
      arrowHandler: kit.ref('Arrow'),
      transition: kit.ref('Transition'),
      wavelength: kit.ref('Wavelength/Value'),
      energy: kit.ref('Energy/Value'),
      series: kit.ref('Series/Value'),
    }),
  ],
  labels=apparatus.labels,
  spacing=2,
  controls=[
    kit.text('Transition caption', 'Jump from orbit to orbit', kit.rect(size=[252, 28]), size=kit.theme.type.small,
             color=kit.theme.muted, wrap=false),
    kit.text('Transition', '', kit.rect(size=[252, 52]), size=36, style='bold', color=kit.theme.subject.physics,
             wrap=false),
    row('Wavelength', 'Wavelength'),
    row('Energy', 'Energy of the atom, ΔE'),
    row('Series', 'Series'),
    legend('Nucleus legend', 'art/nucleus.svg', 'Nucleus, one proton'),
    legend('Start legend', 'art/electron_start.svg', 'Before jump, orbit n'),
    legend('End legend', 'art/electron_end.svg', 'After jump, orbit p'),
    kit.text('Formula', '1/λ = R |1/p² − 1/n²|', kit.rect(size=[252, 32]), style='bold', wrap=false),
    kit.text('Constant', 'R = 1.0974 × 10<sup>7</sup> m<sup>−1</sup>', kit.rect(size=[252, 30]),
             size=kit.theme.type.small, color=kit.theme.muted, wrap=false),
  ],
);

lab + {
  objects: [
    // The camera looks at the middle of the 60 units that hold the orbit points, the nucleus near the left edge.
    lab.objects[0] + { position: [27, 3, -10] },
  ] + lab.objects[1:] + [
    scale.canvas,
    kit.canvas('Stage names', order=1, reference=kit.theme.narrowest, children=[
      // Bohr's radii grow as n², where here every orbit is 6 units beyond the last; and the scale's ticks stand
      // evenly, though the steps between them grow from 100 to 30000 nm.
      kit.obj('Stage area', children=[
        kit.text('Not to scale', 'Orbits and wavelength scale not to scale',
                 kit.rect([0, 1], [0, 1], [0, 1], [20, -16], [420, 28]),
                 size=kit.theme.type.small, color='#C9D4EE', wrap=false),
      ]) + kit.rect([0, 0], [1, 1], [0, 0], [20, 20],
                    [-(2 * 20 + kit.theme.controlsWidth + 16), -(kit.theme.topBar + 20)]),
      pinned('Transition label', 'Arrow', [1.8, 3.9], [260, 64], [
        kit.text('Text', '', kit.fill(), size=kit.theme.type.small, style='bold', color=onStage, align='center'),
      ]),
    ]),
  ],
}
