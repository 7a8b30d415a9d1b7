// A data file written as a rule: the build packs what it evaluates to.
local rule = import 'rule.libsonnet';
[{ n: n, square: rule.square(n) } for n in std.range(1, 3)]
