// Labelling: twelve bone names dragged from the tray onto the places beside a front-view skeleton, each place
// joined by a line to the bone it names. Every drop is judged at once.
local dts = import 'simulations/common/drag_to_slot.libsonnet';
local skeleton = import 'simulations/common/skeleton.libsonnet';
local kit = import 'kit/kit.libsonnet';
local modes = import 'modes.libsonnet';
local theme = kit.theme;

local root = 'Labelling template';
// As large as the board's height allows: the skull under the top bar, the feet over the foot of the screen.
local k = 0.57;
local centre = [-110, -36];
local pointAt(u) = local p = skeleton.place(u, k); [centre[0] + p[0], centre[1] + p[1]];

// Each label: its name, the point of its bone in skeleton units, the side of its place and its place's height.
// Left and right are the pupil's: the skeleton's right arm stands on the left.
local labels = [
  { name: 'Skull', at: [196, 60], side: -1, y: 223 },
  { name: 'Clavicle', at: [188, 210], side: -1, y: 143 },
  { name: 'Humerus', at: [131, 300], side: -1, y: 72 },
  { name: 'Ulna', at: [119, 480], side: -1, y: -16 },
  { name: 'Femur', at: [178, 640], side: -1, y: -107 },
  { name: 'Fibula', at: [184, 866], side: -1, y: -236 },
  { name: 'Sternum', at: [230, 276], side: 1, y: 182 },
  { name: 'Ribs', at: [308, 350], side: 1, y: 112 },
  { name: 'Vertebral column', at: [230, 386], side: 1, y: 42 },
  // The pelvis's line crosses the forearm near the elbow, well above the radius's dot.
  { name: 'Pelvis', at: [296, 440], side: 1, y: -28 },
  { name: 'Radius', at: [365, 510], side: 1, y: -96 },
  { name: 'Tibia', at: [260, 866], side: 1, y: -236 },
];
local n = std.length(labels);
local cardSize = [196, 44];
// A tick or cross stands on a card's top right corner, raised clear of its name; the places stand far enough apart
// (24 design pixels between cards at least) that it stays clear of the card above.
local kMarkLift = 12;
// A margin of 20 at each side of a 4:3 screen, the narrowest the board is laid out for.
local slotX(side) = if side < 0 then -362 else 136;
local slotName(l) = l.name + ' place';
local itemName(l) = l.name + ' label';
// The tray, shuffled so that neither column is given away.
local trayOrder = ['Radius', 'Skull', 'Pelvis', 'Humerus', 'Tibia', 'Sternum', 'Femur', 'Vertebral column',
                   'Clavicle', 'Ribs', 'Ulna', 'Fibula'];
local trayX = 352;
local trayAt(l) = [trayX, 240 - 50 * std.find(l.name, trayOrder)[0]];

// A line from the place's inner edge to the bone, with a dot on the bone.
local leader(l) =
  local p = pointAt(l.at);
  local from = [slotX(l.side) - l.side * cardSize[0] / 2, l.y];
  local dx = p[0] - from[0], dy = p[1] - from[1];
  local length = std.sqrt(dx * dx + dy * dy);
  [
    kit.panel(l.name + ' line', kit.rect(pos=[(from[0] + p[0]) / 2, (from[1] + p[1]) / 2], size=[length, 2]),
              color=theme.ink, radius=1, blocks=false) + { rotation: [0, 0, std.atan(dy / dx) * 180 / 3.14159265358979] },
    kit.panel(l.name + ' dot', kit.rect(pos=p, size=[10, 10]), color=theme.ink, radius=5, blocks=false),
  ];

local world = [
  dts.victoryItem(itemName(l), trayAt(l), cardSize, slotName(l), type='LeblingSystemAndSkeletonSimulation.DragAndDrop')
  for l in labels
] + [
  dts.slot(slotName(l), [slotX(l.side), l.y], [cardSize[0] + 8, cardSize[1] + 8])
  for l in labels
] + [
  kit.obj('Right sound') + kit.with('AudioSource', { clip: 'sound:correct', volume: 0.7 }),
  kit.obj('Wrong sound') + kit.with('AudioSource', { clip: 'sound:wrong', volume: 0.7 }),
  kit.obj('Board')
  + kit.with('AudioSource', { volume: 0.8 })
  + kit.with('LeblingSystemAndSkeletonSimulation.DragGameManager', {
    destinations: [kit.ref(slotName(l)) for l in labels],
    draggableSprites: [kit.ref(itemName(l)) for l in labels],
    red_light: kit.ref('Wrong light'),
    green_light: kit.ref('Right light'),
    correct_sound: kit.ref('Right sound'),
    wrong_sound: kit.ref('Wrong sound'),
  } + dts.victoryFields(tray='Tray', closeUp=true) + dts.muteFields()),
  dts.music(),
];

local board = [
  skeleton.picture('Skeleton', kit.rect(pos=centre, size=[skeleton.width * k, skeleton.height * k]), k),
] + std.flattenArrays([leader(l) for l in labels]) + [
  dts.slotPlace(slotName(l), cardSize, '#86C99A')
  for l in labels
] + [
  kit.panel('Tray', kit.rect(pos=[trayX, -35], size=[212, 612]), color='#E3E8F2'),
  // Under the left column, clear of the feet.
  modes.light('Right light', true, [-320, -318], 280),
  modes.light('Wrong light', false, [-320, -318], 280),
];

local pieces = [
  kit.canvas('Cards', order=1, children=[
    dts.card(itemName(l), cardSize, l.name, marks=true, markLift=kMarkLift)
    for l in labels
  ]),
];

modes.template(root, 'Lablingsystem', dts.game(
  title='Label the skeleton',
  hint='Drag each name to the place of its bone',
  help='Each place beside the skeleton has a line to one bone. Drag the name of that bone onto the place. Finish '
       + 'within 30 seconds for three stars.',
  chips=[kit.chip('Clock', 'icon:timer-outline', '00:01')] + dts.muteButtons(),
  world=world,
  board=board,
  pieces=pieces,
  dialogs=[dts.victoryDialog('You labelled all twelve bones.', modes.victoryButtons(root), closable=true)],
))
