// The spectrum scale along the foot of the stage: seven ticks from 0 to 40000 nm, evenly spaced, the scale reading
// straight between neighbouring ticks; the visible band in its true colours; the five named series under the
// wavelengths they span in this nine-orbit atom; and the pointer that marks the wavelength of the jump.
local kit = import 'kit/kit.libsonnet';

local ticks = [0, 100, 500, 1000, 5000, 10000, 40000];
local rydbergLength = 91.12671;  // nm
local onStage = '#C9D4EE';

// Where a wavelength lies along the scale, 0 at the 0 nm tick and 1 at the 40000 nm tick.
local along(nm) =
  local i = std.length([t for t in ticks[1:] if nm >= t]);
  if i >= std.length(ticks) - 1 then 1
  else (i + (nm - ticks[i]) / (ticks[i + 1] - ticks[i])) / (std.length(ticks) - 1);
local lineNm(p, n) = rydbergLength / (1 / (p * p) - 1 / (n * n));

// Each series from its shortest line (from orbit 9) to its longest (from the orbit above), and the row it is named in.
// Each name centred under its span; the spans from Paschen's on overlap, so they take three rows.
local series = [
  { name: 'Lyman', p: 1, row: 0, align: 'center' },
  { name: 'Balmer', p: 2, row: 1, align: 'center' },
  { name: 'Paschen', p: 3, row: 0, align: 'center' },
  { name: 'Brackett', p: 4, row: 2, align: 'center' },
  { name: 'Pfund', p: 5, row: 1, align: 'center' },
  { name: 'Humphreys', p: 6, row: 0, align: 'center' },
];

// Rows from the top of the scale, in design pixels.
local rows = { pointer: 8, strip: 34, stripHeight: 14, tick: 8, numbers: 56, series: 88, seriesStep: 28, height: 176 };
local left = 40, right = 76;  // room for the end ticks' numbers, and the unit after the last

local at(name, t, top, size, pivotY=1) = kit.rect([t, 1], [t, 1], [0.5, pivotY], [0, -top], size);

{
  ticks: ticks,

  canvas: kit.canvas('Spectrum scale', order=2, reference=kit.theme.narrowest, children=[
    // The stage card's own place, from the kit's landscape frame.
    kit.obj('Stage area', children=[
      kit.panel('Scale', kit.rect([0, 0], [1, 0], [0.5, 0], [0, 16], [-32, rows.height]),
                color=kit.theme.stageBacking + 'E6', radius=16, blocks=false, children=[
        // The unit, after the last tick's number.
        kit.text('Unit', 'nm', kit.rect([1, 1], [1, 1], [1, 1], [-10, -rows.numbers], [28, 28]),
                 size=kit.theme.type.small, color=onStage, wrap=false),
        kit.obj('Scale area', children=[
          kit.panel('Strip', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -rows.strip], [0, rows.stripHeight]),
                    color='#5B6B94', radius=3, blocks=false, children=[
            kit.picture('Visible band', 'art/visible_band.svg',
                        kit.rect([along(380), 0], [along(701), 1], [0.5, 0.5], [0, 0], [0, 0])),
          ]),
        ] + [
          kit.obj('nm%d' % t) + at('nm%d' % t, along(t), rows.strip + rows.stripHeight, [2, rows.tick])
          + kit.with('Image', { color: onStage, blocksPointer: false })
          for t in ticks
        ] + [
          kit.text('Tick %d' % t, std.toString(t), at('Tick %d' % t, along(t), rows.numbers, [72, 28]),
                   size=kit.theme.type.small, color=onStage, align='center', wrap=false)
          for t in ticks
        ] + std.flattenArrays([
          local from = along(lineNm(s.p, 9)), to = along(lineNm(s.p, s.p + 1));
          local top = rows.series + s.row * rows.seriesStep;
          [
            kit.panel(s.name + ' span', kit.rect([from, 1], [to, 1], [0.5, 1], [0, -top], [0, 3]),
                      color=onStage, radius=1, blocks=false),
            local x = { center: (from + to) / 2, right: to, left: from }[s.align];
            local pivot = { center: 0.5, right: 1, left: 0 }[s.align];
            kit.text(s.name, s.name, kit.rect([x, 1], [x, 1], [pivot, 1], [0, -(top + 3)], [130, 26]),
                     size=kit.theme.type.small, color=onStage, align=s.align, wrap=false),
          ]
          for s in series
        ]) + [
          // The pointer names the light it marks, in the light's colour, on whichever side has room.
          kit.obj('Pointer', children=[
            kit.text('Light name', '', kit.rect([1, 0.5], [1, 0.5], [0, 0.5], [8, 0], [240, 26]),
                     size=kit.theme.type.small, style='bold', wrap=false),
          ]) + at('Pointer', along(486), rows.pointer, [24, 22])
          + kit.with('Image', { sprite: 'art/pointer.svg', blocksPointer: false }),
        ]) + kit.rect([0, 0], [1, 1], [0.5, 0.5], [(left - right) / 2, 0], [-(left + right), 0]),
      ]),
    ]) + kit.rect([0, 0], [1, 1], [0, 0], [20, 20],
                  [-(2 * 20 + kit.theme.controlsWidth + 16), -(kit.theme.topBar + 20)]),
  ]),
}
