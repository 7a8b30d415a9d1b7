// Electronic configuration: an energy-level diagram of nineteen orbital boxes, 1s to 5s, rising in the order in
// which they fill, and two electron stamps. The heading names an atom or ion; the pupil drags the one-electron and
// the electron-pair stamps onto the boxes and submits. Undo empties the boxes in the reverse order of filling.
local kit = import 'kit/kit.libsonnet';
local questions = import 'questions.libsonnet';
local theme = kit.theme;

local accent = theme.subject.chemistry;
local quietFill = '#E6F4F1';  // the quieter buttons, in a light shade of the accent
local game = 'Game';
local call(method) = kit.call(game, method);

// ---- the diagram, in world units ----

// The stage is 14.4 × 9: 80 design pixels to a unit at 16:9, and only a little wider than the board (14.1), so that
// at 4:3 the board still stands as large as the width allows.
local stage = [14.4, 9];

// A subshell's row stands at the height of its energy. Rows of one column are 1.24 apart so that a box's name fits
// under it; rows in different columns climb by 0.62, keeping the order of filling.
// Between the centres of a row's boxes: a stamp's disc (0.42) and a box's centre (0.02) meet only nearer than 0.44,
// so a stamp let go between two boxes marks neither, and one over a box marks that box alone.
local boxStep = 0.9;
local boxSize = 0.74;
local stampRadius = 0.42;  // a stamp marks the box whose centre lies under its disc
local columnX = { s: -4.9, p: -3.3, d: 0.05 };
local rows = [
  { name: '1s', column: 's', y: -3.6, boxes: [{ box: 'One_S' }] },
  { name: '2s', column: 's', y: -2.35, boxes: [{ box: 'Two_S' }] },
  { name: '2p', column: 'p', y: -1.73, boxes: [{ box: 'Two_PX', sub: 'x' }, { box: 'Two_PY', sub: 'y' },
                                              { box: 'Two_PZ', sub: 'z' }] },
  { name: '3s', column: 's', y: -1.11, boxes: [{ box: 'Three_S' }] },
  { name: '3p', column: 'p', y: -0.49, boxes: [{ box: 'Three_PX', sub: 'x' }, { box: 'Three_PY', sub: 'y' },
                                              { box: 'Three_PZ', sub: 'z' }] },
  { name: '4s', column: 's', y: 0.13, boxes: [{ box: 'Four_S' }] },
  { name: '3d', column: 'd', y: 0.75, boxes: [
    { box: 'Three_DXY', sub: 'xy' },
    { box: 'Three_DYZ', sub: 'yz' },
    { box: 'Three_DXZ', sub: 'xz' },
    { box: 'Three_DX_Sq_Y_Sq', sub: 'x<sup>2</sup>−y<sup>2</sup>' },
    { box: 'Three_DZ_Sq', sub: 'z<sup>2</sup>' },
  ] },
  { name: '4p', column: 'p', y: 1.37, boxes: [{ box: 'Four_PX', sub: 'x' }, { box: 'Four_PY', sub: 'y' },
                                             { box: 'Four_PZ', sub: 'z' }] },
  { name: '5s', column: 's', y: 1.99, boxes: [{ box: 'Five_S' }] },
];
local allBoxes = std.flattenArrays([[b.box for b in r.boxes] for r in rows]);

local sprite(file, size, order) = kit.with('SpriteRenderer', { sprite: file, size: size, sortingOrder: order });

local box(b, at) = kit.obj(b.box, at=at, children=[
  kit.obj('Single', active=false) + sprite('art/single.svg', [boxSize, boxSize], 2),
  kit.obj('Pair', active=false) + sprite('art/pair.svg', [boxSize, boxSize], 2),
]) + sprite('art/box.svg', [boxSize, boxSize], 1)
  + kit.with('Rigidbody2D', { bodyType: 'kinematic' })
  + kit.with('CircleCollider2D', { isTrigger: true, radius: 0.02 })
  + kit.with('DropPlace', { name: b.box });

local row(r) =
  local x0 = columnX[r.column];
  [
    kit.worldText(r.name + ' label', r.name, at=[x0 - 0.78, r.y], fontSize=0.42, size=[0.55, 0.6], color=theme.ink,
                  style='bold', align='right'),
  ] + [
    box(r.boxes[i], [x0 + boxStep * i, r.y])
    for i in std.range(0, std.length(r.boxes) - 1)
  ] + [
    kit.worldText(r.name + ' ' + r.boxes[i].sub, r.boxes[i].sub, at=[x0 + boxStep * i, r.y - 0.57], fontSize=0.34,
                  size=[boxStep, 0.44], color=theme.muted)
    for i in std.range(0, std.length(r.boxes) - 1)
    if std.objectHas(r.boxes[i], 'sub')
  ];

local cardY = -0.8;  // both cards stand from -4.22 to 2.62
local cardHeight = 6.84;
// The rules of filling, in the space under the 3d row, where a pupil looks while filling: each with its bullet
// standing apart, so that a rule's second line starts under its first.
// They stand right of the p boxes' captions and end inside the diagram's card.
local bulletX = -0.72;
local ruleLeft = -0.45;
local ruleWidth = 4.45;
local lineStep = 0.46;
local rule(i, text, lines, top) = [
  kit.worldText('Rule %d bullet' % i, '•', at=[bulletX, top - lineStep / 2], fontSize=0.36,
                size=[0.3, lineStep], color=accent, style='bold'),
  kit.obj('Rule %d' % i, at=[ruleLeft + ruleWidth / 2, top - lineStep / 2 * lines]) + kit.with('WorldText', {
    text: text,
    fontSize: 0.34,
    size: [ruleWidth, lineStep * lines],
    color: theme.ink,
    alignment: 'left',
    wrap: true,
  }),
];
local rules = kit.obj('Rules', children=[
  kit.worldText('Rules heading', 'Rules of filling', at=[bulletX - 0.1 + 2.4, -0.42], fontSize=0.38,
                size=[4.8, 0.48], color=accent, style='bold', align='left'),
] + rule(1, 'Fill the lowest energy first.', 1, -0.7)
  + rule(2, 'One electron in each box of a subshell before any pair.', 2, -1.22)
  + rule(3, 'Cr and Cu take 4s<sup>1</sup>, for a half-filled or a filled 3d.', 2, -2.2)
  + rule(4, 'A positive ion loses its 4s electrons before its 3d.', 2, -3.18));

local diagram = kit.obj('Diagram', children=[
  rules,
] + std.flattenArrays([row(r) for r in rows]) + [
  kit.obj('Energy axis', at=[-6.68, -0.8]) + sprite('art/energy_axis.svg', [0.24, 6.3], 0),
  kit.worldText('Energy', 'Energy', at=[-6.33, 1.3], fontSize=0.36, size=[1.6, 0.45], color=theme.muted,
                style='bold', rotation=[0, 0, 90]),
]);

// ---- the stamps and the buttons, on a card at the right ----

local trayX = 5.65;
// A stamp, and its home just behind it: the home keeps the stamp's picture in the tray while the stamp is away and
// hands it a press at once.
local stamp(name, kind, arrows, y, caption) = [
  kit.obj(name + ' home', at=[trayX, y, 0.1], children=[
    kit.obj('Arrows') + sprite(arrows, [0.8, 0.8], 4),
  ]) + sprite('art/stamp.svg', [1.1, 1.1], 3)
  + kit.with('CircleCollider2D', { isTrigger: true, radius: stampRadius })
  + kit.with('StampHome', { stamp: kit.ref(name) }),
  // The stamp stands nearest the camera, so that a press on it over a box takes the stamp.
  kit.obj(name, at=[trayX, y, -0.1], children=[
    kit.obj('Arrows') + sprite(arrows, [0.8, 0.8], 6),
  ]) + sprite('art/stamp.svg', [1.1, 1.1], 5)
  + kit.with('CircleCollider2D', { isTrigger: true, radius: stampRadius })
  + kit.with('DragObject', { name: kind }),
  kit.worldText(name + ' caption', caption, at=[trayX, y - 0.8], fontSize=0.36, size=[2.5, 0.46], color=theme.ink),
];

local tray = kit.obj('Tray', children=[
  kit.worldText('Tray heading', 'Electrons', at=[trayX, 2.05], fontSize=0.42, size=[2.5, 0.5], color=accent,
                style='bold'),
] + stamp('One electron', 'SingleBond', 'art/single.svg', 1.05, 'One electron')
  + stamp('Electron pair', 'DoubleBond', 'art/pair.svg', -0.55, 'Electron pair') + [
  kit.obj('Undo place', at=[trayX, -2.25]),
  kit.obj('Submit place', at=[trayX, -3.45]),
]);

// The question, over both cards; in the world, so that it keeps its place above them on every screen.
local heading = kit.worldText('Heading', '', at=[0, 3.08], fontSize=0.35, size=[13.8, 0.5], color=theme.ink,
                              style='bold');

// The cards under the diagram and the tray, in the world with what they hold, so that they scale with it on every
// screen. Each picture is the card and its soft shadow, 0.12 wider and taller on each side than the card.
local card(name, art, x, width) = kit.obj(name, at=[x, cardY])
  + sprite(art, [width + 0.24, cardHeight + 0.24], -1);
local cards = [
  card('Diagram card', 'art/diagram_card.svg', -1.4, 11.1),
  card('Tray card', 'art/tray_card.svg', trayX, 2.6),
];

local board = kit.obj('Board', children=[heading] + cards + [diagram, tray]);

// ---- the sounds, on audio sources of the game's own ----

local sounds = kit.obj('Sounds', children=[
  kit.obj('Click sound') + kit.with('AudioSource', { clip: 'sound:click' }),
  kit.obj('Pick sound') + kit.with('AudioSource', { clip: 'sound:drag', volume: 0.7 }),
  kit.obj('Drop sound') + kit.with('AudioSource', { clip: 'sound:drop', volume: 0.8 }),
  kit.obj('Level complete sound') + kit.with('AudioSource', { clip: 'sound:win' }),
  kit.obj('Try again sound') + kit.with('AudioSource', { clip: 'sound:lose' }),
  kit.obj('Background sound') + kit.with('AudioSource', { clip: 'sound:music-calm', loop: true, volume: 0.4 }),
]);

// ---- the canvas: the heading, Undo and Submit ----

local undoLook(name, color) = kit.obj(name, children=[
  kit.picture('Icon', 'icon:undo-rounded', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [24, 0], [32, 32]), color=color),
  kit.text('Text', 'Undo', kit.rect([0, 0], [1, 1], [0, 0.5], [64, 0], [-72, 0]), style='bold', color=color,
           wrap=false),
]) + kit.fill();

local gameplay = kit.obj('Gameplay', active=false, children=[
  kit.obj('Undo', children=[
    undoLook('Can undo', accent),
    undoLook('Nothing to undo', theme.muted) + { active: false },
  ]) + kit.rect(size=[164, 64])
  + kit.with('Image', { color: '#FFFFFF', cornerRadius: 16, outlineWidth: 2, outlineColor: accent })
  + kit.with('Button', { onClick: [call('UndoActionClick')] })
  + kit.with('kit.FollowWorld', { target: kit.ref('Undo place') }),
  kit.button('Submit', 'Submit', kit.rect(size=[164, 64]), onClick=[call('SubmitAnswer')], color=accent)
  + kit.with('kit.FollowWorld', { target: kit.ref('Submit place') }),
]) + kit.fill();

// ---- the menu and the two verdicts ----

// The quieter of a dialog's two buttons, in a light shade of the subject's colour.
local quiet(name, text, layout, onClick) = kit.obj(name, children=[
  kit.text('Text', text, kit.fill(), style='bold', color=accent, align='center', wrap=false),
]) + layout + kit.with('Image', { color: quietFill, cornerRadius: 16 }) + kit.with('Button', { onClick: onClick });

// Carbon's boxes, as the menu's picture: 2s and 2p with 2p's two electrons in separate boxes.
local menuBox(name, x, arrows) = kit.picture(name, 'art/box.svg', kit.rect(pos=[x, 0], size=[64, 64]))
  + { children: if arrows == null then [] else [kit.picture('Arrows', arrows, kit.fill())] };
local menuLabel(name, x) = kit.text(name + ' label', name, kit.rect(pos=[x, 0], size=[52, 40]), size=26,
                                    style='bold', align='right', wrap=false);

local menu = kit.dialog('Menu', 'Electronic configuration', size=[720, 470], active=true, children=[
  kit.obj('Picture', children=[
    menuLabel('1s', -262),
    menuBox('Box 1s', -194, 'art/pair.svg'),
    menuLabel('2s', -112),
    menuBox('Box 2s', -44, 'art/pair.svg'),
    menuLabel('2p', 38),
    menuBox('Box 2px', 106, 'art/single.svg'),
    menuBox('Box 2py', 178, 'art/single.svg'),
    menuBox('Box 2pz', 250, null),
  ]) + kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -92], [600, 72]),
  kit.text('Example', 'Carbon: 1s² 2s² 2p²', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -172], [560, 32]),
           size=theme.type.small, color=theme.muted, align='center', wrap=false),
  kit.text('Rules', 'Fill the orbital boxes with electrons for the atom or ion named. Start with the lowest ' +
                    'energy, and put one electron in each box of a subshell before any pair.',
           kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -216], [640, 120]), align='center'),
  kit.button('Play', 'Play', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 32], [220, 64]), onClick=[call('PlayGame')],
             color=accent),
]);

local win = kit.dialog('Win', 'Well done!', size=[640, 400], children=[
  kit.picture('Tick', 'icon:check-circle-rounded', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -84], [72, 72]),
              color=theme.right),
  kit.text('Said', 'That is the configuration:', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -172], [560, 36]),
           color=theme.muted, align='center', wrap=false),
  kit.text('Configuration', '', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -212], [580, 40]), size=28,
           style='bold', color=accent, align='center', wrap=false),
  quiet('Leave', 'Leave', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [-150, 32], [200, 64]),
        onClick=[call('QuitApplication')]),
  kit.button('Next', 'Next question', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [120, 32], [260, 64]),
             onClick=[call('NextQuestion')], color=accent),
]);

local retry = kit.dialog('Retry', 'Not quite', size=[640, 400], children=[
  kit.picture('Cross', 'icon:cancel-rounded', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -84], [72, 72]),
              color=theme.wrong),
  kit.text('Advice', 'Check each subshell against the rules of filling.',
           kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -168], [560, 100]), align='center'),
  quiet('Back to the menu', 'Back to the menu', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [-135, 32], [240, 64]),
        onClick=[call('CloseButton')]),
  kit.button('Try again', 'Try again', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [125, 32], [220, 64]),
             onClick=[call('TryAgain')], color=accent),
]);

local controller = kit.obj(game) + kit.with('ElectronicConfiguration', {
  questions: questions,
  dropPlaces: [kit.ref(b) for b in allBoxes],
  heading: kit.ref('Board/Heading'),
  winPanel: kit.ref('Win'),
  retryPanel: kit.ref('Retry'),
  mainMenuPanel: kit.ref('Menu'),
  gameplayPanel: kit.ref('Gameplay'),
  board: kit.ref('Board'),
  ClickSound: kit.ref('Sounds/Click sound'),
  PickSound: kit.ref('Sounds/Pick sound'),
  DropSound: kit.ref('Sounds/Drop sound'),
  LevelCompleteSound: kit.ref('Sounds/Level complete sound'),
  TryAgainSound: kit.ref('Sounds/Try again sound'),
  BackgroundSound: kit.ref('Sounds/Background sound'),
  undoButton: kit.ref('Gameplay/Undo'),
  winText: kit.ref('Win/Card/Configuration'),
  nextText: kit.ref('Win/Card/Next/Text'),
  retryText: kit.ref('Retry/Card/Advice'),
});

{ namespace: 'ElectronicConfiguration' } + kit.game(
  accent=accent,
  title='Electronic configuration',
  hint='Drag electrons into the orbital boxes, lowest energy first',
  help='Drag the one-electron or the electron-pair stamp onto a box, then press Submit. Count the electrons ' +
       'first: Z, less the charge of a positive ion or plus that of a negative one. Then follow the rules of ' +
       'filling under the 3d boxes.',
  stageSize=stage,
  world=[board, sounds, controller],
  pieces=[kit.canvas('Board canvas', order=1, reference=theme.narrowest, children=[gameplay])],
  dialogs=[menu, win, retry],
  background='#E8F3F1',
)
