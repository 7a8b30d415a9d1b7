// Human nervous system: cloud quiz. A diagram shows one part in orange; the pupil flies the plane into the cloud that
// names it. Three hearts; ten questions.
local kit = import 'kit/kit.libsonnet';
local levels = import 'levels.libsonnet';
local theme = kit.theme;

local accent = theme.subject.biology;
// The sky under the question card, in world units: the upper lane's clouds pass just under the card, the lower
// lane's above the hills, and the plane flies between them with room to spare between two lanes' clouds.
local bandCentre = -2.1;
local laneGap = 2.1;
// The hills' top edge: their highest crest stands 0.3 below it, under the lowest lane's clouds.
local hillsTop = -4.9;
local lanes = { upper: bandCentre + laneGap, mid: bandCentre, lower: bandCentre - laneGap };
local cardTop = 96;  // design pixels from the top: under the top bar
local ui(method) = kit.call('UI', method);

// ---- the world ----

// A background layer: two copies of one picture side by side, moved left and sent back one width when it has
// gone a width, so that the row never ends.
local layer(name, art, y, height, speed, order) = kit.obj(name, children=[
  kit.obj('Copy %d' % i, at=[24 * i, y]) + kit.with('SpriteRenderer', { sprite: art, size: [24, height],
                                                                        sortingOrder: order })
  for i in [0, 1]
]) + kit.with('BGScroller', { moveSpeed: speed, resetOffset: 24, AddOffset_OnPosX: -24 });

local answerAt = [0, -0.05];
local cloud = kit.obj('Cloud', at=[15, lanes.mid], active=false, children=[
  // Over the plane, as are the marks, so that the answer still reads while the plane passes through its cloud; once
  // hit, on a light plate over the plane and the burst.
  kit.obj('Plate', at=answerAt, active=false)
  + kit.with('SpriteRenderer', { sprite: 'art/plate.svg', size: [3, 0.8], color: '#FFFFFFF0', sortingOrder: 7 }),
  kit.worldText('Answer', '', at=answerAt, fontSize=0.42, size=[3.3, 1.1], color=theme.ink, style='bold', order=8)
  + { components: [c + (if c.type == 'WorldText' then { wrap: true } else {}) for c in super.components] },
  kit.obj('Correct', at=[1.6, 0.7], active=false)
  + kit.with('SpriteRenderer', { sprite: 'icon:check-circle-rounded', size: [0.8, 0.8], color: theme.right,
                                 sortingOrder: 9 }),
  kit.obj('Wrong', at=[1.6, 0.7], active=false)
  + kit.with('SpriteRenderer', { sprite: 'icon:cancel-rounded', size: [0.8, 0.8], color: theme.wrong,
                                 sortingOrder: 9 }),
  kit.obj('Pow', active=false)
  + kit.with('SpriteRenderer', { sprite: 'art/burst.svg', size: [2.6, 2.6], sortingOrder: 4 }),
]) + kit.with('SpriteRenderer', { sprite: 'art/cloud.svg', size: [4.2, 2.3], sortingOrder: 5 })
  + kit.with('Rigidbody2D', { bodyType: 'kinematic' })
  + kit.with('BoxCollider2D', { isTrigger: true, size: [3.4, 1.3] })  // the cloud's body, not its soft edge
  + kit.with('AnswerItem', {
    moveSpeed: -4.5,
    limitX: -16,
    AnswerRenderer: kit.ref('Cloud/Answer'),
    CloudRenderer: kit.ref('Cloud'),
    Correct_Object: kit.ref('Cloud/Correct'),
    Wrong_Object: kit.ref('Cloud/Wrong'),
    PowParticle_Object: kit.ref('Cloud/Pow'),
    WordPlate: kit.ref('Cloud/Plate'),
  });

local plane = kit.obj('Plane', at=[-16, bandCentre], children=[
  kit.obj('Smoke', at=[-1.25, 0.05]) + kit.with('ParticleSystem', {
    sprite: 'art/smoke_white.svg',
    startColor: '#FFFFFFE6',
    endColor: '#FFFFFF00',
    startSize: 0.45,
    endSize: 1.1,
    lifetime: 0.9,
    speed: 2.2,
    angle: 180,
    spread: 16,
    rate: 16,
    startRotation: -25,
    worldSpace: true,
    sortingOrder: 3,
  }),
]) + kit.with('SpriteRenderer', { sprite: 'art/plane.svg', size: [2.6, 1.3], sortingOrder: 6 })
  + kit.with('Rigidbody2D', { bodyType: 'kinematic' })
  + kit.with('BoxCollider2D', { isTrigger: true, size: [2.2, 0.7] })
  + kit.with('PlaneController', {
    moveSpeed: 7,
    rotateAngle: 25,
    yLimit: 2.6,  // from a little above the upper lane to a little below the lower, the whole plane on screen
    centreY: bandCentre,
    totalHealth: 3,
    smokeParticles: kit.ref('Plane/Smoke'),
    WhiteTexture: 'art/smoke_white.svg',
    DimTexture: 'art/smoke_dim.svg',
    DarkTexture: 'art/smoke_dark.svg',
  })
  + kit.with('StartSequence', { moveSpeed: 5, TargetPosX: -5.5 });

local world = [
  layer('Far clouds', 'art/far_clouds.svg', 3.2, 3, -0.8, -6),
  layer('Hills', 'art/hills.svg', hillsTop - 1, 2, -2.5, -5),
  kit.obj('Clouds'),
  cloud,
  kit.obj('Play field', active=false, children=[plane]),
  kit.obj('Game') + kit.with('GameController', { round: kit.ref('World/Game') })
  + kit.with('kit.GameRound', {
    lives: 3,
    hearts: kit.ref('HUD/Hearts'),
    scoreText: kit.ref('HUD/Score/Value'),
    clockText: kit.ref('HUD/Clock/Value'),
    clockAtStart: false,
    starSeconds: 0.25,
  } + kit.resultFields('End')),
  kit.obj('UI') + kit.with('UIController', {
    MenuUIScreen: kit.ref('Menu'),
    GameUIScreen: kit.ref('HUD'),
    Gameplay_Object: kit.ref('Play field'),
    QuestionImage: kit.ref('HUD/Question/Picture'),
    Asking: kit.ref('HUD/Question/Asking'),
    Ready: kit.ref('HUD/Question/Ready'),
    Right: kit.ref('HUD/Question/Right'),
    RightLine: kit.ref('HUD/Question/Right/Line'),
    AudioIcon: kit.ref('Top bar/Buttons/Sound/Icon'),
    AudioOn_Sprite: 'icon:music-note-rounded',
    AudioOff_Sprite: 'icon:music-off-rounded',
    endHeading: kit.ref('End/Card/Heading'),
    endScore: kit.ref('End/Card/Score line'),
    endPart: kit.ref('End/Card/Part line'),
  }),
  kit.obj('Audio', children=[
    kit.obj('Music') + kit.with('AudioSource', { clip: 'sound:music-calm', loop: true, volume: 0.35 }),
    kit.obj('Answer sound') + kit.with('AudioSource', { clip: 'sound:correct' }),
  ]) + kit.with('AudioController', {
    BgSrc: kit.ref('Audio/Music'),
    AnswerSrc: kit.ref('Audio/Answer sound'),
    correctClip: 'sound:correct',
    wrongClip: 'sound:wrong',
  }),
  kit.obj('Levels') + kit.with('LevelController', {
    AnswerPrefab: kit.ref('World/Cloud'),
    cloudsRoot: kit.ref('Clouds'),
    Levels: levels,
    questionFolder: 'art/questions/',
    minSpawnTime: 1.0,
    maxSpawnTime: 2.2,
    upperLaneY: lanes.upper,
    midLaneY: lanes.mid,
    lowerLaneY: lanes.lower,
  }),
];

// ---- the question card, the hearts and the chips, under the top bar ----

// The card's words beside its picture: a heading and a line under it.
local words(name, heading, line, shown=true, children=[]) = kit.obj(name, active=shown, children=children + [
  kit.text('Heading', heading, kit.rect([0, 1], [1, 1], [0, 1], [256, -24], [-268, 64]), style='bold'),
  kit.text('Line', line, kit.rect([0, 1], [1, 1], [0, 1], [256, -100], [-268, 64]), size=theme.type.small,
           color=theme.muted),
]) + kit.fill();

local hud = kit.canvas('HUD', order=1, reference=theme.narrowest, children=[
  kit.hearts('Hearts', kit.rect([0, 1], [0, 1], [0, 1], [20, -cardTop - 8], [136, 40]), count=3, full=3),
  kit.panel('Question', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -cardTop], [520, 192]), children=[
    kit.picture('Picture', 'art/questions/01_cerebrum.svg', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [14, 0],
                                                                    [232, 174])),
    words('Asking', 'Which part is orange?', 'Fly into the cloud that names it.'),
    // Without a picture the card says why, rather than standing empty.
    words('Ready', 'Get ready!', 'The first picture comes as the plane arrives.', shown=false, children=[
      kit.picture('Plane', 'art/plane.svg', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [28, 0], [200, 100])),
    ]),
    words('Right', 'Right!', '', shown=false, children=[
      kit.picture('Tick', 'icon:check-circle-rounded', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [68, 0], [120, 120]),
                  color=theme.right),
    ]),
  ]),
  kit.obj('Score', children=[
    kit.picture('Icon', 'icon:star-rounded', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [16, 0], [28, 28]),
                color=theme.star),
    kit.text('Value', '0 / 10', kit.rect([0, 0], [1, 1], [0, 0.5], [52, 0], [-60, 0]), style='bold', wrap=false),
  ]) + kit.rect([1, 1], [1, 1], [1, 1], [-20, -cardTop], [140, 56])
  + kit.with('Image', { color: theme.card, cornerRadius: 28, blocksPointer: false }),
  kit.obj('Clock', children=[
    kit.picture('Icon', 'icon:timer-outline', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [16, 0], [28, 28]),
                color=theme.ink),
    kit.text('Value', '00:00', kit.rect([0, 0], [1, 1], [0, 0.5], [52, 0], [-60, 0]), style='bold', wrap=false),
  ]) + kit.rect([1, 1], [1, 1], [1, 1], [-20, -cardTop - 64], [140, 56])
  + kit.with('Image', { color: theme.card, cornerRadius: 28, blocksPointer: false }),
]) + { active: false };

local soundButton = kit.iconButton('Sound', 'icon:music-note-rounded', kit.rect(size=[56, 56]),
                                   onClick=[ui('AudioToggleButton_fn')]);

// ---- the menu and the end screen ----

local tile(name, art, x) = kit.panel(name, kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [x, -88], [168, 128]),
                                     color='#F1F5F9', radius=16, blocks=false, children=[
  kit.picture('Picture', art, kit.rect(size=[152, 114])),
]);

local menu = kit.dialog('Menu', 'Fly through the nervous system', size=[660, 480], children=[
  // Three pictures apart, each on a tile of its own.
  tile('Brain', 'art/questions/01_cerebrum.svg', -184),
  tile('Neuron', 'art/questions/05_cell_body.svg', 0),
  tile('Arc', 'art/questions/08_sensory_neuron.svg', 184),
  kit.text('Intro', 'Each picture shows one part of the brain, a neuron or a reflex arc in orange. Hold your finger '
                    + 'above or below the plane to steer it into the cloud that names that part. A wrong cloud '
                    + 'costs a heart.',
           kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -222], [580, 136]), size=theme.type.small, align='center'),
  kit.quietButton('Leave', 'Leave', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [-110, 32], [190, 64]),
                  onClick=[kit.leave], color=accent, tint='#DCFCE7'),
  kit.button('Start', 'Start', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [110, 32], [190, 64]),
             onClick=[ui('StartButton_fn')], color=accent),
]);

local endScreen = kit.result('End', 'Well done!', shows='time', stars=3, size=[600, 480], leaveText='Menu',
                             onLeave=[ui('CloseEndScreenButton_fn')], accent=accent, tint='#DCFCE7', children=[
  kit.text('Score line', 'Score: 0 out of 10', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -284], [480, 36]),
           style='bold', align='center', wrap=false),
  kit.text('Part line', '', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -324], [520, 30]), size=theme.type.small,
           color=theme.muted, align='center', wrap=false),
]);
// Play again starts a new match at once, with the plane's flight in, rather than reloading the lesson.
local endScreenAgain = endScreen + { children: [
  if c.name == 'Card' then c + { children: [
    if k.name == 'Play again' then k + { components: [
      x + (if x.type == 'Button' then { onClick: [ui('StartAgainButton_fn')] } else {}) for x in super.components
    ] } else k
    for k in super.children
  ] } else c
  for c in super.children
] };

{ namespace: 'HumanNervousSystem' } + kit.game(
  title='Human nervous system: cloud quiz',
  hint='Steer the plane into the cloud that names the orange part',
  help='Hold your finger above or below the plane and it flies that way. Each picture shows a part of the brain, a ' +
       'neuron or a reflex arc in orange: fly into the cloud that names it. Ten questions; a wrong cloud costs one ' +
       'of your three hearts and darkens the smoke.',
  accent=accent,
  stageSize=[16, 12],
  background='#BFE3FA',
  world=world,
  chips=[soundButton],
  pieces=[hud],
  dialogs=[menu, endScreenAgain],
)
