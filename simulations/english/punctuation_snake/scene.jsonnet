// Punctuation snake: a sentence shows without its marks and capitals, the word that needs the next one in red. The
// pupil swipes the snake onto the eggs that carry those marks and capital signs, in order, before the time bar runs
// out. The sentences are in data/sentences.json.
local field = import 'field.libsonnet';
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;
local accent = theme.subject.english;

local sound(name, clip, music=false, volume=0.8) =
  { name: name, clip: clip, volume: volume, pitch: 1, loop: music, isMusic: music };

local world = field.world + [
  kit.obj('Game') + kit.with('SnakeGameManager', {
    json: 'data/sentences.json',
    snakeType: 'Blue',
    snakeFood: kit.ref('Foods'),
    snakeObject: kit.ref('Snake'),
    time: 90,
    round: kit.ref('Game'),
  }) + kit.with('kit.GameRound', {
    countdown: 90,
    clockAtStart: false,
    // A won sentence's panel: its three stars grow in one after another.
    result: kit.ref('Win panel'),
    resultStars: kit.ref('Win panel/Card/Board/Stars'),
    starSeconds: 0.3,
  }) + kit.with('SnakeUIHandler', {
    questionText: kit.ref('Sentence/Card/Question'),
    mainMenu: kit.ref('Title panel'),
    winPanel: kit.ref('Win panel'),
    losePanel: kit.ref('Lose panel'),
    timeBar: kit.ref('Sentence/Card/Time/Fill'),
    countText: kit.ref('Sentence/Card/Count'),
  }),
  kit.obj('Sounds') + kit.with('AudioManager', {
    sounds: [
      sound('music', 'sound:music-calm', music=true, volume=0.4),
      sound('collect', 'sound:correct'),
      sound('wrong', 'sound:wrong'),
      sound('gameOver', 'sound:lose'),
      sound('win', 'sound:win'),
    ],
  }),
  kit.obj('Top buttons') + kit.with('TopButtons', {
    musicBtn: kit.ref('Music'),
    musicOnSprite: 'icon:music-note-rounded',
    musicOffSprite: 'icon:music-off-rounded',
    musicIcon: kit.ref('Music/Icon'),
  }),
];

// ---- the sentence card under the top bar: the sentence and the time left ----

local sentence = kit.canvas('Sentence', order=2, reference=theme.narrowest, children=[
  // 760 design pixels: grown by a fifth on a tablet-shaped screen it still fits a 4:3 one.
  kit.panel('Card', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -96], [760, 92]), children=[
    kit.text('Question', '', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -6], [-48, 62]), size=26, align='center'),
    kit.picture('Clock', 'icon:timer-outline-rounded', kit.rect([0, 0], [0, 0], [0, 0], [24, 6], [22, 22]),
                color=theme.muted),
    kit.panel('Time', kit.rect([0, 0], [1, 0], [0, 0], [56, 14], [-266, 8]), color=theme.track, radius=4,
              blocks=false, children=[
      kit.panel('Fill', kit.fill(), color=accent, radius=4, blocks=false)
      + { components: [c + (if c.type == 'Image' then { kind: 'filled', fillMethod: 'horizontal' } else {})
                       for c in super.components] },
    ]),
    // Which sentence this is, beside the time bar.
    kit.text('Count', '', kit.rect([1, 0], [1, 0], [1, 0], [-24, 4], [170, 26]), size=theme.type.small,
             color=theme.muted, align='right', wrap=false),
  ]) + kit.with('SnakePunctuationScaler', { mobileCustomScale: 1, tabCustomScale: 1.2 }),
]);

// ---- the panels ----

local scaled0 = { scale: [0, 0, 1] };
local wide = [0.5, 0];
local button(name, caption, x, action, quiet=false) =
  (if quiet then kit.quietButton else kit.button)(name, caption, kit.rect(wide, wide, wide, [x, 32], [236, 64]),
                                                  onClick=[action], color=accent)
  + scaled0;

local titlePanel = kit.dialog('Title panel', 'Punctuation snake', size=[700, 470], children=[
  kit.panel('Board', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -96], [620, 230]), color=theme.paper,
            blocks=false, children=[
    kit.text('Title text',
             'A sentence appears with no marks and no capital letters. Swipe to steer the snake onto the egg '
             + 'with the mark the red word needs: a comma, a full stop, a capital letter (Aa) and so on, in '
             + 'order, before the time runs out.',
             kit.fill(20), align='center') + scaled0,
  ]) + scaled0,
  button('Leave', 'Leave', -130, kit.leave, quiet=true) + { scale: [1, 1, 1] },
  button('Play', 'Play', 130, kit.call('Title panel', 'OnPlay')),
]) + kit.with('Snake_MainMenu', {
  exitBtn: kit.ref('Title panel/Card/Leave'),
  playBtn: kit.ref('Title panel/Card/Play'),
  titleBoard: kit.ref('Title panel/Card/Board'),
  titleText: kit.ref('Title panel/Card/Board/Title text'),
});

local winPanel = kit.dialog('Win panel', 'Well done!', size=[760, 470], order=6, children=[
  kit.panel('Board', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -92], [680, 240]), color=theme.paper,
            blocks=false, children=[
    kit.stars('Stars', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -16], [300, 90])),
    kit.text('Sentence', '', kit.rect([0, 0], [1, 0], [0.5, 0], [0, 16], [-40, 110]), size=26, style='bold',
             align='center'),
  ]) + scaled0,
  // Back to the first sentence: the whole game again, not this sentence.
  button('First sentence', 'First sentence', -130, kit.restart, quiet=true),
  button('Next', 'Next sentence', 130, kit.call('Win panel', 'OnNext')),
]) + kit.with('Snake_WinPanel', {
  nextBtn: kit.ref('Win panel/Card/Next'),
  exitBtn: kit.ref('Win panel/Card/First sentence'),
  board: kit.ref('Win panel/Card/Board'),
  sentence: kit.ref('Win panel/Card/Board/Sentence'),
});

local losePanel = kit.dialog('Lose panel', 'Not quite', size=[700, 420], order=6, children=[
  kit.panel('Board', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -92], [620, 180]), color=theme.paper,
            blocks=false, children=[
    kit.text('Reason', '', kit.fill(20), align='center'),
  ]) + scaled0,
  button('First sentence', 'First sentence', -130, kit.restart, quiet=true),
  button('Try again', 'Try again', 130, kit.call('Lose panel', 'OnRetry')),
]) + kit.with('Snake_LosePanel', {
  retryBtn: kit.ref('Lose panel/Card/Try again'),
  exitBtn: kit.ref('Lose panel/Card/First sentence'),
  board: kit.ref('Lose panel/Card/Board'),
  reason: kit.ref('Lose panel/Card/Board/Reason'),
});

local game = kit.game(
  accent=kit.theme.subject.english,
  title='Punctuation snake',
  hint='Swipe to steer the snake onto the mark the red word needs',
  help='Swipe up, down, left or right to steer. Eat the eggs in the order the sentence needs them: the red word '
       + 'shows where the next mark or capital letter (Aa) goes. A wrong egg or the end of the time bar loses '
       + 'the sentence.',
  chips=[kit.iconButton('Music', 'icon:music-note-rounded', kit.rect(size=[56, 56]),
                        onClick=[kit.call('Top buttons', 'OnMusic')])],
  world=world,
  // Wide enough for the field and no wider, so that a 4:3 screen shows its squares nearly as large as a wide one,
  // with the sentence card, grown there, still clear of the top row.
  stageSize=[13.3, 9],
  background='#FFF4E6',
  pieces=[field.labels, sentence],
  dialogs=[titlePanel, winPanel, losePanel],
);

// The field sits low in the picture so that the sentence card fits above it.
{ namespace: 'SnakeP' } + game + { objects: [
  if o.name == 'Main Camera' then o + { position: [0, 0.22, -10] } else o
  for o in super.objects
] }
