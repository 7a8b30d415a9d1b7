// The OSI model's stack: seven numbered places, 1 at the bottom, each with a few words on its layer's job. The pupil
// drags the seven shuffled layer cards from the tray onto the stack; every drop is judged at once.
local dts = import 'simulations/common/drag_to_slot.libsonnet';
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;

// Bottom to top: the order of the slots, of the items and of the numbers.
local layers = [
  { name: 'Physical', icon: 'icon:cable', job: 'Sends bits as signals on a cable or by radio', tint: '#FDE2E2' },
  { name: 'Data link', icon: 'icon:lan', job: 'Moves frames to the next device by MAC address',
    tint: '#FFEDD5' },
  { name: 'Network', icon: 'icon:router', job: 'Routes packets between networks by IP address',
    tint: '#FEF9C3' },
  { name: 'Transport', icon: 'icon:local-shipping', job: 'Delivers data end to end in numbered segments',
    tint: '#DCFCE7' },
  { name: 'Session', icon: 'icon:handshake', job: 'Opens, keeps and closes a conversation',
    tint: '#E0F2FE' },
  { name: 'Presentation', icon: 'icon:translate', job: 'Translates, encrypts and compresses data',
    tint: '#E0E7FF' },
  { name: 'Application', icon: 'icon:apps', job: 'Gives programs services: web, e-mail, files',
    tint: '#F3E8FF' },
];
local n = std.length(layers);
local slotName(i) = 'Layer ' + (i + 1);

local cardSize = [232, 60];
local slotSize = [256, 66];
local rowStep = 76;
local rowY(i) = -300 + rowStep * i;
local slotX = -400;

// The tray, shuffled so that the stack is not given away.
local trayOrder = ['Transport', 'Application', 'Physical', 'Session', 'Network', 'Presentation', 'Data link'];
local trayIndex(name) = std.find(name, trayOrder)[0];
local trayAt(name) = local k = trayIndex(name); [if k % 2 == 0 then 230 else 490, 130 - 96 * std.floor(k / 2)];

// ---- the world ----

local world = [
  dts.victoryItem(layers[i].name, trayAt(layers[i].name), cardSize, slotName(i), pickUpSound=false)
  for i in std.range(0, n - 1)
] + [
  dts.slot(slotName(i), [slotX, rowY(i)], slotSize)
  for i in std.range(0, n - 1)
] + [
  kit.obj('Board')
  + kit.with('AudioSource', { volume: 0.8 })
  + kit.with('DragGameManager', {
    destinations: [kit.ref(slotName(i)) for i in std.range(0, n - 1)],
    draggableSprites: [kit.ref(l.name) for l in layers],
    totalRightAnswers: 0,
    timeCount: kit.ref('Clock/Value'),
    homeBtn: kit.ref('Victory/Slide/Card/Play again'),
    exitPanel: kit.ref('Exit'),
  } + dts.victoryFields() + dts.muteFields()),
  dts.music(),
];

// ---- the board: the stack with its numbers and jobs, and the tray ----

local row(i) = kit.panel('Row ' + (i + 1), kit.rect(pos=[-280, rowY(i)], size=[672, rowStep - 6]),
                         color=layers[i].tint, radius=14, blocks=false, children=[
  kit.panel('Number', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [12, 0], [44, 44]), color='#FFFFFF', radius=22,
            blocks=false, children=[
    kit.text('Digit', std.toString(i + 1), kit.fill(), size=theme.type.body, style='bold',
             color=theme.subject.computing, align='center', wrap=false),
  ]),
  kit.text('Job', layers[i].job, kit.rect([1, 0], [1, 1], [1, 0.5], [-12, 0], [308, -8]), size=theme.type.small,
           color=theme.ink),
]);

local board = [
  kit.panel('Stack', kit.rect(pos=[-280, -40], size=[704, 616]), color=theme.card, children=[
    kit.text('Stack heading', 'Layer', kit.rect([0, 1], [0, 1], [0, 1], [96, -12], [240, 30]), size=theme.type.small,
             style='bold', color=theme.muted, wrap=false),
    kit.text('Job heading', 'Its job', kit.rect([1, 1], [1, 1], [1, 1], [-20, -12], [308, 30]),
             size=theme.type.small, style='bold', color=theme.muted, wrap=false),
  ]),
] + [row(i) for i in std.range(0, n - 1)] + [
  // As big as a card, so that a placed card covers its place exactly.
  dts.slotPlace(slotName(i), cardSize, '#8AA4C8')
  for i in std.range(0, n - 1)
] + [
  kit.panel('Tray', kit.rect(pos=[360, -40], size=[544, 616]), color='#E3E8F2', children=[
    kit.text('Tray heading', 'The seven layers', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -14], [-32, 32]),
             style='bold', color=theme.subject.computing, align='center', wrap=false),
    kit.panel('Ends', kit.rect([0, 0], [1, 0], [0.5, 0], [0, 16], [-32, 128]), color=theme.card, radius=16,
              blocks=false, children=[
      kit.picture('Top icon', 'icon:person-rounded', kit.rect([0, 1], [0, 1], [0, 1], [16, -14], [36, 36]),
                  color=theme.subject.computing),
      kit.text('Top', 'Layer 7 is nearest the person using a program.',
               kit.rect([0, 1], [1, 1], [0, 1], [60, -12], [-72, 52]), size=theme.type.small),
      kit.picture('Bottom icon', 'icon:cable', kit.rect([0, 0], [0, 0], [0, 0], [16, 14], [36, 36]),
                  color=theme.subject.computing),
      kit.text('Bottom', 'Layer 1 is nearest the cable.', kit.rect([0, 0], [1, 0], [0, 0], [60, 12], [-72, 40]),
               size=theme.type.small),
    ]),
  ]),
];

local pieces = [
  kit.canvas('Cards', order=1, children=[
    dts.card(l.name, cardSize, l.name, picture=l.icon, marks=true, pictureSize=36, captionSize=22,
             tint=theme.subject.computing)
    for l in layers
  ]),
];

dts.leaveAsks(kit.game(
  title='The seven layers of the OSI model',
  hint='Drag each layer to its place in the stack',
  help='Data going out passes down the seven layers, from the program at layer 7 to the cable at layer 1. Read '
       + 'each job and drag the layer that does it to its place. Finish within 30 seconds for three stars.',
  chips=[kit.chip('Clock', 'icon:timer-outline', '00:01')] + dts.muteButtons(),
  world=world,
  board=board,
  pieces=pieces,
  dialogs=[
    dts.victoryDialog('You built the whole stack, layer 1 to layer 7.', [
      { name: 'Leave activity', text: 'Leave', quiet: true, onClick: [kit.call('Board', 'exit')] },
      { name: 'Play again', text: 'Play again', onClick: [] },
    ]),
    dts.exitDialog(),
  ],
)) + { namespace: 'OSIModelSimulation' }
