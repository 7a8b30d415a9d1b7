// Operator precedence as a ladder: eight rungs from the highest precedence at the top to the lowest at the bottom.
// The pupil drags the eight operator groups from the tray onto the rungs; a wrong drop buzzes and goes back.
local dts = import 'simulations/common/drag_to_slot.libsonnet';
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;

// Highest first: the order of the rungs and of the items. Names are the objects'; captions are drawn as they are.
local groups = [
  { name: 'Not', caption: '!', kind: 'logical not' },
  { name: 'Multiplicative', caption: '*   /   %', kind: 'multiply, divide, remainder' },
  { name: 'Additive', caption: '+   -', kind: 'add, subtract' },
  { name: 'Relational', caption: '<   <=   >   >=', kind: 'compare sizes' },
  { name: 'Equality', caption: '==   !=', kind: 'equal, not equal' },
  { name: 'And', caption: '&&', kind: 'logical and' },
  { name: 'Or', caption: '||', kind: 'logical or' },
  { name: 'Assignment', caption: '=', kind: 'assignment' },
];
local n = std.length(groups);
local rungName(i) = 'Rung ' + (i + 1);

local cardSize = [236, 60];
local slotSize = [252, 66];
local ladderX = -300;
local rungY(i) = 232 - 76 * i;

local trayOrder = ['Equality', 'Assignment', 'Additive', 'Or', 'Not', 'Relational', 'And', 'Multiplicative'];
local trayAt(name) = local k = std.find(name, trayOrder)[0];
  [if k % 2 == 0 then 200 else 460, 180 - 84 * std.floor(k / 2)];

local world = [
  dts.victoryItem(groups[i].name, trayAt(groups[i].name), cardSize, rungName(i), { wrong: 'sound:wrong' })
  for i in std.range(0, n - 1)
] + [
  dts.slot(rungName(i), [ladderX, rungY(i)], slotSize)
  for i in std.range(0, n - 1)
] + [
  kit.obj('Board')
  + kit.with('AudioSource', { volume: 0.8 })
  + kit.with('DragGameManager', {
    destinations: [kit.ref(rungName(i)) for i in std.range(0, n - 1)],
    draggableSprites: [kit.ref(g.name) for g in groups],
    totalRightAnswers: 0,
    timeCount: kit.ref('Clock/Value'),
    homeBtn: kit.ref('Victory/Slide/Card/Play again'),
    exitPanel: kit.ref('Exit'),
  } + dts.victoryFields() + dts.muteFields()),
  dts.music(),
];

local end(name, word, note, y) = kit.obj(name, children=[
  kit.text('Word', word, kit.rect([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 30]), style='bold',
           color=theme.subject.computing, align='center', wrap=false),
  kit.text('Note', note, kit.rect([0, 0], [1, 0], [0.5, 0], [0, 0], [0, 26]), size=theme.type.small,
           color=theme.muted, align='center', wrap=false),
]) + kit.rect(pos=[-554, y], size=[132, 60]);

local board = [
  kit.panel('Ladder card', kit.rect(pos=[-318, -40], size=[628, 616]), color=theme.card),
  kit.picture('Ladder', 'art/ladder.svg', kit.rect(pos=[ladderX, -48], size=[340, 620])),
  end('Highest', 'Highest', 'done first', 222),
  end('Lowest', 'Lowest', 'done last', -290),
  kit.panel('Arrow line', kit.rect(pos=[-554, -34], size=[6, 380]), color='#9CC3DF', radius=3, blocks=false),
  kit.picture('Arrow head', 'icon:arrow-downward-rounded', kit.rect(pos=[-554, -236], size=[48, 48]),
              color='#9CC3DF'),
] + [
  dts.slotPlace(rungName(i), slotSize, '#E9C8A0')
  for i in std.range(0, n - 1)
] + [
  kit.panel('Tray', kit.rect(pos=[330, -40], size=[604, 616]), color='#E3E8F2', children=[
    kit.panel('Example', kit.rect([0, 0], [1, 0], [0.5, 0], [0, 16], [-32, 176]), color=theme.card, radius=16,
              blocks=false, children=[
      kit.text('Example heading', 'For example', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -12], [-40, 30]),
               style='bold', color=theme.subject.computing, wrap=false),
      kit.text('Example 1', 'x = 2 + 3 * 4 gives x the value 14: * comes before +, and = comes last.',
               kit.rect([0, 1], [1, 1], [0.5, 1], [0, -46], [-40, 56]), size=theme.type.small),
      kit.text('Example 2', 'a < b && b < c compares first, then joins the answers with &&.',
               kit.rect([0, 1], [1, 1], [0.5, 1], [0, -108], [-40, 56]), size=theme.type.small),
    ]),
  ]),
];

local pieces = [
  kit.canvas('Cards', order=1, children=[
    dts.card(g.name, cardSize, g.caption, marks=true, captionSize=26)
    for g in groups
  ]),
];

dts.leaveAsks(kit.game(
  title='Operator precedence',
  hint='Put the operators on the ladder, highest precedence at the top',
  help='In an expression, operators with higher precedence are worked out first. Drag each group of operators '
       + 'to its rung, from ! at the top down to = at the bottom. Finish within 30 seconds for three stars.',
  chips=[kit.chip('Clock', 'icon:timer-outline', '00:01')] + dts.muteButtons(),
  world=world,
  board=board,
  pieces=pieces,
  dialogs=[
    dts.victoryDialog('Every operator is on its rung.', [
      { name: 'Leave activity', text: 'Leave', quiet: true, onClick: [kit.call('Board', 'exit')] },
      { name: 'Play again', text: 'Play again', onClick: [] },
    ]),
    dts.exitDialog(),
  ],
)) + { namespace: 'OperationPresdence' }
