// The OSI model's stack: seven numbered places, 1 at the bottom, each with a few words on its layer's job. The pupil
// drags the seven shuffled layer cards from the tray onto the stack; every drop is judged at once.
local dts = import 'simulations/common/drag_to_slot.libsonnet';
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;

// Bottom to top: the order of the slots, of the items and of the numbers.
local layers = [
  { name: 'Physical', icon: 'icon:cable', job: 'Sends bits as signals on a cable or by radio', tint: '#FDE2E2',
    slotTint: '#FCA5A5' },
  { name: 'Data link', icon: 'icon:lan', job: 'Moves frames to the next device by MAC address',
    tint: '#FFEDD5', slotTint: '#FDBA74' },
  { name: 'Network', icon: 'icon:router', job: 'Routes packets between networks by IP address',
    tint: '#FEF9C3', slotTint: '#FACC15' },
  { name: 'Transport', icon: 'icon:local-shipping', job: 'Delivers data end to end in numbered segments',
    tint: '#DCFCE7', slotTint: '#86EFAC' },
  { name: 'Session', icon: 'icon:handshake', job: 'Opens, keeps and closes a conversation',
    tint: '#E0F2FE', slotTint: '#7DD3FC' },
  { name: 'Presentation', icon: 'icon:translate', job: 'Translates, encrypts and compresses data',
    tint: '#E0E7FF', slotTint: '#A5B4FC' },
  { name: 'Application', icon: 'icon:apps', job: 'Gives programs services: web, e-mail, files',
    tint: '#F3E8FF', slotTint: '#D8B4FE' },
];
local n = std.length(layers);
local slotName(i) = 'Layer ' + (i + 1);

// Laid out for the narrowest screen (960 × 720, the top bar taking the top 88): the stack at the left, the tray
// of cards in one column at the right.
local cardSize = [206, 60];
local slotSize = [226, 66];
local rowStep = 68;
local rowY(i) = -268 + rowStep * i;
local stackX = -136;
local stackSize = [656, 600];
local stackY = -44;
local stackLeft = stackX - stackSize[0] / 2;
local numberWidth = 44;
local slotX = stackLeft + 12 + numberWidth + 10 + cardSize[0] / 2;
// The job column starts well clear of the card and of the tick, which stands in from the card's corner.
local markInset = 16;
local jobLeft = 12 + numberWidth + 10 + cardSize[0] + 36;
local trayX = 336;
local traySize = [256, 600];

// The tray, shuffled so that the stack is not given away.
local trayOrder = ['Transport', 'Application', 'Physical', 'Session', 'Network', 'Presentation', 'Data link'];
local trayIndex(name) = std.find(name, trayOrder)[0];
local trayAt(name) = [trayX, 170 - 74 * trayIndex(name)];

// ---- the world ----

local world = [
  // Touched over the look's 64 pixels, a little more than the card's height.
  dts.victoryItem(layers[i].name, trayAt(layers[i].name), cardSize, slotName(i), pickUpSound=false, touch=[0, 64],
    fields={ pressLog: 'play', whyWrong: layers[i].name + ' is layer ' + (i + 1) + '.' }, type=dts.victoryItemType)
  for i in std.range(0, n - 1)
] + [
  dts.slot(slotName(i), [slotX, rowY(i)], slotSize)
  for i in std.range(0, n - 1)
] + [
  kit.obj('Board')
  + kit.with('AudioSource', { volume: 0.8 })
  + kit.with(dts.victoryManagerType, { homeLog: 'Whatever', homeRestarts: true } + {
    destinations: [kit.ref(slotName(i)) for i in std.range(0, n - 1)],
    draggableSprites: [kit.ref(l.name) for l in layers],
    totalRightAnswers: 0,
    homeBtn: kit.ref('Victory/Slide/Card/Play again'),
    exitPanel: kit.ref('Exit'),
    missLine: kit.ref('Miss line'),
  } + dts.victoryFields(closeUp=true) + dts.muteFields()),
  dts.music(),
];

// ---- the board: the stack with its numbers and jobs between its two ends, and the tray ----

local row(i) = kit.panel('Row ' + (i + 1), kit.rect(pos=[stackX, rowY(i)], size=[stackSize[0] - 16, rowStep - 4]),
                         color=layers[i].tint, radius=14, blocks=false, children=[
  kit.panel('Number', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [4, 0], [numberWidth, numberWidth]), color='#FFFFFF',
            radius=22, blocks=false, children=[
    kit.text('Digit', std.toString(i + 1), kit.fill(), size=theme.type.body, style='bold',
             color=theme.subject.computing, align='center', wrap=false),
  ]),
  kit.text('Job', layers[i].job, kit.rect([0, 0], [1, 1], [0, 0.5], [jobLeft - 8, 0], [-(jobLeft + 4), -4]),
           size=theme.type.small, color=theme.ink),
]);

// One end of the stack: an icon and what that end is nearest.
local stackEnd(name, icon, text, y) = kit.obj(name, children=[
  kit.picture('Icon', icon, kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [16, 0], [32, 32]), color=theme.subject.computing),
  kit.text('Text', text, kit.rect([0, 0], [1, 1], [0, 0.5], [60, 0], [-72, 0]), size=theme.type.small,
           color=theme.muted, wrap=false),
]) + kit.rect([0, 0.5], [1, 0.5], [0.5, 0.5], [0, y], [0, 32]);

local board = [
  kit.panel('Stack', kit.rect(pos=[stackX, stackY], size=stackSize), color=theme.card, children=[
    kit.text('Stack heading', 'Layer', kit.rect([0, 1], [0, 1], [0, 1], [66, -10], [200, 28]), size=theme.type.small,
             style='bold', color=theme.muted, wrap=false),
    kit.text('Job heading', 'Its job', kit.rect([0, 1], [1, 1], [0, 1], [jobLeft, -10], [-(jobLeft + 12), 28]),
             size=theme.type.small, style='bold', color=theme.muted, wrap=false),
    stackEnd('Top end', 'icon:person-rounded', 'Layer 7 is nearest the person using a program.',
             rowY(n - 1) + rowStep / 2 + 20 - stackY),
    stackEnd('Bottom end', 'icon:cable', 'Layer 1 is nearest the cable.', rowY(0) - rowStep / 2 - 18 - stackY),
  ]),
] + [row(i) for i in std.range(0, n - 1)] + [
  // As big as a card, so that a placed card covers its place exactly; in a deeper shade of its row's colour.
  dts.slotPlace(slotName(i), cardSize, layers[i].slotTint)
  for i in std.range(0, n - 1)
] + [
  kit.panel('Tray', kit.rect(pos=[trayX, stackY], size=traySize), color='#E3E8F2', children=[
    kit.text('Tray heading', 'The seven layers', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -12], [-24, 32]),
             style='bold', color=theme.subject.computing, align='center', wrap=false),
  ]),
];

// Why a wrong drop was wrong, for as long as its cross shows: under the tray's last card, in one line.
local missLine = kit.text('Miss line', '', kit.rect(pos=[trayX, stackY - traySize[1] / 2 + 22], size=[240, 28]),
                          size=theme.type.small, color=theme.wrong, align='center', wrap=false) + { active: false };

// A card's marks stand a little lower than its corner, so that a placed card's tick stays clear of the row above.
local pieces = [
  kit.canvas('Cards', order=1, children=[
    dts.card(l.name, cardSize, l.name, picture=l.icon, marks=true, pictureSize=36, captionSize=theme.type.small,
             tint=theme.subject.computing, markInset=markInset, markLift=-10)
    for l in layers
  ]),
];

dts.leaveAsks(dts.game(
  title='The seven OSI layers',
  hint='Drag each layer to its place in the stack',
  help='Data going out passes down the seven layers, from the program at layer 7 to the cable at layer 1. Read '
       + 'each job and drag the layer that does it to its place. Finish within 30 seconds for three stars.',
  chips=[kit.chip('Clock', 'icon:timer-outline', '00:01')] + dts.muteButtons(),
  world=world,
  board=board + [missLine],
  pieces=pieces,
  dialogs=[
    dts.victoryDialog('You built the whole stack, layer 1 to layer 7.', [
      { name: 'Leave activity', text: 'Leave', quiet: true, onClick: [kit.leave] },
      { name: 'Play again', text: 'Play again', onClick: [] },
    ]),
    dts.exitDialog(),
  ],
)) + { namespace: 'OSIModelSimulation' }
