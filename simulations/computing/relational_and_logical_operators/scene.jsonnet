// Relational and logical operators: nine operator cards in a tray, a group of six tagged slots for the operators
// that compare two values and a group of three for those that join or flip conditions. Submit scores the sort;
// Show answers names and marks every operator.
local dts = import 'simulations/common/drag_to_slot.libsonnet';
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;

// Laid out for the narrowest screen (960 × 720, the top bar taking the top 88): the two groups side by side, the
// tray under them, and Submit with its score beside the tray.
local cardSize = [96, 96];
local slotSize = [104, 104];
local slotGap = 114;
local groupY = 94;
local groupHeight = 324;
local slotRows = [102, -12];
local trayX = -194;
local trayY = -214;
local controlsX = 278;

local groups = [
  { tag: 'Relational', title: 'Relational operators', how: 'Compare two values: the answer is true or false',
    picture: 'art/balance.svg', x: -234, width: 460, columns: 3, tint: '#E0F2FE', ink: theme.subject.computing,
    slotTint: '#7DB8DC' },
  { tag: 'Logical', title: 'Logical operators', how: 'Join or flip conditions',
    picture: 'art/conditions.svg', x: 238, width: 452, columns: 3, tint: '#EDE9FE', ink: '#6D28D9', slotTint: '#A78BFA' },
];
local groupOf(tag) = [g for g in groups if g.tag == tag][0];

// Relational first: the order of the cards and of the answer list.
local operators = [
  { name: 'Less than', symbol: '<', group: 'Relational' },
  { name: 'Greater than', symbol: '>', group: 'Relational' },
  { name: 'Less than or equal to', symbol: '<=', group: 'Relational' },
  { name: 'Greater than or equal to', symbol: '>=', group: 'Relational' },
  { name: 'Equal to', symbol: '==', group: 'Relational' },
  { name: 'Not equal to', symbol: '!=', group: 'Relational' },
  { name: 'Logical AND', symbol: '&&', group: 'Logical' },
  // A bar runs from the line's top to below its foot, so a smaller size draws || as tall as the other symbols.
  { name: 'Logical OR', symbol: '||', group: 'Logical', size: 32 },
  { name: 'Logical NOT', symbol: '!', group: 'Logical' },
];
local n = std.length(operators);
local membersOf(tag) = [o for o in operators if o.group == tag];

local slots = [
  local count = std.length(membersOf(g.tag));
  local column = i % g.columns, row = std.floor(i / g.columns);
  // A group of one row holds it midway between the two rows of the other, in the middle of its card.
  local y = if count <= g.columns then (slotRows[0] + slotRows[1]) / 2 else slotRows[row];
  { name: g.tag + ' ' + (i + 1), tag: g.tag, at: [g.x + slotGap * (column - (g.columns - 1) / 2), y],
    tint: g.slotTint }
  for g in groups
  for i in std.range(0, std.length(membersOf(g.tag)) - 1)
];

// The tray, mixed so that the groups are not given away.
local trayOrder = ['Logical AND', 'Less than or equal to', 'Not equal to', 'Logical NOT', 'Greater than',
                   'Logical OR', 'Equal to', 'Less than', 'Greater than or equal to'];
local trayAt(name) = local k = std.find(name, trayOrder)[0]; [trayX + 106 * (k % 5 - 2), -142 - 106 * std.floor(k / 5)];

// Operators are symbols, never markup: every label that shows one is plain text.
local plain(o) = o + {
  components: [if c.type == 'Label' then c + { richText: false } else c for c in o.components],
  children: [plain(child) for child in o.children],
};

// ---- the world ----

local world = [dts.submitItem(o.name, trayAt(o.name), cardSize, o.group, type=dts.submitItemType) for o in operators]
  + [dts.slot(s.name, s.at, slotSize, tag=s.tag, enabled=false) for s in slots]
  + [
    kit.obj('Board')
    + kit.with('AudioSource', { volume: 0.8 })
    + kit.with(dts.submitManagerType, { homeLog: 'Whatever' } +
      dts.submitFields([o.name for o in operators], [s.name for s in slots])
                                  + dts.muteFields()),
    dts.music(),
  ];

// ---- the board: the two groups over the tray ----

local group(g) = kit.panel(g.title + ' group', kit.rect(pos=[g.x, groupY], size=[g.width, groupHeight]), color=g.tint,
                           blocks=false, children=[
  kit.picture('Picture', g.picture, kit.rect([0, 1], [0, 1], [0, 1], [16, -10], [80, 60])),
  kit.text('Title', g.title, kit.rect([0, 1], [1, 1], [0, 1], [108, -8], [-124, 32]), size=theme.type.body,
           style='bold', color=g.ink, wrap=false),
  kit.text('How', g.how, kit.rect([0, 1], [1, 1], [0, 1], [108, -42], [-124, 52]), size=theme.type.small,
           color=theme.muted),
]);

local board = [group(g) for g in groups]
  + [dts.slotPlace(s.name, slotSize, s.tint) for s in slots]
  + [kit.panel('Tray', kit.rect(pos=[trayX, trayY], size=[540, 260]), color='#E3E8F2', blocks=false, children=[
    // Under the two rows of cards: what to do once they are sorted.
    kit.text('Tray note', 'When every operator is in a group, press Submit.',
             kit.rect([0, 0], [1, 0], [0.5, 0], [0, 10], [-24, 30]), size=theme.type.small, color=theme.muted,
             align='center', wrap=false),
  ])];

local pieces = [
  kit.canvas('Cards', order=1, children=[
    plain(dts.card(o.name, cardSize, o.symbol, captionSize=if std.objectHas(o, 'size') then o.size else 44))
    for o in operators
  ]),
  kit.canvas('Controls', order=2, children=dts.submitControls([controlsX, -116], n, stacked=true, width=372)),
];

// The relational names are the longer ones, so their column is the wider; the logical column, with three rows,
// ends with what its operators do. Each operator stands under its own group, so the subtitle says what a cross
// means there: that the card was put in the other group, never that the operator does not belong to this one.
local answerColumns = {
  Relational: { weight: 5 },
  Logical: { weight: 4, note: '&& is true if both sides are, || if at least one is; ! flips true and false.' },
};
local answers = plain(dts.answersDialog([
  { text: g.title, color: g.ink, rows: [{ name: o.name, symbol: o.symbol, text: o.name } for o in membersOf(g.tag)] }
  + answerColumns[g.tag]
  for g in groups
], [
  { name: 'Leave', text: 'Leave', quiet: true, onClick: [kit.leave] },
  { name: 'Play again', text: 'Play again', onClick: [kit.restart] },
], width=928, subtitle='Each operator stands under its own group; a cross means you put it in the other.'));

dts.game(
  title='Relational or logical?',
  hint='Drag each operator to its group',
  help='Relational operators compare two values and give true or false, as in a < b. Logical operators join '
       + 'conditions (&& and ||) or flip one (!). Drag each card to its group, press Submit, then Show answers.',
  chips=[kit.chip('Clock', 'icon:timer-outline', '00:01')] + dts.muteButtons(),
  world=world,
  board=board,
  pieces=pieces,
  dialogs=[answers],
) + { namespace: 'RelationalLogical' }
