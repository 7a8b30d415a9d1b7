// Colour and wavelength: a pointer slid along the visible spectrum, and the wavelength of the colour under it.
local kit = import 'kit/kit.libsonnet';
local spectrum = import 'spectrum.libsonnet';

{ namespace: 'ColourAndWavelength' } + kit.lab(
  title='Colour and wavelength',
  hint='Drag the pointer along the colours and read its wavelength',
  help='Drag the white pointer along the spectrum and read on the card the wavelength of the colour under it. ' +
       'Violet light has the shortest waves that our eyes can see, about 380 nm, and red the longest, about ' +
       '750 nm: the wave above the colours grows longer from violet to red. Beyond violet lies ultraviolet and ' +
       'beyond red infrared, light that our eyes cannot see.',
  stage=[
    kit.obj('Reading') + kit.with('ElectromagneticWave', {
      waveSlider: kit.ref('Wavelength'),
      waveDebug: kit.ref('Wavelength reading'),
      step: 1,
    }),
  ],
  controls=[
    kit.text('Heading', 'Wavelength', kit.rect(size=[252, 36]), style='bold'),
    kit.text('Wavelength reading', '', kit.rect(size=[252, 52]), size=40, style='bold',
             color=kit.theme.subject.physics, wrap=false),
    kit.text('Visible', 'Visible light runs from violet at about 380 nm to red at about 750 nm.',
             kit.rect(size=[252, 80]), size=kit.theme.type.small, color=kit.theme.muted),
    kit.text('Nanometre', '1 nm = 10⁻⁹ m, a millionth of a millimetre.', kit.rect(size=[252, 56]),
             size=kit.theme.type.small, color=kit.theme.muted),
    kit.text('Invisible', 'Shorter waves are ultraviolet, longer ones infrared: our eyes see neither.',
             kit.rect(size=[252, 104]), size=kit.theme.type.small, color=kit.theme.muted),
  ],
) + { objects+: [spectrum.canvas] }
