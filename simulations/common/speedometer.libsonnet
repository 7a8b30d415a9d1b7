// The speedometer of the mechanics labs (the needle's rule is speedometer.{h,cpp}): a dial face, ticks, labels and
// a needle named "Needle". The dial is linear: every mark sits where the needle stands at that speed, 1° clockwise
// of the top at rest and 181° at `full`, evenly spaced between.
local kit = import 'kit/kit.libsonnet';

local pi = 3.141592653589793;
// Clockwise degrees from the top at which the needle reads `v`.
local sweep(v, full) = 1 + 180 * v / full;

local tick(name, v, full, size, major, order) =
  local t = sweep(v, full);
  local r = size * (if major then 0.37 else 0.385);
  kit.obj(name, at=[std.sin(t * pi / 180) * r, std.cos(t * pi / 180) * r, -0.005], rotation=[0, 0, -t])
  + kit.with('SpriteRenderer', {
    sprite: 'kit:art/dial_tick.svg',
    size: if major then [size * 0.028, size * 0.075] else [size * 0.016, size * 0.045],
    sortingOrder: order + 1,
  });

{
  sweep:: sweep,

  // The dial under one parent object `name`. `marks` are the labelled speeds, `minor` the unlabelled ticks.
  object(name, at, full, marks, minor=[], size=2.0, order=5, active=true)::
    kit.obj(name, at=at, active=active, children=[
      kit.obj('Dial') + kit.with('SpriteRenderer', {
        sprite: 'kit:art/speedometer.svg',
        size: [size, size],
        sortingOrder: order,
      }),
    ] + [tick('Mark ' + std.toString(v), v, full, size, true, order) for v in marks]
    + [tick('Tick ' + std.toString(v), v, full, size, false, order) for v in minor] + [
      kit.obj('Needle', at=[0, 0, -0.01], rotation=[0, 0, 359]) + kit.with('SpriteRenderer', {
        sprite: 'kit:art/needle.svg',
        size: [size * 0.06, size * 0.45],
        pivot: [0.5, 0.1],
        sortingOrder: order + 2,
      }),
    ]),

  // The marks' numbers and the unit, for the lab's labels. The numbers stand round the outside of the rim, where a
  // dial drawn small on a narrow screen still has room for them; `color` reads on the stage behind the dial. The unit
  // sits inside the face, on the half the needle never sweeps.
  labels(name, full, marks, size=2.0, unit='m/s', color=kit.theme.ink):: [
    local t = sweep(v, full) * pi / 180;
    {
      name: name + ' mark ' + std.toString(v),
      text: std.toString(v),
      target: name + '/Dial',
      offset: [std.sin(t) * size * 0.64, std.cos(t) * size * 0.64],
      width: 44,
      color: color,
      style: 'bold',
    }
    for v in marks
  ] + [
    { name: name + ' unit', text: unit, target: name + '/Dial', offset: [-size * 0.22, 0], width: 60,
      color: kit.theme.muted },
  ],
}
