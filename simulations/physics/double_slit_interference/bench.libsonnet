// The double slit's settings, shared by the scene and the fringe tables that the build works out: what each slider
// step stands for, and Δy = λL/d.
local pi = 3.141592653589793;

{
  wavelengths:: [390 + 10 * i for i in std.range(0, 36)],  // nm
  distances:: [1.0 + 0.2 * j for j in std.range(0, 5)],  // m, slits to screen
  separations:: [0.2 + 0.1 * k for k in std.range(0, 4)],  // mm, centre to centre
  screenWidthMm:: 24,  // the stretch of screen both screens show, centred on the pattern's middle

  // The intensity graph: its line is drawn in units of `graphUnitMm` along the screen, y = 2 sin(0.1 w (x − c)).
  graphUnitMm:: 0.5,
  graphFrequency:: 0.1,

  spacingMm(nm, m, mm):: nm * 1e-9 * m / (mm * 1e-3) * 1e3,

  // Every combination, the wavelength changing slowest and the separation fastest.
  steps:: [
    { nm: nm, m: m, mm: mm }
    for nm in $.wavelengths
    for m in $.distances
    for mm in $.separations
  ],

  // The screen's texture holds one bright fringe, dark at its edges: repeated x times across the screen and moved on
  // by y, so that a bright fringe stands at the screen's centre, u = 0.5.
  screenEntry(s)::
    local tiles = $.screenWidthMm / $.spacingMm(s.nm, s.m, s.mm);
    local shift = 0.5 - 0.5 * tiles;
    { x: tiles, y: shift - std.floor(shift) },

  // The graph's line, centred on x: its crests a spacing apart (2π / (0.1 y) units) and one of them at the screen's
  // centre, x = 0, a quarter of a spacing to the right of the line's centre.
  graphEntry(s)::
    local period = $.spacingMm(s.nm, s.m, s.mm) / $.graphUnitMm;
    { x: -period / 4, y: 2 * pi / ($.graphFrequency * period) },
}
