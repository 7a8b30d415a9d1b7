// Impact and non-impact printers: eight pictures that show how each printer puts marks on paper, and two groups
// of four slots. A slot's collider is named for its group, and that name is what a drop is matched on. Submit scores
// the sort; Show answers marks every printer.
local dts = import 'simulations/common/drag_to_slot.libsonnet';
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;

// Laid out for the narrowest screen (960 × 720, the top bar taking the top 88): the two groups side by side, each
// with its four slots two by two; under them the tray of cards, and Submit with its score beside the tray.
local cardSize = [150, 106];
local slotSize = [158, 112];
local groupSize = [456, 342];
local groupY = 85;
local slotRows = [98, -20];

local groups = [
  { name: 'Impact', title: 'Impact printers', how: 'A part strikes an inked ribbon on the paper.', x: -236,
    tint: '#FEF3C7', ink: '#B45309', slotTint: '#E8B95A' },
  { name: 'Non-impact', title: 'Non-impact printers', how: 'No part strikes: ink, toner or heat marks it.',
    x: 236, tint: '#E0F2FE', ink: theme.subject.computing, slotTint: '#7DB8DC' },
];

// Impact printers first: that is the order of the answer list.
local printers = [
  { name: 'Dot matrix', picture: 'art/dot_matrix.svg', group: 'Impact' },
  { name: 'Daisy wheel', picture: 'art/daisy_wheel.svg', group: 'Impact' },
  { name: 'Drum', picture: 'art/drum.svg', group: 'Impact' },
  { name: 'Chain', picture: 'art/chain.svg', group: 'Impact' },
  { name: 'Laser', picture: 'art/laser.svg', group: 'Non-impact' },
  { name: 'Inkjet', picture: 'art/inkjet.svg', group: 'Non-impact' },
  { name: 'Thermal', picture: 'art/thermal.svg', group: 'Non-impact' },
  { name: 'Electrostatic', picture: 'art/electrostatic.svg', group: 'Non-impact' },
];
local n = std.length(printers);

// Each slot is a place with a child collider named for its group; the place's name tells the four apart.
local places = [
  { name: g.name + ' ' + (i + 1), group: g, at: [g.x + 84 * (2 * (i % 2) - 1), slotRows[std.floor(i / 2)]] }
  for g in groups
  for i in std.range(0, 3)
];
local collider(p) = p.name + '/' + p.group.name;

// The tray, mixed so that the groups are not given away.
local trayOrder = ['Laser', 'Dot matrix', 'Thermal', 'Chain', 'Inkjet', 'Daisy wheel', 'Electrostatic', 'Drum'];
local trayX = -139;
local trayY = -221;
local trayAt(name) = local k = std.find(name, trayOrder)[0]; [trayX - 240 + 160 * (k % 4), -160 - 115 * std.floor(k / 4)];
local controlsX = 333;

// ---- the world ----

local world = [dts.submitItem(p.name, trayAt(p.name), cardSize, p.group,
  fields={ match: 'name' }, type=dts.submitItemType) for p in printers]
  + [kit.obj(p.name, at=dts.world(p.at[0], p.at[1]), children=[dts.slot(p.group.name, [0, 0], slotSize, enabled=false)])
     for p in places]
  + [
    kit.obj('Board')
    + kit.with('AudioSource', { volume: 0.8 })
    + kit.with(dts.submitManagerType, { homeLog: 'Whatever' } +
      dts.submitFields([p.name for p in printers], [collider(p) for p in places],
                       placeTexts=['You put: ' + p.group.name for p in places])),
  ];

// ---- the board: the two groups, each saying how its printers mark the paper, over the tray ----

local group(g) = kit.panel(g.title + ' group', kit.rect(pos=[g.x, groupY], size=groupSize), color=g.tint,
                           blocks=false, children=[
  kit.text('Title', g.title, kit.rect([0, 1], [1, 1], [0.5, 1], [0, -8], [0, 32]), size=theme.type.body,
           style='bold', color=g.ink, align='center', wrap=false),
  kit.text('How', g.how, kit.rect([0, 1], [1, 1], [0.5, 1], [0, -44], [-24, 52]), size=theme.type.small, color=theme.muted,
           align='center'),
]);

local board = [group(g) for g in groups]
  + [dts.slotPlace(p.name, slotSize, p.group.slotTint) for p in places]
  + [kit.panel('Tray', kit.rect(pos=[trayX, trayY], size=[650, 246]), color='#E3E8F2', blocks=false)];

local pieces = [
  kit.canvas('Cards', order=1, children=[
    dts.card(p.name, cardSize, p.name, picture=p.picture, pictureSize=66) for p in printers
  ]),
  kit.canvas('Controls', order=2, children=dts.submitControls([controlsX, -130], n, stacked=true, width=262)),
];

local answers = dts.answersDialog([
  { text: g.title, color: g.ink,
    rows: [{ name: p.name, text: p.name, picture: p.picture } for p in printers if p.group == g.name] }
  for g in groups
], [
  { name: 'Leave', text: 'Leave', quiet: true, onClick: [kit.call('Board', 'OnHomeButtonClick')] },
  { name: 'Play again', text: 'Play again', onClick: [kit.restart] },
], rowHeight=64, width=928, youPut=true);

dts.game(
  title='Impact and non-impact printers',
  hint='Drag each printer to its group',
  help='An impact printer strikes an inked ribbon against the paper, so it is noisy but can print carbon copies. '
       + 'A non-impact printer marks the paper with ink, toner or heat and is quiet. Look at how each printer '
       + 'works, drag it to its group, press Submit, then Show answers.',
  chips=[kit.chip('Clock', 'icon:timer-outline', '00:01')],
  world=world,
  board=board,
  pieces=pieces,
  dialogs=[answers],
) + { namespace: 'ImpactAndNonImpactPrintersSimulation' }
