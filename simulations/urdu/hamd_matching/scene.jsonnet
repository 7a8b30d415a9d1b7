// Hamd: match the answers. After the start panel and the hymn's popup, the board deals ten answer cards; one
// question on the hymn shows at a time, and the pupil drags its answer onto the drop area under it. Everything is
// laid out from the right; every Urdu text is set in Nastaliq, no smaller than 32.
local hymn = import 'hymn.libsonnet';
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;

local urdu = theme.subject.urdu;
local nastaliq = theme.type.nastaliq;
local n = std.length(hymn.questions);

// Places on the board, in design pixels from the screen's centre. The cards lie in two rows of five, from the right;
// everything fits the 920 pixels a 4:3 screen leaves, and keeps its size on a wider one.
local boardAt = [130, 100];
local dropAt = [140, -38];
local slotAt(k) = [372 - 186 * (k % 5), if k < 5 then -133 else -251];
local slotSize = [176, 96];

local at(pos, size) = kit.rect(pos=pos, size=size);
local urduText(name, text, layout, size=nastaliq, color=theme.ink, align='right', style='regular', wrap=true) =
  kit.text(name, text, layout, size=size, color=color, align=align, style=style, wrap=wrap);
local scaled0 = { scale: [0, 0, 1] };

// A button with an Urdu word on it.
// Nastaliq sits low in its line: its words are raised a little to look centred on a button.
local raised = kit.rect([0, 0], [1, 1], [0.5, 0.5], [0, 6], [0, 0]);
local urduButton(name, text, layout, onClick, color=urdu) = kit.obj(name, children=[
  urduText('Text', text, raised, color='#FFFFFF', align='center', wrap=false),
]) + layout + kit.with('Image', { color: color, cornerRadius: 18 }) + kit.with('Button', { onClick: onClick });
local quietUrduButton(name, text, layout, onClick) = kit.obj(name, children=[
  urduText('Text', text, raised, color=urdu, align='center', wrap=false),
]) + layout + kit.with('Image', { color: '#FCE7F3', cornerRadius: 18 }) + kit.with('Button', { onClick: onClick });

local game(method) = [kit.call('Game', method)];
local pulse = { name: 'pulse', loop: true, tracks: [{ property: 'scale', keys: [
  { time: 0, value: [1] }, { time: 0.6, value: [1.06], ease: 'inOutQuad' }, { time: 1.2, value: [1] },
] }] };

// ---- the board ----

// A line to complete takes two lines of Nastaliq on the board, both above the board's band of ornaments.
local questionArea = kit.rect([0, 0], [1, 1], [0.5, 0.5], [0, 12], [-20, -24]);
local question(q) = urduText('Question ' + q.id, q.question, questionArea, align='center')
  + { active: false }
  + kit.with('QuestionID', { _QuestionID: q.id })
  + kit.with('Animator', { state: 'appear', clips: [{ name: 'appear', tracks: [
    { property: 'scale', keys: [{ time: 0, value: [0.85] }, { time: 0.3, value: [1], ease: 'outQuad' }] },
    { property: 'alpha', keys: [{ time: 0, value: [0] }, { time: 0.3, value: [1] }] },
  ] }] });

local card(q) = kit.obj('Card ' + q.id, active=false, children=[
  urduText('Words', q.answer, kit.fill(6), align='center', wrap=false),
]) + at([0, -600], slotSize)
  + kit.with('Image', { sprite: 'art/card.svg' })
  + kit.with('MoveQuestionManager', { AnswerID: q.id, Target: kit.ref('Play/Drop area') })
  + kit.with('Animator', { clips: [{ name: 'placed', tracks: [{ property: 'scale', keys: [
    // Gone by the time the next question shows, 0.2 s after it starts.
    { time: 0, value: [1] }, { time: 0.08, value: [1.08] }, { time: 0.2, value: [0] },
  ] }] }, { name: 'dealt', tracks: [{ property: 'scale', keys: [
    // Dealt cards grow to their size over the second before they may be picked up, so a pupil sees them arrive
    // rather than pressing on cards that do not yet answer.
    { time: 0, value: [0.6] }, { time: 1, value: [1], ease: 'outQuad' },
  ] }] }] });

local mark(name, right) = kit.obj(name, active=false, children=[
  kit.panel('Disc', kit.rect([1, 0.5], [1, 0.5], [1, 0.5], [0, 0], [56, 56]), color=if right then theme.right else theme.wrong,
            radius=28, blocks=false, children=[
    kit.picture('Icon', if right then 'icon:check-rounded' else 'icon:close-rounded', kit.rect(size=[40, 40])),
  ]),
  urduText('Word', if right then 'درست' else 'غلط', kit.rect([0, 0], [1, 1], [0, 0.5], [0, 0], [-64, 0]),
           color=if right then theme.right else theme.wrong, style='bold', wrap=false),
]) + at([dropAt[0] - 250, dropAt[1]], [160, 72]);

local bar(name, fill, color, textName, text) = kit.panel(name + ' track', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, 0], [200, 30]),
                                                          color=theme.track, radius=15, blocks=false, children=[
  kit.obj(name) + kit.fill() + kit.with('Image', { color: color, cornerRadius: 15, kind: 'filled',
                                                   fillMethod: 'horizontal', fillAmount: fill, blocksPointer: false }),
] + (if textName == null then [] else [
  kit.text(textName, text, kit.fill(), size=theme.type.small, style='bold', align='center', wrap=false),
]));

local status = kit.panel('Status', at([-340, 80], [240, 240]), children=[
  urduText('Score caption', 'نمبر', kit.rect([1, 1], [1, 1], [1, 1], [-16, -4], [110, 64])),
  // The score out of ten, in one form ("2.5"), the round's.
  kit.text('Score', '0', kit.rect([0, 1], [0, 1], [0, 1], [16, -18], [52, 36]), size=26, style='bold',
           align='right', wrap=false),
  kit.text('Out of', '/ 10', kit.rect([0, 1], [0, 1], [0, 1], [72, -18], [60, 36]), size=26, color=theme.muted,
           wrap=false),
  bar('Score bar', 0, urdu, null, '') + { components: [c + (if c.type == 'RectLayout' then
    { anchoredPosition: [0, -70] } else {}) for c in super.components] },
  // Every card dropped in the box uses one turn, right or wrong: the count is of turns left, not of lives.
  urduText('Lives caption', 'باریاں', kit.rect([1, 1], [1, 1], [1, 1], [-16, -110], [130, 64])),
  kit.text('Lives', '15', kit.rect([0, 1], [0, 1], [0, 1], [16, -124], [80, 36]), size=26, style='bold',
           wrap=false),
  bar('Life bar', 1, theme.right, null, '') + { components: [c + (if c.type == 'RectLayout' then
    { anchoredPosition: [0, -184] } else {}) for c in super.components] },
]);

local board = kit.canvas('Board', order=1, reference=theme.narrowest, children=[
  kit.obj('Play', children=[
    status,
    // Item 0: the drop area, grown in.
    kit.obj('Drop area', children=[
      urduText('Hint', 'جواب یہاں چھوڑیں', kit.fill(8), color=theme.muted, align='center', wrap=false),
    ]) + at(dropAt, [340, 90]) + kit.with('Image', { sprite: 'art/drop.svg' }) + scaled0,
    // Item 1: the question board, which slides down from above the screen.
    kit.obj('Question board', children=[question(q) for q in hymn.questions])
    + at([boardAt[0], 520], [660, 190]) + kit.with('Image', { sprite: 'art/board.svg', blocksPointer: false }),
    // Place 0 and the ten card places, shown as the board is dealt.
    kit.obj('Board place', active=false) + at(boardAt, [10, 10]),
  ] + [
    kit.obj('Place ' + (k + 1), active=false) + at(slotAt(k), slotSize)
    + kit.with('Image', { sprite: 'art/slot.svg', blocksPointer: false })
    for k in std.range(0, n - 1)
  ] + [
    // Items 2 to 11: the tiles under the cards, flying up from below.
    kit.obj('Tile ' + (k + 1)) + at([slotAt(k)[0], -560], slotSize)
    + kit.with('Image', { sprite: 'art/tile.svg', blocksPointer: false })
    for k in std.range(0, n - 1)
  ] + [mark('Correct mark', true), mark('Wrong mark', false)]
    + [card(q) for q in hymn.questions])
  + kit.fill(),
]);

// ---- the intro: the start panel, then the hymn ----

local ornament(name, pos, size=64) = kit.picture(name, 'art/ornament.svg', at(pos, [size, size]));

local startPanel = kit.canvas('Start panel', order=3, modal=true, reference=theme.narrowest, children=[
  kit.panel('Dim', kit.fill(), color=theme.dim, radius=0),
  kit.obj('Banner', children=[
    urduText('Title', hymn.title, kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -70], [600, 100]), size=56,
             color=urdu, align='center', style='bold', wrap=false),
    urduText('Words', 'حمد پڑھیں، پھر ہر سوال کا درست جواب خانے میں رکھیں۔',
             kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 20], [680, 170]), align='center'),
  ]) + at([0, 720], [760, 340]) + kit.with('Image', { sprite: 'art/banner.svg' }),
  urduButton('Play', 'آئیں کھیلیں', at([0, -190], [260, 96]), game('GameStartPanelClose'))
  + scaled0 + kit.with('Animator', { clips: [pulse] }),
  kit.obj('Banner place') + at([0, 50], [10, 10]),
  kit.obj('Start ornaments', active=false, children=[ornament('Right', [210, -190]), ornament('Left', [-210, -190])])
  + kit.fill(),
]);

local couplet(i) = kit.obj('Couplet ' + (i + 1), children=[
  urduText('First', hymn.lines[2 * i], kit.rect([0.5, 0.5], [1, 0.5], [1, 0.5], [0, 0], [-12, 84]), align='center',
           wrap=false),
  urduText('Second', hymn.lines[2 * i + 1], kit.rect([0, 0.5], [0.5, 0.5], [0, 0.5], [0, 0], [-12, 84]),
           align='center', wrap=false),
]) + kit.rect([0, 1], [1, 1], [0.5, 1], [0, -80 - 80 * i], [-32, 84]);

// The hymn's couplets stand two lines to a row where the screen is wide enough, else one line under the other
// (HymnCard), so the Nastaliq keeps its size; the popup covers the top bar, whose hint it would run under.
local hymnPopup = kit.canvas('Hymn popup', order=6, modal=true, active=false, reference=theme.narrowest, children=[
  kit.panel('Dim', kit.fill(), color=theme.dim, radius=0),
  kit.panel('Hymn card', at([0, -800], [1240, 428]), children=[
    urduText('Title', hymn.title, kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -4], [300, 76]), size=40, color=urdu,
             align='center', style='bold', wrap=false),
  ] + [couplet(i) for i in std.range(0, 3)]),
  urduButton('Begin', 'شروع کریں', at([0, -290], [260, 96]), game('GameStartPopupClose'))
  + scaled0 + kit.with('Animator', { clips: [pulse] }),
  kit.obj('Hymn place') + at([0, -14], [10, 10]),
  kit.obj('Hymn ornaments', active=false, children=[ornament('Right', [210, -290], 56), ornament('Left', [-210, -290], 56)])
  + kit.fill(),
]) + kit.with('HymnCard', {
  card: kit.ref('Hymn popup/Hymn card'),
  place: kit.ref('Hymn popup/Hymn place'),
  begin: kit.ref('Hymn popup/Begin'),
  ornaments: kit.ref('Hymn popup/Hymn ornaments'),
  couplets: [kit.ref('Hymn popup/Hymn card/Couplet ' + (i + 1)) for i in std.range(0, 3)],
});

// ---- the result and the answers page ----

local grades = [
  { name: 'Bahtreen', text: 'بہترین', color: theme.right },
  { name: 'Shabash', text: 'شاباش', color: theme.right },
  { name: 'Mazeed Bahtar', text: 'مزید بہتر کریں', color: urdu },
  { name: 'Dubara Koshish', text: 'دوبارہ کوشش کریں', color: theme.wrong },
];

local result = kit.canvas('Result', order=3, modal=true, active=false, reference=theme.narrowest, children=[
  kit.panel('Dim', kit.fill(), color=theme.dim, radius=0),
  kit.panel('Result card', at([0, -40], [760, 520]), children=[
    kit.obj('Grades', children=[
      urduText(g.name, g.text, kit.fill(), size=44, color=g.color, align='center', style='bold', wrap=false)
      + { active: false }
      for g in grades
    ]) + kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -16], [600, 96]),
    kit.stars('Star row', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -120], [300, 104]), size=84),
    kit.text('Score', '0 / 10', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -236], [240, 48]), size=36,
             style='bold', align='center', wrap=false),
    urduText('Turns over', 'باریاں ختم ہو گئیں', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -280], [500, 80]),
             color=theme.muted, align='center', wrap=false) + { active: false },
    kit.obj('Ornaments', children=[ornament('Right', [300, 0], 48), ornament('Left', [-300, 0], 48)])
    + kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -150], [700, 64]),
    kit.obj('Buttons', children=[
      urduButton('Again', 'دوبارہ کھیلیں', kit.rect(pos=[236, 0], size=[220, 96]), [kit.restart]),
      quietUrduButton('Answers', 'درست جواب', kit.rect(pos=[0, 0], size=[220, 96]), game('ShowCorrectAnswers')),
      quietUrduButton('Quit', 'باہر جائیں', kit.rect(pos=[-236, 0], size=[220, 96]), [kit.leave]),
    ]) + kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 28], [700, 96]),
  ]),
]) + kit.with('CanvasGroup', { alpha: 1 }) + kit.with('kit.Dialog', { card: kit.ref('Result/Result card') });

local answerRow(k) = urduText('Answer ' + (k + 1), hymn.questions[k].review,
                              kit.rect([if k < 5 then 0.5 else 0, 1], [if k < 5 then 1 else 0.5, 1], [1, 1],
                                       [-24, -84 - 84 * (k % 5)], [-32, 72]), wrap=false);

// As wide as a 4:3 screen allows, so its Nastaliq keeps its full size on every shape: each half holds the longest row.
local answersPage = kit.canvas('Answers page', order=4, modal=true, active=false, reference=theme.narrowest,
                              children=[
  kit.panel('Dim', kit.fill(), color=theme.dim, radius=0),
  kit.panel('Card', at([0, -74], [880, 548]), children=[
    urduText('Heading', 'درست جواب', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -2], [400, 72]), size=36,
             color=urdu, align='center', style='bold', wrap=false),
  ] + [answerRow(k) for k in std.range(0, n - 1)] + [
    // Beside the heading, so that the ten rows have the card's height.
    urduButton('Back', 'واپس', kit.rect([0, 1], [0, 1], [0, 1], [20, -12], [200, 84]), game('CorrectAnswersPanelClose')),
  ]),
]);

// ---- the world: the game and its sounds ----

local world = [
  kit.obj('Sound player', children=[
    kit.obj('Effects') + kit.with('AudioSource', { volume: 0.8 }),
    kit.obj('Music') + kit.with('AudioSource', { loop: true }),
  ]) + kit.with('SoundManager', {
    playSound: kit.ref('Sound player/Effects'),
    playMusic: kit.ref('Sound player/Music'),
    soundInfos: [
      { soundId: 'Correct', soundClip: 'sound:correct' },
      { soundId: 'Wrong', soundClip: 'sound:wrong' },
      { soundId: 'Win', soundClip: 'sound:win' },
    ],
    musicInfos: [{ musicId: 'main_menu', musicClip: 'sound:music-calm' }],
  }),
  kit.obj('Drag sound') + kit.with('AudioSource', { clip: 'sound:drag', volume: 0.6 }),
  kit.obj('Animations') + kit.with('AnimationManager', {
    StartGamePanel: [kit.ref('Start panel/Dim'), kit.ref('Start panel/Banner'), kit.ref('Start panel/Play'),
                     kit.ref('Start panel/Banner place')],
    StartGamePopup: [kit.ref('Hymn popup/Dim'), kit.ref('Hymn popup/Hymn card'), kit.ref('Hymn popup/Begin'),
                     kit.ref('Hymn popup/Hymn place')],
    GamePlayAnimationItem: [kit.ref('Play/Drop area'), kit.ref('Play/Question board')]
                           + [kit.ref('Play/Tile ' + (k + 1)) for k in std.range(0, n - 1)],
    GamePlayAnimationItemPosition: [kit.ref('Play/Board place')] + [kit.ref('Play/Place ' + (k + 1))
                                                                    for k in std.range(0, n - 1)],
    GameStartPanelEffect: kit.ref('Start ornaments'),
    GameStartPopupEffect: kit.ref('Hymn ornaments'),
  }),
  kit.obj('Game') + kit.with('HamdSimulationManager', {
    animationManager: kit.ref('Animations'),
    Question: [kit.ref('Question board/Question ' + q.id) for q in hymn.questions],
    Answer: [kit.ref('Play/Card ' + q.id) for q in hymn.questions],
    AnswerPosition: [kit.ref('Play/Place ' + (k + 1)) for k in std.range(0, n - 1)],
    CorrectIcon: kit.ref('Play/Correct mark'),
    WrongIcon: kit.ref('Play/Wrong mark'),
    ResultPanel: kit.ref('Result'),
    GameStartPanel: kit.ref('Start panel'),
    GameStartPopup: kit.ref('Hymn popup'),
    CorrectAnswersPanel: kit.ref('Answers page'),
    Status: [kit.ref('Result card/Grades/' + g.name) for g in grades],
    Lifebar: kit.ref('Status/Life bar track/Life bar'),
    Scorebar: kit.ref('Status/Score bar track/Score bar'),
    round: kit.ref('Round'),
    ResultScoreText: kit.ref('Result card/Score'),
    TurnsOver: kit.ref('Result card/Turns over'),
    DragSound: kit.ref('Drag sound'),
    Soundmanager: kit.ref('Sound player'),
    SoundOn: kit.ref('Top bar/Buttons/Sound on'),
    SoundOff: kit.ref('Top bar/Buttons/Sound off'),
  }),
  // Fifteen turns, one for every card dropped in the box; the score never falls below 0.
  kit.obj('Round') + kit.with('kit.GameRound', {
    scoreText: kit.ref('Status/Score'),
    livesText: kit.ref('Status/Lives'),
    lives: 15,
    clockAtStart: false,
    result: kit.ref('Result'),
    resultStars: kit.ref('Result card/Star row'),
  }),
];

kit.game(
  accent=kit.theme.subject.urdu,
  title='حمد: درست جواب ملائیں',
  hint='درست جواب اُٹھا کر خانے میں رکھیں',
  help='حمد پڑھیں۔ پھر ہر سوال کے لیے اُس کا درست جواب والا کارڈ کھینچ کر خانے میں رکھیں۔ درست جواب پر ایک نمبر ملتا '
       + 'ہے اور غلط پر آدھا نمبر کٹتا ہے، مگر نمبر صفر سے کم نہیں ہوتے۔ '
       + 'ہر بار خانے میں کارڈ رکھنے سے ایک باری کم ہوتی ہے۔',
  helpHeading='طریقہ',
  helpButton='ٹھیک ہے',
  rtl=true,
  chips=[
    kit.iconButton('Sound on', 'icon:volume-up-rounded', kit.rect(size=[56, 56]), onClick=game('SoundOnClick')),
    kit.iconButton('Sound off', 'icon:volume-off-rounded', kit.rect(size=[56, 56]), onClick=game('SoundOffClick'))
    + { active: false },
  ],
  world=world,
  board=[kit.picture('Backdrop art', 'art/backdrop.svg', kit.fill())],
  pieces=[board],
  dialogs=[startPanel, hymnPopup, result, answersPage],
) + { namespace: 'Hamd_Urdu' }
