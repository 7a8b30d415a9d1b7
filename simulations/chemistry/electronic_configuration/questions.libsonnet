// The species the game asks for, each with its ground-state configuration as a textbook writes it. A configuration
// becomes the boxes it fills by Hund's rule: one electron in each box of a subshell before any box takes a pair.
local boxes = {
  '1s': ['One_S'],
  '2s': ['Two_S'],
  '2p': ['Two_PX', 'Two_PY', 'Two_PZ'],
  '3s': ['Three_S'],
  '3p': ['Three_PX', 'Three_PY', 'Three_PZ'],
  '4s': ['Four_S'],
  '3d': ['Three_DXY', 'Three_DYZ', 'Three_DXZ', 'Three_DX_Sq_Y_Sq', 'Three_DZ_Sq'],
  '4p': ['Four_PX', 'Four_PY', 'Four_PZ'],
  '5s': ['Five_S'],
};

// "2p4": two boxes hold one electron each and the first box a pair.
local subshell(term) =
  local name = std.substr(term, 0, 2);
  local electrons = std.parseInt(std.substr(term, 2, std.length(term) - 2));
  local n = std.length(boxes[name]);
  local pairs = std.max(0, electrons - n);
  [
    { name: boxes[name][i], type: if i < pairs then 'DoubleBond' else 'SingleBond' }
    for i in std.range(0, std.min(electrons, n) - 1)
  ];

local fill(configuration) = std.flattenArrays([subshell(t) for t in std.split(configuration, ' ')]);

local he = '1s2';
local ne = he + ' 2s2 2p6';
local ar = ne + ' 3s2 3p6';
local kr = ar + ' 4s2 3d10 4p6';

local atom(name, symbol, z, configuration) = {
  title: '%s, %s (Z = %d)' % [name, symbol, z],
  names: fill(configuration),
};
local ion(symbol, charge, z, configuration) = {
  title: 'the %s<sup>%s</sup> ion (Z = %d)' % [symbol, charge, z],
  names: fill(configuration),
};

[
  atom('hydrogen', 'H', 1, '1s1'),
  atom('helium', 'He', 2, he),
  atom('lithium', 'Li', 3, he + ' 2s1'),
  atom('boron', 'B', 5, he + ' 2s2 2p1'),
  atom('carbon', 'C', 6, he + ' 2s2 2p2'),
  atom('nitrogen', 'N', 7, he + ' 2s2 2p3'),
  atom('oxygen', 'O', 8, he + ' 2s2 2p4'),
  atom('fluorine', 'F', 9, he + ' 2s2 2p5'),
  atom('neon', 'Ne', 10, ne),
  atom('sodium', 'Na', 11, ne + ' 3s1'),
  atom('magnesium', 'Mg', 12, ne + ' 3s2'),
  atom('aluminium', 'Al', 13, ne + ' 3s2 3p1'),
  atom('phosphorus', 'P', 15, ne + ' 3s2 3p3'),
  atom('sulphur', 'S', 16, ne + ' 3s2 3p4'),
  atom('chlorine', 'Cl', 17, ne + ' 3s2 3p5'),
  atom('argon', 'Ar', 18, ar),
  atom('potassium', 'K', 19, ar + ' 4s1'),
  atom('calcium', 'Ca', 20, ar + ' 4s2'),
  // A half-filled 3d subshell is the more stable, so chromium takes one 4s electron into 3d.
  atom('chromium', 'Cr', 24, ar + ' 4s1 3d5'),
  atom('manganese', 'Mn', 25, ar + ' 4s2 3d5'),
  atom('iron', 'Fe', 26, ar + ' 4s2 3d6'),
  // So does copper, for a filled 3d subshell.
  atom('copper', 'Cu', 29, ar + ' 4s1 3d10'),
  atom('zinc', 'Zn', 30, ar + ' 4s2 3d10'),
  atom('arsenic', 'As', 33, ar + ' 4s2 3d10 4p3'),
  atom('krypton', 'Kr', 36, kr),
  atom('strontium', 'Sr', 38, kr + ' 5s2'),
  ion('Na', '+', 11, ne),
  ion('Mg', '2+', 12, ne),
  ion('O', '2−', 8, ne),
  ion('Cl', '−', 17, ar),
  // A transition metal loses its 4s electrons before any 3d.
  ion('Fe', '3+', 26, ar + ' 3d5'),
  ion('Cu', '2+', 29, ar + ' 3d9'),
]
