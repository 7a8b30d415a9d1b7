// Covalent bonds: catch and connect. From a menu the pupil plays one of two one-minute games: catch exactly the
// atoms of a formula in a flask, or draw the single, double and triple bonds of a named molecule and press Check.
//
// The stage is 16 × 9 world units. Catching: the flask stands on a bench at the bottom and slides between x = −6 and
// 6; atoms fall from spawn points above the top edge and vanish on a floor below the screen. Drawing: the structure
// stands under the target card, its atoms more than 2 units apart.
local kit = import 'kit/kit.libsonnet';
local levels = import 'levels.libsonnet';
local theme = kit.theme;
local accent = theme.subject.chemistry;
local tint = '#CCFBF1';
local menuHint = 'Catch the atoms of a formula, or draw the bonds of a molecule';  // a pale form of the chemistry colour, under quiet buttons

// ---- atoms ----

// The symbol's colour on each element's ball: dark on the light balls, white on the dark ones.
local symbolColor = { H: theme.ink, C: '#FFFFFF', O: '#FFFFFF', N: '#FFFFFF', Cl: theme.ink, S: theme.ink,
                      P: theme.ink };
local elements = ['H', 'C', 'O', 'N', 'Cl', 'S', 'P'];
local atomArt(el) = 'art/atom_' + el + '.svg';

// ---- catching ----

local benchTop = -3.5;
local flaskY = benchTop + 1.4;  // the flask's base stands on the bench
local atomDepth = 0.2;  // falling atoms stand just behind the flask, so that a press on the flask reaches it
local spawnY = 6.3;     // above the top edge of a 4:3 screen
// The drop lanes run between the clock and buttons at the top left and the target card at the top right, clear of
// both even on a 4:3 screen, so that no atom passes behind them.
local spawnXs = [-4.5, -2.9, -1.3, 0.3, 1.9, 3.5];

// The flask's glass, in its own units (the picture is 3.2 units square): the lip, the neck and the sloping sides.
local leftWall = [[-0.86, 1.52], [-0.72, 1.38], [-0.72, 0.65], [-1.43, -1.2], [-1.3, -1.4]];
local mirror(points) = [[-p[0], p[1]] for p in points];
// Where caught atoms rest, three on the bottom, two above, one in the neck.
local slots = [[-0.85, -0.95], [0, -0.95], [0.85, -0.95], [-0.45, -0.2], [0.45, -0.2], [0, 0.5]];

local flask = kit.obj('Flask', at=[0, flaskY], children=[
  kit.obj('Glass') + kit.with('SpriteRenderer', { sprite: 'art/flask.svg', size: [3.2, 3.2], sortingOrder: 3 }),
  kit.obj('Left wall', at=[0, 0, 0.1]) + kit.with('EdgeCollider2D', { points: leftWall, bounciness: 0.3 }),
  kit.obj('Right wall', at=[0, 0, 0.1]) + kit.with('EdgeCollider2D', { points: mirror(leftWall), bounciness: 0.3 }),
  kit.obj('Mouth', at=[0, 1.05, 0.1]) + kit.with('BoxCollider2D', { size: [1.3, 0.5], isTrigger: true })
  + kit.with('ElementDetector'),
  kit.obj('Drag hint', at=[0, -1.95]) + kit.with('SpriteRenderer', { sprite: 'art/drag_hint.svg', size: [2.4, 0.6],
                                                                      sortingOrder: 6 }),
  kit.obj('Slots', children=[kit.obj('Slot ' + (i + 1), at=slots[i]) for i in std.range(0, std.length(slots) - 1)]),
]) + kit.with('Rigidbody2D', { bodyType: 'kinematic' })
  // The whole flask takes a press, as a handle does.
  + kit.with('BoxCollider2D', { size: [3.0, 3.0], isTrigger: true })
  + kit.with('FlaskItem', {
    CracObject: kit.ref('Flask/Drag hint'),
    slots: [kit.ref('Flask/Slots/Slot ' + (i + 1)) for i in std.range(0, std.length(slots) - 1)],
  });

local fallingAtom = kit.obj('Falling atom', at=[0, spawnY, atomDepth], active=false, children=[
  kit.worldText('Symbol', 'H', fontSize=0.42, size=[0.9, 0.6], style='bold', color=theme.ink, order=2),
]) + kit.with('SpriteRenderer', { sprite: atomArt('H'), size: [0.9, 0.9], sortingOrder: 1 })
  // Falls at a steady pace: the drag holds it near 2.2 units a second, so that two or three are in the air at once.
  + kit.with('Rigidbody2D', { drag: 4.5, freezeRotation: true })
  + kit.with('CircleCollider2D', { radius: 0.45, bounciness: 0.3 })
  + kit.with('ElementItem', {
    element_Text: kit.ref('Falling atom/Symbol'),
    element_Sprite: kit.ref('Falling atom'),
    rb: kit.ref('Falling atom'),
    looks: [{ Atom: el, sprite: atomArt(el), textColor: symbolColor[el] } for el in elements],
  });

// Two wall shelves of glassware either side of the drop lanes, clear of the cards above them at every shape.
local shelf(name, x, y) = kit.obj(name, at=[x, y, 0.5])
  + kit.with('SpriteRenderer', { sprite: 'art/shelf.svg', size: [2.8, 2.0], sortingOrder: 0 });

local classic = kit.obj('Classic', children=[
  shelf('Left shelf', -6.55, 0.2),
  shelf('Right shelf', 6.1, -0.9),
  kit.obj('Bench', at=[0, benchTop - 1.5]) + kit.with('SpriteRenderer', { sprite: 'art/bench.svg', size: [48, 3],
                                                                          sortingOrder: 5 }),
  flask,
  kit.obj('Spawn points', children=[
    kit.obj('Spawn ' + (i + 1), at=[spawnXs[i], spawnY, atomDepth]) for i in std.range(0, std.length(spawnXs) - 1)
  ]),
  kit.obj('Floor', at=[0, -8.5]) + kit.with('BoxCollider2D', { size: [60, 1] }) + kit.with('DestroyElement'),
]);

// ---- drawing ----

local atomPath(m, id) = 'Structure ' + m.key + '/' + id;
local structureAtom(m, a) = kit.obj(a[0], at=a[2], children=[
  kit.worldText('Symbol', a[1], fontSize=0.52, size=[1.2, 0.7], style='bold', color=symbolColor[a[1]], order=3),
]) + kit.with('SpriteRenderer', { sprite: atomArt(a[1]), size: [1.2, 1.2], sortingOrder: 2 })
  + kit.with('CircleCollider2D', { radius: 0.62 })
  + kit.with('LineDrawer', { _atom: a[1], lineRendererTemplate: kit.ref('Line template') });

// Every bond of an atom, listed on it with its partner and order.
local bondsOf(m, id) = [
  { TargetConnection: kit.ref(atomPath(m, if b[0] == id then b[1] else b[0])), ConnectionCount: b[2] }
  for b in m.bonds
  if b[0] == id || b[1] == id
];

local structure(m) = kit.obj('Structure ' + m.key, active=false, children=[structureAtom(m, a) for a in m.atoms])
  + kit.with('CovalentBondStructureItem', {
    ElementName: m.name,
    lineDrawers: [kit.ref(atomPath(m, a[0])) for a in m.atoms],
    TargetLevel: [{ Atom: kit.ref(atomPath(m, a[0])), connections: bondsOf(m, a[0]) } for a in m.atoms],
  });

local lineTemplate = kit.obj('Line template', active=false)
  + kit.with('LineRenderer', { width: 0.11, color: theme.ink, sortingOrder: 1, points: [[0, 0, 0], [0, 0, 0]] });

local covalent = kit.obj('Covalent', active=false, children=[
  kit.obj('Structure holder', at=[0, -1.3]),
  kit.obj('Templates', active=false, children=[lineTemplate] + [structure(m) for m in levels.drawing]),
]);

// ---- the controllers ----

local world = [
  classic,
  covalent,
  kit.obj('Atom templates', active=false, children=[fallingAtom]),
  kit.obj('Game') + kit.with('GameController', {
    round: kit.ref('Game'),
  }) + kit.with('kit.GameRound', {
    countdown: 60,
    countdownRoundsDown: true,
    clockAtStart: false,
    starSeconds: 0.15,
    timeUp: [kit.call('Screens', 'TimeUp')],
  }),
  kit.obj('Levels') + kit.with('LevelController', {
    CovalentBonds_Levels: [kit.ref('Structure ' + m.key) for m in levels.drawing],
    covalentBondsLevelHodler: kit.ref('Structure holder'),
    Classic_Levels: [{ Symbol: [{ Atom: s[0], Count: s[1] } for s in f] } for f in levels.catching],
    instantiatePositions: [kit.ref('Spawn points/Spawn ' + (i + 1)) for i in std.range(0, std.length(spawnXs) - 1)],
    elementTemplate: kit.ref('Falling atom'),
    // An atom every 1 to 3.5 s: some twenty-five in a match.
    waitTime_OnStart: 1.5,
    maxWaitTime_WaveInterval: 3.5,
  }),
  kit.obj('Audio', children=[
    kit.obj('Music') + kit.with('AudioSource', { clip: 'sound:music-calm', loop: true, volume: 0.4 }),
    kit.obj('Effects') + kit.with('AudioSource', { clip: 'sound:click', volume: 0.8 }),
  ]) + kit.with('AudioController', {
    BgSrc: kit.ref('Audio/Music'),
    SfxSrc: kit.ref('Audio/Effects'),
    ClickClip: 'sound:click',
    CorrectClip: 'sound:win',
    WrongClip: 'sound:lose',
    GlassHitClip: 'sound:glass',
    SoundButtonIcon: kit.ref('Sound/Icon'),
    SoundOn_Sprite: 'icon:volume-up-rounded',
    SoundOff_Sprite: 'icon:volume-off-rounded',
  }),
  kit.obj('Screens') + kit.with('UiController', {
    flaskRef: kit.ref('Flask'),
    MenuUI: kit.ref('Menu'),
    ClassicUI: kit.ref('HUD/Classic UI'),
    ClassicObject: kit.ref('Classic'),
    CovalentBondsUI: kit.ref('HUD/Covalent UI'),
    CovalentBondsObject: kit.ref('Covalent'),
    OptionsUI: kit.ref('HUD/Options'),
    MatchOver_WonUI: kit.ref('Won'),
    MatchOver_LoseUI: kit.ref('Lost'),
    GameStatusUI: kit.ref('HUD/Covalent UI/Status'),
    CheckResultButtonCovalentBonds: kit.ref('HUD/Covalent UI/Check'),
    PauseButtonIcon: kit.ref('HUD/Options/Pause/Icon'),
    PausedUI: kit.ref('Paused'),
    ClassicBG_Sprite: 'art/lab_wall.svg',
    CovalentBondsBG_Sprite: 'art/ruled_paper.svg',
    Pause_Sprite: 'icon:pause-rounded',
    Resume_Sprite: 'icon:play-arrow-rounded',
    GameUiBG_Image: kit.ref('Background'),
    ClassicTimer_Text: kit.ref('HUD/Classic UI/Clock place/Clock/Value'),
    CovalentBondsTimer_Text: kit.ref('HUD/Covalent UI/Clock place/Clock/Value'),
    TargetClassic_Text: kit.ref('HUD/Classic UI/Target/Formula'),
    TargetCovalentBonds_Text: kit.ref('HUD/Covalent UI/Target/Name'),
    Caught_Text: kit.ref('HUD/Classic UI/Target/Caught'),
    Valence_Text: kit.ref('HUD/Covalent UI/Valence/Lines'),
    MatchOverWon_Text: kit.ref('Won/Card/Heading'),
    MatchOverLose_Text: kit.ref('Lost/Card/Heading'),
    MatchOverWonDetail_Text: kit.ref('Won/Card/Detail'),
    MatchOverLoseDetail_Text: kit.ref('Lost/Card/Detail'),
    GameStatus_Text: kit.ref('HUD/Covalent UI/Status/Text'),
    GameStatusDetail_Text: kit.ref('HUD/Covalent UI/Status/Detail'),
    WonStars: kit.ref('Won/Card/Stars'),
    WonTime_Text: kit.ref('Won/Card/Line/Time/Value'),
    Hint_Text: kit.ref('Top bar/Hint'),
    MenuHint: menuHint,
    ClassicHint: 'Drag the flask to catch exactly the atoms of the formula',
    CovalentBondsHint: 'Drag from atom to atom: one line for each shared pair',
  }),
];

// ---- the heads-up display: the clock, the target and the game's own buttons, laid out to fit 960 pixels ----

local targetWidth = 190;  // the catching game's target card, clear of the drop lanes at 4:3
local topLeft(x, y, size) = kit.rect([0, 1], [0, 1], [0, 1], [x, y], size);
local card(name, layout, children) = kit.obj(name, children=children) + layout
  + kit.with('Image', { color: theme.card, cornerRadius: theme.corner, shadow: true, blocksPointer: false });
local clock = kit.obj('Clock place', children=[kit.chip('Clock', 'icon:timer-outline', '01:00')])
  + topLeft(20, -100, [132, 56]);
local caption(text) = kit.text('Caption', text, kit.rect([0, 1], [1, 1], [0.5, 1], [0, -10], [-32, 28]),
                               size=theme.type.small, color=theme.muted, align='center', wrap=false);

local classicUi = kit.obj('Classic UI', active=false, children=[
  // A pale strip under the top bar: atoms come out from behind it, never across the title or the buttons.
  kit.panel('Header', kit.rect([0, 1], [1, 1], [0.5, 1], [0, 0], [0, theme.topBar]), color='#E2EDF7', radius=0,
            blocks=false),
  kit.panel('Header rim', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -theme.topBar], [0, 3]), color='#BCD3E6',
            radius=0, blocks=false),
  clock,
  // At the top right, beside the drop lanes: the formula and what the flask holds of each of its atoms.
  card('Target', kit.rect([1, 1], [1, 1], [1, 1], [-20, -96], [targetWidth, 0]), [
    kit.text('Caption', 'Catch exactly', kit.rect(size=[targetWidth - 24, 28]), size=theme.type.small,
             color=theme.muted, align='center', wrap=false),
    kit.text('Formula', '', kit.rect(size=[targetWidth - 24, 56]), size=40, style='bold', color=accent,
             align='center', wrap=false),
    kit.text('Caught', '', kit.rect(size=[targetWidth - 24, 0]), size=theme.type.body, style='bold',
             align='center')
    + kit.with('ContentSizeFit', { horizontal: false, vertical: true }),
  ]) + kit.with('LayoutGroup', { kind: 'column', padding: [12, 12], spacing: 2, childAlignment: 'top' })
  + kit.with('ContentSizeFit', { horizontal: false, vertical: true }),
]);

local covalentUi = kit.obj('Covalent UI', active=false, children=[
  clock,
  card('Target', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -96], [420, 104]), [
    caption('Draw the bonds of'),
    kit.text('Name', '', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -40], [-24, 48]), size=28,
             style='bold', color=accent, align='center', wrap=false),
  ]),
  card('Valence', kit.rect([1, 1], [1, 1], [1, 1], [-20, -96], [228, 0]), [
    kit.text('Caption', 'Bonds per atom', kit.rect(size=[204, 28]), size=theme.type.small, color=theme.muted,
             align='center', wrap=false),
    kit.text('Lines', '', kit.rect(size=[204, 0]), size=theme.type.body, style='bold', align='center')
    + kit.with('ContentSizeFit', { horizontal: false, vertical: true }),
  ]) + kit.with('LayoutGroup', { kind: 'column', padding: [12, 12], spacing: 1, childAlignment: 'top' })
  + kit.with('ContentSizeFit', { horizontal: false, vertical: true }),
  // Shown for a moment when a check finds bonds still missing: at the foot of the page left of Check, where no
  // structure has an atom.
  kit.panel('Status', kit.rect([0, 0], [0, 0], [0, 0], [20, 20], [440, 64]), color='#FEF2F2', blocks=false,
            children=[
    kit.picture('Icon', 'icon:error-outline-rounded', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [16, 0], [32, 32]),
                color=theme.wrong),
    kit.text('Text', '', kit.rect([0, 1], [1, 1], [0, 1], [60, -6], [-72, 28]), style='bold', color=theme.wrong,
             wrap=false),
    kit.text('Detail', '', kit.rect([0, 0], [1, 0], [0, 0], [60, 6], [-72, 26]),
             size=theme.type.small, wrap=false),
  ]) + { active: false },
  kit.button('Check', 'Check', kit.rect([1, 0], [1, 0], [1, 0], [-20, 20], [200, 64]),
             onClick=[kit.call('Screens', 'CheckResultFn')], color=accent),
]);

// The kit's round icon button, 64 across: its picture stays a circle.
local round64(button) = button + {
  components: [c + (if c.type == 'Image' then { cornerRadius: 32 } else {}) for c in super.components],
};
local options = kit.obj('Options', active=false, children=[
  round64(kit.iconButton('Pause', 'icon:pause-rounded', topLeft(20, -164, [64, 64]),
                         onClick=[kit.call('Screens', 'PauseToggleFn')])),
  round64(kit.iconButton('Home', 'icon:home-rounded', topLeft(92, -164, [64, 64]),
                         onClick=[kit.call('Screens', 'BackFn')])),
]) + kit.fill();

local hud = kit.canvas('HUD', order=1, reference=theme.narrowest, children=[classicUi, covalentUi, options]);

// The sound switch in the top bar: its picture shows whether music and effects play.
local soundButton = kit.obj('Sound', children=[
  kit.picture('Icon', 'icon:volume-up-rounded', kit.rect(size=[32, 32]), color=theme.ink),
]) + kit.rect(size=[56, 56]) + kit.with('Image', { color: theme.card, cornerRadius: 28 })
  + kit.with('Button', { onClick: [kit.call('Audio', 'ToggleAudio')], hitPadding: [4, 4] }) + { kitWidth:: 56 };

// ---- dialogs ----

local bottom(x, width) = kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [x, 32], [width, 64]);

local choice(name, x, picture, title, text, button, handler) = kit.panel(name, kit.rect([0.5, 1], [0.5, 1],
                                                                                         [0.5, 1], [x, -88],
                                                                                         [372, 320]),
                                                                          color=theme.paper, blocks=false,
                                                                          children=[
  kit.picture('Picture', picture, kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -12], [140, 112])),
  kit.text('Title', title, kit.rect([0, 1], [1, 1], [0.5, 1], [0, -128], [-32, 36]), style='bold', align='center',
           wrap=false),
  kit.text('Text', text, kit.rect([0, 1], [1, 1], [0.5, 1], [0, -166], [-40, 56]), size=theme.type.small,
           color=theme.muted, align='center'),
  kit.button(button, 'Play', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 16], [180, 64]),
             onClick=[kit.call('Screens', handler)], color=accent),
]);

local menu = kit.dialog('Menu', 'Covalent bonds: catch and connect', size=[820, 520], children=[
  choice('Catch', -196, 'art/menu_catch.svg', 'Catch the atoms', 'Catch exactly the atoms of a formula in a flask.',
         'Play catching', 'ClassicFn'),
  choice('Draw', 196, 'art/menu_bonds.svg', 'Draw the bonds', 'Draw the single, double and triple bonds of a molecule.',
         'Play drawing', 'CovalentBondsFn'),
  kit.quietButton('Leave', 'Leave', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 24], [180, 64]),
                  onClick=[kit.call('Screens', 'ExitButtonFn')], color=accent, tint=tint),
]);

local won = kit.dialog('Won', 'You Won !', size=[680, 470], order=6, children=[
  kit.stars('Stars', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -88], [300, 96])),
  kit.text('Time caption', 'Time taken', kit.rect([0.5, 1], [0.5, 1], [1, 1], [-4, -210], [160, 28]),
           size=theme.type.small, color=theme.muted, align='right', wrap=false),
  kit.obj('Line', children=[kit.chip('Time', 'icon:timer-outline', '00:00')])
  + kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [70, -196], [132, 56]),
  kit.text('Detail', '', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -264], [620, 84]), align='center'),
  kit.quietButton('Home', 'Home', bottom(-110, 190), onClick=[kit.call('Screens', 'BackFn')], color=accent,
                  tint=tint),
  kit.button('Next', 'Next', bottom(110, 190), onClick=[kit.call('Screens', 'NextButtonFn')], color=accent),
]);

local lost = kit.dialog('Lost', 'You Failed !', size=[680, 400], order=6, children=[
  kit.badge('Mark', false, kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -92], [200, 36]), word='Not this time'),
  kit.text('Detail', '', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -144], [620, 112]), align='center'),
  kit.quietButton('Home', 'Home', bottom(-110, 190), onClick=[kit.call('Screens', 'BackFn')], color=accent,
                  tint=tint),
  // Another level of the same game, as Next is after a win.
  kit.button('Try another', 'Try another', bottom(110, 190), onClick=[kit.call('Screens', 'NextButtonFn')],
             color=accent),
]);

// Over the play field while the game is paused: nothing on it can be drawn, caught or checked, and the clock
// stands; the top bar stays in reach.
local paused = kit.dialog('Paused', 'Paused', size=[520, 300], order=4, children=[
  kit.text('Detail', 'The clock has stopped. Resume when you are ready.',
           kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -96], [440, 64]), color=theme.muted, align='center'),
  kit.quietButton('Home', 'Home', bottom(-110, 190), onClick=[kit.call('Screens', 'BackFn')], color=accent,
                  tint=tint),
  kit.button('Resume', 'Resume', bottom(110, 190), onClick=[kit.call('Screens', 'PauseToggleFn')], color=accent),
]);

{ namespace: 'CovalentBond' } + kit.game(
  title='Covalent bonds: catch and connect',
  hint=menuHint,
  help='Catching: drag the flask along the bench to catch exactly the atoms of the formula before the minute is '
       + 'up; one atom too many loses. Drawing: drag from one atom to another to draw a line, one line for a single '
       + 'bond, two for a double and three for a triple, then press Check.',
  accent=accent,
  chips=[soundButton],
  world=world,
  board=[kit.picture('Background', 'art/lab_wall.svg', kit.fill())],
  pieces=[hud],
  dialogs=[menu, won, lost, paused],
)
