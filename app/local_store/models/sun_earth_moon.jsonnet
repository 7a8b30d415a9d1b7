// The Sun, the Earth and the Moon, not to scale: sizes and distances are squeezed so all three fit in view. What is
// kept: the Earth's axis tilts 23.4° and keeps pointing the same way all year (which gives the seasons), the Moon's
// path leans 5.1°, and everything turns the same way, anticlockwise seen from above the North Pole.
local pi = 3.141592653589793;
local orbit = 5.0;
local moonOrbit = 1.25;
local daysInYear = 365.25;
local daysInMonth = 27.3;  // one turn of the Moon against the stars

// Seen from above, x to the right and z up the page: anticlockwise is from x towards z, a negative turn about y.
local earthAt(angle) = [orbit * std.cos(angle * pi / 180), 0, orbit * std.sin(angle * pi / 180)];
// `count` turns over the clip, a key at least every 360 / stepsPerTurn degrees.
local turns(node, length, count, stepsPerTurn) =
  local keys = std.max(1, std.ceil(count * stepsPerTurn));
  { node: node, rotations: [[length * k / keys, 0, -360 * count * k / keys, 0] for k in std.range(0, keys)] };
local path(length, degrees, steps) = {
  node: 'Earth centre',
  positions: [[length * k / steps] + earthAt(degrees * k / steps) for k in std.range(0, steps)],
};

{
  nodes: [
    // Tipped towards the viewer, so the paths are seen from a little above rather than edge on.
    { name: 'Solar system', rotation: [-30, 0, 0] },
    { name: 'Sun', parent: 'Solar system', sphere: { radius: 1.3, color: '#FDB813', material: 'Sun' } },
    { name: 'Earth centre', parent: 'Solar system', position: earthAt(0) },
    { name: 'Earth axis', parent: 'Earth centre', rotation: [0, 0, 23.44] },
    { name: 'Earth', parent: 'Earth axis', sphere: { radius: 0.5, color: '#2E7DD7', material: 'Ocean' } },
    // Land at 30° north, about where Pakistan is, and the two polar caps: they show the spin and the tilt.
    { name: 'Pakistan', parent: 'Earth', position: [0.44 * std.cos(0), 0.5 * std.sin(30 * pi / 180), 0],
      sphere: { radius: 0.12, color: '#3FA34D', material: 'Land' } },
    { name: 'North Pole', parent: 'Earth', position: [0, 0.47, 0], sphere: { radius: 0.12, color: '#FFFFFF', material: 'Ice' } },
    { name: 'South Pole', parent: 'Earth', position: [0, -0.47, 0], sphere: { radius: 0.12, color: '#FFFFFF', material: 'Ice' } },
    { name: 'Moon path', parent: 'Earth centre', rotation: [0, 0, 5.1] },
    { name: 'Moon orbit', parent: 'Moon path' },
    { name: 'Moon', parent: 'Moon orbit', position: [moonOrbit, 0, 0],
      sphere: { radius: 0.16, color: '#C9C9C9', material: 'Moon' } },
  ],
  clips: [
    // The Earth turns once; the Moon moves a little along its path and the Earth a little along its own.
    { name: 'One day', length: 6, channels: [
      turns('Earth', 6, 1, 8),
      turns('Moon orbit', 6, 1 / daysInMonth, 8),
      path(6, 360 / daysInYear, 2),
    ] },
    // The Moon goes round once while the Earth turns 27 times.
    { name: 'One month', length: 10, channels: [
      turns('Moon orbit', 10, 1, 8),
      turns('Earth', 10, daysInMonth, 4),
      path(10, 360 * daysInMonth / daysInYear, 8),
    ] },
    // The Earth goes round the Sun with its axis pointing one way; its daily spin is too fast to show here.
    { name: 'One year', length: 16, channels: [
      path(16, 360, 36),
      turns('Moon orbit', 16, daysInYear / daysInMonth, 4),
    ] },
  ],
}
