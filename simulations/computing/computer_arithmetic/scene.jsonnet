// How a computer works out 2 + 3: a block diagram from the keyboard through the processor and memory to the screen,
// with a clue at each of its five places. The pupil drags the five name cards onto the places; a card turns into a
// picture of its unit while it is dragged and stays so once placed, and a wrong drop buzzes and goes back.
local dts = import 'simulations/common/drag_to_slot.libsonnet';
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;

// Laid out for the narrowest screen (960 × 720, the top bar taking the top 88): the diagram card at the left, the
// tray of name cards at the right. In the diagram the input and the memory stand left of the processor, the output
// right of it; each place is a panel with its clue over its slot, and the unit's name under it once it is placed.
local diagramX = -168;
local diagramSize = [592, 600];
local diagramY = -44;
local placeWidth = 164;
local placeHeight = 242;
local cpuWidth = 184;
local columnX = [-370, -174, 22];  // the input and memory, the processor, the output
local cpuTop = 204;

// In the order of the places and the items; `id` picks the unit's picture rule, `picture` its size at scale 1.
// `top` is the top of the unit's place panel.
local units = [
  { name: 'Input unit', id: 0, art: 'art/keyboard.svg', picture: [300, 150], x: columnX[0], top: cpuTop - 32,
    clue: '2, + and 3 are typed on the keys', why: 'Input takes in what is typed.' },
  { name: 'Control unit', id: 1, art: 'art/control_unit.svg', picture: [150, 100], x: columnX[1], top: cpuTop - 32,
    clue: 'Reads “add” and directs the other units', why: 'Control reads and directs.' },
  { name: 'Arithmetic and logic unit', id: 2, art: 'art/alu.svg', picture: [150, 100], x: columnX[1],
    top: cpuTop - 32 - placeHeight - 8, clue: 'Works out\n2 + 3 = 5', why: 'The ALU does the sum.' },
  { name: 'Memory', id: 3, art: 'art/memory.svg', picture: [280, 180], x: columnX[0],
    top: cpuTop - 32 - placeHeight - 8, clue: 'Holds 2, 3, the instruction and then 5',
    why: 'Memory holds the numbers.' },
  { name: 'Output unit', id: 4, art: 'art/monitor.svg', picture: [300, 220], x: columnX[2],
    top: cpuTop - 32 - (placeHeight + 8) / 2, clue: 'The screen shows the answer, 5',
    why: 'Output shows the answer.' },
];
local n = std.length(units);
local placeName(i) = 'Place ' + (i + 1);
// The slot under the clue, 84 pixels below the top of its panel; under the slot, two lines for the name.
local slotAt(u) = [u.x, u.top - 84 - 50];

local nameSize = [296, 60];
local slotSize = [150, 100];

// The tray, shuffled so that the diagram is not given away.
local trayX = 304;
local trayOrder = ['Memory', 'Output unit', 'Control unit', 'Input unit', 'Arithmetic and logic unit'];
local trayAt(name) = [trayX, 150 - 84 * std.find(name, trayOrder)[0]];

// ---- the world ----

local world = [
  // Touched over the look's 64 pixels, a little more than the name card's height.
  dts.victoryItem(units[i].name, trayAt(units[i].name), nameSize, placeName(i), touch=[0, 64], fields={
    wrong: 'sound:wrong',
    Change: units[i].art,
    Defualt: 'art/name_card.svg',
    id: units[i].id,
    whyWrong: units[i].why,
  })
  for i in std.range(0, n - 1)
] + [
  dts.slot(placeName(i), slotAt(units[i]), slotSize)
  for i in std.range(0, n - 1)
] + [
  kit.obj('Board')
  + kit.with('AudioSource', { volume: 0.8 })
  + kit.with(dts.victoryManagerType, {
    // The home button logs "Whatever", then plays the activity again.
    homeLog: 'Whatever',
    homeRestarts: true,
    destinations: [kit.ref(placeName(i)) for i in std.range(0, n - 1)],
    draggableSprites: [kit.ref(u.name) for u in units],
    totalRightAnswers: 0,
    homeBtn: kit.ref('Victory/Slide/Card/Play again'),
    exitPanel: kit.ref('Exit'),
    missLine: kit.ref('Miss line'),
  } + dts.victoryFields(closeUp=true) + dts.muteFields()),
  dts.music(),
];

// ---- the board: the block diagram and the tray ----

local ink = theme.subject.computing;
// Dark and large enough to read as the data's way from one unit to the next.
local arrowTint = '#3E79AE';
local head(name, icon, pos, size=36) = kit.picture(name, icon, kit.rect(pos=pos, size=[size, size]), color=arrowTint);
// A unit's place: its clue over its slot and, once the unit is placed (its tick shown), the unit's name under it.
local place(i) = local u = units[i];
  kit.panel('Place panel ' + (i + 1), kit.rect([0.5, 0.5], [0.5, 0.5], [0.5, 1], [u.x, u.top],
                                               [placeWidth, placeHeight]),
            color='#F3F7FC', radius=14, blocks=false, children=[
    kit.text('Clue', u.clue, kit.rect([0, 1], [1, 1], [0.5, 1], [0, -6], [-12, 74]), size=theme.type.small,
             color=theme.muted, align='center'),
    kit.obj('Name place', children=[
      kit.text('Name', u.name, kit.fill(), size=theme.type.small, style='bold', color=ink, align='center')
      + { active: false },
    ]) + kit.rect([0, 0], [1, 0], [0.5, 0], [0, 4], [-8, 54])
    + kit.with('ShownWith', { source: kit.ref(u.name + '/Tick'),
                              element: kit.ref('Place panel ' + (i + 1) + '/Name place/Name') }),
  ]);

local board = [
  kit.panel('Diagram', kit.rect(pos=[diagramX, diagramY], size=diagramSize), color=theme.card, children=[
    kit.text('Diagram heading', 'Adding 2 + 3, from keys to screen',
             kit.rect([0, 1], [1, 1], [0.5, 1], [0, -12], [-32, 32]), style='bold', color=ink, align='center',
             wrap=false),
  ]),
  kit.panel('Processor', kit.rect([0.5, 0.5], [0.5, 0.5], [0.5, 1], [columnX[1], cpuTop],
                                  [cpuWidth, 32 + 2 * placeHeight + 16]),
            color='#DCE8F5', radius=18, blocks=false, children=[
    kit.text('Processor name', 'Processor (CPU)', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -4], [0, 26]),
             size=theme.type.small, style='bold', color=ink, align='center', wrap=false),
  ]),
] + [place(i) for i in std.range(0, n - 1)] + [
  // keys → memory, memory to and from the processor, processor → screen; over the places' edges, so none is hidden.
  // Each has its shaft, so it reads as the way the data goes and not as a mark on the panel.
  // Short, as the gap between the input's name and the memory's clue is.
  head('Input arrow head', 'icon:arrow-downward-rounded', [columnX[0], units[0].top - placeHeight - 2], size=32),
  head('Output arrow head', 'icon:arrow-forward-rounded', [(columnX[1] + columnX[2]) / 2 + 1, slotAt(units[4])[1]],
       size=44),
  head('Memory arrow in', 'icon:arrow-forward-rounded', [(columnX[0] + columnX[1]) / 2 - 1, slotAt(units[3])[1] + 22],
       size=44),
  head('Memory arrow out', 'icon:arrow-back-rounded', [(columnX[0] + columnX[1]) / 2 - 1, slotAt(units[3])[1] - 22],
       size=44),
] + [
  dts.slotPlace(placeName(i), slotSize, '#8AA4C8')
  for i in std.range(0, n - 1)
] + [
  kit.panel('Tray', kit.rect(pos=[trayX, diagramY], size=[320, 600]), color='#E3E8F2', children=[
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

// Why a wrong drop was wrong, for as long as its cross shows.
local missLine = kit.text('Miss line', '', kit.rect(pos=[trayX, -240], size=[288, 30]), size=theme.type.small,
                         color=theme.wrong, align='center', wrap=false) + { active: false };

local pieces = [kit.canvas('Cards', order=1, children=[unitCard(u) for u in units])];

dts.leaveAsks(dts.game(
  title='Computer arithmetic',
  hint='Drag each unit to its place in the diagram',
  help='To add 2 + 3, the numbers come in through the input unit and are kept in memory. The control unit fetches '
       + 'the instruction and directs the arithmetic and logic unit, which works out 5, and the output unit shows it. '
       + 'Read each clue and drag the unit that does it. Finish within 30 seconds for three stars.',
  chips=[kit.chip('Clock', 'icon:timer-outline', '00:01')] + dts.muteButtons(),
  world=world,
  board=board + [missLine],
  pieces=pieces,
  dialogs=[
    dts.victoryDialog('Every unit is in its place: 2 + 3 = 5.', [
      { name: 'Leave activity', text: 'Leave', quiet: true, onClick: [kit.leave] },
      { name: 'Play again', text: 'Play again', onClick: [] },
    ]),
    dts.exitDialog(),
  ],
)) + { namespace: 'Computer_Arithmetics' }
