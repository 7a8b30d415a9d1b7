// The skull from the side, its nine bones each in a colour of its own. A place for each bone's name stands at the
// diagram's left or right, joined by a line to a dot on the bone. The pupil drags the shuffled names from the tray
// under the diagram onto their places; every drop is judged at once.
local dts = import 'simulations/common/drag_to_slot.libsonnet';
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;
// Biology's colour, and its pale form under a quiet button's word.
local accent = theme.subject.biology;
local tint = '#DCFCE7';
local bones = import 'bones.libsonnet';

local n = std.length(bones);
local slotName(i) = 'Place ' + (i + 1);

// Laid out for the narrowest screen (960 × 720, the top bar taking the top 88): the diagram card above, the tray of
// names in two rows under it.
local cardSize = [176, 64];
local slotSize = [184, 72];

// The picture: 400 × 340 drawn at 1.2 design pixels a unit, its middle at `skullAt`.
local skullScale = 1.2;
local skullSize = [400 * skullScale, 340 * skullScale];
local skullAt = [0, 50];
local onSkull(p) = [skullAt[0] + (p[0] - 200) * skullScale, skullAt[1] - (p[1] - 170) * skullScale];

// The places down each side, from the top.
local columnX = 370;
local leftYs = [212, 130, 48, -34, -116];
local rightYs = [212, 102, -8, -116];
local sideIndex(i) = std.length([j for j in std.range(0, i - 1) if bones[j].side == bones[i].side]);
local slotAt(i) = if bones[i].side == 'left' then [-columnX, leftYs[sideIndex(i)]]
else [columnX, rightYs[sideIndex(i)]];

// The tray: the names shuffled, five in the first row and four in the second.
local trayOrder = ['Mandible', 'Parietal bone', 'Nasal bone', 'Temporal bone', 'Zygomatic bone', 'Frontal bone',
                   'Maxilla', 'Occipital bone', 'Sphenoid bone'];
local trayY = -262;
local trayAt(name) =
  local k = std.find(name, trayOrder)[0];
  if k < 5 then [-372 + 186 * k, trayY + 46] else [-279 + 186 * (k - 5), trayY - 42];

// ---- the world ----

local world = [
  dts.victoryItem(bones[i].name, trayAt(bones[i].name), cardSize, slotName(i), type=dts.victoryItemType)
  for i in std.range(0, n - 1)
] + [
  dts.slot(slotName(i), slotAt(i), slotSize)
  for i in std.range(0, n - 1)
] + [
  kit.obj('Board')
  + kit.with('AudioSource', { volume: 0.8 })
  + kit.with(dts.victoryManagerType, {
    destinations: [kit.ref(slotName(i)) for i in std.range(0, n - 1)],
    draggableSprites: [kit.ref(b.name) for b in bones],
    totalRightAnswers: 0,
    // Letting a name go where there is no place is no answer: it goes back unmarked.
    blankDropsReturn: true,
    // The victory's Leave: the manager listens to it and leaves through the shell.
    homeBtn: kit.ref('Victory/Slide/Card/Leave activity'),
    exitPanel: kit.ref('Exit'),
  } + dts.victoryFields(tray='Tray', closeUp=true) + dts.muteFields()),
  dts.music(),
];

// ---- the board: the diagram with its lines and dots, and the tray ----

local pi = 3.141592653589793;
local atan2(y, x) = if x > 0 then std.atan(y / x)
else if x < 0 && y >= 0 then std.atan(y / x) + pi
else if x < 0 then std.atan(y / x) - pi
else if y > 0 then pi / 2 else -pi / 2;

// A line from the inner edge of a place to the dot on its bone.
local leader(i) =
  local slot = slotAt(i);
  local from = [slot[0] + (if slot[0] < 0 then 1 else -1) * slotSize[0] / 2, slot[1]];
  local to = onSkull(bones[i].at);
  local d = [to[0] - from[0], to[1] - from[1]];
  local length = std.sqrt(d[0] * d[0] + d[1] * d[1]);
  kit.panel(bones[i].name + ' line', kit.rect(pos=[(from[0] + to[0]) / 2, (from[1] + to[1]) / 2], size=[length, 3]),
            color=theme.muted, radius=1.5, blocks=false)
  + { rotation: [0, 0, atan2(d[1], d[0]) * 180 / pi] };

// The dot on the bone: dark, ringed in white so that it shows on every colour.
local dot(i) = kit.panel(bones[i].name + ' point', kit.rect(pos=onSkull(bones[i].at), size=[16, 16]), color='#FFFFFF',
                         radius=8, blocks=false, children=[
  kit.panel('Centre', kit.rect(size=[10, 10]), color=theme.ink, radius=5, blocks=false),
]);

local diagramY = 56;
local board = [
  kit.panel('Diagram', kit.rect(pos=[0, diagramY], size=[936, 416]), color=theme.card),
  kit.text('Caption', 'Left side view', kit.rect(pos=[0, diagramY - 188], size=[300, 28]), size=theme.type.small,
           color=theme.muted, align='center', wrap=false),
  kit.picture('Skull', 'art/skull.svg', kit.rect(pos=skullAt, size=skullSize)),
] + [leader(i) for i in std.range(0, n - 1)] + [dot(i) for i in std.range(0, n - 1)] + [
  // A white place under each dashed one, so a line ends at its edge.
  kit.worldCard(slotName(i) + ' backing', slotName(i), cardSize)
  + kit.with('Image', { color: theme.card, cornerRadius: 14, blocksPointer: false })
  for i in std.range(0, n - 1)
] + [
  dts.slotPlace(slotName(i), cardSize, '#86C59A')
  for i in std.range(0, n - 1)
] + [
  kit.panel('Tray', kit.rect(pos=[0, trayY], size=[936, 188]), color='#E3ECE5'),
];

local pieces = [
  kit.canvas('Cards', order=1, children=[
    // The marks stand high on the corner, clear of the longer names.
    dts.card(b.name, cardSize, b.name, marks=true, markLift=8)
    for b in bones
  ]),
];

dts.leaveAsks(dts.game(
  accent=accent,
  title='Label the skull',
  hint='Drag each bone’s name to its place',
  help='The bones of the skull meet at fixed, wavy joints called sutures; only the mandible moves. Drag each name '
       + 'from the tray to the place whose line points at that bone. Finish within 30 seconds for three stars.',
  chips=[kit.chip('Clock', 'icon:timer-outline', '00:01')] + dts.muteButtons(),
  world=world,
  board=board,
  pieces=pieces,
  dialogs=[
    dts.victoryDialog('You have named all nine bones of the skull.', [
      { name: 'Leave activity', text: 'Leave', quiet: true, onClick: [] },
      { name: 'Play again', text: 'Play again', onClick: [kit.restart] },
    ], closable=true, accent=accent, tint=tint),
    dts.exitDialog(accent=accent, tint=tint),
  ],
  roundFields={ starSeconds: 0.4 },
)) + { namespace: 'BioSystemAndSkeletonSimulation' }
