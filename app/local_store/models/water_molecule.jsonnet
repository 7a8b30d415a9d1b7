// A water molecule and its three ways of vibrating. Lengths in ångström: O–H 0.957 Å, H–O–H 104.5°. The
// movements are slowed about 10^13 times and enlarged about five times, so that they can be seen; the oxygen atom
// moves a sixteenth as far as the hydrogens, against them, so the centre of mass stays still.
local pi = 3.141592653589793;
local half = 104.5 / 2 * pi / 180;
local bond = 0.957;
local massRatio = 1 / 16;  // hydrogen to oxygen
local steps = 16;

// Where a hydrogen sits for a bond length and a half-angle; side -1 on the left, +1 on the right.
local hydrogen(side, length, angle) = [side * length * std.sin(angle), -length * std.cos(angle), 0];
local add(a, b) = [a[0] + b[0], a[1] + b[1], a[2] + b[2]];
local sub(a, b) = [a[0] - b[0], a[1] - b[1], a[2] - b[2]];
local scale(a, s) = [a[0] * s, a[1] * s, a[2] * s];

// One vibration: each hydrogen's stretch and the angle's change at a phase (0..2π), and the oxygen's recoil.
local mode(name, period, stretch1, stretch2, bend) =
  local keys = [
    local phase = 2 * pi * k / steps;
    local h1 = hydrogen(-1, bond + stretch1 * std.sin(phase), half + bend * std.sin(phase));
    local h2 = hydrogen(1, bond + stretch2 * std.sin(phase), half + bend * std.sin(phase));
    local rest1 = hydrogen(-1, bond, half);
    local rest2 = hydrogen(1, bond, half);
    local recoil = scale(add(sub(h1, rest1), sub(h2, rest2)), -massRatio);
    { t: period * k / steps, h1: add(h1, recoil), h2: add(h2, recoil), o: recoil }
    for k in std.range(0, steps)
  ];
  {
    name: name,
    length: period,
    channels: [
      { node: 'Oxygen', positions: [[k.t] + k.o for k in keys] },
      { node: 'Hydrogen 1', positions: [[k.t] + k.h1 for k in keys] },
      { node: 'Hydrogen 2', positions: [[k.t] + k.h2 for k in keys] },
    ],
  };

local oxygen = { radius: 0.33, color: '#E03C31', material: 'Oxygen' };
local hydrogenLook = { radius: 0.22, color: '#F4F6FA', material: 'Hydrogen' };
local bondLook = { radius: 0.07, color: '#B8BECC', material: 'Bond' };

{
  nodes: [
    { name: 'Water' },
    { name: 'Oxygen', parent: 'Water', sphere: oxygen },
    { name: 'Hydrogen 1', parent: 'Water', position: hydrogen(-1, bond, half), sphere: hydrogenLook },
    { name: 'Hydrogen 2', parent: 'Water', position: hydrogen(1, bond, half), sphere: hydrogenLook },
    { name: 'Bond 1', parent: 'Water', bond: bondLook { from: 'Oxygen', to: 'Hydrogen 1' } },
    { name: 'Bond 2', parent: 'Water', bond: bondLook { from: 'Oxygen', to: 'Hydrogen 2' } },
  ],
  // Periods keep the real ratio of the three frequencies (3657, 1595 and 3756 per cm): bending is the slowest.
  clips: [
    mode('Symmetric stretch', 1.0, 0.09, 0.09, 0),
    mode('Bending', 2.3, 0, 0, 12 * pi / 180),
    mode('Asymmetric stretch', 0.97, 0.09, -0.09, 0),
  ],
}
