// The drag-to-slot family's reduced sample: a menu, then four items (input, process, output, storage) to drop onto
// their own places in a diagram of a computer at work, each slot tagged "Destination". A tick for a right drop, a
// cross for two seconds for a wrong one, and a dialog when all four are placed; no clock, sound or stars.
local dts = import 'simulations/common/drag_to_slot.libsonnet';
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;

// Each step: where its place stands in the diagram, the device at work there (drawn in the empty place) and what
// happens there, read under the place or beside it. A note tells what happens, never the job's own name, so that
// the pupil works out which job it is.
local steps = [
  { name: 'Input', at: [-310, 130], picture: 'emoji:keyboard', note: 'You type 2 + 3' },
  { name: 'Process', at: [0, 130], picture: 'icon:memory', note: 'The chip adds them: 5' },
  { name: 'Output', at: [310, 130], picture: 'emoji:desktop-computer', note: '5 appears for you to read' },
  { name: 'Storage', at: [0, -50], picture: 'emoji:floppy-disk', note: '5 is saved for another day' },
];
local n = std.length(steps);
local slotName(i) = 'Slot ' + (i + 1);
local cardSize = [200, 72];
local slotSize = [212, 84];
// Laid out for the narrowest screen (960 × 720, the top bar taking the top 88): the diagram over the tray.
local slotAt(i) = steps[i].at;
local trayOrder = ['Output', 'Storage', 'Input', 'Process'];
local trayY = -240;
local trayAt(name) = [-345 + 230 * std.find(name, trayOrder)[0], trayY];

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

// Every place's note stands under it.
local noteLayout(i) = kit.rect(pos=[slotAt(i)[0], slotAt(i)[1] - 64], size=[280, 28]);
local board = [
  kit.panel('Diagram', kit.rect(pos=[0, 56], size=[920, 408]), color=theme.card, children=[
    kit.text('Diagram heading', 'A computer adds 2 + 3', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -10], [-32, 30]),
             size=theme.type.small, style='bold', color=theme.subject.computing, align='center', wrap=false),
  ]),
] + [
  dts.slotPlace(slotName(i), slotSize, '#8AA4C8')
  for i in std.range(0, n - 1)
] + [
  // The device at work in each empty place, on a white disc so that a pale picture stands out as well as a bright
  // one; the card dropped there covers both.
  kit.panel('Device disc ' + (i + 1), kit.rect(pos=slotAt(i), size=[68, 68]), color=theme.card, radius=34,
            blocks=false)
  for i in std.range(0, n - 1)
] + [
  kit.picture('Device ' + (i + 1), steps[i].picture, kit.rect(pos=slotAt(i), size=[56, 56]),
              color=if std.startsWith(steps[i].picture, 'icon:') then theme.subject.computing else '#FFFFFF')
  for i in std.range(0, n - 1)
] + [
  kit.text('Note ' + (i + 1), steps[i].note, noteLayout(i), size=theme.type.small, color=theme.muted,
           align='center', wrap=false)
  for i in std.range(0, n - 1)
] + [
  kit.picture('Arrow ' + (i + 1), 'icon:arrow-forward-ios-rounded',
              kit.rect(pos=[(slotAt(i)[0] + slotAt(i + 1)[0]) / 2, slotAt(i)[1]], size=[40, 40]), color='#7FA7C9')
  for i in std.range(0, 1)
] + [
  // Data goes to storage and comes back from it.
  kit.picture('Arrow to storage', 'icon:swap-vert-rounded', kit.rect(pos=[0, 28], size=[44, 44]), color='#7FA7C9'),
  kit.panel('Tray', kit.rect(pos=[0, trayY], size=[940, 132]), color='#E3E8F2'),
];

local pieces = [
  kit.canvas('Cards', order=1, children=[
    dts.card(s.name, cardSize, s.name, marks=true, captionSize=theme.type.body)
    for s in steps
  ]),
];

local dialogCard(size, children) = kit.panel('Card', kit.rect(size=size), children=children);

dts.game(
  title='Input, process, output and storage',
  hint='Drag each card onto the place of its job',
  help='Drag Input, Process, Output and Storage onto the places where a computer does each job. The line by each '
       + 'place says what happens there.',
  world=world,
  board=board,
  pieces=pieces,
  dialogs=[
    // Under the top bar, as the kit's dialogs are, so that help can be read from the menu.
    kit.canvas('Menu', order=4, modal=true, children=[
      kit.panel('Dim', kit.fill(), color=theme.dim, radius=0),
      dialogCard([600, 360], [
        kit.text('Heading', 'Choose a subject', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -32], [-48, 44]),
                 size=theme.type.title, style='bold', align='center', wrap=false),
        kit.text('Body', "Computer: put the four jobs of a computer in their places.\n"
                         + 'Biology: leave for the catalogue, choose your class and Biology, then 3D models.',
                 kit.rect([0, 1], [1, 1], [0.5, 1], [0, -92], [-48, 112]), size=theme.type.small,
                 color=theme.muted, align='center'),
        kit.button('Computer', 'Computer', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [-124, 48], [232, 72])),
        kit.quietButton('Biology', 'Biology models', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [124, 48], [232, 72])),
      ]),
    ]),
    kit.canvas('Victory', order=10, modal=true, active=false, children=[
      kit.panel('Dim', kit.fill(), color=theme.dim, radius=0),
      dialogCard([600, 340], [
        kit.text('Heading', 'All placed!', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -32], [-48, 44]), size=34,
                 style='bold', align='center', wrap=false),
        kit.text('Message', 'Input, process, output and storage.', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -88],
                                                                         [-48, 30]),
                 style='bold', align='center', wrap=false),
        kit.text('Example', 'The keyboard takes in 2 + 3, the processor works out 5, the screen shows it and the '
                            + 'disk keeps it.',
                 kit.rect([0, 1], [1, 1], [0.5, 1], [0, -128], [-64, 84]), size=theme.type.small,
                 color=theme.muted, align='center'),
        kit.quietButton('Home', 'Leave', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [-116, 32], [216, 64])),
        kit.button('Play again', 'Play again', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [116, 32], [216, 64]),
                   onClick=[kit.restart]),
      ]),
    ]),
  ],
) + { namespace: 'DragAndDropSimulation' }
