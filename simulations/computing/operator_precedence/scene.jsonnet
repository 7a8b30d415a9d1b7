// Operator precedence as a ladder: eight rungs from the highest precedence at the top to the lowest at the bottom.
// The pupil drags the eight operator groups from the tray onto the rungs; a wrong drop buzzes and goes back.
local dts = import 'simulations/common/drag_to_slot.libsonnet';
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;

// Highest first: the order of the rungs and of the items. Names are the objects'; captions are drawn as they are.
local groups = [
  { name: 'Not', caption: '!', kind: 'logical not', why: '! goes first: it works on one value.' },
  { name: 'Multiplicative', caption: '*   /   %', kind: 'multiply, divide, remainder',
    why: '* / % go after ! and before + -.' },
  { name: 'Additive', caption: '+   -', kind: 'add, subtract', why: '+ - go after * / % and before < >.' },
  { name: 'Relational', caption: '<  <=  >  >=', kind: 'compare sizes', why: '< <= > >= go after + - and before ==.' },
  { name: 'Equality', caption: '==   !=', kind: 'equal, not equal', why: '== != go after < > and before &&.' },
  { name: 'And', caption: '&&', kind: 'logical and', why: '&& goes after == != and before ||.' },
  // A hair space keeps the two bars apart, as a code font shows them; the bold face would draw them as one. A bar
  // runs from the line's top to below its foot, so a smaller size draws it as tall as the other symbols.
  { name: 'Or', caption: '|\u200A|', kind: 'logical or', size: theme.type.small,
    why: '|| goes after && and before =.' },
  { name: 'Assignment', caption: '=', kind: 'assignment', why: '= goes last, after all the rest.' },
];
local n = std.length(groups);
local rungName(i) = 'Rung ' + (i + 1);

// Laid out for the narrowest screen (960 × 720, the top bar taking the top 88): the ladder card at the left, with
// its highest and lowest ends down its left side; the tray at the right, two cards a row over the examples.
local cardSize = [186, 60];
local slotSize = [220, 66];
local cardX = -208;
local cardY = -44;
local ladderX = -144;
local ladderSize = [340, 580];
// The ladder's art: its first rung 30 pixels under its top, the next ones 74 apart.
local rungY(i) = cardY + ladderSize[1] / 2 - 30 - 74 * i;
local endsX = -387;
local trayX = 260;

local trayOrder = ['Equality', 'Assignment', 'Additive', 'Or', 'Not', 'Relational', 'And', 'Multiplicative'];
// The top row low enough that a wrong drop's cross, in a card's corner, stays under the tray's heading.
local trayAt(name) = local k = std.find(name, trayOrder)[0];
  [trayX + 99 * (2 * (k % 2) - 1), 160 - 70 * std.floor(k / 2)];
// A placed group's tick stands beside its rung, just outside the ladder's right rail (47 pixels right of a card).
local tickBeside = [70, 0];

local world = [
  // Touched over the look's 64 pixels, a little more than the card's height.
  dts.victoryItem(groups[i].name, trayAt(groups[i].name), cardSize, rungName(i),
                  { wrong: 'sound:wrong', whyWrong: groups[i].why }, type=dts.victoryItemType, touch=[0, 64])
  for i in std.range(0, n - 1)
] + [
  dts.slot(rungName(i), [ladderX, rungY(i)], slotSize)
  for i in std.range(0, n - 1)
] + [
  kit.obj('Board')
  + kit.with('AudioSource', { volume: 0.8 })
  + kit.with(dts.victoryManagerType, { homeLog: 'Whatever', homeRestarts: true } + {
    destinations: [kit.ref(rungName(i)) for i in std.range(0, n - 1)],
    draggableSprites: [kit.ref(g.name) for g in groups],
    totalRightAnswers: 0,
    homeBtn: kit.ref('Victory/Slide/Card/Play again'),
    exitPanel: kit.ref('Exit'),
    missLine: kit.ref('Miss line'),
  } + dts.victoryFields(closeUp=true) + dts.muteFields()),
  dts.music(),
];

local end(name, word, note, y) = kit.obj(name, children=[
  kit.text('Word', word, kit.rect([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 30]), style='bold',
           color=theme.subject.computing, align='center', wrap=false),
  kit.text('Note', note, kit.rect([0, 0], [1, 0], [0.5, 0], [0, 0], [0, 26]), size=theme.type.small,
           color=theme.muted, align='center', wrap=false),
]) + kit.rect(pos=[endsX, y], size=[130, 60]);

local board = [
  // 8 pixels short of the tray, so that the two panels stand apart.
  kit.panel('Ladder card', kit.rect(pos=[cardX, cardY], size=[512, 600]), color=theme.card),
  kit.picture('Ladder', 'art/ladder.svg', kit.rect(pos=[ladderX, cardY], size=ladderSize)),
  end('Highest', 'Highest', 'done first', rungY(0) - 6),
  end('Lowest', 'Lowest', 'done last', rungY(n - 1) + 6),
  kit.panel('Arrow line', kit.rect(pos=[endsX, cardY + 10], size=[6, 380]), color='#9CC3DF', radius=3,
            blocks=false),
  kit.picture('Arrow head', 'icon:arrow-downward-rounded', kit.rect(pos=[endsX, cardY - 192], size=[48, 48]),
              color='#9CC3DF'),
] + [
  // As big as a card, with a pale ground that hides the rung under it and a dashed edge in the rails' brown.
  kit.worldCard(rungName(i) + ' ground', rungName(i), cardSize)
  + kit.with('Image', { color: '#FBF3E8', cornerRadius: 14, blocksPointer: false })
  for i in std.range(0, n - 1)
] + [
  dts.slotPlace(rungName(i), cardSize, '#B8834F')
  for i in std.range(0, n - 1)
] + [
  kit.panel('Tray', kit.rect(pos=[trayX, cardY], size=[408, 600]), color='#E3E8F2', children=[
    kit.text('Tray heading', 'The eight groups', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -12], [-24, 32]),
             style='bold', color=theme.subject.computing, align='center', wrap=false),
    kit.panel('Example', kit.rect([0, 0], [1, 0], [0.5, 0], [0, 16], [-32, 210]), color=theme.card, radius=16,
              blocks=false, children=[
      kit.text('Example heading', 'For example', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -12], [-40, 30]),
               style='bold', color=theme.subject.computing, wrap=false),
      kit.text('Example 1', 'x = 2 + 3 * 4 makes x 14:\n* comes first, then +, then =.',
               kit.rect([0, 1], [1, 1], [0.5, 1], [0, -46], [-40, 78]), size=theme.type.small),
      kit.text('Example 2', 'a < b && b < c compares first,\nthen && joins the two answers.',
               kit.rect([0, 1], [1, 1], [0.5, 1], [0, -128], [-40, 78]), size=theme.type.small),
    ]),
  ]),
];

// Why a wrong drop was wrong, for as long as its cross shows.
local missLine = kit.text('Miss line', '', kit.rect(pos=[trayX, -99], size=[384, 30]), size=theme.type.small,
                         color=theme.wrong, align='center', wrap=false) + { active: false };

local pieces = [
  kit.canvas('Cards', order=1, children=[
    dts.card(g.name, cardSize, g.caption, marks=true, captionSize=if std.objectHas(g, 'size') then g.size else 26,
             tickBeside=tickBeside)
    for g in groups
  ]),
];

dts.leaveAsks(dts.game(
  title='Operator precedence',
  hint='Highest precedence goes on the top rung',
  help='In an expression, operators with higher precedence are worked out first. Drag each group of operators '
       + 'to its rung, from ! at the top down to = at the bottom. Finish within 30 seconds for three stars.',
  chips=[kit.chip('Clock', 'icon:timer-outline', '00:01')] + dts.muteButtons(),
  world=world,
  board=board + [missLine],
  pieces=pieces,
  dialogs=[
    dts.victoryDialog('Every operator is on its rung.', [
      { name: 'Leave activity', text: 'Leave', quiet: true, onClick: [kit.leave] },
      { name: 'Play again', text: 'Play again', onClick: [] },
    ]),
    dts.exitDialog(),
  ],
)) + { namespace: 'OperationPresdence' }
