// Fill in the blanks: eight sentences on the Sun, the stars and life on Earth, one shown at a time, and eight word
// chips to drag onto their blanks. A wrong drop costs a fifth of the health; the game ends when every blank is
// filled or the health is gone, and the score screen opens a review of every sentence with its word.
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;

local accent = theme.subject.english;
// Four chips to a row and the sentence card fit a 4:3 screen.
local chipSize = [200, 88];
local blankSize = [340, 84];
local chipAt(i) = [-318 + 212 * (i % 4), if i < 4 then -126 else -230];

// ---- the sentence, its blank and the chips ----

local blankTemplate = kit.obj('Blank template', active=false, children=[
  kit.text('Word', '', kit.fill(), size=28, style='bold', color=theme.ink, align='center', wrap=false)
  + { active: false },
  kit.picture('Mark', 'art/tick.svg', kit.rect([1, 1], [1, 1], [0.5, 0.5], [-6, -6], [40, 40])) + { active: false },
]) + kit.rect(pos=[0, 0], size=blankSize)
  + kit.with('Image', { sprite: 'kit:art/slot.svg', kind: 'sliced', border: 16, color: '#F0A97A' });

local chip(i) = kit.obj('Chip %d' % (i + 1), children=[
  kit.text('Text', '', kit.fill(8), size=22, style='bold', color=theme.ink, align='center'),
]) + kit.rect(pos=chipAt(i), size=chipSize)
  + kit.with('Image', { color: theme.card, cornerRadius: 18 })
  + kit.with('DragAndDropOption', { hitPadding: [4, 4] });

local questionData = kit.obj('Question data', children=[
  kit.panel('Sentence card', kit.rect(pos=[0, 160], size=[760, 200]), children=[
    kit.text('Page', '', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -14], [-48, 28]), size=theme.type.small,
             color=theme.muted, align='center', wrap=false),
    kit.text('Question', '', kit.rect([0, 0], [1, 1], [0.5, 0.5], [0, -10], [-64, -64]), size=28,
             align='center'),
  ]),
  // A finger's width in from the edge of a 4:3 screen.
  kit.iconButton('Previous', 'icon:chevron-left-rounded', kit.rect(pos=[-416, 160], size=[64, 64])),
  kit.iconButton('Next', 'icon:chevron-right-rounded', kit.rect(pos=[416, 160], size=[64, 64])),
  blankTemplate,
  kit.obj('Blanks') + kit.fill(),
  kit.obj('Chips', children=[chip(i) for i in std.range(0, 7)]) + kit.fill(),
]) + kit.fill();

local gameplay = kit.obj('Gameplay', active=false, children=[questionData]) + kit.fill();

// ---- the main menu: the Sun grows, the title slides in, the play button rises ----

local menu = kit.obj('Menu', children=[
  kit.picture('Logo', 'emoji:sun', kit.rect(pos=[0, 130], size=[180, 180])) + { scale: [0, 0, 1] },
  kit.panel('Banner', kit.rect(pos=[-1400, -40], size=[760, 120]), color=accent, radius=24, children=[
    kit.text('Title', 'Fill in the blanks', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -14], [0, 48]), size=36,
             style='bold', color='#FFFFFF', align='center', wrap=false),
    kit.text('Subtitle', 'The Sun, the stars and life on Earth', kit.rect([0, 0], [1, 0], [0.5, 0], [0, 16], [0, 36]),
             color='#FFFFFF', align='center', wrap=false),
  ]),
  kit.button('Play', 'Play', kit.rect(pos=[0, -290], size=[240, 72]), color=accent),
]) + kit.fill() + kit.with('MainMenu', {
  gameplayPanel: kit.ref('Gameplay'),
  playBtn: kit.ref('Menu/Play'),
  playButtonTransform: kit.ref('Menu/Play'),
  mainLogo: kit.ref('Menu/Logo'),
  banner: kit.ref('Menu/Banner'),
  targetX: 0,
  buttonTargetY: -180,
});

// ---- the end: the outcome grows in; five seconds on, the score with its stars ----

local count(name, caption, x) = kit.obj(name, children=[
  kit.text('Caption', caption, kit.rect([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 28]), size=theme.type.small,
           color=theme.muted, align='center', wrap=false),
  kit.text('Value', '0', kit.rect([0, 0], [1, 0], [0.5, 0], [0, 0], [0, 40]), size=32, style='bold',
           align='center', wrap=false),
]) + kit.rect(pos=[x, -40], size=[180, 72]);

// The kit's dialog with no heading of its own: the outcome and then the score each bring theirs.
local gameOver = kit.dialog('Game over', '', size=[620, 420], order=6, children=[
  kit.obj('Animation', children=[
    kit.obj('Outcome', scale=[0, 0, 1], children=[
      kit.picture('Sun', 'emoji:sun', kit.rect(pos=[0, 60], size=[140, 140])),
      kit.text('Heading', 'Well done!', kit.rect(pos=[0, -56], size=[540, 48]), size=36, style='bold',
               align='center', wrap=false),
      kit.text('Outcome text', '', kit.rect(pos=[0, -104], size=[540, 36]), color=theme.muted, align='center',
               wrap=false),
    ]) + kit.fill(),
  ]) + kit.fill(),
  kit.obj('Score', active=false, children=[
    kit.text('Heading', 'Your score', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -28], [-64, 44]), size=34,
             style='bold', align='center', wrap=false),
    kit.stars('Stars', kit.rect(pos=[0, 76], size=[312, 96]), size=84),
    count('First try', 'Right first time', -190),
    // Sentences, not drops: five wrong words on one sentence are one sentence with a wrong word.
    count('Wrong', 'Had a wrong word', 0),
    count('Not done', 'Not done', 190),
    // Play again is the one filled button; Review and Leave are quiet beside it.
    kit.quietButton('Review', 'Review', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [-190, 32], [170, 64]), color=accent),
    kit.button('Play again', 'Play again', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 32], [190, 64]),
               color=accent),
    kit.quietButton('Leave', 'Leave', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [190, 32], [170, 64]),
                    color=accent),
  ]) + kit.fill(),
]) + kit.with('GameOver', {
  animationPanel: kit.ref('Game over/Card/Animation'),
  scorePanel: kit.ref('Game over/Card/Score'),
  resultPanel: kit.ref('Review panel'),
  correctAnswer: kit.ref('Game over/Card/Score/First try/Value'),
  wrongAnswer: kit.ref('Game over/Card/Score/Wrong/Value'),
  notDoneAnswer: kit.ref('Game over/Card/Score/Not done/Value'),
  resultButton: kit.ref('Game over/Card/Score/Review'),
  retryButton: kit.ref('Game over/Card/Score/Play again'),
  ExitButton: kit.ref('Game over/Card/Score/Leave'),
  GameOverTextImage: kit.ref('Game over/Card/Animation/Outcome'),
  outcomeText: kit.ref('Game over/Card/Animation/Outcome/Outcome text'),
  outcomeHeading: kit.ref('Game over/Card/Animation/Outcome/Heading'),
});

// ---- the review: each sentence with its word ----

local reviewPanel = kit.canvas('Review panel', order=7, modal=true, reference=theme.narrowest, children=[
  kit.panel('Dim', kit.fill(), color=theme.dim, radius=0),
  kit.panel('Card', kit.rect(size=[880, 480]), children=[
    kit.text('Heading', 'The right words', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -28], [-64, 44]), size=32,
             style='bold', align='center', wrap=false),
    kit.text('Page', '', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -76], [-64, 28]), size=theme.type.small,
             color=theme.muted, align='center', wrap=false),
    kit.iconButton('Close', 'icon:close-rounded', kit.rect([1, 1], [1, 1], [1, 1], [-16, -16], [56, 56])),
    kit.text('Question', '', kit.rect(pos=[0, 50], size=[660, 150]), size=28, align='center'),
    kit.obj('Answers') + kit.rect(pos=[0, -90], size=blankSize),
    kit.iconButton('Previous', 'icon:chevron-left-rounded', kit.rect(pos=[-380, 0], size=[64, 64])),
    kit.iconButton('Next', 'icon:chevron-right-rounded', kit.rect(pos=[380, 0], size=[64, 64])),
  ]),
]) + kit.with('ResultPanel', {
  questionText: kit.ref('Review panel/Card/Question'),
  answersList: [],
  left: kit.ref('Review panel/Card/Previous'),
  right: kit.ref('Review panel/Card/Next'),
  crossBtn: kit.ref('Review panel/Card/Close'),
  pageText: kit.ref('Review panel/Card/Page'),
});

// ---- the top bar: health and sound ----

local health = kit.obj('Health', children=[
  kit.picture('Icon', 'emoji:high-voltage', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [14, 0], [30, 30])),
  kit.panel('Track', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [52, 0], [108, 18]), color=theme.track, radius=9,
            blocks=false),
  kit.obj('Bar') + kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [52, 0], [108, 18])
  + kit.with('Image', { sprite: 'art/bar_100.svg', kind: 'filled', fillMethod: 'horizontal', blocksPointer: false }),
  kit.text('Percent', '', kit.rect([1, 0.5], [1, 0.5], [1, 0.5], [-14, 0], [72, 32]), style='bold',
           align='right', wrap=false),
]) + kit.rect(size=[250, 56]) + kit.with('Image', { color: theme.card, cornerRadius: 28, blocksPointer: false })
  + kit.with('HealthBar', {
    bar100: 'art/bar_100.svg',
    bar80: 'art/bar_80.svg',
    bar60: 'art/bar_60.svg',
    bar40: 'art/bar_40.svg',
    energyIcon: 'emoji:high-voltage',
    crossIcon: 'emoji:broken-heart',
    bar: kit.ref('Health/Bar'),
    icon: kit.ref('Health/Icon'),
  }) + { kitWidth:: 250 };

local sound(name, icon, active) = kit.iconButton(name, icon, kit.rect(size=[56, 56])) + { active: active };

local sounds = kit.obj('Sounds') + kit.with('AudioManager', {
  sounds: [
    { name: 'main', clip: 'sound:music-calm', volume: 0.5, pitch: 1, loop: true, isMusic: true },
    { name: 'drag', clip: 'sound:drag', volume: 0.8, pitch: 1, loop: false, isMusic: false },
    { name: 'correct', clip: 'sound:correct', volume: 0.9, pitch: 1, loop: false, isMusic: false },
    { name: 'wrong', clip: 'sound:wrong', volume: 0.9, pitch: 1, loop: false, isMusic: false },
    { name: 'gameOver', clip: 'sound:whoosh', volume: 0.9, pitch: 1, loop: false, isMusic: false },
  ],
});

local manager = kit.obj('Game') + kit.with('GameManager', {
  optionButtons: [kit.ref('Chips/Chip %d' % (i + 1)) for i in std.range(0, 7)],
  blankContainer: kit.ref('Question data/Blanks'),
  answerContainer: kit.ref('Review panel/Card/Answers'),
  blankOptionTemplate: kit.ref('Blank template'),
  healthBar: kit.ref('Health'),
  gameOver: kit.ref('Game over'),
  questionDataRoot: kit.ref('Question data'),
  tick: 'art/tick.svg',
  cross: 'art/cross.svg',
  mainMenuPanel: kit.ref('Menu'),
  gamePlayPanel: kit.ref('Gameplay'),
  changeQuestion: kit.ref('Game'),
  questionsJson: 'data/questions.json',
  round: kit.ref('Game'),
}) + kit.with('kit.GameRound', {
  lives: 100,
  livesBar: kit.ref('Health/Bar'),
  livesText: kit.ref('Health/Percent'),
  clockAtStart: false,
  // The game-over card; its stars grow in once the score shows.
  result: kit.ref('Game over'),
  resultStars: kit.ref('Game over/Card/Score/Stars'),
  starSeconds: 0.3,
}) + kit.with('ChangeQuestion', {
  questionText: kit.ref('Sentence card/Question'),
  previousButton: kit.ref('Question data/Previous'),
  nextButton: kit.ref('Question data/Next'),
  pageText: kit.ref('Sentence card/Page'),
  nextCue: accent,
}) + kit.with('SoundController', {
  on: kit.ref('Sound on'),
  off: kit.ref('Sound off'),
});

{ namespace: 'TheDyingSun' } + kit.game(
  accent=kit.theme.subject.english,
  // Short enough for the top bar beside the health chip on a 4:3 screen; the menu's banner names the topic.
  title='Fill in the blanks',
  hint='Drag each word into its blank',
  help='Read each sentence and drag the word that completes it into the box. Use the arrows to move between the ' +
       'eight sentences. A wrong word costs a fifth of your health; words right at the first try earn the stars.',
  chips=[health, sound('Sound on', 'icon:volume-up-rounded', true), sound('Sound off', 'icon:volume-off-rounded', false)],
  world=[sounds, manager],
  pieces=[kit.canvas('Play', order=1, reference=theme.narrowest, children=[gameplay, menu])],
  dialogs=[gameOver, reviewPanel],
  background='#FFF7ED',
)
