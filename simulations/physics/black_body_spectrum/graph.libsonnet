// The graph on the stage: intensity against wavelength from 0 to 3000 nm, the visible band behind it, the curve, and
// the peak's marker, line and dot. The code draws the curve and moves the peak on these same axes.
local kit = import 'kit/kit.libsonnet';

local origin = [-5.9, -3.0];  // 0 nm, no radiation
local unitsPerNm = 0.0042;  // 3000 nm across 12.6 world units
local peakHeight = 5.4;  // the 6000 K curve's peak; every curve is drawn on this one scale
local longestNm = 3000;
local axisColour = '#C9D4EE';
local curveColour = '#FFB454';
local tick = 0.15;

local x(nm) = origin[0] + nm * unitsPerNm;
local ticks = [0, 500, 1000, 1500, 2000, 2500, 3000];
local band = [380, 750];
local bandHeight = peakHeight + 1.2;

{
  axes: { origin: origin, unitsPerNm: unitsPerNm, peakHeight: peakHeight, longestNm: longestNm },

  objects: [
    kit.obj('Visible band', at=[(x(band[0]) + x(band[1])) / 2, origin[1] + bandHeight / 2])
    + kit.with('SpriteRenderer', {
      sprite: 'art/visible_band.svg',
      size: [(band[1] - band[0]) * unitsPerNm, bandHeight],
      sortingOrder: 0,
    }),
    // The wavelength axis dips into a tick at every 500 nm on its way along.
    kit.obj('Wavelength axis') + kit.with('LineRenderer', {
      points: std.flattenArrays([[[x(nm), origin[1], 0], [x(nm), origin[1] - tick, 0], [x(nm), origin[1], 0]]
                                 for nm in ticks]) + [[x(longestNm) + 0.3, origin[1], 0]],
      width: 0.05,
      color: axisColour,
      sortingOrder: 1,
    }),
    kit.obj('Intensity axis') + kit.with('LineRenderer', {
      points: [[origin[0], origin[1], 0], [origin[0], origin[1] + bandHeight, 0]],
      width: 0.05,
      color: axisColour,
      sortingOrder: 1,
    }),
    kit.obj('Intensity top', at=[origin[0], origin[1] + bandHeight]),
    kit.obj('Curve name', at=[x(2400), origin[1] + peakHeight]),
  ] + [kit.obj('Tick %d' % nm, at=[x(nm), origin[1]]) for nm in ticks] + [
    kit.obj('Curve') + kit.with('LineRenderer', { width: 0.09, color: curveColour, sortingOrder: 3 }),
    kit.obj('Peak line') + kit.with('LineRenderer', { width: 0.04, color: '#FFFFFFB0', sortingOrder: 2 }),
    kit.obj('Peak marker', at=[x(725), origin[1] - 0.2]) + kit.with('SpriteRenderer', {
      sprite: 'art/marker.svg',
      size: [0.3, 0.25],
      pivot: [0.5, 1],
      sortingOrder: 4,
    }),
    kit.obj('Peak', at=[x(725), origin[1]]) + kit.with('SpriteRenderer', {
      sprite: 'art/peak_dot.svg',
      size: [0.3, 0.3],
      sortingOrder: 4,
    }),
  ],

  labels: [
    { text: std.toString(nm), name: 'Tick %d label' % nm, target: 'Tick %d' % nm, offset: [0, -0.75], width: 80,
      size: 22 }
    for nm in ticks
  ] + [
    { text: 'Wavelength (nm)', target: 'Tick 2500', offset: [0, -1.3], width: 200 },
    { text: 'Visible', target: 'Visible band', offset: [0, -bandHeight / 2 - 1.3], width: 100 },
    { text: 'Intensity', target: 'Intensity top', offset: [0, 0.35], width: 120 },
    { text: 'λ<sub>max</sub>', name: 'Peak caption', target: 'Peak', offset: [0, 1.15], width: 100, color: '#FFFFFF' },
    // The curve is named by its temperature, in its own colour.
    { text: '', name: 'Curve temperature', target: 'Curve name', offset: [0, 0], width: 200, color: curveColour,
      style: 'bold' },
    { text: '', name: 'Peak label', target: 'Peak', offset: [0, 0.45], width: 140, color: '#FFFFFF', style: 'bold' },
  ],
}
