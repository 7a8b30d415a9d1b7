// The memory hierarchy: five numbered places, and five kinds of memory to put on them, fastest first or, in the
// other mode, largest first. The two mode buttons remember the choice and start again.
local dts = import 'simulations/common/drag_to_slot.libsonnet';
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;

// Fastest first: the order of the slots and of the items. Capacity runs exactly the other way, so each reason for a
// wrong drop holds in both orders.
local memories = [
  { name: 'Registers', icon: 'icon:memory', note: 'inside the processor',
    why: 'Registers: the fastest and smallest.' },
  { name: 'Cache', icon: 'icon:developer-board', note: 'beside the processor',
    why: 'Cache: between registers and memory.' },
  { name: 'Main memory', icon: 'icon:memory-alt', note: 'RAM',
    why: 'Main memory: the middle of the five.' },
  { name: 'Solid-state drive', icon: 'icon:hard-drive-2', note: 'flash storage',
    why: 'Solid-state: between memory and disk.' },
  { name: 'Hard disk', icon: 'icon:hard-drive', note: 'spinning disks',
    why: 'A hard disk: the slowest and largest.' },
];
local n = std.length(memories);
local slotName(i) = 'Slot ' + (i + 1);

// Laid out for the narrowest screen (960 × 720, the top bar taking the top 88): the places card at the left, with
// the order's heading down its left side; the tray at the right, the mode buttons under it.
// A placed card covers its place whole, so no dashed edge shows beside it.
local slotSize = [280, 76];
local cardSize = slotSize;
local placesX = -192;
local placesSize = [544, 600];
local placesLeft = placesX - placesSize[0] / 2;
local headingWidth = 110;
local placeX = placesLeft + 12 + headingWidth + 8 + 44 + 8 + slotSize[0] / 2;
local placeY(k) = 170 - 100 * k;
local trayX = 280;

local trayAt(name) = local k = std.find(name, ['Main memory', 'Hard disk', 'Registers', 'Solid-state drive',
                                                'Cache'])[0];
  [trayX, 190 - 88 * k];

// The slot's first child carries its number, which the mode sets.
local slot(i) = kit.obj(slotName(i), at=dts.world(placeX, placeY(i)), children=[
  kit.canvas('Number ' + (i + 1), order=2, reference=theme.narrowest, children=[
    kit.obj('Place', children=[
      // Left of its place, so that a card on the place hides no part of it.
      kit.panel('Disc', kit.rect([0, 0.5], [0, 0.5], [0.5, 0.5], [-30, 0], [44, 44]), color=theme.subject.computing,
                radius=22, blocks=false, children=[
        kit.text('Digit', std.toString(i + 1), kit.fill(), style='bold', color='#FFFFFF', align='center', wrap=false),
      ]),
    ]) + kit.rect(size=slotSize) + kit.with('kit.FollowWorld', { target: kit.ref(slotName(i)), frontWhenMoving: false }),
  ]),
]) + kit.with('BoxCollider2D', { size: dts.size(slotSize) });

local world = [
  dts.victoryItem(memories[i].name, trayAt(memories[i].name), cardSize, slotName(i), { whyWrong: memories[i].why })
  for i in std.range(0, n - 1)
] + [slot(i) for i in std.range(0, n - 1)] + [
  kit.obj('Board')
  + kit.with('AudioSource', { volume: 0.8 })
  + kit.with('DragGameManager', {
    // The home button logs "Whatever", then plays the activity again.
    homeLog: 'Whatever',
    homeRestarts: true,
    destinations: [kit.ref(slotName(i)) for i in std.range(0, n - 1)],
    draggableSprites: [kit.ref(m.name) for m in memories],
    totalRightAnswers: 0,
    homeBtn: kit.ref('Victory/Slide/Card/Play again'),
    exitPanel: kit.ref('Exit'),
    missLine: kit.ref('Miss line'),
  } + dts.victoryFields(closeUp=true) + dts.muteFields()),
  kit.obj('Places') + kit.with('changeposition', {
    pos: [dts.world(placeX, placeY(k)) + [0] for k in std.range(0, n - 1)],
    speed_1: kit.ref('Speed heading'),
    capcity_1: kit.ref('Capacity heading'),
  }),
  dts.music(),
];

// The order's title over the places card, and its two ends down the card's left side, with an arrow between.
local heading(name, title, top, bottom) =
  local column = 12 + headingWidth / 2;
  kit.obj(name, children=[
    kit.text('Title', title, kit.rect([0, 1], [1, 1], [0.5, 1], [0, -8], [0, 32]), style='bold',
             color=theme.subject.computing, align='center', wrap=false),
    kit.text('Top', top, kit.rect([0, 1], [0, 1], [0, 1], [12, -56], [headingWidth, 28]), size=theme.type.small,
             style='bold', align='center', wrap=false),
    kit.panel('Line', kit.rect([0, 1], [0, 1], [0.5, 1], [column, -92], [6, 420]), color='#9CC3DF', radius=3,
              blocks=false),
    kit.picture('Head', 'icon:arrow-downward-rounded', kit.rect([0, 1], [0, 1], [0.5, 1], [column, -500], [44, 44]),
                color='#9CC3DF'),
    kit.text('Bottom', bottom, kit.rect([0, 0], [0, 0], [0, 0], [12, 16], [headingWidth, 28]), size=theme.type.small,
             style='bold', align='center', wrap=false),
  ]) + kit.rect(pos=[placesX, -44], size=placesSize);

local board = [
  // Pale, so that a white card placed on it keeps its edge.
  kit.panel('Places card', kit.rect(pos=[placesX, -44], size=placesSize), color='#EAF2FA'),
  heading('Speed heading', 'By speed', 'Fastest', 'Slowest'),
  heading('Capacity heading', 'By capacity', 'Largest', 'Smallest') + { active: false },
] + [
  dts.slotPlace(slotName(i), slotSize, '#7FB3D5')
  for i in std.range(0, n - 1)
] + [
  kit.panel('Tray', kit.rect(pos=[trayX, 0], size=[368, 512]), color='#E3E8F2'),
];

// A mode button, filled while its mode is the one shown (while its heading is shown); a tap stores the mode and
// starts again.
local modeButton(text, method, heading, x) = kit.quietButton(text, text, kit.rect(pos=[x, -300], size=[172, 64]),
                                                             onClick=[kit.call('Board', method)]) + {
  children+: [
    kit.obj('Chosen', children=[
      kit.panel('Fill', kit.fill(), color=theme.subject.computing, radius=16, blocks=false, children=[
        kit.text('Text', text, kit.fill(), style='bold', color='#FFFFFF', align='center', wrap=false),
      ]) + { active: false },
    ]) + kit.fill() + kit.with('ShownWith', { source: kit.ref(heading), element: kit.ref(text + '/Chosen/Fill') }),
  ],
};

// Why a wrong drop was wrong, for as long as its cross shows.
local missLine = kit.text('Miss line', '', kit.rect(pos=[trayX, -228], size=[344, 52]), size=theme.type.small,
                         color=theme.wrong, align='center', wrap=true) + { active: false };

local pieces = [
  kit.canvas('Cards', order=1, children=[
    dts.card(m.name, cardSize, m.name, picture=m.icon, marks=true, pictureSize=40, captionSize=theme.type.small,
             tint=theme.subject.computing)
    for m in memories
  ]),
  kit.canvas('Modes', order=3, children=[
    modeButton('By speed', 'OnSpeedButtonClick', 'Speed heading', trayX - 90),
    modeButton('By capacity', 'OnCapacityButtonClick', 'Capacity heading', trayX + 90),
  ]),
];

dts.leaveAsks(dts.game(
  title='Memory hierarchy',
  hint='Put each kind of memory in its place',
  help='Memory near the processor is fast but small; storage further away is slow but large. Put the five kinds '
       + 'in order, fastest first, or press By capacity to start again with the largest first. Finish within 30 '
       + 'seconds for three stars.',
  chips=[kit.chip('Clock', 'icon:timer-outline', '00:01')] + dts.muteButtons(),
  world=world,
  board=board + [missLine],
  pieces=pieces,
  dialogs=[
    dts.victoryDialog('Every kind of memory is in its place.', [
      { name: 'Leave activity', text: 'Leave', quiet: true, onClick: [kit.leave] },
      { name: 'Play again', text: 'Play again', onClick: [] },
    ]),
    dts.exitDialog(),
  ],
)) + { namespace: 'MemoryHierarchySimulation' }
