// Types of files: eight file-type cards in a tray and three groupings of a file (by use, by function, by
// organisation) with a tagged slot for each card. Submit scores the sort; Show answers marks every card.
local dts = import 'simulations/common/drag_to_slot.libsonnet';
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;

// Laid out for the narrowest screen (960 × 720, the top bar taking the top 88): the three groupings one over another
// at the left; at the right the tray, with Submit and its score under it.
local cardSize = [136, 100];
local slotSize = [140, 106];
local groupX = -236;
local groupSize = [456, 190];
local groupY(k) = 161 - 200 * k;
local trayX = 236;

// The three groupings, left to right, with the tag their slots carry.
local groups = [
  { tag: 'Use', title: 'By use', how: 'What the file is kept for', row: 0, tint: '#E0F2FE',
    ink: theme.subject.computing, slotTint: '#7DB8DC' },
  { tag: 'Function', title: 'By function', how: 'What the file holds', row: 1, tint: '#DCFCE7',
    ink: '#15803D', slotTint: '#7CC79A' },
  { tag: 'Organisation', title: 'By organisation', how: 'How its records are arranged', row: 2,
    tint: '#FFEDD5', ink: '#C2410C', slotTint: '#F0A97A' },
];
local groupOf(tag) = [g for g in groups if g.tag == tag][0];

// Grouping by grouping: the order of the slots, of the cards and of the answer list. `what` says in the answer
// list what makes the file that kind.
local files = [
  { name: 'Master file', caption: 'Master', icon: 'icon:folder-special', group: 'Use', what: 'the lasting records' },
  { name: 'Transaction file', caption: 'Transaction', icon: 'icon:receipt-long', group: 'Use',
    what: 'the changes' },
  { name: 'Backup file', caption: 'Backup', icon: 'icon:backup', group: 'Use', what: 'a spare copy' },
  { name: 'Program file', caption: 'Program', icon: 'icon:terminal', group: 'Function', what: 'the instructions' },
  { name: 'Data file', caption: 'Data', icon: 'icon:table', group: 'Function', what: 'what they work on' },
  { name: 'Sequential file', caption: 'Sequential', icon: 'icon:format-list-numbered', group: 'Organisation',
    what: 'read in turn' },
  { name: 'Direct file', caption: 'Direct', icon: 'icon:my-location', group: 'Organisation',
    what: 'found by address' },
  { name: 'Indexed sequential file', caption: 'Indexed sequential', icon: 'icon:list-alt', group: 'Organisation',
    what: 'in turn or by an index' },
];
local n = std.length(files);

// A slot per card, under its grouping's heading.
local slotsOf(tag) = [f for f in files if f.group == tag];
local slotName(tag, i) = groupOf(tag).title + ' ' + (i + 1);
local slots = [
  local members = slotsOf(g.tag);
  local count = std.length(members);
  { name: slotName(g.tag, i), tag: g.tag, at: [groupX + 149 * (i - (count - 1) / 2), groupY(g.row) - 30], tint: g.slotTint }
  for g in groups
  for i in std.range(0, std.length(slotsOf(g.tag)) - 1)
];

// Where each card starts in the tray, mixed so that the groupings are not given away.
local trayOrder = ['Direct file', 'Program file', 'Master file', 'Indexed sequential file', 'Backup file',
                   'Data file', 'Sequential file', 'Transaction file'];
local trayY = 86;
local trayAt(name) = local k = std.find(name, trayOrder)[0]; [trayX + 148 * (k % 3 - 1), 186 - 110 * std.floor(k / 3)];

// ---- the world ----

local world = [dts.submitItem(f.name, trayAt(f.name), cardSize, f.group, type=dts.submitItemType) for f in files]
  + [dts.slot(s.name, s.at, slotSize, tag=s.tag, enabled=false) for s in slots]
  + [
    kit.obj('Board')
    + kit.with('AudioSource', { volume: 0.8 })
    + kit.with(dts.submitManagerType, { homeLog: 'Whatever' } +
      dts.submitFields([f.name for f in files], [s.name for s in slots])
                                  + dts.muteFields()),
    dts.music(),
  ];

// ---- the board: a tree of the three groupings over the tray ----

local group(g) = kit.panel(g.title + ' group', kit.rect(pos=[groupX, groupY(g.row)], size=groupSize), color=g.tint,
                           blocks=false, children=[
  kit.text('Title', g.title, kit.rect([0, 1], [1, 1], [0.5, 1], [0, -6], [0, 30]), size=theme.type.body,
           style='bold', color=g.ink, align='center', wrap=false),
  kit.text('How', g.how, kit.rect([0, 1], [1, 1], [0.5, 1], [0, -36], [-24, 26]), size=theme.type.small, color=theme.muted,
           align='center', wrap=false),
]);

local board = [group(g) for g in groups]
  + [dts.slotPlace(s.name, slotSize, s.tint) for s in slots]
  + [
    kit.panel('Tray', kit.rect(pos=[trayX, trayY], size=[456, 340]), color='#E3E8F2', blocks=false),
  ];

// ---- the cards that move with the items ----

local card(f) = kit.worldCard(f.name + ' card', f.name, cardSize, children=[
  kit.panel('Shadow', kit.rect(pos=[0, -3], size=cardSize), color='#1B25401F', radius=14, blocks=false),
  kit.panel('Face', kit.rect(size=cardSize), color=theme.card, radius=14, blocks=false),
  kit.picture('Picture', f.icon, kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -6], [36, 36]),
              color='#475569'),
  kit.text('Caption', f.caption, kit.rect([0, 0], [1, 0], [0.5, 0], [0, 8], [-12, 50]), size=theme.type.small, style='bold',
           align='center'),
]);

local pieces = [
  kit.canvas('Cards', order=1, children=[card(f) for f in files]),
  kit.canvas('Controls', order=2, children=dts.submitControls([trayX, -128], n, stacked=true, width=456)),
];

// Each row names its file and what makes it that kind.
local answers = dts.answersDialog([
  { text: g.title, color: g.ink, rows: [{ name: f.name, text: f.caption + ': ' + f.what } for f in slotsOf(g.tag)] }
  for g in groups
], [
  { name: 'Leave', text: 'Leave', quiet: true, onClick: [kit.call('Board', 'OnHomeButtonClick')] },
  { name: 'Play again', text: 'Play again', onClick: [kit.restart] },
// Each file is listed under its own grouping, so the subtitle says what a cross means there: not that the file does
// not belong to that grouping, but that it was put in another. Its rows hold a two-line name clear of its mark.
], width=928, rowHeight=60, subtitle='Each file stands under its own grouping; a cross means you put it in another.');

dts.game(
  title='Types of files',
  hint='Drag each file to the way it is grouped',
  help='A file can be grouped by what it is kept for, by what it holds, or by how its records are arranged. '
       + 'Drag each card to the grouping it belongs to, press Submit, then Show answers to see why.',
  chips=[kit.chip('Clock', 'icon:timer-outline', '00:01')] + dts.muteButtons(),
  world=world,
  board=board,
  pieces=pieces,
  dialogs=[answers],
) + { namespace: 'TypesoffilesSimulation' }
