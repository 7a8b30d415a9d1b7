// The mazes in world units. A layout is nine lines of seventeen characters, the top row of junctions first: on a
// junction line 'o' is a junction and '-' an open way to the next one; on the line between two junction lines '|'
// is an open way down. Everything else is wall. Junctions stand 3 units apart in corridors 1.8 wide, so a figure
// runs down the middle of each corridor and a germ's look one unit ahead meets a wall it must turn at. The packer
// checks that each layout is one connected maze and that every pickup lies in a dead end, so a wrong answer never
// bars the way to another.
local kit = import 'kit/kit.libsonnet';

local all(xs) = std.foldl(function(a, b) a && b, xs, true);
local columns = 9, rows = 5;
local step = 3;             // from junction to junction
local half = 0.9;           // half a corridor's width
local border = 1.4;         // the outer wall, thick enough for an answer's label
local centreY = -3.38;      // the maze's middle: low on the stage, under the question
local originX = -(columns - 1) * step / 2;
local originY = centreY - (rows - 1) * step / 2;
local width = (columns - 1) * step + 2 * (half + border);
local height = (rows - 1) * step + 2 * (half + border);

// Twelve layouts, one for each question, so that each answer brings a maze not seen before. The germs turn only
// where a wall stands ahead, the way nearest the figure, so a maze of long straight runs lets them shuttle past a
// figure that waits; these are laid out, with the germs' starting places, so that such turns bring a germ to the
// figure's starting place whichever way the germs first set off, and to most places it may wait at.
local layouts = {
  A: [
    'o-o o o-o-o-o o-o',
    '| | | | |   | |  ',
    'o-o-o-o-o-o o-o-o',
    '| |     | | | |  ',
    'o-o-o-o-o-o-o-o-o',
    '|     | |     |  ',
    'o-o-o o o-o-o-o-o',
    '  | |   |   |   |',
    'o-o-o o-o-o-o-o o',
  ],
  B: [
    'o-o-o o o-o-o-o-o',
    '  | | | | | |   |',
    'o-o o o-o o-o-o-o',
    '| |   | |   | | |',
    'o-o-o-o-o-o-o o-o',
    '  | | | | |   | |',
    'o-o-o o-o-o-o-o o',
    '    | |     |   |',
    'o-o-o o-o-o o-o-o',
  ],
  C: [
    'o-o-o-o-o o-o o-o',
    '  | | |     |   |',
    'o-o-o-o o o-o-o-o',
    '    | | | | | | |',
    'o-o o-o-o o-o o o',
    '  | |   |   | | |',
    'o-o o o-o-o-o o-o',
    '  | |     | |    ',
    'o-o-o-o-o o-o-o-o',
  ],
  D: [
    'o o-o-o-o o-o-o o',
    '| |   | | | | | |',
    'o-o-o-o-o-o o-o o',
    '  | | |   | |   |',
    'o-o o-o-o-o o-o o',
    '|   |   | |   | |',
    'o-o-o-o-o-o-o-o-o',
    '| | | | |        ',
    'o o-o o o-o-o-o-o',
  ],
  E: [
    'o o-o-o-o-o o-o-o',
    '| | |       |   |',
    'o-o-o-o-o o-o-o-o',
    '|   | | |   | | |',
    'o-o o o o-o-o o-o',
    '  | | |       | |',
    'o o o-o-o-o-o-o-o',
    '|   | | | | |   |',
    'o-o-o-o o o o o-o',
  ],
  F: [
    'o o-o-o-o o-o o-o',
    '|     | |   | | |',
    'o-o-o o-o-o-o o o',
    '| | | |   | |   |',
    'o-o-o-o-o o o-o o',
    '| | |   |   | | |',
    'o-o-o-o-o-o-o-o-o',
    '| |   | | | | |  ',
    'o o-o-o o-o o-o-o',
  ],
  G: [
    'o-o o-o-o o-o-o o',
    '|   | | | | |   |',
    'o-o-o o-o-o-o o-o',
    '|   | |     |   |',
    'o o o-o-o-o o o-o',
    '| |   | | | | |  ',
    'o o-o-o o o o-o-o',
    '| |     | |      ',
    'o o-o-o o-o-o-o-o',
  ],
  H: [
    'o o-o-o-o-o-o-o-o',
    '| | |   | | | |  ',
    'o-o-o-o o-o o o-o',
    '    | | |   |   |',
    'o-o o-o o-o-o-o-o',
    '| |   | | |   | |',
    'o-o-o-o-o-o o-o o',
    '|   | | | |     |',
    'o o-o-o o o-o-o o',
  ],
  I: [
    'o o o-o-o-o-o o-o',
    '| | |   |     | |',
    'o-o o-o o-o-o-o o',
    '| | | |   | | | |',
    'o-o-o-o-o-o-o-o-o',
    '| |   | | | |   |',
    'o-o o o o-o o-o o',
    '| | | | |   |   |',
    'o o-o-o-o-o-o o-o',
  ],
  J: [
    'o-o-o-o o o-o-o-o',
    '| | | | | | | |  ',
    'o o o-o-o-o-o o-o',
    '| | |            ',
    'o o-o-o-o-o-o-o-o',
    '|   | | |       |',
    'o-o o-o-o-o-o o-o',
    '  |     | | |    ',
    'o-o-o-o-o o o-o-o',
  ],
  K: [
    'o-o o-o-o o o o-o',
    '|       | | | | |',
    'o-o-o-o o-o-o o-o',
    '| | | |     | |  ',
    'o-o-o-o-o-o-o-o o',
    '| | |   | | |   |',
    'o-o-o-o o-o-o-o-o',
    '| | | | | |     |',
    'o o-o-o-o-o o-o-o',
  ],
  L: [
    'o o-o-o o-o-o-o-o',
    '| | | | | | |   |',
    'o o-o-o o-o o-o-o',
    '| |   |   | | | |',
    'o o-o-o-o-o-o-o o',
    '| | |   |     | |',
    'o-o-o-o-o-o o-o o',
    '  | | | |   |   |',
    'o-o o o o-o-o-o o',
  ],
};

// Where each layout may hold a pickup: dead ends on the top row ('top') or the bottom row, three or more junctions
// apart along a row, so that the labels on the outer wall beside them never meet. The player starts in the middle;
// the germs start far from it, off its row, so that none runs straight at it.
local places = {
  A: { pockets: [['bottom', 0], ['bottom', 3], ['bottom', 7], ['top', 2], ['top', 8]],
       germs: [[8, 1], [8, 3], [0, 3]] },
  B: { pockets: [['bottom', 0], ['bottom', 5], ['top', 0], ['top', 3]],
       germs: [[7, 0], [2, 0], [7, 1]] },
  // Its middle row runs out through the outer wall at both ends: what leaves at one end comes in at the other.
  C: { pockets: [['bottom', 0], ['bottom', 4], ['bottom', 8], ['top', 0], ['top', 4], ['top', 7]],
       germs: [[7, 3], [0, 3], [6, 4]], tunnel: 2 },
  D: { pockets: [['bottom', 0], ['bottom', 3], ['bottom', 8], ['top', 0], ['top', 8]],
       germs: [[0, 1], [7, 0], [7, 3]] },
  E: { pockets: [['bottom', 4], ['bottom', 7], ['top', 0], ['top', 5]],
       germs: [[6, 0], [7, 4], [2, 0]] },
  F: { pockets: [['bottom', 0], ['bottom', 8], ['top', 0], ['top', 5]],
       germs: [[2, 0], [1, 4], [1, 1]] },
  G: { pockets: [['bottom', 0], ['bottom', 3], ['bottom', 8], ['top', 1], ['top', 7]],
       germs: [[1, 3], [7, 1], [6, 4]] },
  H: { pockets: [['bottom', 0], ['bottom', 4], ['bottom', 7], ['top', 0], ['top', 8]],
       germs: [[1, 1], [2, 4], [8, 0]] },
  I: { pockets: [['bottom', 0], ['bottom', 7], ['top', 0], ['top', 6]],
       germs: [[7, 1], [7, 4], [1, 4]] },
  J: { pockets: [['bottom', 0], ['bottom', 5], ['bottom', 8], ['top', 4], ['top', 8]],
       germs: [[2, 0], [7, 4], [0, 4]] },
  K: { pockets: [['bottom', 0], ['bottom', 6], ['top', 1], ['top', 5]],
       germs: [[6, 4], [2, 4], [1, 0]] },
  L: { pockets: [['bottom', 0], ['bottom', 3], ['bottom', 7], ['top', 0]],
       germs: [[0, 3], [2, 4], [8, 4]] },
};
local playerStart = [4, 2];

local line(layout, j) = layouts[layout][(rows - 1 - j) * 2];
local between(layout, j) = layouts[layout][(rows - 1 - j) * 2 + 1];  // the line under junction row j
local openRight(layout, i, j) = i + 1 < columns && line(layout, j)[2 * i + 1] == '-';
local openDown(layout, i, j) = j > 0 && between(layout, j)[2 * i] == '|';
local neighbours(layout, i, j) =
  (if openRight(layout, i, j) then [[i + 1, j]] else [])
  + (if i > 0 && openRight(layout, i - 1, j) then [[i - 1, j]] else [])
  + (if openDown(layout, i, j) then [[i, j - 1]] else [])
  + (if j + 1 < rows && openDown(layout, i, j + 1) then [[i, j + 1]] else []);

// Junctions reached from the player's start, by a walk over the open ways.
local reached(layout) =
  local grow(seen, todo) =
    if std.length(todo) == 0 then seen
    else
      local n = todo[0];
      local fresh = [m for m in neighbours(layout, n[0], n[1]) if !std.member(seen, m)];
      grow(seen + fresh, todo[1:] + fresh);
  grow([playerStart], [playerStart]);

local pocketJunction(p) = [p[1], if p[0] == 'top' then rows - 1 else 0];
local checked(layout) =
  assert std.length(layouts[layout]) == 2 * rows - 1 : 'layout ' + layout + ': nine lines';
  assert all([std.length(l) == 2 * columns - 1 for l in layouts[layout]]) : 'layout ' + layout + ': 17 wide';
  assert std.length(reached(layout)) == columns * rows : 'layout ' + layout + ' is not one connected maze';
  assert all([std.length(neighbours(layout, pocketJunction(p)[0], pocketJunction(p)[1])) == 1
                  for p in places[layout].pockets]) : 'layout ' + layout + ': a pickup outside a dead end';
  layout;

// ---- world positions ----

local junctionAt(i, j) = [originX + step * i, originY + step * j];
// The grid of the maze's cells: 2n + 1 bands across, alternating wall and corridor, the outer ones the border.
local bandStart(k, n, origin) =
  if k == 0 then origin - half - border
  else origin - half + std.floor((k - 1) / 2) * step + (if k % 2 == 0 then 2 * half else 0);
local bandSize(k, n) =
  if k == 0 || k == 2 * n then border else if k % 2 == 1 then 2 * half else step - 2 * half;
// A cell is open when it is a junction or a way between two.
local tunnel(layout) = std.get(places[layout], 'tunnel', -1);
local cellOpen(layout, cx, cy) =
  if (cx == 0 || cx == 2 * columns) && cy == 2 * tunnel(layout) + 1 then true
  else if cx == 0 || cy == 0 || cx == 2 * columns || cy == 2 * rows then false
  else
    local i = std.floor((cx - 1) / 2), j = std.floor((cy - 1) / 2);
    if cx % 2 == 1 && cy % 2 == 1 then true
    else if cx % 2 == 0 && cy % 2 == 1 then openRight(layout, i, j)
    else if cx % 2 == 1 && cy % 2 == 0 then openDown(layout, i, j + 1)
    else false;

// The walls of one row of cells as runs of wall cells, each one collider.
local runs(layout, cy) =
  local n = 2 * columns + 1;
  local starts = [cx for cx in std.range(0, n - 1)
                  if !cellOpen(layout, cx, cy) && (cx == 0 || cellOpen(layout, cx - 1, cy))];
  local endOf(cx) = if cx + 1 < n && !cellOpen(layout, cx + 1, cy) then endOf(cx + 1) else cx;
  [[s, endOf(s)] for s in starts];

local rect(name, x0, x1, y0, y1) = { name: name, at: [(x0 + x1) / 2, (y0 + y1) / 2], size: [x1 - x0, y1 - y0] };
local wallRects(layout) = std.flattenArrays([
  local y0 = bandStart(cy, rows, originY), y1 = y0 + bandSize(cy, rows);
  [
    local x0 = bandStart(r[0], columns, originX), x1 = bandStart(r[1], columns, originX) + bandSize(r[1], columns);
    rect('Wall %d.%d' % [cy, r[0]], x0, x1, y0, y1)
    for r in runs(layout, cy)
  ]
  for cy in std.range(0, 2 * rows)
]);

// The corridors' floor: each junction row as runs along its open ways, then each way down, a little longer than
// its gap so that no seam shows where pieces meet.
local overlap = 0.05;
local floorRects(layout) = std.flattenArrays([
  local y = junctionAt(0, j)[1];
  local starts = [i for i in std.range(0, columns - 1) if i == 0 || !openRight(layout, i - 1, j)];
  local endOf(i) = if openRight(layout, i, j) then endOf(i + 1) else i;
  // A tunnel's floor runs on through the outer wall.
  local out(i) = if j == tunnel(layout) && (i == 0 || i == columns - 1) then border else 0;
  [rect('Floor row %d.%d' % [j, s], junctionAt(s, j)[0] - half - out(s), junctionAt(endOf(s), j)[0] + half
                                                                           + out(endOf(s)), y - half, y + half)
   for s in starts]
  for j in std.range(0, rows - 1)
]) + [
  local at = junctionAt(i, j);
  rect('Floor way %d.%d' % [i, j], at[0] - half, at[0] + half, at[1] - step + half - overlap, at[1] - half + overlap)
  for j in std.range(1, rows - 1)
  for i in std.range(0, columns - 1)
  if openDown(layout, i, j)
];

local sprite(r, art, order) = kit.obj(r.name, at=r.at)
  + kit.with('SpriteRenderer', { sprite: art, size: r.size, sortingOrder: order });

{
  step: step,
  origin: [originX, originY],
  size: [width, height],
  centre: [0, centreY],
  layouts: std.objectFields(layouts),
  places: places,
  junctionAt: junctionAt,
  playerStart: playerStart,

  // The middle of the outer wall beside a pocket, where its answer's label lies.
  labelAt(pocket)::
    local x = junctionAt(pocket[1], 0)[0];
    local y = if pocket[0] == 'top' then originY + (rows - 1) * step + half + border / 2
    else originY - half - border / 2;
    [x, y],
  pocketAt(pocket):: junctionAt(pocketJunction(pocket)[0], pocketJunction(pocket)[1]),
  // The most a label may reach either side of the middle, inside the border's rounded ends.
  labelReach: width / 2 - 1.1,
  borderThickness: border,

  // The picture of a layout's maze, and its walls as colliders on the layer `layer` (none for the intro's picture),
  // with the passages at the ends of its tunnel. `level` names the level that holds it.
  walls(layout, level='', layer='Obstacle', colliders=true):: [
    kit.obj('Base', at=[0, centreY]) + kit.with('SpriteRenderer', { sprite: 'art/maze_base.svg',
                                                                     size: [width, height], sortingOrder: 0 }),
  ] + [sprite(r, 'art/floor.svg', 1) for r in floorRects(checked(layout))] + (
    if colliders then [
      kit.obj('Walls', children=[
        kit.obj(r.name, at=r.at, layer=layer) + kit.with('BoxCollider2D', { size: r.size })
        for r in wallRects(layout)
      ]),
    ] + (if tunnel(layout) < 0 then [] else
           local y = junctionAt(0, tunnel(layout))[1];
           local edge = width / 2;
           // A trigger at each end, and just inside it the point where a figure from the other end comes in.
           local passage(side, sign, other) = kit.obj('Passage ' + side, at=[sign * (edge - 0.3), y], children=[
             kit.obj('Entry', at=[-sign * 1.0, 0]),
           ]) + kit.with('BoxCollider2D', { size: [0.6, 2 * half], isTrigger: true })
             + kit.with('Passage', { connection: kit.ref(level + '/Maze/Passage ' + other + '/Entry') });
           // A mark at each mouth: a way through, not a hole in the wall.
           local mouth(side, sign) = kit.obj('Mouth ' + side, at=[sign * (edge - 0.7), y])
             + kit.with('SpriteRenderer', { sprite: 'icon:swap-horiz-rounded', size: [1.1, 1.1],
                                            color: '#C7666E', sortingOrder: 2 });
           [passage('left', -1, 'right'), passage('right', 1, 'left'), mouth('left', -1), mouth('right', 1)])
    else []
  ),
}
