// Sorting devices: ten pictures of devices in a tray, five input and five output slots. Submit scores the sort; Show
// answers marks every device in the answer list.
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;

local ppu = 80;  // design pixels per world unit: the 16 × 9 stage fills the 1280 × 720 design
local cardSize = [112, 112];
local slotSize = [116, 120];
local outputColour = '#C2410C';

// Input devices first: that is the order of the answer list.
local devices = [
  { name: 'Keyboard', picture: 'emoji:keyboard', group: 'Input' },
  { name: 'Mouse', picture: 'emoji:computer-mouse', group: 'Input' },
  { name: 'Scanner', picture: 'art/scanner.svg', group: 'Input' },
  { name: 'Microphone', picture: 'emoji:studio-microphone', group: 'Input' },
  { name: 'Joystick', picture: 'emoji:joystick', group: 'Input' },
  { name: 'Monitor', picture: 'emoji:desktop-computer', group: 'Output' },
  { name: 'Printer', picture: 'emoji:printer', group: 'Output' },
  { name: 'Speaker', picture: 'emoji:speaker-high-volume', group: 'Output' },
  { name: 'Projector', picture: 'emoji:film-projector', group: 'Output' },
  { name: 'Plotter', picture: 'art/plotter.svg', group: 'Output' },
];
// Where each device starts in the tray, mixed so the groups are not given away.
local trayOrder = ['Monitor', 'Keyboard', 'Printer', 'Scanner', 'Speaker', 'Mouse', 'Plotter', 'Microphone',
                   'Projector', 'Joystick'];
local trayY = -52;
local trayX(i) = -549 + 122 * i;
local trayIndex(name) = std.find(name, trayOrder)[0];

local slotY = 140;
local slotX(group, i) = (if group == 'Input' then -564 else 76) + 122 * i;
local slotName(group, i) = group + ' slot ' + (i + 1);
local slots = [{ group: g, index: i } for g in ['Input', 'Output'] for i in std.range(0, 4)];

local world(x, y) = [x / ppu, y / ppu];

// ---- the world: items and slots with their colliders, and the manager ----

local item(d) = kit.obj(d.name, at=world(trayX(trayIndex(d.name)), trayY))
  + kit.with('BoxCollider2D', { size: [cardSize[0] / ppu, cardSize[1] / ppu], enabled: false })
  + kit.with('DragAndDrop', {
    tagToCompare: d.group,
    dragSound: 'sound:drag',
    dropSound: 'sound:drop',
    audioSource: kit.ref('Board'),
  });

local slot(s) = kit.obj(slotName(s.group, s.index), at=world(slotX(s.group, s.index), slotY), tag=s.group)
  + kit.with('BoxCollider2D', { size: [slotSize[0] / ppu, slotSize[1] / ppu], enabled: false });

local manager = kit.obj('Board')
  + kit.with('AudioSource', { volume: 0.8 })
  + kit.with('DragGameManager', {
    destinations: [kit.ref(slotName(s.group, s.index)) for s in slots],
    draggableSprites: [kit.ref(d.name) for d in devices],
    answerHolders: [kit.ref(slotName(s.group, s.index)) for s in slots],
    scoreText: kit.ref('Score panel/Score'),
    scorePanel: kit.ref('Score panel'),
    resultPanel: kit.ref('Answers'),
    timeCount: kit.ref('Clock/Value'),
    mainTimer: kit.ref('Score panel/Time'),
    answersList: [kit.ref('Answer list/' + d.name) for d in devices],
  });

// ---- the board: the two groups and the tray, with a dashed place for every slot ----

local group(name, title, x, tint, ink) = kit.panel(name, kit.rect(pos=[x, 159], size=[624, 198]), color=tint,
                                                   blocks=false, children=[
  kit.text('Title', title, kit.rect([0, 1], [1, 1], [0.5, 1], [0, -10], [0, 36]), size=26, style='bold', color=ink,
           align='center', wrap=false),
]);

local slotPlace(s) = kit.worldCard(slotName(s.group, s.index) + ' place', slotName(s.group, s.index), slotSize)
  + kit.with('Image', {
    sprite: 'kit:art/slot.svg',
    color: if s.group == 'Input' then '#7DB8DC' else '#F0A97A',
    blocksPointer: false,
  });

local board = [
  group('Input group', 'Input devices', -320, '#E0F2FE', theme.subject.computing),
  group('Output group', 'Output devices', 320, '#FFEDD5', outputColour),
  kit.panel('Tray', kit.rect(pos=[0, trayY], size=[1264, 148]), color='#E3E8F2', blocks=false),
] + [slotPlace(s) for s in slots];

// ---- the cards that move with the items ----

local card(d) = kit.worldCard(d.name + ' card', d.name, cardSize, children=[
  kit.panel('Shadow', kit.rect(pos=[0, -3], size=cardSize), color='#1B25401F', radius=16, blocks=false),
  kit.panel('Face', kit.rect(size=cardSize), color=theme.card, radius=16, blocks=false),
  kit.picture('Picture', d.picture, kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -10], [60, 60])),
  kit.text('Caption', d.name, kit.rect([0, 0], [1, 0], [0.5, 0], [0, 8], [0, 28]), size=theme.type.small,
           align='center', wrap=false),
]);

local pieces = [
  kit.canvas('Cards', order=1, children=[card(d) for d in devices]),
  kit.canvas('Controls', order=2, children=[
    kit.button('Submit', 'Submit', kit.rect(pos=[0, -228], size=[200, 64]),
               onClick=[kit.call('Board', 'SubmitAnswers')]),
    kit.panel('Score panel', kit.rect(pos=[386, -228], size=[476, 88]), children=[
      kit.text('Score caption', 'Score', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [24, 16], [90, 28]),
               size=theme.type.small, color=theme.muted, wrap=false),
      kit.text('Score', '0/10', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [24, -14], [96, 44]), size=30,
               style='bold', wrap=false),
      kit.text('Time caption', 'Time', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [132, 16], [90, 28]),
               size=theme.type.small, color=theme.muted, wrap=false),
      kit.text('Time', '00:01', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [132, -14], [110, 44]), size=30,
               style='bold', wrap=false),
      kit.button('Show answers', 'Show answers', kit.rect([1, 0.5], [1, 0.5], [1, 0.5], [-16, 0], [210, 64]),
                 onClick=[kit.call('Board', 'ShowAnswers')]),
    ]) + { active: false },
  ]),
];

// ---- the answer list ----

local answerRow(d, i) = kit.obj(d.name, children=[
  kit.badge('Right', true, kit.rect([1, 0.5], [1, 0.5], [1, 0.5], [-8, 0], [112, 40]), active=false),
  kit.badge('Wrong', false, kit.rect([1, 0.5], [1, 0.5], [1, 0.5], [-8, 0], [112, 40]), active=false),
  kit.picture('Picture', d.picture, kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [12, 0], [40, 40])),
  kit.text('Name', d.name, kit.rect([0, 0], [1, 1], [0, 0.5], [64, 0], [-184, 0]), wrap=false),
]) + kit.rect([0, 1], [0, 1], [0, 1], [if i < 5 then 40 else 436, -132 - 60 * (i % 5)], [360, 52])
  + kit.with('Image', { color: theme.paper, cornerRadius: 12, blocksPointer: false });

local answers = kit.canvas('Answers', order=10, modal=true, active=false, children=[
  kit.panel('Dim', kit.fill(), color=theme.dim, radius=0),
  kit.panel('Answer list', kit.rect(size=[836, 560]), children=[
    kit.text('Heading', 'Your answers', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -24], [0, 40]), size=30,
             style='bold', align='center', wrap=false),
    kit.text('Input heading', 'Input devices', kit.rect([0, 1], [0, 1], [0, 1], [40, -80], [360, 32]),
             size=theme.type.body, style='bold', color=theme.subject.computing, wrap=false),
    kit.text('Output heading', 'Output devices', kit.rect([0, 1], [0, 1], [0, 1], [436, -80], [360, 32]),
             size=theme.type.body, style='bold', color=outputColour, wrap=false),
  ] + [answerRow(devices[i], i) for i in std.range(0, 9)] + [
    kit.quietButton('Leave', 'Leave', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [-116, 28], [216, 64]),
                    onClick=[kit.call('Board', 'OnHomeButtonClick')]),
    kit.button('Play again', 'Play again', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [116, 28], [216, 64]),
               onClick=[kit.call('Board', 'Reload')]),
  ]),
]);

kit.game(
  title='Input and output devices',
  hint='Drag each device to its group',
  help='Input devices put data into a computer; output devices bring results out. Drag each device to its '
       + 'group, press Submit, then Show answers.',
  chips=[kit.chip('Clock', 'icon:timer-outline', '00:01')],
  world=[item(d) for d in devices] + [slot(s) for s in slots] + [manager],
  board=board,
  pieces=pieces,
  dialogs=[answers],
) + { namespace: 'InputOutputSimulation' }
