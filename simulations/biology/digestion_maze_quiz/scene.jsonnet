// Digestion in man: maze quiz. A heading asks a question on digestion; the pupil steers a bite of food through the
// question's own maze, by swipes or the arrow keys, onto the pickup whose answer is right, while germs hunt it. Each
// answer brings the next maze; three catches end the game early, and the end screen shows the right answers and the
// time taken.
local kit = import 'kit/kit.libsonnet';
local maze = import 'maze.libsonnet';
local questions = import 'questions.libsonnet';
local theme = kit.theme;

local accent = theme.subject.biology;
local call(method, arg=null) = kit.call('Game', method, arg);
local count = std.length(questions);
local asked = std.floor(count / 2) + 1;  // of N questions a game asks floor(N / 2) + 1
local kLabelFont = 0.7;   // world units: about 21 design pixels on every screen shape
local kCharWidth = 0.42;  // world units a letter of the label takes, and some
local figureSize = [1.5, 1.5];

// ---- one question's level ----

local facing(name, art, size, order) = [
  kit.obj(name + ' up', active=false) + kit.with('SpriteRenderer', { sprite: art + '_up.svg', size: size,
                                                                     sortingOrder: order }),
  kit.obj(name + ' down', active=false) + kit.with('SpriteRenderer', { sprite: art + '_down.svg', size: size,
                                                                       sortingOrder: order }),
  kit.obj(name + ' side') + kit.with('SpriteRenderer', { sprite: art + '_side.svg', size: size,
                                                         sortingOrder: order }),
];

local player(level) = kit.obj('Player', at=maze.junctionAt(maze.playerStart[0], maze.playerStart[1]),
                              layer='MazePlayer', children=facing('Figure', 'art/player', figureSize, 8))
  + kit.with('Rigidbody2D', { gravityScale: 0, freezeRotation: true })
  + kit.with('CircleCollider2D', { radius: 0.72 })
  + kit.with('Movement', {
    speed: 5,
    initialDirection: [0, 0],  // it stands until the pupil steers
    obstacleLayer: ['Obstacle'],
    gridOrigin: maze.origin,
    gridStep: maze.step,
  })
  + kit.with('MazePlayer');

local germ(level, k, at) = kit.obj('Germ %d' % (k + 1), at=maze.junctionAt(at[0], at[1]), layer='Germ',
                                   children=facing('Germ', 'art/germ', [1.45, 1.45], 7))
  + kit.with('Rigidbody2D', { bodyType: 'kinematic' })
  + kit.with('CircleCollider2D', { radius: 0.55, isTrigger: true })
  + kit.with('AIMovement', { player: kit.ref(level + '/Figures/Player'), moveSpeed: 1.6, wallLayer: ['Obstacle'] });

// The answers of question q in its layout's pockets, turned round by the question's number, so that the right one
// lies now on the top row, now on the bottom, at the left, the middle or the right. Answer2 is the right one; the
// wrong ones take the other tags.
local tags = ['Answer2', 'Answer1', 'Answer3', 'Answer4'];
local pickup(q, k, m, text, pocket) =
  local label = maze.labelAt(pocket);
  local w = kCharWidth * std.length(text) + 1.0;
  local x = std.max(-maze.labelReach + w / 2, std.min(maze.labelReach - w / 2, label[0]));
  local at = maze.pocketAt(pocket);
  kit.obj('Pickup %d' % (m + 1), children=[
    kit.obj('Token', at=at) + kit.with('SpriteRenderer', { sprite: 'art/pickup.svg', size: [1.4, 1.4],
                                                           sortingOrder: 3 })
    + kit.with('Rigidbody2D', { bodyType: 'kinematic' })
    + kit.with('BoxCollider2D', { size: [0.9, 0.9], isTrigger: true })
    + kit.with('Answer', { answer: tags[m] }),
    // Its answer on a pill on the outer wall beside it.
    kit.obj('Label', at=[x, label[1]], children=[
      kit.obj('Middle') + kit.with('SpriteRenderer', { sprite: 'art/floor.svg', size: [w - 1.1, 1.1],
                                                       color: '#FFFFFF', sortingOrder: 4 }),
      kit.obj('Left end', at=[-(w - 1.1) / 2, 0]) + kit.with('SpriteRenderer', { sprite: 'art/dot.svg',
                                                                                  size: [1.1, 1.1],
                                                                                  sortingOrder: 4 }),
      kit.obj('Right end', at=[(w - 1.1) / 2, 0]) + kit.with('SpriteRenderer', { sprite: 'art/dot.svg',
                                                                                  size: [1.1, 1.1],
                                                                                  sortingOrder: 4 }),
      kit.worldText('Text', text, fontSize=kLabelFont, size=[w - 0.2, 1.0], color=theme.ink, style='bold',
                    order=5),
    ]),
  ]);

local turn(k) = 3 * k;
local level(k) =
  local q = questions[k];
  local name = 'Level %d' % (k + 1);
  local place = maze.places[q.layout];
  local answers = [q.right] + q.wrong;
  local pockets = place.pockets;
  local germs = if k % 2 == 0 then 3 else 2;
  kit.obj(name, active=false, children=[
    kit.obj('Figures', active=false, children=[player(name)] + [
      germ(name, g, place.germs[g])
      for g in std.range(0, germs - 1)
    ] + [
      pickup(q, k, m, answers[m], pockets[(turn(k) + m) % std.length(pockets)])
      for m in std.range(0, std.length(answers) - 1)
    ]),
    kit.obj('Maze', active=false, children=maze.walls(q.layout, name)),
  ]);

// Each question's answers must go to different pockets.
local distinctPockets = std.foldl(function(ok, k)
  local q = questions[k];
  local n = std.length(maze.places[q.layout].pockets);
  local used = [(turn(k) + m) % n for m in std.range(0, std.length(q.wrong))];
  ok && std.length(std.set(used)) == std.length(used), std.range(0, count - 1), true);
assert distinctPockets : 'two answers of one question share a pocket';

local mark(name, art) = kit.obj(name, at=[0, 0, -0.1], active=false)
  + kit.with('SpriteRenderer', { sprite: art, size: [1.6, 1.6], sortingOrder: 9 })
  + kit.with('DisableWithDelay', { delay: 1.5 });

local world = [
  kit.obj('Tray', at=[0, maze.centre[1] - 0.1], active=false)
  + kit.with('SpriteRenderer', { sprite: 'art/tray.svg', size: [maze.size[0] + 0.6, maze.size[1] + 0.5],
                                 sortingOrder: -1 }),
  // The maze behind the instructions and the intro.
  kit.obj('Dummy level', children=maze.walls('A', colliders=false)),
  kit.obj('Levels', children=[level(k) for k in std.range(0, count - 1)]),
  mark('Right mark', 'art/tick.svg'),
  mark('Wrong mark', 'art/cross.svg'),
  mark('Blast', 'art/burst.svg') + { components: [c + (if c.type == 'SpriteRenderer' then { size: [2.2, 2.2] }
                                                       else if c.type == 'DisableWithDelay' then { delay: 1 }
                                                       else {}) for c in super.components] },
  kit.obj('Sounds', children=[
    kit.obj('Music') + kit.with('AudioSource', { clip: 'sound:music-calm', loop: true, playOnEnable: true,
                                                 volume: 0.4 }),
    kit.obj('Right') + kit.with('AudioSource', { clip: 'sound:correct' }),
    kit.obj('Wrong') + kit.with('AudioSource', { clip: 'sound:wrong' }),
    kit.obj('Click') + kit.with('AudioSource', { clip: 'sound:click' }),
    kit.obj('Capture') + kit.with('AudioSource', { clip: 'sound:thud' }),
  ]),
  kit.obj('Game') + kit.with('kit.GameRound', {
    lives: 3,
    hearts: kit.ref('Question card/Card/Hearts'),
    clockAtStart: false,
    clockText: kit.ref('Top bar/Buttons/Clock/Value'),
    scoreText: kit.ref('Top bar/Buttons/Score/Value'),
  } + kit.resultFields('Result', shows='time')) + kit.with('GameManager', {
    winSound: kit.ref('Sounds/Right'),
    loseSound: kit.ref('Sounds/Wrong'),
    clickSound: kit.ref('Sounds/Click'),
    captureSound: kit.ref('Sounds/Capture'),
    music: kit.ref('Sounds/Music'),
    round: kit.ref('World/Game'),
    fadeScreen: kit.ref('Fade'),
    startScreen: kit.ref('Intro'),
    dmyScreen: kit.ref('Tray'),
    hintScreen: kit.ref('Instructions'),
    closeScreen: kit.ref('Closing'),
    endScreen: kit.ref('Result'),
    dummyLevel: kit.ref('Dummy level'),
    correct_Ans_Sign: kit.ref('Right mark'),
    wrong_Ans_Sign: kit.ref('Wrong mark'),
    startGame: kit.ref('Touch to start'),
    questionHeading: kit.ref('Question card/Card/Question'),
    questionNumber: kit.ref('Question card/Card/Number'),
    closeHeading: kit.ref('Closing/Card/Heading'),
    closeMessage: kit.ref('Closing/Card/Message'),
    closeWon: kit.ref('Closing/Card/Figure'),
    closeLost: kit.ref('Closing/Card/Germ'),
    endHeading: kit.ref('Result/Card/Heading'),
    endScore: kit.ref('Result/Card/Right answers'),
    answerList: kit.ref('Result/Card/Answers'),
    musicOn: kit.ref('Question card/Card/Music/On'),
    musicOff: kit.ref('Question card/Card/Music/Off'),
    soundOn: kit.ref('Question card/Card/Sound/On'),
    soundOff: kit.ref('Question card/Card/Sound/Off'),
    questions: [{ Title: questions[k].title, Level: kit.ref('Levels/Level %d' % (k + 1)), Cue: questions[k].cue,
                   RightAnswer: questions[k].right }
                for k in std.range(0, count - 1)],
    blast: kit.ref('Blast'),
  }),
];

// ---- the question card under the top bar ----

// A sound button shows its icon while its first child is shown, and the crossed-out icon, its second, when not.
local soundButton(name, on, off, handler, x) = kit.obj(name, children=[
  kit.picture('On', on, kit.rect(size=[32, 32]), color=theme.ink),
  kit.picture('Off', off, kit.rect(size=[32, 32]), color=theme.muted) + { active: false },
]) + kit.rect([1, 0.5], [1, 0.5], [1, 0.5], [x, 0], [56, 56])
  + kit.with('Image', { color: theme.track, cornerRadius: 28 })
  + kit.with('Button', { onClick: [call(handler)], hitPadding: [4, 4] });

local cardHeight = 112;
local questionCard = kit.canvas('Question card', order=2, reference=theme.narrowest, children=[
  kit.panel('Card', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -96], [920, cardHeight]), children=[
    kit.hearts('Hearts', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [24, 0], [124, 36]), size=36),
    kit.text('Number', 'Question 1', kit.rect([0, 1], [0, 1], [0, 1], [168, -12], [400, 26]), size=theme.type.small,
             style='bold', color=accent, wrap=false),
    kit.text('Question', '', kit.rect([0, 1], [0, 1], [0, 1], [168, -40], [584, 62]), size=theme.type.body),
    soundButton('Music', 'icon:music-note-rounded', 'icon:music-off-rounded', 'OnMusic', -88),
    soundButton('Sound', 'icon:volume-up-rounded', 'icon:volume-off-rounded', 'OnSound', -24),
  ]) + { active: false },  // shown with the first question
]);

// ---- screens ----

local legend(name, art, text, y, color='#FFFFFF') = kit.obj(name, children=[
  kit.picture('Picture', art, kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [0, 0], [56, 56]), color=color),
  kit.text('Text', text, kit.rect([0, 0.5], [1, 0.5], [0, 0.5], [76, 0], [-76, 64])),
]) + kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, y], [560, 64]);

local instructions = kit.dialog('Instructions', 'Digestion maze quiz', size=[660, 536], children=[
  legend('You', 'art/player_side.svg', 'You are a bite of food. Swipe, or use the arrow keys, to steer.', -92),
  legend('Answers', 'art/pickup.svg', 'Read the question at the top, then go to the right answer.', -172),
  legend('Germs', 'art/germ_side.svg', 'Keep away from the germs: three catches end the game.', -252),
  legend('Tunnel', 'icon:swap-horiz-rounded', 'Where a row runs out at one side, it comes back in at the other.',
         -332, color='#C7666E'),  // as the mark at each end of such a row
  kit.button('Play', 'Play', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 36], [220, 64]), onClick=[call('Play')],
             color=accent),
]);

local intro = kit.dialog('Intro', 'Get ready!', size=[560, 300], children=[
  kit.text('Text', 'Each question has a maze of its own. The right answer may lie anywhere: read all the labels.',
           kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -92], [480, 120]), align='center'),
  kit.picture('Figure', 'art/player_side.svg', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [-40, 28], [56, 56])),
  kit.picture('Germ', 'art/germ_side.svg', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [40, 28], [56, 56])),
]);

// Over the frozen maze: a touch anywhere starts the game.
local touchToStart = kit.canvas('Touch to start', order=3, active=false, reference=theme.narrowest, children=[
  kit.obj('Anywhere') + kit.fill() + kit.with('Image', { color: '#00000000' })
  + kit.with('Button', { onClick: [call('TouchToStart')] }),
  // Above the figure, which stands in the maze's middle.
  kit.panel('Prompt', kit.rect(pos=[0, 20], size=[340, 72]), color=accent, radius=36, blocks=false, children=[
    kit.picture('Icon', 'icon:touch-app-rounded', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [28, 0], [36, 36])),
    kit.text('Text', 'Touch to start', kit.rect([0, 0], [1, 1], [0, 0.5], [76, 0], [-96, 0]), size=26,
             style='bold', color='#FFFFFF', wrap=false),
  ]),
]);

// While one maze gives way to the next.
local fade = kit.canvas('Fade', order=1, active=false, reference=theme.narrowest, children=[
  kit.panel('Veil', kit.fill(), color='#FFF7EFCC', radius=0, blocks=false),
  kit.panel('Pill', kit.rect(pos=[0, -60], size=[340, 72]), color=theme.card, radius=36, blocks=false, children=[
    kit.text('Text', 'Next maze…', kit.fill(), size=26, style='bold', color=accent, align='center', wrap=false),
  ]),
]);

local closing = kit.dialog('Closing', 'The last maze is done!', size=[600, 320], children=[
  kit.text('Message', '', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -92], [520, 72]), align='center'),
  kit.picture('Figure', 'art/player_down.svg', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 36], [96, 96])),
  kit.picture('Germ', 'art/germ_down.svg', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 36], [96, 96]))
  + { active: false },
]);

// The time, the count of right answers, and each question answered with its right answer, ticked or crossed as the
// pupil answered it: one row for each question a game asks.
local rowHeight = 34;
local answerRow(k) = kit.obj('Row %d' % (k + 1), active=false, children=[
  kit.picture('Right', 'icon:check-circle-rounded', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [0, 0], [28, 28]),
              color=theme.right),
  kit.picture('Wrong', 'icon:cancel-rounded', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [0, 0], [28, 28]),
              color=theme.wrong) + { active: false },
  kit.text('Text', '', kit.rect([0, 0], [1, 1], [0, 0.5], [40, 0], [-40, 0]), size=theme.type.small, wrap=false),
]) + kit.rect([0, 1], [1, 1], [0.5, 1], [0, -k * rowHeight], [0, rowHeight]);
local result = kit.result('Result', 'Quiz complete', shows='time', stars=0, size=[640, 572], accent=accent,
                          tint='#DCFCE7', children=[
  kit.text('Right answers', 'Right answers: 0 of 0', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -160], [560, 40]),
           size=26, style='bold', align='center', wrap=false),
  kit.obj('Answers', children=[answerRow(k) for k in std.range(0, asked - 1)])
  + kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -212], [540, asked * rowHeight]),
]);

{
  namespace: 'Maze.Simulation',
  layers: { Obstacle: 8, MazePlayer: 9, Germ: 10 },
} + kit.game(
  accent=accent,
  title='Digestion in man: maze quiz',
  hint='Steer onto the right answer; dodge the germs',
  help='Read the question at the top, then swipe (or use the arrow keys) to steer the bite of food onto the '
       + 'pickup whose label answers it. Germs chase you: three catches end the game. Each answer brings a new maze; '
       + 'a row that runs out at one side comes back in at the other.',
  background='#FDEDEA',
  stageSize=[28.8, 24.6],  // 29 px a unit at every shape, room for the question above the maze
  chips=[
    kit.chip('Clock', 'icon:timer-outline-rounded', '00:00'),
    kit.chip('Score', 'icon:check-circle-rounded', '0', width=104),
  ],
  world=world,
  pieces=[fade, questionCard, touchToStart],
  dialogs=[instructions, intro, closing, result],
)
