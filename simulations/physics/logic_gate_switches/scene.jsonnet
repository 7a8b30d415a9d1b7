local kit = import 'kit/kit.libsonnet';

// Two boards in world units. OR: switches A and B on two parallel branches between the junctions jl and jr. AND:
// both switches in series on the top wire. The cell's + terminal is its left end, so the conventional current runs
// up the left wire, along the top (through the switches) and down through the bulb.
local L = -6.8;
local R = 1.6;
local T = 2.6;
local B = -3.0;
local jl = -5.0;
local jr = -0.2;
local branchB = 0.6;
local wire = '#E8B27A';
local amber = '#FBBF24';

local line(name, points, loop=false) = kit.obj(name) + kit.with('LineRenderer', {
  points: [p + [0] for p in points],
  width: 0.14,
  color: wire,
  loop: loop,
  sortingOrder: 1,
});

// A path's corners: each "P" starts a side to the next child; an end point closes an open branch.
local path(name, corners, end=null) = kit.obj(name, children=[kit.obj('P', at=c) for c in corners]
                                                    + (if end == null then [] else [kit.obj('End', at=end)]));

local flow(board, name) = kit.with('GateCurrentFlowController', {
  LengthPerPart: 0.2,
  Marker: kit.ref(board + '/Marker'),
  CoilEdges: kit.ref(board + '/' + name),
});

// A knife switch on a wire at (x, y): its base, and its lever pivoting on the left post, open at 30°.
local switch(board, name, x, y, pathName) = kit.obj(name, at=[x, y - 0.05], children=[
  kit.obj('Lever', at=[-0.536, 0.1, -0.01], rotation=[0, 0, 30], children=[
    kit.obj('Touch', at=[0.6, 0]) + kit.with('BoxCollider', { size: [1.5, 1.0, 0.5] })
    + kit.with('SwitchLever', { path: kit.ref(board + '/' + pathName), handle: kit.ref(board + '/' + name + '/Lever') }),
  ]) + kit.with('SpriteRenderer', {
    sprite: 'kit:art/switch_lever.svg',
    size: [1.28, 0.19],
    pivot: [0.075, 0.5],
    sortingOrder: 6,
  }),
]) + kit.with('SpriteRenderer', { sprite: 'kit:art/switch_base.svg', size: [1.6, 0.56], sortingOrder: 5 });

// Truth-table row i (lit for A + 2B) is drawn in the order a teacher writes the table, 00, 01, 10, 11: at place 2A + B.
local rowY(i) = 1.68 - 0.84 * (2 * (i % 2) + std.floor(i / 2) + 1);

local common(board) = [
  kit.obj('Cell', at=[-2.6, B]) + kit.with('SpriteRenderer', {
    sprite: 'kit:art/cell.svg',
    size: [2.0, 0.9],
    sortingOrder: 5,
  }),
  kit.obj('Bulb', at=[R, -0.2], children=[
    kit.obj('Glow', at=[0, 0.28]) + kit.with('SpriteRenderer', {
      sprite: 'kit:art/bulb_glow.svg',
      size: [2.6, 2.6],
      sortingOrder: 7,
    }),
  ]) + kit.with('SpriteRenderer', { sprite: 'kit:art/bulb.svg', size: [0.9, 1.35], sortingOrder: 5 }),
  kit.obj('Marker', active=false) + kit.with('SpriteRenderer', {
    sprite: 'art/marker.svg',
    size: [0.3, 0.34],
    color: '#FDE68A',  // light on the dark stage
    sortingOrder: 3,
  }),
  kit.obj('Symbol', at=[3.75, 3.55]) + kit.with('SpriteRenderer', {
    sprite: if board == 'OR board' then 'art/or_gate.svg' else 'art/and_gate.svg',
    size: [1.8, 1.08],
    sortingOrder: 5,
  }),
  // The truth table, clear of the stage's right edge at 4:3.
  kit.obj('Table', at=[5.25, 0.3], children=[
    kit.obj('Rows', children=[
      kit.obj('Row %d' % i, at=[0, rowY(i)], active=i == 0) + kit.with('SpriteRenderer', {
        sprite: 'art/row.svg',
        size: [4.2, 0.76],
        sortingOrder: 6,
      })
      for i in std.range(0, 3)
    ]),
  ]) + kit.with('SpriteRenderer', { sprite: 'art/table.svg', size: [4.4, 4.2], sortingOrder: 5 }),
];

local orBoard = kit.obj('OR board', children=common('OR board') + [
  line('Loop', [[L, B], [L, T], [R, T], [R, B]], loop=true),
  line('Branch wire', [[jl, T], [jl, branchB], [jr, branchB], [jr, T]]),
  switch('OR board', 'Switch A', -2.6, T, 'Branch A'),
  switch('OR board', 'Switch B', -2.6, branchB, 'Branch B'),
  path('Branch A', [[jl, T]], end=[jr, T]) + flow('OR board', 'Branch A'),
  path('Branch B', [[jl, T], [jl, branchB], [jr, branchB]], end=[jr, T]) + flow('OR board', 'Branch B'),
  path('Main', [[jr, T], [R, T], [R, B], [L, B], [L, T]], end=[jl, T]) + flow('OR board', 'Main'),
]);

local andBoard = kit.obj('AND board', active=false, children=common('AND board') + [
  line('Loop', [[L, B], [L, T], [R, T], [R, B]], loop=true),
  switch('AND board', 'Switch A', -4.3, T, 'Switch A state'),
  switch('AND board', 'Switch B', -0.9, T, 'Switch B state'),
  kit.obj('Switch A state') + kit.with('GateCurrentFlowController', {}),
  kit.obj('Switch B state') + kit.with('GateCurrentFlowController', {}),
  path('Main', [[L, T], [R, T], [R, B], [L, B]]) + flow('AND board', 'Main'),
]);

local columns = [4.0, 4.9, 6.8];
// The output of truth-table row i = A + 2B.
local output(gate, i) = local a = i % 2, b = std.floor(i / 2);
  if gate == 'OR' then (if a + b > 0 then 1 else 0) else a * b;
// A caption and its value meet at one point of the apparatus: the caption ends there and the value starts there
// (see `joined` below), so they stay apart however the stage is scaled.
local boardLabels(prefix, board) = [
  { name: prefix + ' switch A', text: 'A =', target: board + '/Switch A', offset: [0.1, 0.95], width: 60,
    pin: 'right', gap: 4 },
  { name: prefix + ' A', text: '0', target: board + '/Switch A', offset: [0.1, 0.95], width: 40, style: 'bold',
    color: amber, pin: 'left', gap: 4 },
  { name: prefix + ' switch B', text: 'B =', target: board + '/Switch B', offset: [0.1, 0.95], width: 60,
    pin: 'right', gap: 4 },
  { name: prefix + ' B', text: '0', target: board + '/Switch B', offset: [0.1, 0.95], width: 40, style: 'bold',
    color: amber, pin: 'left', gap: 4 },
  { name: prefix + ' output', text: 'Output =', target: board + '/Bulb', offset: [-1.05, -0.2], width: 110,
    pin: 'right', gap: 4 },
  { name: prefix + ' Out', text: '0', target: board + '/Bulb', offset: [-1.05, -0.2], width: 40, style: 'bold',
    color: amber, pin: 'left', gap: 4 },
  { name: prefix + ' cell', text: 'Battery', target: board + '/Cell', offset: [0, -0.8], width: 120 },
  { name: prefix + ' gate', text: prefix + ' gate', target: board + '/Symbol', offset: [0.95, 0], width: 120,
    style: 'bold', color: '#FFFFFF', pin: 'left', gap: 10 },
] + [
  { name: prefix + ' head ' + h[0], text: h[0], target: board + '/Table', offset: [h[1] - 5.6, 1.68],
    width: 100, style: 'bold', color: '#FFFFFF' }
  for h in [['A', columns[0]], ['B', columns[1]], ['Output', columns[2]]]
] + [
  { name: '%s row %d %s' % [prefix, i, c[0]], text: '%d' % c[1], target: board + '/Table',
    offset: [c[2] - 5.6, rowY(i)], width: 40, color: '#FFFFFF' }
  for i in std.range(0, 3)
  for c in [['A', i % 2, columns[0]], ['B', std.floor(i / 2), columns[1]], ['Out', output(prefix, i), columns[2]]]
];

// A gate's Boolean expression, large, and how to read it.
local rule(name, expression, reading) = kit.obj(name, children=[
  kit.text('Expression', expression, kit.rect([0, 1], [1, 1], [0, 1], [0, 0], [0, 44]), size=kit.theme.type.title,
           style='bold', color=kit.theme.subject.physics, wrap=false),
  kit.text('Reading', reading, kit.rect([0, 0], [1, 1], [0, 1], [0, -52], [0, -52]), size=kit.theme.type.small),
]) + kit.rect(size=[252, 130]);

{ namespace: 'LogicGate' } + kit.lab(
  title='OR and AND gates with switches',
  hint='Tap the switches to close them and light the bulb',
  help='Each closed switch is a 1 and each open one a 0; the bulb is the output. With the switches side by side ' +
       '(OR), closing either one lights the bulb. With them one after the other (AND), both must be closed. ' +
       'Watch the lit row of the truth table.',
  stage=[
    orBoard,
    andBoard,
    kit.obj('Gates') + kit.with('LogicGateController', {
      OR_GATE: kit.ref('OR board'),
      AND_GATE: kit.ref('AND board'),
      Switch_OR_1: kit.ref('OR board/Branch A'),
      Switch_OR_2: kit.ref('OR board/Branch B'),
      Switch_OR_Main: kit.ref('OR board/Main'),
      OR_BulbSprite: [kit.ref('OR board/Bulb/Glow')],
      OR_Options: kit.ref('OR board/Table/Rows'),
      OR_SwitchAText: kit.ref('OR A'),
      OR_SwitchBText: kit.ref('OR B'),
      OR_OutputText: kit.ref('OR Out'),
      Switch_AND_1: kit.ref('AND board/Switch A state'),
      Switch_AND_2: kit.ref('AND board/Switch B state'),
      Switch_AND_Main: kit.ref('AND board/Main'),
      AND_BulbSprite: [kit.ref('AND board/Bulb/Glow')],
      AND_Options: kit.ref('AND board/Table/Rows'),
      AND_SwitchAText: kit.ref('AND A'),
      AND_SwitchBText: kit.ref('AND B'),
      AND_OutputText: kit.ref('AND Out'),
    }),
    // The card's Boolean rule follows the board on show.
    kit.obj('OR rule shown') + kit.with('ShownWith', { source: kit.ref('OR board'), element: kit.ref('OR rule') }),
    kit.obj('AND rule shown') + kit.with('ShownWith', { source: kit.ref('AND board'), element: kit.ref('AND rule') }),
  ],
  labels=boardLabels('OR', 'OR board') + boardLabels('AND', 'AND board'),
  controls=[
    kit.segmented('Gate', 'Gate', [
      { text: 'OR', onSelect: [kit.call('Gates', 'OnOrGate')] },
      { text: 'AND', onSelect: [kit.call('Gates', 'OnAndGate')] },
    ]),
    rule('OR rule', 'Output = A + B', 'Read “A or B”: the bulb lights when either switch is closed.'),
    rule('AND rule', 'Output = A · B', 'Read “A and B”: the bulb lights only when both switches are closed.'),
    kit.text('Note', 'Tap a switch to close or open it. Closed is 1, open is 0, and the bulb shows the output.',
             kit.rect(size=[252, 110]), size=kit.theme.type.small, color=kit.theme.muted),
  ],
)
