// Two turns of B-DNA: two sugar-phosphate backbones wound round each other in a right-handed helix, joined by base
// pairs, A with T and G with C. Lengths in nanometres: 2 nm across, 0.34 nm between pairs, ten pairs a turn.
local pi = 3.141592653589793;
local radius = 1.0;
local rise = 0.34;
local turnPerPair = 36;  // degrees
local otherStrand = 155;  // degrees round from the first backbone: the grooves are unequal
local sequence = 'ATGCGTACGTTAGCCATGCA';
local pairs = std.length(sequence);
local partner = { A: 'T', T: 'A', G: 'C', C: 'G' };
local looks = {
  A: { color: '#E4572E', material: 'Adenine' },
  T: { color: '#2E86AB', material: 'Thymine' },
  G: { color: '#F2C14E', material: 'Guanine' },
  C: { color: '#4CB944', material: 'Cytosine' },
};
local backbone = { radius: 0.2, color: '#E8E2D4', material: 'Backbone' };
local strut = { radius: 0.07, color: '#CFC7B4', material: 'Backbone link' };

// Angles grow from x towards z: seen from above, the strands turn anticlockwise as they rise, a right-handed helix.
local at(angle, y) = [radius * std.cos(angle * pi / 180), y, radius * std.sin(angle * pi / 180)];
local y(i) = (i - (pairs - 1) / 2) * rise;
local s1(i) = 'Strand 1 / ' + i;
local s2(i) = 'Strand 2 / ' + i;

local pairNodes(i) =
  local base = sequence[i];
  local a = at(i * turnPerPair, y(i));
  local b = at(i * turnPerPair + otherStrand, y(i));
  [
    { name: s1(i), parent: 'Helix', position: a, sphere: backbone },
    { name: s2(i), parent: 'Helix', position: b, sphere: backbone },
    { name: 'Pair ' + i, parent: 'Helix', position: [(a[0] + b[0]) / 2, y(i), (a[2] + b[2]) / 2] },
    { name: 'Base ' + i + ' ' + base, parent: 'Helix', bond: looks[base] { radius: 0.1, from: s1(i), to: 'Pair ' + i } },
    { name: 'Base ' + i + ' ' + partner[base], parent: 'Helix',
      bond: looks[partner[base]] { radius: 0.1, from: s2(i), to: 'Pair ' + i } },
  ];

local links(i) = [
  { name: 'Link 1 / ' + i, parent: 'Helix', bond: strut { from: s1(i), to: s1(i + 1) } },
  { name: 'Link 2 / ' + i, parent: 'Helix', bond: strut { from: s2(i), to: s2(i + 1) } },
];

{
  nodes: [{ name: 'DNA' }, { name: 'Helix', parent: 'DNA' }]
         + std.flattenArrays([pairNodes(i) for i in std.range(0, pairs - 1)])
         + std.flattenArrays([links(i) for i in std.range(0, pairs - 2)]),
  clips: [
    {
      name: 'Turn',
      length: 12,
      channels: [{ node: 'Helix', rotations: [[k, 0, -30 * k, 0] for k in std.range(0, 12)] }],
    },
  ],
}
