// Sort the elements into groups. The pupil picks two neighbouring main groups; each level deals three or four
// elements of each (symbol and atomic number on a disc) onto two stacks, and the pupil drags them into two tubes,
// one group in each. Submit shows every disc's group colour, then the verdict.
//
// The stage is 14 × 10.5 world units: the stacks at the sides, the tubes in the middle. The groups' elements come
// from the periodic table in code (GroupEntries); their colours are set here.
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;
local accent = theme.subject.chemistry;
local quietTint = '#E6F4F1';  // under the word of a quiet button, in a light shade of the chemistry colour

// Eight colours, the two of each pair far apart in hue and lightness: red and blue, yellow and violet, teal and
// orange, green and pink.
local groupColors = ['#F87171', '#60A5FA', '#FACC15', '#A78BFA', '#2DD4BF', '#FB923C', '#4ADE80', '#F472B6'];
local pairs = [
  { fn: 'Group1A2A_Fn', text: 'I-A and II-A' },
  { fn: 'Group3A4A_Fn', text: 'III-A and IV-A' },
  { fn: 'Group5A6A_Fn', text: 'V-A and VI-A' },
  { fn: 'Group7A8A_Fn', text: 'VII-A and VIII-A' },
];

// ---- the stage ----
// 68.6 pixels a unit at 16:9 and at 4:3 alike: the tall rack and the tall tube fill the height between the mission
// line and the buttons with about 28 pixels to spare above and below.
local stageSize = [14, 10.5];
local stackY = -2.57;  // the lowest disc, in the rack's lowest socket, clear of its foot
local stackX = 5;
// The tube's tiles stand from 2 below its middle, 1.4 apart. The small tube's picture is drawn round them, its
// round bottom about the lowest; the tall one stands half a unit higher.
local tubeY = -0.325;
local holderY = -0.65;
local smallTube = [2.0, 5.25];
local disc = 1.3;

local tileTemplate = kit.obj('Tile', active=false, children=[
  kit.worldText('Number', '', at=[0, 0.27], fontSize=0.36, size=[0.9, 0.42], color=theme.ink, style='bold',
                order=4),
  kit.worldText('Symbol', '', at=[0, -0.12], fontSize=0.48, size=[1.0, 0.56], color=theme.ink, style='bold', order=4),
]) + kit.with('SpriteRenderer', { sprite: 'art/tile.svg', size: [disc, disc], sortingOrder: 3 })
  + kit.with('CircleCollider2D', { radius: disc / 2 })
  + kit.with('ElementItem', {
    Symbol_text: kit.ref('Tile/Symbol'),
    AtomicNumber_text: kit.ref('Tile/Number'),
    spriteRenderer: kit.ref('Tile'),
    circleCollider: kit.ref('Tile'),
  });

local tubeTemplate = kit.obj('Tube', active=false, children=[
  kit.obj('Glow', at=[0, tubeY], active=false)
  + kit.with('SpriteRenderer', { sprite: 'art/tube_glow.svg', size: [2.4, 5.6], sortingOrder: 0 }),
  kit.obj('Glass', at=[0, tubeY])
  + kit.with('SpriteRenderer', { sprite: 'art/tube_small.svg', size: smallTube, sortingOrder: 1 }),
  // The tube's collider stands just behind its tiles, so that a press on a tile in it reaches the tile.
]) + kit.with('BoxCollider', { size: [2.1, 5.6, 0.2], center: [0, tubeY, 0.6] })
  + kit.with('TubeItem', { HighlightFX: kit.ref('Tube/Glow'), TubeRenderer: kit.ref('Tube/Glass') });

// The rack's sockets stand 1.5 apart, as the stack's discs do, the lowest 1.08 above the rack's foot, where the
// picture's pivot is: the game takes the short rack (three sockets) or the tall one (four) in its own size.
local rack(name, x) = kit.obj(name, at=[x, stackY - 1.08])
  + kit.with('SpriteRenderer', { sprite: 'art/rack_tall.svg', pivot: [0.5, 0] });
// The game sets the hand 1.15 (three discs) or 2.6 (four) above its holder; the holder stands 1.85 above the
// lowest disc, so that the hand points at the top disc, the first a pupil takes.
local promptLift = 1.85;

local world = [
  rack('Left rack', -stackX),
  rack('Right rack', stackX),
  kit.obj('Left stack', at=[-stackX, stackY]),
  kit.obj('Right stack', at=[stackX, stackY]),
  kit.obj('Tube holder', at=[0, holderY]),
  // The hand stands left of the left stack and points at its top disc.
  kit.obj('Prompt holder', at=[-stackX - 1.3, stackY + promptLift], children=[
    kit.obj('Prompt', active=false)
    + kit.with('SpriteRenderer', { sprite: 'emoji:backhand-index-pointing-left', size: [0.9, 0.9],
                                   sortingOrder: 5 })
    + kit.with('PromptItem'),
  ]),
  kit.obj('Templates', active=false, children=[tileTemplate, tubeTemplate]),
  kit.obj('Hub') + kit.with('GameController', { _camRef: kit.ref('Main Camera') }),
  kit.obj('Levels') + kit.with('LevelController', {
    TubeTemplate: kit.ref('Templates/Tube'),
    ElementTemplate: kit.ref('Templates/Tile'),
    TubeHolder: kit.ref('Tube holder'),
    ElementDragablesHolder_L: kit.ref('Left stack'),
    ElementDragablesHolder_R: kit.ref('Right stack'),
    Racks: [kit.ref('Left rack'), kit.ref('Right rack')],
    ShortRack_Sprite: 'art/rack_short.svg',
    TallRack_Sprite: 'art/rack_tall.svg',
  } + { ['Color_Group%dA' % (g + 1)]: groupColors[g] for g in std.range(0, 7) }),
  kit.obj('Screens') + kit.with('UiController', {
    MenuUI: kit.ref('Menu'),
    SelectionUI: kit.ref('Choose groups'),
    GameUI: kit.ref('Game bar'),
    HintUI: kit.ref('Table hint'),
    GameOverUI: kit.ref('Not sorted'),
    GameWinUI: kit.ref('Sorted'),
    TrickToSolveUI: kit.ref('Tip'),
    Level_Text: kit.ref('Game bar/Level/Value'),
    Mission_Text: kit.ref('Game bar/Mission'),
    Trick1_Text: kit.ref('Tip/Card/Trick 1'),
    Trick2_Text: kit.ref('Tip/Card/Trick 2'),
    MediumTube_Sprite: 'art/tube_medium.svg',
    PromptUI: kit.ref('Prompt holder/Prompt'),
    Legend: kit.ref('Legend'),
    Legend_Texts: [kit.ref('Legend/Group %d/Text' % i) for i in [1, 2]],
    Legend_Swatches: [kit.ref('Legend/Group %d/Swatch' % i) for i in [1, 2]],
    levels: kit.ref('Levels'),
  }),
];

// ---- the bar a level shows: its number and mission above, its buttons below ----
local barButton(name, text, icon, x, width, onClick, quiet=true) = kit.obj(name, children=[
  kit.picture('Icon', icon, kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [18, 0], [30, 30]),
              color=if quiet then accent else '#FFFFFF'),
  kit.text('Text', text, kit.rect([0, 0], [1, 1], [0, 0.5], [56, 0], [-64, 0]), style='bold',
           color=if quiet then accent else '#FFFFFF', wrap=false),
]) + kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [x, 16], [width, 64])
  + kit.with('Image', { color: if quiet then '#FFFFFF' else accent, cornerRadius: 16, shadow: quiet })
  + kit.with('Button', { onClick: [kit.call('Screens', onClick)] });

local gameBar = kit.canvas('Game bar', order=1, active=false, reference=theme.narrowest, children=[
  kit.obj('Level', children=[
    kit.picture('Icon', 'icon:flag-outline-rounded', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [16, 0], [28, 28]),
                color=theme.ink),
    kit.text('Value', 'Level - 1', kit.rect([0, 0], [1, 1], [0, 0.5], [52, 0], [-60, 0]), style='bold', wrap=false),
  ]) + kit.rect([0, 1], [0, 1], [0, 1], [20, -88], [168, 56])
  + kit.with('Image', { color: theme.card, cornerRadius: 28, blocksPointer: false }),
  kit.text('Mission', '', kit.rect([0, 1], [1, 1], [0, 1], [204, -88], [-224, 56]), size=theme.type.body,
           style='bold', color=accent),
  barButton('Home button', 'Home', 'icon:home-rounded', -330, 150, 'Home_Fn'),
  barButton('Table button', 'Table', 'icon:grid-view-rounded', -160, 160, 'ShowHint_Fn'),
  barButton('Tip button', 'Tip', 'icon:lightbulb-outline-rounded', 0, 130, 'TrickToSolveUI_Fn'),
  barButton('Submit button', 'Submit', 'icon:done-all-rounded', 210, 200, 'Submit_Fn', quiet=false),
]);

// What the colours mean, shown with them after Submit where the mission stood: each group's colour, name and
// valence electrons.
local legendRow(i, x) = kit.obj('Group %d' % i, children=[
  kit.panel('Swatch', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [16, 0], [32, 32]), radius=16, blocks=false),
  kit.text('Text', '', kit.rect([0, 0], [1, 1], [0, 0.5], [60, 0], [-72, 0]), wrap=false),
]) + kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [x, -88], [464, 56])
  + kit.with('Image', { color: theme.card, cornerRadius: 28, blocksPointer: false });
local legend = kit.canvas('Legend', order=1, active=false, reference=theme.narrowest, children=[
  legendRow(1, -236),
  legendRow(2, 236),
]);

// ---- dialogs ----
local closeIcon(target, fn) = kit.iconButton('Close', 'icon:close-rounded',
                                             kit.rect([1, 1], [1, 1], [1, 1], [-16, -16], [56, 56]),
                                             onClick=[kit.call(target, fn)]);

local menu = kit.dialog('Menu', 'Sort the elements into groups', size=[680, 400], children=[
  kit.picture('Picture', 'emoji:test-tube', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -84], [72, 72])),
  kit.text('Body', 'The elements of one main group have the same number of electrons in their valence shell. '
                   + 'Drag each element into its group\'s tube, then press Submit.',
           kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -168], [600, 100]), align='center'),
  kit.quietButton('Exit', 'Leave', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [-120, 32], [200, 64]),
                  onClick=[kit.leave], color=accent, tint=quietTint),
  kit.button('Play', 'Play', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [120, 32], [200, 64]),
             onClick=[kit.call('Screens', 'Play_Fn')], color=accent),
]);

local chooser = kit.dialog('Choose groups', 'Choose two groups', size=[680, 400], children=[
  kit.button(pairs[i].text, pairs[i].text,
             kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [(i % 2) * 316 - 158, -92 - std.floor(i / 2) * 96], [300, 80]),
             onClick=[kit.call('Screens', pairs[i].fn)], color=accent)
  for i in std.range(0, 3)
] + [
  kit.quietButton('Back', 'Back', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 28], [200, 64]),
                  onClick=[kit.call('Screens', 'CloseSelectionUI_Fn')], color=accent, tint=quietTint),
]);

// The hint: the main groups of the table, I-A to VIII-A across and the periods down, made by HintTable.
local cellSize = [92, 46];
local hint = kit.dialog('Table hint', 'The main groups', size=[840, 520], children=[
  closeIcon('Screens', 'HideHint_Fn'),
] + [
  kit.text('Group ' + (g + 1), ['I-A', 'II-A', 'III-A', 'IV-A', 'V-A', 'VI-A', 'VII-A', 'VIII-A'][g],
           kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [(g - 3.5) * (cellSize[0] + 8), -84], [cellSize[0], 28]),
           size=theme.type.small, style='bold', color=theme.muted, align='center', wrap=false)
  for g in std.range(0, 7)
] + [
  kit.obj('Cells') + kit.rect([0.5, 1], [0.5, 1], [0, 1], [-4 * (cellSize[0] + 8) + 4, -118], [760, 360]),
  kit.obj('Cell', active=false, children=[
    kit.text('Symbol', '', kit.rect([0, 0], [0.55, 1], [0, 0.5], [10, 0], [-10, 0]), style='bold', wrap=false),
    kit.text('Number', '', kit.rect([0.5, 0], [1, 1], [1, 0.5], [-8, 0], [-8, 0]), size=theme.type.small,
             color=theme.ink, align='right', wrap=false),
  ]) + kit.rect([0, 1], [0, 1], [0, 1], [0, 0], cellSize) + kit.with('Image', { color: '#FFFFFF', cornerRadius: 8 }),
]) + kit.with('HintTable', {
  cellTemplate: kit.ref('Table hint/Card/Cell'),
  table: kit.ref('Table hint/Card/Cells'),
  groupColors: groupColors,
});

local tip = kit.dialog('Tip', 'Tip', size=[680, 380], children=[
  closeIcon('Screens', 'CloseTrickToSolveUI_Fn'),
  kit.text('Trick 1', '', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -96], [600, 64])),
  kit.text('Trick 2', '', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -176], [600, 64])),
  kit.text('Count', 'Count the electrons in the outer shell: the group number says how many.',
           kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -256], [600, 64]), color=theme.muted),
]);

local verdict(name, heading, right, text, again, againFn) = kit.dialog(name, heading, size=[600, 340], children=[
  kit.badge('Mark', right, kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -96], [if right then 120 else 150, 36]),
            word=if right then 'Sorted' else 'Not sorted'),
  kit.text('Text', text, kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -144], [520, 64]), align='center'),
  kit.quietButton('Home', 'Home', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [-120, 32], [200, 64]),
                  onClick=[kit.call('Screens', 'Home_Fn')], color=accent, tint=quietTint),
  kit.button(again, again, kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [120, 32], [200, 64]),
             onClick=[kit.call('Screens', againFn)], color=accent),
]);

{ namespace: 'Groups' } + kit.game(
  title='Sort the elements into groups',
  hint='Drag each element into the tube of its group',
  help='Pick two groups. Drag every element from the two stacks into a tube, one group in each tube, and press '
       + 'Submit: the discs show their group colours. The tip says how many valence electrons each group has.',
  accent=accent,
  background='#EDF4F3',
  stageSize=stageSize,
  boardReference=theme.narrowest,
  world=world,
  pieces=[gameBar, legend],
  dialogs=[
    menu,
    chooser,
    hint,
    tip,
    verdict('Sorted', 'Well done!', true, 'Each tube holds the elements of one group.', 'Next', 'Next_Fn'),
    verdict('Not sorted', 'Try again', false, 'Every element must go in a tube, and each tube holds one group.',
            'Try again', 'TryAgain_Fn'),
  ],
)
