// The drag-to-slot family's reduced sample: a menu, then three items (input, process, output) to drop onto their
// own slots, each slot tagged "Destination". A tick for a right drop, a cross for two seconds for a wrong one, and a
// dialog when all three are placed; no clock, sound or stars.
local dts = import 'simulations/common/drag_to_slot.libsonnet';
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;

local steps = [
  { name: 'Input', icon: 'icon:keyboard', note: '2 + 3 is typed' },
  { name: 'Process', icon: 'icon:memory', note: '2 + 3 is worked out' },
  { name: 'Output', icon: 'icon:desktop-windows', note: '5 is shown' },
];
local n = std.length(steps);
local slotName(i) = 'Slot ' + (i + 1);
local cardSize = [220, 72];
local slotSize = [232, 92];
// Laid out for the narrowest screen (960 × 720, the top bar taking the top 88): the diagram over the tray.
local slotAt(i) = [-300 + 300 * i, 60];
local trayOrder = ['Output', 'Input', 'Process'];
local trayAt(name) = [-300 + 300 * std.find(name, trayOrder)[0], -200];

local item(i) = kit.obj(steps[i].name, at=dts.world(trayAt(steps[i].name)[0], trayAt(steps[i].name)[1]), children=[
  kit.obj('Tick', active=false),
  kit.obj('Cross', active=false),
]) + kit.with('BoxCollider2D', { size: dts.size(cardSize) }) + kit.with('DragAndDrop', {});

local world = [item(i) for i in std.range(0, n - 1)] + [
  dts.slot(slotName(i), slotAt(i), slotSize, tag='Destination')
  for i in std.range(0, n - 1)
] + [
  kit.obj('Board') + kit.with('DragGameManager', {
    destinations: [kit.ref(slotName(i)) for i in std.range(0, n - 1)],
    draggableSprites: [kit.ref(s.name) for s in steps],
    totalRightAnswers: 0,
    victoryDialog: kit.ref('Victory'),
    homeBtn: kit.ref('Victory/Card/Home'),
  }),
  kit.obj('Menu controller') + kit.with('MainMenuController', {
    computerBtn: kit.ref('Menu/Card/Computer'),
    biologyBtn: kit.ref('Menu/Card/Biology'),
    menu: kit.ref('Menu'),
  }),
];

local board = [
  kit.panel('Diagram', kit.rect(pos=[0, 60], size=[920, 220]), color=theme.card, children=[
    kit.text('Diagram heading', 'A computer at work', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -8], [-32, 30]),
             size=theme.type.small, style='bold', color=theme.subject.computing, align='center', wrap=false),
  ]),
] + [
  dts.slotPlace(slotName(i), slotSize, '#8AA4C8')
  for i in std.range(0, n - 1)
] + [
  kit.text('Note ' + (i + 1), steps[i].note, kit.rect(pos=[slotAt(i)[0], slotAt(i)[1] - 74], size=[240, 28]),
           size=theme.type.small, color=theme.muted, align='center', wrap=false)
  for i in std.range(0, n - 1)
] + [
  kit.picture('Arrow ' + (i + 1), 'icon:arrow-forward-ios-rounded', kit.rect(pos=[slotAt(i)[0] + 150, 60],
                                                                              size=[40, 40]), color='#7FA7C9')
  for i in std.range(0, n - 2)
] + [
  kit.panel('Tray', kit.rect(pos=[0, -200], size=[920, 140]), color='#E3E8F2'),
];

local pieces = [
  kit.canvas('Cards', order=1, children=[
    dts.card(s.name, cardSize, s.name, picture=s.icon, marks=true, pictureSize=40, tint=theme.subject.computing)
    for s in steps
  ]),
];

local dialogCard(size, children) = kit.panel('Card', kit.rect(size=size), children=children);

dts.game(
  title='Input, process, output',
  hint='Drag each card onto its own slot',
  help='Drag Input, Process and Output onto the slots in the order a computer uses them.',
  world=world,
  board=board,
  pieces=pieces,
  dialogs=[
    kit.canvas('Menu', order=4, modal=true, children=[
      kit.panel('Dim', kit.fill(), color=theme.paper, radius=0),
      dialogCard([600, 360], [
        kit.text('Heading', 'Choose a subject', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -32], [-48, 44]),
                 size=theme.type.title, style='bold', align='center', wrap=false),
        kit.text('Body', "Computer: put a computer's three steps in order here.\n"
                         + 'Biology: leave for the catalogue, choose your class and Biology, then 3D models.',
                 kit.rect([0, 1], [1, 1], [0.5, 1], [0, -92], [-48, 112]), size=theme.type.small,
                 color=theme.muted, align='center'),
        kit.button('Computer', 'Computer', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [-124, 48], [232, 72])),
        kit.quietButton('Biology', 'Biology models', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [124, 48], [232, 72])),
      ]),
    ]),
    kit.canvas('Victory', order=10, modal=true, active=false, children=[
      kit.panel('Dim', kit.fill(), color=theme.dim, radius=0),
      dialogCard([560, 320], [
        kit.text('Heading', 'All placed!', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -32], [-48, 44]), size=34,
                 style='bold', align='center', wrap=false),
        kit.text('Message', 'Input, then process, then output.', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -88],
                                                                         [-48, 30]),
                 style='bold', align='center', wrap=false),
        kit.text('Example', 'The keyboard takes in 2 + 3, the processor works out 5 and the screen shows it.',
                 kit.rect([0, 1], [1, 1], [0.5, 1], [0, -128], [-64, 60]), size=theme.type.small,
                 color=theme.muted, align='center'),
        kit.quietButton('Home', 'Leave', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [-116, 32], [216, 64])),
        kit.button('Play again', 'Play again', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [116, 32], [216, 64]),
                   onClick=[kit.restart]),
      ]),
    ]),
  ],
) + { namespace: 'DragAndDropSimulation' }
