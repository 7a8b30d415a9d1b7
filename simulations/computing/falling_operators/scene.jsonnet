// Catch the arithmetic operators: tokens fall from above the screen; the pupil drags the basket along the ground to
// catch + - * / % once each and to let the relational and logical operators fall. Three lives; five to collect.
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;

// answerID 0..4 marks the five arithmetic operators; -1 an operator that must not be caught.
local operators = [
  { name: 'Plus', art: 'plus', id: 0 },
  { name: 'Minus', art: 'minus', id: 1 },
  { name: 'Multiply', art: 'multiply', id: 2 },
  { name: 'Divide', art: 'divide', id: 3 },
  { name: 'Modulo', art: 'modulo', id: 4 },
  { name: 'Less than', art: 'less', id: -1 },
  { name: 'Greater than', art: 'greater', id: -1 },
  { name: 'Equal to', art: 'equal', id: -1 },
  { name: 'Not equal to', art: 'not_equal', id: -1 },
  { name: 'Logical and', art: 'and', id: -1 },
  { name: 'Logical or', art: 'or', id: -1 },
];
local tokenArt(o) = 'art/token_' + o.art + '.svg';
local totalScore = 5;
local headerHeight = 180;  // design pixels: the top bar and the score row
local groundY = -4;

// ---- the world ----

local template(o) = kit.obj(o.name, active=false, tag='T3', children=[
  kit.obj('Burst', active=false) + kit.with('SpriteRenderer', { sprite: 'art/burst.svg', size: [1.5, 1.5] }),
]) + kit.with('SpriteRenderer', { sprite: tokenArt(o), size: [0.96, 0.96], sortingOrder: 2 })
  + kit.with('Rigidbody2D', { bodyType: 'kinematic' })
  + kit.with('CircleCollider2D', { radius: 0.42, isTrigger: true })
  + kit.with('OperatorBall', { answerID: o.id, _animator: kit.ref('Templates/' + o.name + '/Burst') });

local world = [
  kit.obj('Templates', children=[template(o) for o in operators]),
  kit.obj('Balls'),
  // A 4:3 screen shows more of the world below the ground: soil fills it.
  kit.obj('Soil', at=[0, groundY - 2]) + kit.with('SpriteRenderer', { sprite: 'art/soil.svg', size: [48, 3] }),
  kit.obj('Ground', at=[0, groundY], tag='T1')
  + kit.with('SpriteRenderer', { sprite: 'art/ground.svg', size: [48, 1.2], sortingOrder: 1 })
  + kit.with('BoxCollider2D', { size: [48, 1] }),
  kit.obj('Basket', at=[0, -2.95], scale=[2.6, 1.04, 1], active=false)
  + kit.with('SpriteRenderer', { sprite: 'art/basket.svg', size: [1, 1], sortingOrder: 3 })
  + kit.with('BoxCollider2D', { size: [1, 0.7], offset: [0, 0.1], isTrigger: true })
  // A finger's move of a pixel moves the basket by a pixel's worth of world at the design size (9 units in 720 px,
  // 60 frames a second): 0.0125 × 60.
  + kit.with('PlayerHorizontalDrag', { moveSpeed: 0.75 })
  + kit.with('Basket'),
  kit.obj('Spawner', active=false) + kit.with('DropOperators', {
    operatorsTemplateList: [kit.ref('Templates/' + o.name) for o in operators],
    ballroot: kit.ref('Balls'),
  }),
  kit.obj('Game') + kit.with('GameController', {
    // World units a second: on easy a token takes about four seconds from the top edge to the ground.
    easyModeSpeed: 2.2,
    mediumModeSpeed: 3.2,
    hardModeSpeed: 4.4,
    startPanel: kit.ref('Start panel'),
    levelselectionPanel: kit.ref('Level panel'),
    winPanel: kit.ref('Win panel'),
    losePanel: kit.ref('Lose panel'),
    gamePanel: kit.ref('HUD'),
    redBallSprite: 'art/red_ball.svg',
    gameContent: [kit.ref('Basket'), kit.ref('Spawner')],
    totalScore: totalScore,
    ballRoot: kit.ref('Balls'),
    spawner: kit.ref('Spawner'),
    round: kit.ref('World/Game'),
  }) + kit.with('kit.GameRound', {
    lives: 3,
    scoreText: kit.ref('HUD/Score place/Score chip/Value'),
    livesText: kit.ref('HUD/Lives place/Lives chip/Value'),
    clockAtStart: false,  // the game has no clock
  }),
];

// ---- the HUD: score, the row of collected operators and lives ----

local slot(i) = kit.obj('Slot ' + (i + 1)) + kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [12 + 60 * i, 0], [52, 52])
  + kit.with('Image', { sprite: 'art/slot.svg', blocksPointer: false });

local hud = kit.canvas('HUD', order=1, reference=theme.narrowest, children=[
  // A pale header over the world: tokens come out from behind it, under the top bar and the score row.
  kit.panel('Header', kit.rect([0, 1], [1, 1], [0.5, 1], [0, 0], [0, headerHeight]), color='#EAF6FF', radius=0,
            blocks=false),
  kit.panel('Header rim', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -headerHeight], [0, 4]), color='#BAE6FD',
            radius=0, blocks=false),
  kit.obj('Score place', children=[
    kit.chip('Score chip', 'icon:trophy-outline-rounded', 'Score: 0 out of ' + totalScore, width=272),
  ]) + kit.rect([0, 1], [0, 1], [0, 1], [20, -100], [272, 56]),
  kit.obj('Collected', children=[slot(i) for i in std.range(0, totalScore - 1)])
  + kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -96], [12 + 60 * totalScore + 4, 64])
  + kit.with('Image', { color: '#FFFFFFCC', cornerRadius: 32, blocksPointer: false }),
  kit.obj('Lives place', children=[kit.chip('Lives chip', 'icon:favorite-rounded', '3', width=104)])
  + kit.rect([1, 1], [1, 1], [1, 1], [-20, -100], [104, 56]),
]) + kit.with('GamePanel', {
  title: 'Catch the arithmetic operators',
  titleText: kit.ref('Top bar/Title'),
  musicBtn: kit.ref('Music'),
  soundBtn: kit.ref('Sound'),
  defaultSprite: 'art/slot.svg',
  collectedItems: [kit.ref('HUD/Collected/Slot ' + (i + 1)) for i in std.range(0, totalScore - 1)],
});

// The lives chip's heart is red, as hearts are.
local hudTinted = hud + { children: [
  if c.name == 'Lives place' then c + { children: [c.children[0] + { children: [
    if k.name == 'Icon' then k + { components: [x + (if x.type == 'Image' then { color: theme.wrong } else {})
                                                for x in super.components] } else k
    for k in super.children
  ] }] } else c
  for c in super.children
] };

// A sound button shows its icon while its first child is shown, and the crossed-out icon, its second, when not.
local soundButton(name, on, off, handler) = kit.obj(name, children=[
  kit.picture('On', on, kit.rect(size=[32, 32]), color=theme.ink),
  kit.picture('Off', off, kit.rect(size=[32, 32]), color=theme.muted) + { active: false },
]) + kit.rect(size=[56, 56])
  + kit.with('Image', { color: theme.card, cornerRadius: 28 })
  + kit.with('Button', { onClick: [kit.call('HUD', handler)], hitPadding: [4, 4] });

// ---- the dialogs ----

local scaled0 = { scale: [0, 0, 1] };
// The end cards lie over the top bar, as the kit's result does: their own buttons are the ways on. The start and
// speed cards stay under it, so that help can be read before the game begins.
local resultOrder = 6;
local startBalls = [0, 5, 3, 9];  // two to catch and two to let fall
local ball(o, x) = kit.picture(o.name, tokenArt(o), kit.rect(pos=[x, 0], size=[72, 72])) + scaled0;

local startPanel = kit.dialog('Start panel', 'Catch the arithmetic operators', size=[640, 440], children=[
  kit.text('Intro', 'Drag the basket to catch each arithmetic operator once. Let every other operator fall: a wrong '
                    + 'catch costs one of your three lives.',
           kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -92], [560, 96]), align='center') + scaled0,
  kit.obj('Balls', children=[ball(operators[startBalls[k]], -135 + 90 * k) for k in std.range(0, 3)])
  + kit.rect(pos=[0, -16], size=[400, 80]),
  // Which of the four sample tokens are caught: the two arithmetic ones.
  kit.text('Key', 'Catch + and /. Let < and && fall.', kit.rect(pos=[0, -80], size=[560, 32]),
           size=theme.type.small, style='bold', color=theme.muted, align='center', wrap=false),
  kit.button('Start', 'Start', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 40], [220, 64]),
             onClick=[kit.call('Game', 'OnStartButton')]) + scaled0,
]) + kit.with('StartPanel', {
  ballsList: [kit.ref('Start panel/Card/Balls/' + operators[i].name) for i in startBalls],
  title: kit.ref('Start panel/Card/Intro'),
  startBtn: kit.ref('Start panel/Card/Start'),
});

local speedButton(name, caption, handler, y) = kit.button(name, caption, kit.rect(pos=[0, y], size=[300, 64]),
                                                          onClick=[kit.call('Game', handler)]) + scaled0;
local levelPanel = kit.dialog('Level panel', 'Pick a speed', size=[480, 440], children=[
  kit.panel('Board', kit.rect(pos=[0, -28], size=[380, 276]), color=theme.paper, blocks=false) + scaled0,
  speedButton('Easy', 'Easy', 'OnEasy', 60),
  speedButton('Medium', 'Medium', 'OnMedium', -28),
  speedButton('Hard', 'Hard', 'OnHard', -116),
]) + kit.with('LevelSelection', {
  levelBoard: kit.ref('Level panel/Card/Board'),
  easyBtn: kit.ref('Level panel/Card/Easy'),
  mediumBtn: kit.ref('Level panel/Card/Medium'),
  hardBtn: kit.ref('Level panel/Card/Hard'),
});

local board(name, message, lit) = kit.panel('Board', kit.rect(pos=[0, 20], size=[540, 220]), color=theme.paper,
                                            blocks=false, children=[
  kit.stars('Stars', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -20], [300, 96]), lit=lit),
  kit.text('Message', message, kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 20], [500, 72]), align='center'),
]) + scaled0;
local star(panel, i) = kit.ref(panel + '/Card/Board/Stars/Star ' + i);
local stars(panel) = { leftStar: star(panel, 1), midStar: star(panel, 2), rightStar: star(panel, 3) };
local resultButton(name, caption, x, action, quiet=false) =
  (if quiet then kit.quietButton else kit.button)(name, caption,
                                                  kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [x, 32], [176, 64]),
                                                  onClick=[action]) + scaled0;

local winPanel = kit.dialog('Win panel', 'You caught them all!', size=[620, 460], order=resultOrder, children=[
  board('Board', 'Plus, minus, multiply, divide and modulo: the five arithmetic operators.', 3),
  resultButton('Play again', 'Play again', -192, kit.call('Game', 'ResetLevel')),
  // The whole game again, from the choice of speed.
  resultButton('Home', 'New speed', 0, kit.restart, quiet=true),
  resultButton('Leave', 'Leave', 192, kit.leave, quiet=true),
]) + kit.with('WinPanel', stars('Win panel') + {
  text: kit.ref('Win panel/Card/Board/Message'),
  playBtn: kit.ref('Win panel/Card/Play again'),
  homeBtn: kit.ref('Win panel/Card/Home'),
  exitBtn: kit.ref('Win panel/Card/Leave'),
  boardImage: kit.ref('Win panel/Card/Board'),
});

local losePanel = kit.dialog('Lose panel', 'Out of lives', size=[620, 460], order=resultOrder, children=[
  board('Board', 'Only + - * / % are arithmetic. The others compare values or join conditions.', 0),
  resultButton('Home', 'New speed', -100, kit.restart, quiet=true),
  resultButton('Try again', 'Try again', 100, kit.call('Game', 'ResetLevel')),
]) + kit.with('LosePanel', stars('Lose panel') + {
  text: kit.ref('Lose panel/Card/Board/Message'),
  homeBtn: kit.ref('Lose panel/Card/Home'),
  retryBtn: kit.ref('Lose panel/Card/Try again'),
  boardImage: kit.ref('Lose panel/Card/Board'),
});

kit.game(
  title='Catch the arithmetic operators',
  hint='Catch each arithmetic operator once; let the others fall',
  help='Drag the basket along the ground. Catch each arithmetic operator once to fill the row; catching any '
       + 'other operator costs a life. The game waits while this card is open.',
  chips=[
    soundButton('Music', 'icon:music-note-rounded', 'icon:music-off-rounded', 'OnMusic'),
    soundButton('Sound', 'icon:volume-up-rounded', 'icon:volume-off-rounded', 'OnSound'),
  ],
  world=world,
  board=[kit.picture('Sky', 'art/sky.svg', kit.fill())],
  pieces=[hudTinted],
  dialogs=[startPanel, levelPanel, winPanel, losePanel],
) + { namespace: 'ComputerOperators' }
