// The poem claw sorter: five claws hang from a rail, each with a question on the poem; answer cards ride the belt
// one at a time. Tap the claw whose question the card answers: a right pick lifts the card away, a wrong one lets it
// ride into the bin. Three right picks of five win.
local kit = import 'kit/kit.libsonnet';
local poem = import 'poem.libsonnet';
local theme = kit.theme;

local count = std.length(poem.questions);
local clawX = [-6.2, -3.1, 0, 3.1, 6.2];
local railY = 2.95;
// A claw's origin is its top, where the rope ends; a card's origin lies a claw's height above the card, so a claw
// that reaches a card's origin closes its jaws on the card's top edge.
local clawHeight = 1.1;
local clawDrop = -1.8;  // the claw hangs this far below its anchor on the rail, under its sign
local cardTop = -0.95;   // a card's top edge as it rides on the belt
local cardY = cardTop + clawHeight * 0.9;
local cardSize = [2.8, 1.3];
local binAt = [7.1, -3.45];  // wholly inside the stage, with room for a card falling in
local startX = -6.5;          // the card's first place, wholly on the belt and the stage

// ---- the machine ----

local anchor(i) = kit.obj('Anchor ' + (i + 1), at=[clawX[i], railY], children=[
  // First child: the claw's lock. Every claw is open in this poem.
  kit.obj('Lock', at=[0, -0.7], active=false)
  + kit.with('SpriteRenderer', { sprite: 'art/lock.svg', size: [0.6, 0.7], sortingOrder: 6 }),
  // Tall enough for a question of three lines at 4:3, whose words keep clear of its sides.
  kit.obj('Sign', at=[0, -0.95])
  + kit.with('SpriteRenderer', { sprite: 'art/sign.svg', size: [2.95, 1.75], sortingOrder: 4 })
  + kit.with('BoxCollider2D', { size: [2.95, 1.7] })
  + kit.with('ClawSign', { claw: kit.ref('Machine/Anchor ' + (i + 1) + '/Claw') }),
  kit.obj('Claw', at=[0, clawDrop])
  + kit.with('SpriteRenderer', { sprite: 'art/claw.svg', size: [clawHeight, clawHeight], pivot: [0.5, 1],
                                  sortingOrder: 3 })
  + kit.with('BoxCollider2D', { size: [1.3, 1.3], offset: [0, -0.55] })
  + kit.with('ClawPoetry', {
    headingName: kit.ref('Signs/Question ' + (i + 1)),
    rightMark: kit.ref('Marks/Claw ' + (i + 1) + ' lifting/Right'),
    wrongMark: kit.ref('Marks/Claw ' + (i + 1) + '/Wrong'),
    answerMark: kit.ref('Marks/Claw ' + (i + 1) + '/Answer'),
  }),
]);

// A card's ride: dropped onto the belt's left end, along it under every claw, over its end and into the bin (12 s).
local ride = {
  name: 'ride',
  tracks: [
    { property: 'position', keys: [
      { time: 0, value: [startX, cardY + 0.8], ease: 'outQuad' },
      { time: 0.3, value: [startX, cardY] },
      { time: 10.9, value: [6.4, cardY], ease: 'inQuad' },
      { time: 11.5, value: [binAt[0], binAt[1] + 1.9] },
      { time: 12, value: [binAt[0], binAt[1] + 1.3] },
    ] },
    { property: 'scale', keys: [{ time: 11.1, value: [1] }, { time: 12, value: [0.4] }] },
  ],
  events: [{ time: 11.1, handler: 'Drop' }, { time: 12, handler: 'DisableElement' }],
};

local card(i) = kit.obj('Card ' + (i + 1), at=[startX, cardY], active=false)
  + kit.with('SpriteRenderer', { sprite: 'art/card.svg', size: cardSize,
                                  pivot: [0.5, 1 + clawHeight * 0.9 / cardSize[1]], sortingOrder: 2 })
  + kit.with('Animator', { state: 'ride', clips: [ride] })
  + kit.with('ElementPoetry', { answerText: kit.ref('Card words/Card ' + (i + 1)) });

local sounds = [
  kit.obj('Music') + kit.with('AudioSource', { clip: 'sound:music-calm', loop: true, volume: 0.4, playOnEnable: true }),
  kit.obj('Start sound') + kit.with('AudioSource', { clip: 'sound:whoosh' }),
  kit.obj('Buzzer') + kit.with('AudioSource', { clip: 'sound:wrong' }),
  kit.obj('Right pick') + kit.with('AudioSource', { clip: 'sound:correct' }),
  kit.obj('Trash') + kit.with('AudioSource', { clip: 'sound:thud' }),
  kit.obj('Timer sound') + kit.with('AudioSource', { clip: 'sound:tick', loop: true }),
  kit.obj('Win sound') + kit.with('AudioSource', { clip: 'sound:win' }),
  kit.obj('Lose sound') + kit.with('AudioSource', { clip: 'sound:lose' }),
];

local stars(screen) = {
  EndStars: [kit.ref(screen + '/Card/Stars/Star ' + (i + 1)) for i in std.range(0, 4)],
  score: kit.ref(screen + '/Card/Score'),
  row: kit.ref(screen + '/Card/Stars'),
};

local world = [
  kit.obj('Machine', children=[
    kit.obj('Rail', at=[0, railY]) + kit.with('SpriteRenderer', { sprite: 'art/rail.svg', size: [15.6, 0.3], sortingOrder: 1 }),
  ] + [anchor(i) for i in std.range(0, count - 1)] + [
    // Both rollers inside the stage, which every screen shape shows whole.
    kit.obj('Belt', at=[-0.75, -2.95])
    + kit.with('SpriteRenderer', { sprite: 'art/belt_1.svg', size: [14.2, 1.5], sortingOrder: 1 }),
    kit.obj('Cards', children=[card(i) for i in std.range(0, count - 1)]),
    kit.obj('Bin', at=binAt) + kit.with('SpriteRenderer', { sprite: 'art/bin.svg', size: [1.4, 1.6], sortingOrder: 5 }),
  ]),
  kit.obj('Sounds', children=sounds),
  kit.obj('Game') + kit.with('PoetrySaga', {
    poemName: poem.name,
    elements_In_Belt: [kit.ref('Machine/Cards/Card ' + (i + 1)) for i in std.range(0, count - 1)],
    questions: poem.questions,
    claws: [kit.ref('Machine/Anchor ' + (i + 1) + '/Claw') for i in std.range(0, count - 1)],
    star_BigColored: 'art/star_big.svg',
    star_MediumColored: 'art/star_medium.svg',
    star_smallColored: 'art/star_small.svg',
    lineColor: '#475569',
    conveyorBelt: kit.ref('Machine/Belt'),
    conveyorBelt_Sprites: ['art/belt_' + f + '.svg' for f in [1, 2, 3, 4]],
    music: kit.ref('Sounds/Music'),
    sound: kit.ref('Sounds/Start sound'),
    buzzer: kit.ref('Sounds/Buzzer'),
    rightPick: kit.ref('Sounds/Right pick'),
    trash: kit.ref('Sounds/Trash'),
    timerSound: kit.ref('Sounds/Timer sound'),
    youWinSound: kit.ref('Sounds/Win sound'),
    youLoseSound: kit.ref('Sounds/Lose sound'),
    fadeOutGameScrn: kit.ref('Setting up'),
    fadeInOutGameScrn: kit.ref('Switching'),
    startGameScrn: kit.ref('Start'),
    mainGameScrn: [kit.ref('Machine'), kit.ref('Signs'), kit.ref('Card words'), kit.ref('Marks')],
    youWinScrn: kit.ref('You win'),
    youLooseScrn: kit.ref('You lose'),
    rUSureQuitScrn: kit.ref('Stop the game'),
    quitGameScrn: kit.ref('Goodbye'),
    winScreen: stars('You win'),
    failScreen: stars('You lose'),
    round: kit.ref('Game'),
  }) + kit.with('kit.GameRound', {
    clockText: kit.ref('Top bar/Buttons/Clock/Value'),
    countdown: 175,
    countdownRoundsDown: true,  // 02:55 less a moment reads 02:54
    clockAtStart: false,
    starSeconds: 0.3,  // the result's filled stars grow in one after another
  }),
];

// ---- words over the machine: the questions on the signs, the answers on the cards ----

// The words keep their size on every shape, so each box fits the sign as the 4:3 screen draws it.
local signs = kit.canvas('Signs', order=1, reference=theme.narrowest, children=[
  kit.text('Question ' + (i + 1), '', kit.rect(size=[164, 96]), size=theme.type.small, style='bold',
           align='center')
  + kit.with('kit.WorldPin', { target: kit.ref('Machine/Anchor ' + (i + 1) + '/Sign'), offset: [0, -0.07] })
  for i in std.range(0, count - 1)
]);

local cardWords = kit.canvas('Card words', order=2, reference=theme.narrowest, children=[
  kit.text('Card ' + (i + 1), '', kit.rect(size=[164, 72]), size=theme.type.small, style='bold', align='center')
  + kit.with('kit.WorldPin', { target: kit.ref('Machine/Cards/Card ' + (i + 1)),
                               offset: [0, -(clawHeight * 0.9 + cardSize[1] / 2 + 0.03)] })
  for i in std.range(0, count - 1)
]);

// A pick's verdict under the claw, in words as well as colour: a tick on a right claw, a cross on a wrong one, and a
// tick on the claw the card belonged to. It hangs from the rail, clear of the sign's words on every shape.
local mark(name, right, word) = kit.panel(name, kit.rect(size=[170, 48]), color=theme.card, radius=24, blocks=false,
                                          children=[
  kit.badge('Badge', right, kit.rect([0, 0], [1, 1], [0.5, 0.5], [4, 0], [-24, 0]), word=word),
]) + { active: false };

local marks = kit.canvas('Marks', order=2, reference=theme.narrowest, children=std.flattenArrays([[
  kit.obj('Claw ' + (i + 1), children=[
    mark('Wrong', false, 'Wrong'),
    mark('Answer', true, 'This one'),
  ]) + kit.rect(size=[170, 48])
  + kit.with('kit.WorldPin', { target: kit.ref('Machine/Anchor ' + (i + 1)),
                               offset: [0, clawDrop - clawHeight - 0.45] }),
  // A right claw lifts its card to where the other marks hang: its tick stands on the claw's own place instead.
  kit.obj('Claw ' + (i + 1) + ' lifting', children=[mark('Right', true, 'Right')]) + kit.rect(size=[170, 48])
  + kit.with('kit.WorldPin', { target: kit.ref('Machine/Anchor ' + (i + 1)),
                               offset: [0, clawDrop - clawHeight / 2] }),
] for i in std.range(0, count - 1)]));

// ---- screens ----

local game(method, arg=null) = kit.call('Game', method, arg);
// The quieter of two buttons, in the English colours.
local quiet(name, text, layout, onClick) = kit.quietButton(name, text, layout, onClick, color=theme.subject.english)
  + { components: [c + (if c.type == 'Image' then { color: '#FFEDD5' } else {}) for c in super.components] };
local bottom(x, w=220) = kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [x, 32], [w, 64]);

// The start card fits a 4:3 screen: the poem on the left, how to play on the right.
local start = kit.dialog('Start', 'Read the poem', size=[900, 540], order=3, children=[
  kit.panel('Poem card', kit.rect([0, 0], [0, 1], [0, 0.5], [32, -20], [504, -136]), color='#FFF7ED', children=[
    kit.text('Title', poem.name, kit.rect([0, 1], [1, 1], [0.5, 1], [0, -20], [-48, 36]), size=theme.type.title,
             style='bold', color=theme.subject.english),
    kit.text('Lines', std.join('\n', poem.lines), kit.rect([0, 1], [1, 1], [0.5, 1], [0, -68], [-40, 300]),
             size=theme.type.body, style='italic'),
    kit.text('Poet', poem.poet, kit.rect([0, 0], [1, 0], [0.5, 0], [0, 16], [-48, 28]), size=theme.type.small,
             color=theme.muted),
  ]),
  kit.text('How', 'Each claw asks a question about the poem, and the answer cards ride the belt.\n\n'
                  + 'Tap the claw whose question the card answers. '
                  + 'After a wrong pick the card rides on into the bin.\n\n'
                  + 'Three right picks win.',
           kit.rect([1, 1], [1, 1], [1, 1], [-32, -96], [316, 344]), size=theme.type.body),
  kit.button('Start game', 'Start', kit.rect([1, 0], [1, 0], [0.5, 0], [-190, 32], [220, 64]),
             onClick=[game('StartGame')], color=theme.subject.english),
]);

// Each star an empty picture with its filled one over it, shown for a right pick.
local starRow(screen) = kit.obj('Stars', children=[
  kit.obj('Star ' + (i + 1), children=[
    kit.obj('Lit', active=false) + kit.fill() + kit.with('Image', { sprite: 'art/star_empty.svg', blocksPointer: false }),
  ]) + kit.rect(pos=[(i - 2) * 84, if i == 2 then 10 else 0],
                                          size=[[60, 72, 88, 72, 60][i], [60, 72, 88, 72, 60][i]])
  + kit.with('Image', { sprite: 'art/star_empty.svg', blocksPointer: false })
  for i in std.range(0, 4)
]) + kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -96], [440, 100]);

// The end and pause dialogs lie over the top bar too: their own buttons are the ways on.
local result(name, heading, message) = kit.dialog(name, heading, size=[600, 470], order=6, children=[
  starRow(name),
  kit.text('Score', '0/5', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -204], [200, 52]), size=40, style='bold',
           align='center', wrap=false),
  kit.text('Message', message, kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -264], [520, 64]), align='center',
           color=theme.muted),
  quiet('Leave', 'Leave', bottom(-120), [kit.leave]),
  kit.button('Play again', 'Play again', bottom(120), onClick=[game('RestartGame')], color=theme.subject.english),
]);

local stopGame = kit.dialog('Stop the game', 'Stop the game?', size=[520, 300], order=6, children=[
  kit.text('Why', 'The game is paused. Start again, or leave it here.',
           kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -96], [440, 64]), align='center'),
  quiet('Leave', 'Leave', bottom(-120), [kit.call('Stop the game', 'Hide'), kit.call('Goodbye', 'Show')]),
  kit.button('Start again', 'Start again', bottom(120), onClick=[game('RestartGame')], color=theme.subject.english),
]);

local goodbye = kit.dialog('Goodbye', 'Goodbye!', size=[520, 300], order=6, children=[
  kit.text('Why', 'Come back to the poem any time.', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -96], [440, 64]),
           align='center'),
  kit.button('Leave now', 'Leave', bottom(0), onClick=[kit.leave], color=theme.subject.english),
]);

local cover(name, color, text='') = kit.canvas(name, order=4, active=false, reference=theme.narrowest, children=[
  kit.panel('Cover', kit.fill(), color=color, radius=0),
] + (if text == '' then [] else [
  kit.text('Words', text, kit.rect(size=[600, 40]), align='center', color=theme.muted, wrap=false),
]));

// A sound switch in the top bar: tapping it mutes, and the crossed-out icon shows.
local mute(name, icon, mutedIcon, method) = kit.obj(name, children=[
  kit.picture('Icon', icon, kit.rect(size=[32, 32]), color=theme.ink),
  kit.panel('Muted', kit.fill(), color=theme.card, radius=28, blocks=false, children=[
    kit.picture('Icon', mutedIcon, kit.rect(size=[32, 32]), color=theme.muted),
  ]),
]) + kit.rect(size=[56, 56]) + kit.with('Image', { color: theme.card, cornerRadius: 28 })
  + kit.with('Toggle', { isOn: false, onChange: [game(method)], onGraphic: kit.ref('Top bar/Buttons/' + name + '/Muted'),
                         hitPadding: [4, 4] });

kit.game(
  accent=kit.theme.subject.english,
  title='Poem claw sorter',
  hint='Tap the claw that the card answers',
  help='Read “The Eagle” on the start screen. Each claw holds a question about the poem; the cards carry the '
       + 'answers. Tap the claw that matches the card on the belt. Three right picks of five win.',
  chips=[
    kit.chip('Clock', 'icon:timer-outline', '02:55'),
    mute('Music', 'icon:music-note-rounded', 'icon:music-off-rounded', 'MusicToggle'),
    mute('Sound', 'icon:volume-up-rounded', 'icon:volume-off-rounded', 'SoundToggle'),
    // It pauses the game behind "Stop the game?".
    kit.iconButton('Pause', 'icon:pause-rounded', kit.rect(size=[56, 56]),
                   onClick=[game('CloseButton'), kit.call('Stop the game', 'Show')]),
  ],
  world=world,
  board=[kit.picture('Backdrop art', 'art/backdrop.svg', kit.fill())],
  pieces=[signs, cardWords, marks],
  dialogs=[
    start,
    result('You win', 'Well done!', 'Three or more right picks: well read!'),
    result('You lose', 'Not this time', 'You need three right picks. Read the poem again and try once more.'),
    stopGame,
    goodbye,
    cover('Setting up', theme.paper, 'Getting the poem ready…'),
    cover('Switching', theme.dim),
  ],
) + { namespace: 'Poetry_Saga_Poem_1_5' }
