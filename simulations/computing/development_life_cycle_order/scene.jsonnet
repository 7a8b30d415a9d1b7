// The software development life cycle: seven numbered places around a ring of arrows, 1 at the top and on
// clockwise. The pupil drags the shuffled phase cards from the tray onto the ring; every drop is judged at once.
local dts = import 'simulations/common/drag_to_slot.libsonnet';
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;

// In the order of the cycle: the order of the slots and of the items.
local phases = [
  { name: 'Preliminary investigation', caption: 'Preliminary investigation',
    why: 'The preliminary investigation comes first.' },
  { name: 'Analysis', caption: 'Analysis', why: 'Analysis comes after the investigation, before design.' },
  { name: 'Design', caption: 'Design', why: 'Design comes after analysis, before coding.' },
  { name: 'Coding', caption: 'Coding', why: 'Coding comes after design, before testing.' },
  { name: 'Testing', caption: 'Testing', why: 'Testing comes after coding, before implementation.' },
  { name: 'Implementation', caption: 'Implementation',
    why: 'Implementation comes after testing, before maintenance.' },
  { name: 'Maintenance', caption: 'Maintenance', why: 'Maintenance comes last; then the cycle starts again.' },
];
local n = std.length(phases);
local slotName(i) = 'Phase ' + (i + 1);

// Laid out for the narrowest screen (960 × 720, the top bar taking the top 88): the cycle card at the left, the tray
// of cards in one column at the right. The ring is wide enough that the two places at its foot stand apart with
// the arrow between them clear of both (art/cycle.svg is drawn for this ring and these cards).
// The two places at the ring's foot stand either side of its lowest arrow, with room for it between them.
// Tall enough for the longest name's two lines with room above and below.
local cardSize = [170, 68];
local slotSize = [178, 74];
local centre = [-106, -44];
// Narrow enough that the tick of the place at the right stays on the card.
local radius = [256, 228];
local trayX = 360;
local pi = 3.141592653589793;
local slotAt(i) = local a = pi / 2 - 2 * pi * i / n;
  [centre[0] + radius[0] * std.cos(a), centre[1] + radius[1] * std.sin(a)];

// The tray, shuffled so that the cycle is not given away.
local trayOrder = ['Testing', 'Preliminary investigation', 'Maintenance', 'Design', 'Implementation', 'Analysis',
                   'Coding'];
local trayAt(name) = [trayX, 218 - 80 * std.find(name, trayOrder)[0]];

local world = [
  dts.victoryItem(phases[i].name, trayAt(phases[i].name), cardSize, slotName(i), { whyWrong: phases[i].why },
                  type=dts.victoryItemType)
  for i in std.range(0, n - 1)
] + [
  dts.slot(slotName(i), slotAt(i), slotSize)
  for i in std.range(0, n - 1)
] + [
  kit.obj('Board')
  + kit.with('AudioSource', { volume: 0.8 })
  + kit.with(dts.victoryManagerType, { homeLog: 'Whatever' } + {
    destinations: [kit.ref(slotName(i)) for i in std.range(0, n - 1)],
    draggableSprites: [kit.ref(p.name) for p in phases],
    totalRightAnswers: 0,
    homeBtn: kit.ref('Victory/Slide/Card/Leave activity'),
    exitPanel: kit.ref('Exit'),
    missLine: kit.ref('Miss line'),
  } + dts.victoryFields(closeUp=true) + dts.muteFields()),
  dts.music(),
];

local board = [
  // Tinted, so that the white cards on it read as cards.
  kit.panel('Cycle card', kit.rect(pos=centre, size=[708, 600]), color='#E8EFF8'),
  kit.picture('Cycle', 'art/cycle.svg', kit.rect(pos=centre, size=[2 * radius[0] + 40, 2 * radius[1] + 36])),
  kit.picture('Centre icon', 'emoji:gear', kit.rect(pos=[centre[0], centre[1] + 44], size=[72, 72])),
  kit.text('Centre', 'Software development\nlife cycle', kit.rect(pos=[centre[0], centre[1] - 40], size=[300, 72]),
           style='bold', color=theme.subject.computing, align='center', wrap=false),
] + [
  // A white place under each dashed one, so the ring runs behind an empty place rather than through it.
  kit.worldCard(slotName(i) + ' backing', slotName(i), cardSize)
  + kit.with('Image', { color: theme.card, cornerRadius: 14, blocksPointer: false })
  for i in std.range(0, n - 1)
] + [
  dts.slotPlace(slotName(i), cardSize, '#7FB3D5')
  for i in std.range(0, n - 1)
] + [
  kit.panel('Tray', kit.rect(pos=[trayX, -44], size=[200, 600]), color='#E3E8F2'),
];

// Numbers above the cards, so a placed card leaves its number in sight; close enough in that a number at the foot
// of the ring stays clear of the tick of the card beside it.
local number(i) = kit.panel('Number ' + (i + 1), kit.rect([0, 1], [0, 1], [0.5, 0.5], [18, 0], [36, 36]),
                            color=theme.subject.computing, radius=18, blocks=false, children=[
  kit.text('Digit', std.toString(i + 1), kit.fill(), size=theme.type.small, style='bold', color='#FFFFFF',
           align='center', wrap=false),
]);

// Why a wrong drop was wrong, for as long as its cross shows.
local missLine = kit.text('Miss line', '', kit.rect(pos=[centre[0], centre[1] - 112], size=[300, 56]), size=theme.type.small,
                         color=theme.wrong, align='center', wrap=true) + { active: false };

local pieces = [
  kit.canvas('Cards', order=1, children=[
    // Names only: the longest takes two lines, and a picture beside it would widen the ring past the card.
    dts.card(p.name, cardSize, p.caption, marks=true, wrap=true)
    for p in phases
  ]),
  kit.canvas('Numbers', order=2, children=[
    kit.obj('Place ' + (i + 1), children=[number(i)])
    + kit.rect(size=slotSize) + kit.with('kit.FollowWorld', { target: kit.ref(slotName(i)), frontWhenMoving: false })
    for i in std.range(0, n - 1)
  ]),
];

dts.leaveAsks(dts.game(
  title='Development life cycle',
  hint='Drag each phase to its place in the cycle',
  help='A program is built in seven phases, and after maintenance the cycle begins again. Drag each phase to its '
       + 'numbered place, starting with 1 at the top and going clockwise. Finish within 30 seconds for three stars.',
  chips=[kit.chip('Clock', 'icon:timer-outline', '00:01')] + dts.muteButtons(),
  world=world,
  board=board + [missLine],
  pieces=pieces,
  dialogs=[
    dts.victoryDialog('Every phase is in its place in the cycle.', [
      { name: 'Leave activity', text: 'Leave', quiet: true, onClick: [] },
      { name: 'Play again', text: 'Play again', onClick: [kit.restart] },
    ]),
    dts.exitDialog(),
  ],
)) + { namespace: 'ArrangementOfSDLCSimulation' }
