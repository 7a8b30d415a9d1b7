// The intensity graph for every setting of the three sliders: the line's centre (x) and the number it multiplies
// its distance from the centre by (y), so that its crests stand on the bright fringes.
local bench = import 'bench.libsonnet';
[bench.graphEntry(s) for s in bench.steps]
