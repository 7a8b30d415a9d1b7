// How a computer works out 2 + 3: a block diagram from the keyboard through the processor and memory to the screen,
// with a clue at each of its five places. The pupil drags the five name cards onto the places; a card turns into a
// picture of its unit while it is dragged and stays so once placed, and a wrong drop buzzes and goes back.
local dts = import 'simulations/common/drag_to_slot.libsonnet';
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;

// In the order of the places and the items; `id` picks the unit's picture rule, `picture` its size at scale 1.
local units = [
  { name: 'Input unit', id: 0, art: 'art/keyboard.svg', picture: [300, 150], at: [-510, 30],
    clue: '2, + and 3 are typed on the keys' },
  { name: 'Control unit', id: 1, art: 'art/control_unit.svg', picture: [150, 100], at: [-220, 130],
    clue: 'Reads "add" and directs' },
  { name: 'Arithmetic and logic unit', id: 2, art: 'art/alu.svg', picture: [150, 100], at: [-220, -45],
    clue: 'Works out 2 + 3 = 5' },
  { name: 'Memory', id: 3, art: 'art/memory.svg', picture: [280, 180], at: [-220, -250],
    clue: 'Holds 2, 3, the instruction and then 5', side: true },
  { name: 'Output unit', id: 4, art: 'art/monitor.svg', picture: [300, 220], at: [60, 30],
    clue: 'The screen shows the answer, 5' },
];
local n = std.length(units);
local placeName(i) = 'Place ' + (i + 1);

local nameSize = [300, 60];
local slotSize = [160, 110];

// The tray, shuffled so that the diagram is not given away.
local trayOrder = ['Memory', 'Output unit', 'Control unit', 'Input unit', 'Arithmetic and logic unit'];
local trayAt(name) = [425, 150 - 84 * std.find(name, trayOrder)[0]];

// ---- the world ----

local world = [
  dts.victoryItem(units[i].name, trayAt(units[i].name), nameSize, placeName(i), {
    wrong: 'sound:wrong',
    Change: units[i].art,
    Defualt: 'art/name_card.svg',
    id: units[i].id,
  })
  for i in std.range(0, n - 1)
] + [
  dts.slot(placeName(i), units[i].at, slotSize)
  for i in std.range(0, n - 1)
] + [
  kit.obj('Board')
  + kit.with('AudioSource', { volume: 0.8 })
  + kit.with('DragGameManager', {
    destinations: [kit.ref(placeName(i)) for i in std.range(0, n - 1)],
    draggableSprites: [kit.ref(u.name) for u in units],
    totalRightAnswers: 0,
    timeCount: kit.ref('Clock/Value'),
    homeBtn: kit.ref('Victory/Slide/Card/Play again'),
    exitPanel: kit.ref('Exit'),
  } + dts.victoryFields() + dts.muteFields()),
  dts.music(),
];

// ---- the board: the block diagram and the tray ----

local ink = theme.subject.computing;
local line(name, pos, size) = kit.panel(name, kit.rect(pos=pos, size=size), color='#7FA7C9', radius=3, blocks=false);
local head(name, icon, pos) = kit.picture(name, icon, kit.rect(pos=pos, size=[36, 36]), color='#7FA7C9');
// Under its place, or beside it where `side` says.
local clue(i) = local u = units[i]; local side = std.objectHas(u, 'side') && u.side;
  kit.text('Clue ' + (i + 1), u.clue, kit.rect(pos=if side then [u.at[0] + 200, u.at[1]] else [u.at[0], u.at[1] - 84],
                                               size=[if u.id == 1 || u.id == 2 then 280 else 220, 50]),
           size=theme.type.small, color=theme.muted, align=if side then 'left' else 'center');

local board = [
  kit.panel('Diagram', kit.rect(pos=[-220, -35], size=[800, 600]), color=theme.card, children=[
    kit.text('Diagram heading', 'Adding 2 + 3, from keys to screen',
             kit.rect([0, 1], [1, 1], [0.5, 1], [0, -12], [-32, 32]), style='bold', color=ink, align='center',
             wrap=false),
  ]),
  kit.panel('Processor', kit.rect(pos=[-220, 30], size=[300, 380]), color='#EEF4FB', radius=18, blocks=false,
            children=[
    kit.text('Processor name', 'Processor (CPU)', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -4], [0, 26]),
             size=theme.type.small, style='bold', color=ink, align='center', wrap=false),
  ]),
  // keys → processor → screen, and the processor to and from memory
  line('Input arrow', [-402, 30], [56, 6]),
  head('Input arrow head', 'icon:arrow-forward-ios-rounded', [-384, 30]),
  line('Output arrow', [-46, 30], [40, 6]),
  head('Output arrow head', 'icon:arrow-forward-ios-rounded', [-34, 30]),
  line('Memory arrow', [-220, -177], [6, 30]),
  head('Memory arrow up', 'icon:keyboard-arrow-up-rounded', [-220, -168]),
  head('Memory arrow down', 'icon:keyboard-arrow-down-rounded', [-220, -186]),
] + [
  dts.slotPlace(placeName(i), slotSize, '#8AA4C8')
  for i in std.range(0, n - 1)
] + [
  ] + [clue(i) for i in std.range(0, n - 1)] + [
  kit.panel('Tray', kit.rect(pos=[425, -35], size=[390, 600]), color='#E3E8F2', children=[
    kit.text('Tray heading', 'The five units', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -14], [-32, 32]),
             style='bold', color=ink, align='center', wrap=false),
    kit.text('Tray note', 'Each card becomes a picture of its unit as you move it.',
             kit.rect([0, 0], [1, 0], [0.5, 0], [0, 20], [-40, 60]), size=theme.type.small, color=theme.muted,
             align='center'),
  ]),
];

// ---- the cards that show the items ----

local unitCard(u) = kit.worldCard(u.name + ' card', u.name, nameSize, children=[
  kit.picture('Picture', 'art/name_card.svg', kit.fill()),
  kit.text('Caption', u.name, kit.rect([0, 0], [1, 1], [0, 0.5], [28, 0], [-36, 0]), size=theme.type.small,
           style='bold', color=theme.ink, wrap=false),
  kit.obj('Tick', children=[dts.mark('Mark', true, [-6, -6]) + { active: false }])
  + kit.fill() + kit.with('ShownWith', { source: kit.ref(u.name + '/Tick'), element: kit.ref(u.name + ' card/Tick/Mark') }),
  kit.obj('Cross', children=[dts.mark('Mark', false, [-6, -6]) + { active: false }])
  + kit.fill() + kit.with('ShownWith', { source: kit.ref(u.name + '/Cross'), element: kit.ref(u.name + ' card/Cross/Mark') }),
]) + kit.with('UnitCard', {
  item: kit.ref(u.name),
  picture: kit.ref(u.name + ' card/Picture'),
  caption: kit.ref(u.name + ' card/Caption'),
  nameSize: nameSize,
  pictureSize: u.picture,
});

local pieces = [kit.canvas('Cards', order=1, children=[unitCard(u) for u in units])];

dts.leaveAsks(kit.game(
  title='How a computer does arithmetic',
  hint='Drag each unit to its place in the diagram',
  help='To add 2 + 3 the numbers come in through the input unit and are kept in memory; the control unit fetches '
       + 'the instruction and directs the arithmetic and logic unit, which works out 5; the output unit shows it. '
       + 'Read each clue and drag the unit that does it. Finish within 30 seconds for three stars.',
  chips=[kit.chip('Clock', 'icon:timer-outline', '00:01')] + dts.muteButtons(),
  world=world,
  board=board,
  pieces=pieces,
  dialogs=[
    dts.victoryDialog('Every unit is in its place: 2 + 3 = 5.', [
      { name: 'Leave activity', text: 'Leave', quiet: true, onClick: [kit.call('Board', 'quit')] },
      { name: 'Play again', text: 'Play again', onClick: [] },
    ]),
    dts.exitDialog(),
  ],
)) + { namespace: 'Computer_Arithmetics' }
