// Family words: a menu, a four-second video, level 1 (tap the word that names the picture, three times), an
// eight-second video, level 2 (drag two word cards onto their pictures, three times) and the end panels. The
// demonstration panel shows both ways of answering for three seconds. The hero and the clouds live in the world;
// everything the pupil touches is on the game's canvas.
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;
local english = theme.subject.english;

local words = ['father', 'mother', 'brother', 'sister', 'baby', 'grandfather', 'grandmother', 'uncle'];
local Cap(w) = std.asciiUpper(std.substr(w, 0, 1)) + std.substr(w, 1, std.length(w) - 1);
local art(w) = 'art/' + w + '.svg';
local range = std.range(0, std.length(words) - 1);

// ---- the world: the hero, the clouds and the sliding figure ----

local heroClip(name, length, loop, keysY, keysTurn, next='') = {
  name: name,
  length: length,
  loop: loop,
  next: next,
  tracks: [
    { path: 'Boy', property: 'position', keys: [{ time: k[0], value: [0, k[1]], ease: 'inOutQuad' } for k in keysY] },
    { path: 'Boy', property: 'rotation', keys: [{ time: k[0], value: [k[1]], ease: 'inOutQuad' } for k in keysTurn] },
  ],
};
local idle = heroClip('idle', 2, true, [[0, 0], [1, 0.08], [2, 0]], [[0, 0], [1, 0], [2, 0]]);
local win = heroClip('boywin_animation', 1.2, false,
                     [[0, 0], [0.3, 0.9], [0.6, 0], [0.8, 0.4], [1.0, 0], [1.2, 0]],
                     [[0, 0], [0.3, -10], [0.6, 10], [0.9, -6], [1.2, 0]], next='idle');

local cloud(name, from, to, speed, size) = [
  kit.obj(name, at=from) + kit.with('SpriteRenderer', { sprite: 'art/cloud.svg', size: size, sortingOrder: 0 })
  + kit.with('CLOUDSMOVE', { target: kit.ref(name + ' end'), speed: speed }),
  kit.obj(name + ' end', at=to),
];

local world = [
  kit.obj('Hero', at=[-6.5, -3.95], children=[
    kit.obj('Boy') + kit.with('SpriteRenderer', { sprite: 'art/hero.svg', size: [2, 3], pivot: [0.5, 0], sortingOrder: 3 }),
  ]) + kit.with('Animator', { state: 'idle', clips: [idle, win] }),
  kit.obj('Girls', at=[12.5, -3.85]) + kit.with('SpriteRenderer', {
    sprite: 'art/girls.svg', size: [2.6, 2.6], pivot: [0.5, 0], sortingOrder: 3,
  }) + kit.with('objectmover', { target: kit.ref('Girls place'), speed: 2.5, enabled: false }),
  kit.obj('Girls place', at=[6.5, -3.85]),
] + cloud('Cloud 1', [-9.3, 2.6], [10, 2.6], 0.45, [2.4, 1.26])
  + cloud('Cloud 2', [-13, 1.5], [11, 1.5], 0.7, [1.8, 0.95]) + [
  kit.obj('Video 1') + kit.with('VideoPlayer', { clip: 'clips/tap_the_word.jsonnet', target: kit.ref('Videos/Video 1/Screen') }),
  kit.obj('Video 2') + kit.with('VideoPlayer', { clip: 'clips/drag_the_word.jsonnet', target: kit.ref('Videos/Video 2/Screen') }),
  kit.obj('Music') + kit.with('AudioSource', { clip: 'sound:music-calm', loop: true, playOnEnable: true, volume: 0.3 }),
  kit.obj('Button click') + kit.with('AudioSource', { clip: 'sound:click', volume: 0.8 }),
  kit.obj('Correct click') + kit.with('AudioSource', { clip: 'sound:correct', volume: 0.8 }),
  kit.obj('Wrong click') + kit.with('AudioSource', { clip: 'sound:wrong', volume: 0.8 }),
  kit.obj('Perfect click') + kit.with('AudioSource', { clip: 'sound:pop', volume: 0.7 }),
  // The score of both levels, three hearts, and ten seconds for each answer, in whole seconds.
  kit.obj('Round') + kit.with('kit.GameRound', {
    scoreText: kit.ref('Top bar/Buttons/Score/Value'),
    hearts: kit.ref('Top bar/Buttons/Hearts/Row'),
    clockText: kit.ref('Top bar/Buttons/Time/Value'),
    clockInSeconds: true,
    countdownRoundsDown: true,  // ten seconds a question, shown "09" to "00"
    lives: 3,
    countdown: 10,
    clockAtStart: false,
    result: kit.ref('Level complete'),
    resultStars: kit.ref('Level complete/Card/Stars'),
    resultText: kit.ref('Level complete/Card/Score/Value'),
  }),
  kit.obj('Manager') + kit.with('Level_2Manage', {
    Json: 'data/family_words.json',
    question1: [kit.ref('Level 2/Board/' + Cap(w) + ' picture') for w in words],
    answer1: [kit.ref('Level 2/Board/' + Cap(w)) for w in words],
    question2: [kit.ref('Demo pairs/' + Cap(w) + ' picture') for w in words],
    answer2: [kit.ref('Demo pairs/' + Cap(w)) for w in words],
    level1: kit.ref('Play area/Level 1'),
    level2: kit.ref('Play area/Level 2'),
    level_2: kit.ref('Play area/Level 2'),
    level_complete: kit.ref('Level complete'),
    level_fail: kit.ref('Level fail'),
    gameplay: kit.ref('Play area'),
    main_menu: kit.ref('Menu'),
    blur: kit.ref('Videos/Blur'),
    timeUpNote: kit.ref('Play area/Time up'),
    demoVideo1: kit.ref('Video 1'),
    demoVideo2: kit.ref('Video 2'),
    Demo_video_1: kit.ref('Videos/Video 1'),
    Demo_video_2: kit.ref('Videos/Video 2'),
    good_job: kit.ref('Level complete/Card/Ratings/Good job'),
    well_done: kit.ref('Level complete/Card/Ratings/Well done'),
    excelent: kit.ref('Level complete/Card/Ratings/Excellent'),
    Demo_panel: kit.ref('Demo panel'),
    btnStart: kit.ref('Menu/Card/Play'),
    audioSource: kit.ref('Music'),
    ButtonClick: kit.ref('Button click'),
    CorrectClick: kit.ref('Correct click'),
    Wrong_Click: kit.ref('Wrong click'),
    perfect_click: kit.ref('Perfect click'),
    audioButton: kit.ref('Top bar/Buttons/Music button'),
    round: kit.ref('Round'),
    hint: kit.ref('Top bar/Hint'),
  }),
];

// ---- pieces shared by the levels and the demonstration ----

// A family picture on a white card; `extra` adds components such as the picture's id.
local pictureCard(name, word, layout, active=true) = kit.obj(name, active=active, children=[
  kit.picture('Art', art(word), kit.fill(10)),
]) + layout + kit.with('Image', { color: theme.card, cornerRadius: 24, shadow: true });

// A big word on a white card with an English-coloured edge.
local wordFace(name, word, layout, size) = kit.obj(name, children=[
  kit.text('Text', word, kit.fill(), size=size, style='bold', color=theme.ink, align='center', wrap=false),
]) + layout + kit.with('Image', { color: theme.card, cornerRadius: 22, shadow: true });

// A place on the board where the dealer puts a card or a picture.
local slot(name, pos) = kit.obj(name) + kit.rect(pos=pos, size=[10, 10]);

// ---- the menu ----

local menu = kit.obj('Menu', children=[
  kit.panel('Card', kit.rect(pos=[0, -30], size=[700, 470]), children=[
    kit.text('Heading', 'Family words', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -28], [-48, 64]), size=52,
             style='bold', color=english, align='center', wrap=false),
    kit.text('Question', 'Who is who?', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -96], [-48, 40]), size=30,
             color=theme.muted, align='center', wrap=false),
    kit.obj('Faces', children=[
      kit.picture(Cap(w), art(w), kit.rect(size=[104, 104]))
      for w in ['father', 'mother', 'sister', 'baby', 'grandmother']
    ]) + kit.rect(pos=[0, 30], size=[600, 110])
    + kit.with('LayoutGroup', { kind: 'row', spacing: 2, childAlignment: 'center' }),
    kit.obj('Play', children=[
      kit.picture('Icon', 'icon:play-arrow-rounded', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [28, 0], [52, 52])),
      kit.text('Text', 'Play', kit.rect([0, 0], [1, 1], [0.5, 0.5], [26, 0], [-80, 0]), size=40, style='bold',
               color='#FFFFFF', align='center', wrap=false),
    ]) + kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [-130, 40], [240, 96])
    + kit.with('Image', { color: theme.right, cornerRadius: 24, shadow: true })
    + kit.with('Button', { onClick: [kit.call('Manager', 'gameplayes')] }),
    kit.quietButton('How to play', 'How to play', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [140, 40], [240, 96]),
                    onClick=[kit.call('Manager', 'demo')], color=english)
    + { components: [c + (if c.type == 'Image' then { color: '#FFEDD5' } else {}) for c in super.components],
        children: [k + { components: [c + (if c.type == 'Label' then { size: 30 } else {}) for c in super.components] }
                   for k in super.children] },
  ]),
]) + kit.fill();

// ---- level 1: one picture, three words ----

// A cross on the corner of a word tapped wrong, for a moment.
local wrongMark = kit.panel('Wrong mark', kit.rect([1, 1], [1, 1], [0.5, 0.5], [-8, -8], [44, 44]), color=theme.wrong,
                            radius=22, blocks=false, children=[
  kit.picture('Icon', 'icon:close-rounded', kit.rect(size=[32, 32])),
]) + { active: false };

local level1 = kit.obj('Level 1', active=false, children=[
  kit.panel('Picture card', kit.rect(pos=[-130, -40], size=[340, 340]), radius=28, blocks=false, children=[
    kit.picture(Cap(w) + ' picture', art(w), kit.fill(14)) + { active: false }
    for w in words
  ]),
  kit.obj('Words', children=[
    kit.obj('Place ' + w, active=false, children=[
      wordFace('Word ' + w, w, kit.fill(), 40) + kit.with('Button', { onClick: [] })
      + { children+: [wrongMark] },
    ]) + kit.rect(size=[340, 100])
    for w in words
  ]) + kit.rect(pos=[290, -40], size=[340, 348])
  + kit.with('LayoutGroup', { kind: 'column', spacing: 3, childAlignment: 'center' }),
]) + kit.fill() + kit.with('GamPlay', {
  enabled: false,
  anim: kit.ref('Hero'),
  targetObjects: [kit.ref('Words/Place ' + w + '/Word ' + w) for w in words],
  familyButtons: [kit.ref('Words/Place ' + w + '/Word ' + w) for w in words],
  familyImages: [kit.ref('Picture card/' + Cap(w) + ' picture') for w in words],
  Complete_girls: kit.ref('Girls'),
  level_failtext: kit.ref('Level fail/Card/Score/Value'),
});

// ---- level 2: a picture on each side, their two word cards in the column between ----

// The cards stand between the pictures, neither under one, so where a card is dealt says nothing of its picture.
local level2Pictures = [[-300, 60], [300, 60]];
local level2Cards = [[0, 130], [0, -10]];
local level2 = kit.obj('Level 2', active=false, children=[
  kit.obj('Board', children=[
    slot('Card slot 1', level2Cards[0]),
    slot('Card slot 2', level2Cards[1]),
    slot('Picture slot 1', level2Pictures[0]),
    slot('Picture slot 2', level2Pictures[1]),
  ] + [
    pictureCard(Cap(w) + ' picture', w, kit.rect(size=[240, 240]), active=false) + kit.with('QuestioniD', { Id: w })
    for w in words
  ] + [
    wordFace(Cap(w), w, kit.rect(size=[290, 96]), 36) + { active: false, children+: [wrongMark] }
    + kit.with('AnswerMovement', { AnswerID: w, Target: kit.ref('Level 2/Board/' + Cap(w) + ' picture') })
    for w in words
  ]) + kit.fill(),
]) + kit.fill() + kit.with('drag_drop_funcationalty', {
  Answers: [kit.ref('Level 2/Board/' + Cap(w)) for w in words],
  Questions: [kit.ref('Level 2/Board/' + Cap(w) + ' picture') for w in words],
  Positions: [kit.ref('Level 2/Board/' + s) for s in ['Card slot 1', 'Card slot 2', 'Picture slot 1', 'Picture slot 2']],
});

// ---- the videos, over a dimmed screen ----

local videoFrame(name) = kit.panel(name, kit.rect(pos=[0, -40], size=[784, 448]), color=theme.ink, radius=24,
                                   children=[
  kit.picture('Waiting', 'icon:smart-display-outline-rounded', kit.rect(size=[96, 96]), color='#C9D4EE'),
  kit.obj('Screen') + kit.fill(8) + kit.with('Image', { color: '#FFFFFF', cornerRadius: 18, blocksPointer: false }),
]) + { active: false };

local videos = kit.obj('Videos', children=[
  kit.panel('Blur', kit.fill(), color=theme.dim, radius=0) + { active: false },
  videoFrame('Video 1'),
  videoFrame('Video 2'),
]) + kit.fill();

local game = kit.canvas('Game', order=1, reference=theme.narrowest, children=[
  menu,
  kit.obj('Play area', active=false, children=[
    level1,
    level2,
    // When the ten seconds run out: the heart that goes is taken for the time, not for a wrong answer.
    kit.panel('Time up', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 40], [264, 64]), color=theme.wrong, radius=32,
              blocks=false, children=[
      kit.picture('Icon', 'icon:timer-off-rounded', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [20, 0], [36, 36])),
      kit.text('Text', "Time's up!", kit.rect([0, 0], [1, 1], [0, 0.5], [64, 0], [-80, 0]), size=28, style='bold',
               color='#FFFFFF', wrap=false),
    ]) + { active: false },
  ]) + kit.fill(),
  videos,
]);

// ---- how to play: both ways of answering, for three seconds ----

// The tap half is narrow, the drag half wide enough for a picture on each side and the cards between, as in level 2.
local demoPictures = [[-185, -20], [185, -20]];
local demoCards = [[0, 30], [0, -70]];
local tapHalf = 340;  // of the card's 900
local demoPanel = kit.canvas('Demo panel', order=6, modal=true, active=false, reference=theme.narrowest, children=[
  kit.panel('Dim', kit.fill(), color=theme.dim, radius=0),
  kit.panel('Card', kit.rect(pos=[0, -40], size=[900, 520]), children=[
    kit.text('Heading', 'How to play', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -24], [-48, 44]), size=36,
             style='bold', color=english, align='center', wrap=false),
    kit.iconButton('Close', 'icon:close-rounded', kit.rect([1, 1], [1, 1], [1, 1], [-16, -16], [56, 56]),
                   onClick=[kit.call('Manager', 'CloseDemo')]),
    kit.text('Tap', '1  Tap the word', kit.rect([0, 1], [0, 1], [0.5, 1], [tapHalf / 2, -84], [tapHalf - 32, 36]),
             size=28, style='bold', align='center', wrap=false),
    kit.text('Drag', '2  Drag the word', kit.rect([0, 1], [0, 1], [0.5, 1], [(900 + tapHalf) / 2, -84],
                                                  [900 - tapHalf - 32, 36]), size=28, style='bold', align='center',
             wrap=false),
    kit.panel('Divider', kit.rect([0, 0.5], [0, 0.5], [0.5, 0.5], [tapHalf, -40], [3, 340]), color=theme.line, radius=1,
              blocks=false),
    kit.obj('Tap demo', children=[
      pictureCard('Demo picture', 'mother', kit.rect(pos=[0, 50], size=[190, 190])),
      wordFace('Demo word', 'mother', kit.rect(pos=[0, -130], size=[240, 84]), 34) + kit.with('Button', { onClick: [] }),
    ]) + kit.rect([0, 0.5], [0, 0.5], [0.5, 0.5], [tapHalf / 2, -40], [tapHalf - 20, 400])
    + kit.with('Instructions', { familyImage: kit.ref('Tap demo/Demo picture'), familyButton: kit.ref('Tap demo/Demo word') }),
    kit.obj('Demo pairs', children=[
      slot('Card slot 1', demoCards[0]),
      slot('Card slot 2', demoCards[1]),
      slot('Picture slot 1', demoPictures[0]),
      slot('Picture slot 2', demoPictures[1]),
    ] + [
      pictureCard(Cap(w) + ' picture', w, kit.rect(size=[140, 140]), active=false) + kit.with('QuestioniD', { Id: w })
      for w in words
    ] + [
      wordFace(Cap(w), w, kit.rect(size=[220, 72]), 28) + { active: false }
      + kit.with('Instructions2', { AnswerID: w, Target: kit.ref('Demo pairs/' + Cap(w) + ' picture') })
      for w in words
    ]) + kit.rect([0, 0.5], [0, 0.5], [0.5, 0.5], [(900 + tapHalf) / 2, -40], [900 - tapHalf - 20, 400])
    + kit.with('InstructionManage', {
      Answers: [kit.ref('Demo pairs/' + Cap(w)) for w in words],
      Questions: [kit.ref('Demo pairs/' + Cap(w) + ' picture') for w in words],
      Positions: [kit.ref('Demo pairs/' + s) for s in ['Card slot 1', 'Card slot 2', 'Picture slot 1', 'Picture slot 2']],
    }),
  ]),
]);

// ---- the end panels ----

local scoreLine(y) = kit.obj('Score', children=[
  kit.text('Caption', 'Score', kit.rect([0, 0], [0.5, 1], [1, 0.5], [-8, 0], [-8, 0]), size=30, color=theme.muted,
           align='right', wrap=false),
  kit.text('Value', '0', kit.rect([0.5, 0], [1, 1], [0, 0.5], [8, 0], [-8, 0]), size=40, style='bold', wrap=false),
]) + kit.rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, y], [400, 52]);

local endButtons(panel) = [
  kit.quietButton('Menu', 'Menu', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [-120, 36], [210, 76]),
                  onClick=[kit.call('Manager', 'mainmenu')], color=english)
  + { components: [c + (if c.type == 'Image' then { color: '#FFEDD5' } else {}) for c in super.components] },
  kit.button('Play again', 'Play again', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [120, 36], [210, 76]),
             onClick=[kit.call('Manager', 'Resetart')], color=english),
];

local rating(name, text) = kit.text(name, text, kit.rect(size=[400, 40]), size=32, style='bold', color=english,
                                    align='center', wrap=false) + { active: false };

local levelComplete = kit.dialog('Level complete', 'You did it!', size=[620, 560], order=6, children=[
  kit.stars('Stars', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -92], [330, 100]), size=92),
  kit.obj('Ratings', children=[
    rating('Good job', 'Good job!'),
    rating('Well done', 'Well done!'),
    rating('Excellent', 'Excellent!'),
  ]) + kit.rect(pos=[0, 20], size=[400, 136])
  + kit.with('LayoutGroup', { kind: 'column', spacing: 1, childAlignment: 'center' }),
  scoreLine(-80),
] + endButtons('Level complete'));

local levelFail = kit.dialog('Level fail', 'Out of hearts', size=[620, 480], order=6, children=[
  kit.picture('Broken heart', 'icon:heart-broken-rounded', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -92], [110, 110]),
              color=theme.wrong),
  kit.text('Try', 'Try again!', kit.rect(pos=[0, 10], size=[400, 44]), size=32, style='bold', align='center',
           wrap=false),
  scoreLine(-54),
] + endButtons('Level fail'));

// ---- the top bar's chips ----

local hearts = kit.obj('Hearts', children=[
  kit.hearts('Row', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [14, 0], [112, 32]), size=32),
]) + kit.rect(size=[144, 56]) + kit.with('Image', { color: theme.card, cornerRadius: 28, blocksPointer: false })
  + { kitWidth:: 144 };

local musicButton = kit.obj('Music button', children=[
  kit.picture('Off', 'icon:music-off-rounded', kit.rect(size=[32, 32]), color=theme.muted) + { active: false },
  kit.picture('On', 'icon:music-note-rounded', kit.rect(size=[32, 32]), color=theme.ink),
]) + kit.rect(size=[56, 56]) + kit.with('Image', { color: theme.card, cornerRadius: 28 })
  + kit.with('Button', { onClick: [kit.call('Manager', 'MuteSound')], hitPadding: [4, 4] });

kit.game(
  accent=kit.theme.subject.english,
  title='Family words',
  hint='Find the right word.',
  help='Look at the picture and tap its word. Then drag each word onto its picture. '
       + 'You have three hearts and ten seconds for each answer.',
  chips=[
    kit.chip('Time', 'icon:timer-outline-rounded', '10', width=100),
    kit.chip('Score', 'icon:trophy-outline-rounded', '0', width=116),
    hearts,
    musicButton,
  ],
  world=world,
  // The sun keeps to the corner under the top bar on every shape, clear of the cards.
  board=[
    kit.picture('Sky', 'art/backdrop.svg', kit.fill()),
    kit.picture('Sun', 'art/sun.svg', kit.rect([1, 1], [1, 1], [1, 1], [-48, -110], [80, 80])),
  ],
  pieces=[game, demoPanel],
  dialogs=[levelComplete, levelFail],
) + { namespace: 'Vacob_Hero_Simulation' }
