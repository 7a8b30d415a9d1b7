// Assembling: the skeleton cut into twelve captioned pieces, dragged from the tray onto its outline. A piece placed
// right puts its caption away.
local dts = import 'simulations/common/drag_to_slot.libsonnet';
local skeleton = import 'simulations/common/skeleton.libsonnet';
local kit = import 'kit/kit.libsonnet';
local modes = import 'modes.libsonnet';
local theme = kit.theme;

local root = 'Assembling template';
// The outline under the top bar, with room under its feet for the banner that says a drop was right or wrong.
local k = 0.52;
local centre = [-250, -16];
local sizeOf(p) = [p.box[2] * k, p.box[3] * k];
// The hands and feet are drawn larger in the tray, so that they can be seen and taken: the feet, shorter from the
// front, as tall as the hands.
local trayScale(p) = if std.member(['Right hand', 'Left hand'], p.name) then 1.6
else if std.member(['Right foot', 'Left foot'], p.name) then 1.6 * 140 / 80 else 1;
local traySize(p) = local s = sizeOf(p); [s[0] * trayScale(p), s[1] * trayScale(p)];
// A piece is picked up over its picture in the tray, a finger's width at least; a slot takes a drop over a finger's
// width round its place.
local kFinger = 64;
local atLeastAFinger(s) = [std.max(s[0], kFinger), std.max(s[1], kFinger)];
local slotAt(p) = local c = skeleton.place([p.box[0] + p.box[2] / 2, p.box[1] + p.box[3] / 2], k);
  [centre[0] + c[0], centre[1] + c[1]];

// The tray: three rows, each piece standing on the row's base line with its caption under it, so that the captions
// of a row line up: the skull, rib cage and pelvis; the long bones and the vertebral column; the hands and feet.
local rows = [
  { base: 140, pieces: ['Skull', 'Rib cage', 'Pelvis'] },
  { base: -139, pieces: ['Right arm', 'Right leg', 'Vertebral column', 'Left leg', 'Left arm'] },
  { base: -300, pieces: ['Right hand', 'Right foot', 'Left foot', 'Left hand'] },
];
local trayBox = { x: -95, width: 550 };
local heightOf(name) = [traySize(p)[1] for p in skeleton.pieces if p.name == name][0];
// The vertebral column's caption takes two lines: the column stands higher, so that the caption's last line is on
// its row's line and clear of the hands and feet under it.
local lift(name) = if name == 'Vertebral column' then 26 else 0;
local tray = {
  [row.pieces[i]]: [trayBox.x + trayBox.width * (i + 0.5) / std.length(row.pieces),
                    row.base + lift(row.pieces[i]) + heightOf(row.pieces[i]) / 2]
  for row in rows
  for i in std.range(0, std.length(row.pieces) - 1)
};
// A placed piece's tick, at a point of its own bone (skeleton units) where no other piece's tick stands.
local tickAt = {
  Skull: [230, 40],
  'Rib cage': [262, 300],
  'Vertebral column': [230, 416],
  Pelvis: [184, 458],
  'Right arm': [130, 330],
  'Left arm': [330, 330],
  'Right leg': [180, 660],
  'Left leg': [280, 660],
  'Right hand': [106, 612],
  'Left hand': [354, 612],
  'Right foot': [195, 988],
  'Left foot': [265, 988],
};
local pieceName(p) = p.name + ' piece';
local slotName(p) = p.name + ' place';

local world = [
  dts.victoryItem(pieceName(p), tray[p.name], atLeastAFinger(traySize(p)), slotName(p),
                  fields={ trayPicture: kit.ref(pieceName(p) + ' card/Picture'), trayScale: trayScale(p) },
                  type='AssemblingSystemAndSkeletonSimulation.DragAndDrop')
  + { children+: [kit.obj('Speling')] }
  for p in skeleton.pieces
] + [
  dts.slot(slotName(p), slotAt(p), atLeastAFinger(sizeOf(p)))
  for p in skeleton.pieces
] + [
  kit.obj('Right sound') + kit.with('AudioSource', { clip: 'sound:correct', volume: 0.7 }),
  kit.obj('Wrong sound') + kit.with('AudioSource', { clip: 'sound:wrong', volume: 0.7 }),
  kit.obj('Board')
  + kit.with('AudioSource', { volume: 0.8 })
  + kit.with('AssemblingSystemAndSkeletonSimulation.DragGameManager', {
    destinations: [kit.ref(slotName(p)) for p in skeleton.pieces],
    draggableSprites: [kit.ref(pieceName(p)) for p in skeleton.pieces],
    red_light: kit.ref('Wrong light'),
    green_light: kit.ref('Right light'),
    correct_sound: kit.ref('Right sound'),
    wrong_sound: kit.ref('Wrong sound'),
  } + dts.victoryFields(tray='Tray') + dts.muteFields()),
  dts.music(),
];

// A placed piece's tick, smaller than a card's so that twelve of them leave the skeleton to be seen.
local smallTick(at) = kit.panel('Mark', kit.rect(pos=at, size=[28, 28]), color=theme.right, radius=14, blocks=false,
                                children=[kit.picture('Icon', 'icon:check-rounded', kit.rect(size=[20, 20]))]);

// A piece on the screen: its picture, mirrored for the left side, its caption while it is not placed, and its tick
// and cross.
local card(p) =
  local s = sizeOf(p);
  local item = pieceName(p);
  local captionY = -(traySize(p)[1] / 2 + 22);
  local twoLines = p.name == 'Vertebral column';
  // The tick's place on the card, from the card's middle; a mirrored piece's card is not mirrored.
  local tick = [(tickAt[p.name][0] - (p.box[0] + p.box[2] / 2)) * k, ((p.box[1] + p.box[3] / 2) - tickAt[p.name][1]) * k];
  kit.worldCard(item + ' card', item, s, children=[
    kit.obj('Picture', scale=if p.mirrored then [-1, 1, 1] else null) + kit.fill()
    + kit.with('Image', { sprite: p.art, blocksPointer: false }),
    kit.obj('Caption', children=[
      kit.text('Text', if twoLines then 'Vertebral\ncolumn' else p.name,
               kit.rect(pos=[0, if twoLines then captionY - 14 else captionY], size=[108, if twoLines then 52 else 28]),
               size=theme.type.small, style='bold', align='center', wrap=twoLines),
    ]) + kit.fill() + kit.with('ShownWith', { source: kit.ref(item + '/Speling'), element: kit.ref(item + ' card/Caption/Text') }),
    kit.obj('Tick', children=[smallTick(tick) + { active: false }])
    + kit.fill() + kit.with('ShownWith', { source: kit.ref(item + '/Tick'), element: kit.ref(item + ' card/Tick/Mark') }),
    kit.obj('Cross', children=[dts.mark('Mark', false, [0, 0], corner=[1, 1]) + { active: false }])
    + kit.fill() + kit.with('ShownWith', { source: kit.ref(item + '/Cross'), element: kit.ref(item + ' card/Cross/Mark') }),
  ]);

local board = [
  kit.panel('Outline card', kit.rect(pos=[centre[0], -44], size=[300, 612]), color=theme.card),
  skeleton.picture('Outline', kit.rect(pos=centre, size=[skeleton.width * k, skeleton.height * k]), k,
                   tint='#1B254030'),
  kit.panel('Tray', kit.rect(pos=[180, -44], size=[550, 612]), color='#E3E8F2'),
  modes.light('Right light', true, [centre[0], -318], 280),
  modes.light('Wrong light', false, [centre[0], -318], 280),
];

modes.template(root, 'Assemblingsystem', dts.game(
  title='Build the skeleton',
  hint='Drag each piece onto the outline',
  help='Drag each piece of the skeleton onto its place in the outline. Left and right are the skeleton\'s own: its '
       + 'right arm and right leg go on your left. Finish within 30 seconds for three stars.',
  chips=[kit.chip('Clock', 'icon:timer-outline', '00:01')] + dts.muteButtons(),
  world=world,
  board=board,
  pieces=[kit.canvas('Cards', order=1, children=[card(p) for p in skeleton.pieces])],
  dialogs=[dts.victoryDialog('You built the whole skeleton.', modes.victoryButtons(root), closable=true)],
))
