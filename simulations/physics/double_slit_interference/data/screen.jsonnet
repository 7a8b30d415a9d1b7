// The screen's fringes for every setting of the three sliders: tiling (x) and offset (y) of its one-fringe texture.
local bench = import 'bench.libsonnet';
[bench.screenEntry(s) for s in bench.steps]
