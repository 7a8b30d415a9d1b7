// The significant-figures quiz: a title screen, then fifteen questions of four answers with 16 seconds each. Stars
// for right answers fly to the counter; the kit's result closes the quiz.
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;

local game = 'Quiz';
local call(method, arg=null) = kit.call(game, method, arg);
local accent = theme.subject.physics;

// Answer boxes in two rows of two, as they stand when in place.
// They fit a 4:3 screen: 900 design pixels across.
local answerAt = [[-228, -26], [228, -26], [-228, -142], [228, -142]];
local answer(k) = kit.obj('Answer ' + k, children=[
  kit.text('Text', '', kit.rect([0, 0], [1, 1], [0, 0.5], [96, 0], [-112, 0]), size=30, style='bold', wrap=false),
]) + kit.rect(pos=answerAt[k - 1], size=[444, 96])
  + kit.with('Image', { sprite: 'art/answer_unanswered.svg' })
  + kit.with('Button', { onClick: [call('OnAnswer', k)] });

local box(name, layout, children) = kit.panel(name, layout, children=children);

local questionPanel = kit.obj('Question panel', active=false, children=[
  box('Question', kit.rect(pos=[0, 118], size=[900, 136]), [
    kit.text('Number', '1/15', kit.rect([0, 1], [0, 1], [0, 1], [28, -16], [120, 32]), size=theme.type.small,
             style='bold', color=accent, wrap=false),
    kit.text('Time up', 'Time’s up', kit.rect([1, 1], [1, 1], [1, 1], [-28, -16], [200, 32]), size=theme.type.small,
             style='bold', color=theme.wrong, align='right', wrap=false),
    // Below the number row, so that a question of two lines keeps clear of it.
    kit.text('Text', '', kit.rect([0, 0], [1, 1], [0.5, 0.5], [0, -22], [-56, -64]), size=28, align='center'),
  ]),
  answer(1),
  answer(2),
  answer(3),
  answer(4),
  kit.button('Next', 'Next question', kit.rect(pos=[0, -266], size=[300, 68]), onClick=[call('OnNextQuestion')],
             color=accent),
  box('Stars box', kit.rect(pos=[-352, 228], size=[196, 64]), [
    kit.picture('Icon', 'art/star_piece.svg', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [16, 0], [40, 40])),
    kit.text('Value', '0', kit.rect([0, 0], [1, 1], [0, 0.5], [68, 0], [-80, 0]), size=30, style='bold', wrap=false),
  ]),
  box('Timer box', kit.rect(pos=[352, 228], size=[196, 64]), [
    kit.picture('Icon', 'icon:timer-outline-rounded', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [16, 0], [36, 36]),
                color=theme.ink),
    kit.text('Value', '00:16', kit.rect([0, 0], [1, 1], [0, 0.5], [64, 0], [-76, 0]), size=30, style='bold',
             wrap=false),
  ]),
]) + kit.fill();

// Eight star pieces burst from the answers and fly to the counter.
local pieceStarts = [[-300, -40], [-150, 20], [0, -60], [150, 20], [300, -40], [-220, -150], [60, -170],
                     [240, -140]];
local flight = kit.obj('Flight', children=[
  kit.obj('Pieces', children=[
    kit.picture('Piece ' + (i + 1), 'art/star_piece.svg', kit.rect(pos=pieceStarts[i], size=[56, 56]))
    + { active: false, scale: [0, 0, 1] }
    for i in std.range(0, 7)
  ]) + kit.fill(),
  kit.obj('Starts', children=[
    kit.obj('Start ' + (i + 1)) + kit.rect(pos=pieceStarts[i], size=[0, 0]) for i in std.range(0, 7)
  ]) + kit.fill(),
  kit.obj('Target') + kit.rect(pos=[-402, 228], size=[0, 0]),
]) + kit.fill();

local titleScreen = [
  kit.obj('Title', children=[
    kit.text('Heading', 'Significant figures', kit.rect(pos=[0, 64], size=[760, 80]), size=56, style='bold',
             color='#FFFFFF', align='center', wrap=false),
    kit.text('Rules', 'Fifteen questions, 16 seconds each, and ten stars for every right answer',
             kit.rect(pos=[0, -52], size=[700, 84]), size=30, color='#DCE6FF', align='center'),
  ]) + kit.rect(pos=[0, 70], size=[860, 320]) + kit.with('Image', { sprite: 'art/title_card.svg' }),
  kit.button('Start', "Let's start", kit.rect(pos=[0, -190], size=[320, 80]), onClick=[call('OnLetsStart')],
             color=accent),
];

// After the last question: the stars won, out of the 150 of fifteen right answers, with the kit's Leave and Play
// again.
local result = kit.result('Result', 'Quiz complete', shows=null, stars=0, size=[560, 420], accent=kit.theme.subject.physics,
                          children=[
  kit.picture('Star', 'art/star_piece.svg', kit.rect(pos=[-90, 50], size=[96, 96])),
  kit.text('Total', '0', kit.rect(pos=[40, 58], size=[160, 72]), size=56, style='bold', wrap=false),
  kit.text('Out of', 'stars out of 150', kit.rect(pos=[0, -26], size=[400, 36]), color=theme.muted,
           align='center', wrap=false),
  kit.text('Right count', '', kit.rect(pos=[0, -66], size=[400, 36]), style='bold', align='center', wrap=false),
]);

kit.game(
  accent=kit.theme.subject.physics,
  title='Significant figures quiz',
  hint='Pick the right answer before the clock runs out',
  help='Read each question and tap the answer you think is right within 16 seconds. A right answer earns ten '
       + 'stars; after a wrong or missed one the right answer is shown. There are fifteen questions.',
  background='#EAF0FB',
  board=[kit.picture('Backdrop art', 'art/backdrop.svg', kit.fill())],
  chips=[
    kit.obj('Mute', children=[
      kit.picture('Icon', 'icon:volume-up-rounded', kit.rect(size=[32, 32]), color=theme.ink),
    ]) + kit.rect(size=[56, 56]) + kit.with('Image', { color: theme.card, cornerRadius: 28 })
    + kit.with('Button', { onClick: [kit.call('Sounds', 'ToggleMute')], hitPadding: [4, 4] }),
  ],
  pieces=[
    kit.canvas('Play', order=1, reference=theme.narrowest, children=titleScreen + [questionPanel, flight]),
  ],
  dialogs=[result],
  world=[
    kit.obj('Sounds', children=[
      kit.obj('Title track') + kit.with('AudioSource', { clip: 'sound:music-calm', loop: true, playOnEnable: true }),
      kit.obj('Completion') + kit.with('AudioSource', { clip: 'sound:win' }),
      kit.obj('Click') + kit.with('AudioSource', { clip: 'sound:click' }),
      kit.obj('Right') + kit.with('AudioSource', { clip: 'sound:correct' }),
      kit.obj('Wrong') + kit.with('AudioSource', { clip: 'sound:wrong' }),
      kit.obj('Failure') + kit.with('AudioSource', { clip: 'sound:lose' }),
    ]) + kit.with('SIGFIGSoundController', {
      GameplayTitleTrack: kit.ref('Sounds/Title track'),
      GameCompletionSound: kit.ref('Sounds/Completion'),
      ClickSound: kit.ref('Sounds/Click'),
      RightAnswerSound: kit.ref('Sounds/Right'),
      WrongAnswerSound: kit.ref('Sounds/Wrong'),
      FailureSound: kit.ref('Sounds/Failure'),
      muteIcon: kit.ref('Top bar/Buttons/Mute/Icon'),
      soundOnSprite: 'icon:volume-up-rounded',
      soundOffSprite: 'icon:volume-off-rounded',
    }),
    // Each question's 16 seconds run on the round's clock, which the quiz starts as a question loads.
    kit.obj(game) + kit.with('kit.GameRound', {
      countdown: 16,
      clockAtStart: false,
      clockText: kit.ref('Play/Question panel/Timer box/Value'),
      timeUp: [call('OnTimeUp')],
    } + kit.resultFields('Result', shows=null)) + kit.with('GameController', {
      QuestionNumber: 1,
      round: kit.ref('World/' + game),
      QuizTitle: kit.ref('Play/Title'),
      StartButton: kit.ref('Play/Start'),
      QuestionPanel: kit.ref('Play/Question panel'),
      QuestionContainer: kit.ref('Play/Question panel/Question'),
      Answer1Container: kit.ref('Play/Question panel/Answer 1'),
      Answer2Container: kit.ref('Play/Question panel/Answer 2'),
      Answer3Container: kit.ref('Play/Question panel/Answer 3'),
      Answer4Container: kit.ref('Play/Question panel/Answer 4'),
      NextContainer: kit.ref('Play/Question panel/Next'),
      StarsContainer: kit.ref('Play/Question panel/Stars box'),
      TimerContainer: kit.ref('Play/Question panel/Timer box'),
      ConstellationContainer: kit.ref('Play/Flight/Pieces'),
      ConstellationPositionContainer: kit.ref('Play/Flight/Starts'),
      AllAnswerSprites: [kit.ref('Play/Question panel/Answer ' + k) for k in [1, 2, 3, 4]],
      QuestionText: kit.ref('Play/Question panel/Question/Text'),
      Answer1Text: kit.ref('Play/Question panel/Answer 1/Text'),
      Answer2Text: kit.ref('Play/Question panel/Answer 2/Text'),
      Answer3Text: kit.ref('Play/Question panel/Answer 3/Text'),
      Answer4Text: kit.ref('Play/Question panel/Answer 4/Text'),
      StarText: kit.ref('Play/Question panel/Stars box/Value'),
      QuestionNumberText: kit.ref('Play/Question panel/Question/Number'),
      LeaderBoardStarText: kit.ref('Result/Card/Total'),
      RightCountText: kit.ref('Result/Card/Right count'),
      TimeUpNote: kit.ref('Play/Question panel/Question/Time up'),
      StarTarget: kit.ref('Play/Flight/Target'),
      RightAnswerSprite: 'art/answer_right.svg',
      WrongAnswerSprite: 'art/answer_wrong.svg',
      UnAnsweredSprite: 'art/answer_unanswered.svg',
    }),
  ],
) + { namespace: 'SIGFIG_QUIZ' }
