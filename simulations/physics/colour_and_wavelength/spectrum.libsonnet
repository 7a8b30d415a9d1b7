// The picture that carries the lesson: the visible spectrum as a strip that is also the slider's track, so that the
// pointer stands on the colour whose wavelength the card reads, with a wave above it that grows longer towards red,
// the seven colour names, a scale in nanometres and the invisible light named beyond each end. It lies on a canvas
// laid exactly over the stage card, and every mark is placed by its wavelength along the strip.
local kit = import 'kit/kit.libsonnet';

local shortest = 380;  // nm, the violet end of the strip and of the slider
local longest = 750;  // nm, the red end
local side = 56;  // design pixels from the stage card's sides to the strip's ends
local onStage = '#C9D4EE';  // names on the dark stage

// Where a wavelength lies along the strip, 0 at the violet end and 1 at the red end.
local along(nm) = (nm - shortest) / (longest - shortest);

// Rows from the top of the picture, in design pixels.
local rows = {
  ends: 0,
  wave: 40,
  waveHeight: 104,
  namesFar: 156,
  namesNear: 186,
  strip: 236,
  stripHeight: 88,
  tick: 12,
  numbers: 340,
  unit: 378,
  height: 412,
};

// A text centred on a wavelength, its top `top` pixels below the picture's top.
local markText(name, text, nm, top, width=96, color=onStage) =
  kit.text(name, text, kit.rect([along(nm), 1], [along(nm), 1], [0.5, 1], [0, -top], [width, 30]),
           size=kit.theme.type.small, color=color, align='center', wrap=false);

// The seven colours at the middles of their bands as a school textbook gives them (nm): violet 380-420,
// indigo 420-450, blue 450-495, green 495-570, yellow 570-590, orange 590-620, red 620-750. Neighbours take turns
// between two rows, since yellow and orange are only 25 nm apart.
local colours = [
  ['Violet', 400], ['Indigo', 435], ['Blue', 472], ['Green', 532], ['Yellow', 580], ['Orange', 605], ['Red', 685],
];

local ticks = std.range(0, 7);  // every 50 nm from 400 to 750
local tickNm(i) = 400 + 50 * i;

{
  shortest: shortest,
  longest: longest,

  canvas: kit.canvas('Spectrum', order=2, reference=kit.theme.narrowest, children=[
    // The stage card's own place, from the kit's landscape frame.
    kit.obj('Stage area', children=[
      kit.obj('Picture', children=[
        kit.text('Ultraviolet', '← Ultraviolet', kit.rect([0, 1], [0, 1], [0, 1], [0, -rows.ends], [200, 30]),
                 size=kit.theme.type.small, color=onStage, wrap=false),
        kit.text('Infrared', 'Infrared →', kit.rect([1, 1], [1, 1], [1, 1], [0, -rows.ends], [200, 30]),
                 size=kit.theme.type.small, color=onStage, align='right', wrap=false),
        kit.picture('Wave', 'art/wave.svg',
                    kit.rect([0, 1], [1, 1], [0.5, 1], [0, -rows.wave], [0, rows.waveHeight])),
      ] + [
        markText(colours[i][0], colours[i][0], colours[i][1], if i % 2 == 0 then rows.namesFar else rows.namesNear)
        for i in std.range(0, std.length(colours) - 1)
      ] + [
        // The strip is the slider: a press anywhere on it puts the pointer there.
        kit.obj('Wavelength', children=[
          kit.obj('Pointer') + kit.rect([0, 0.5], [0, 0.5], [0.5, 0.5], [0, 0], [32, rows.stripHeight + 32])
          + kit.with('Image', { sprite: 'art/pointer.svg', blocksPointer: false }),
        ]) + kit.rect([0, 1], [1, 1], [0.5, 1], [0, -rows.strip], [0, rows.stripHeight])
        + kit.with('Image', { sprite: 'art/spectrum.svg', blocksPointer: true })
        + kit.with('Slider', {
          min: shortest,
          max: longest,
          wholeNumbers: false,
          value: 550,
          handle: kit.ref('Wavelength/Pointer'),
        })
        + kit.with('UiSliderStep', { StepSize: 1 }),
      ] + [
        kit.panel('Tick %d' % tickNm(i), kit.rect([along(tickNm(i)), 1], [along(tickNm(i)), 1], [0.5, 1],
                                                   [0, -(rows.strip + rows.stripHeight)], [2, rows.tick]),
                  color=onStage, radius=0, blocks=false)
        for i in ticks
      ] + [
        markText('Mark %d' % tickNm(i), std.toString(tickNm(i)), tickNm(i), rows.numbers, width=56)
        for i in ticks
      ] + [
        kit.text('Unit', 'Wavelength in nanometres (nm)',
                 kit.rect([0, 1], [1, 1], [0.5, 1], [0, -rows.unit], [0, 30]),
                 size=kit.theme.type.small, color=onStage, align='center', wrap=false),
      ]) + kit.rect([0, 0.5], [1, 0.5], [0.5, 0.5], [0, 0], [-2 * side, rows.height]),
    ]) + kit.rect([0, 0], [1, 1], [0, 0], [20, 20],
                  [-(2 * 20 + kit.theme.controlsWidth + 16), -(kit.theme.topBar + 20)]),
  ]),
}
