// Punctuation levels: ten sentences without their marks and capitals. The pupil drags marks from a row into the gaps
// between the word tiles and the capital tool onto words; each placement is judged at once. Submitting gives a score
// and up to three stars, and one star opens the next level, which the game remembers.
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;
local english = theme.subject.english;

local marks = [
  { name: 'full stop', text: '.' },
  { name: 'comma', text: ',' },
  { name: 'question mark', text: '?' },
  { name: 'exclamation mark', text: '!' },
  { name: 'semicolon', text: ';' },
  { name: 'colon', text: ':' },
  { name: 'quotation mark', text: '"' },
];

local tile(sprite) = { sprite: sprite, kind: 'sliced', border: 20 };
local board = 'Gameplay panel';
local call(method) = [kit.call(board, method)];

// ---- the loading screen ----

local menuPanel = kit.canvas('Menu panel', order=1, reference=theme.narrowest, children=[
  kit.panel('Card', kit.rect(size=[560, 360]), children=[
    kit.picture('Picture', 'emoji:memo', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -40], [112, 112])),
    kit.text('Title', 'Punctuation levels', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -172], [480, 44]),
             size=theme.type.title, style='bold', align='center', wrap=false),
    kit.obj('Loading', children=[
      kit.picture('Step ' + (i + 1), 'art/loading_step.svg',
                  kit.rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [(i - 1) * 56, 0], [36, 36]))
      + { active: false }
      for i in std.range(0, 2)
    ]) + kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 64], [200, 48]),
  ]) + { components: [c + (if c.type == 'Image' then { shadow: true } else {}) for c in super.components] },
]) + kit.with('MenuPanel', { loadingContainer: kit.ref('Menu panel/Card/Loading') });

// ---- the level menu ----

local levelTemplate = kit.obj('Level template', active=false, children=[
  kit.text('Number', '1', kit.fill(), size=36, style='bold', color='#FFFFFF', align='center', wrap=false),
  kit.picture('Lock', 'icon:lock-rounded', kit.rect([1, 1], [1, 1], [1, 1], [-8, -8], [28, 28]), color='#FFFFFF'),
]) + kit.rect(size=[112, 112]) + kit.with('Image', { color: english, cornerRadius: 24 })
  + kit.with('Button', { onClick: [kit.call('Level panel/Level template', 'OnClick')] })
  + kit.with('LevelButton', {
    number: kit.ref('Level panel/Level template/Number'),
    lockIcon: kit.ref('Level panel/Level template/Lock'),
    lockedInk: theme.ink,
  });

local levelPanel = kit.canvas('Level panel', order=1, active=false, reference=theme.narrowest, children=[
  kit.panel('Card', kit.rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, -44], [800, 520]), children=[
    kit.text('Heading', 'Choose a level', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -32], [700, 44]),
             size=theme.type.title, style='bold', align='center', wrap=false),
    kit.text('Rule', 'Win at least one star in a level to open the next one.',
             kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -84], [700, 32]), size=theme.type.small, color=theme.muted,
             align='center', wrap=false),
    kit.obj('Grid') + kit.rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 8], [656, 248])
    + kit.with('LayoutGroup', { kind: 'grid', cellSize: [112, 112], columns: 5, spacing: 3, childAlignment: 'center' }),
    kit.quietButton('Exit game', 'Leave', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 32], [200, 64]),
                    color=english),
  ]) + { components: [c + (if c.type == 'Image' then { shadow: true } else {}) for c in super.components] },
  levelTemplate,
]) + kit.with('LevelPanel', {
  btnExit: kit.ref('Level panel/Card/Exit game'),
  levelTemplate: kit.ref('Level panel/Level template'),
  levelContainer: kit.ref('Level panel/Card/Grid'),
});

// ---- the board ----

local markElement(m) = kit.obj('Answer ' + m.name, children=[
  kit.text('Text', m.text, kit.fill(), size=40, style='bold', align='center', wrap=false),
]) + kit.rect(size=[64, 72]) + kit.with('Image', tile('art/tile_normal.svg'));

local wordTemplate = kit.obj('Word template', active=false, children=[
  kit.text('Text', 'word', kit.fill(), size=28, align='center', wrap=false),
]) + kit.rect(size=[100, 72]) + kit.with('Image', tile('art/tile_normal.svg'))
  + kit.with('WordItem') + kit.with('ReorderableElement', { draggable: false });

local listEvents(added) = {
  onElementAdded: call(added),
  onElementGrabbed: call('ItemGrabbed'),
  onElementDropped: call('OnItemDropped'),
};

local gameplayPanel = kit.canvas(board, order=1, active=false, reference=theme.narrowest, children=[
  kit.text('Level', 'Level-1', kit.rect([0, 1], [0, 1], [0, 1], [40, -104], [400, 40]), size=theme.type.title,
           style='bold', color=english, wrap=false),
  kit.text('Task', 'Put in the marks and the capital letters.',
           kit.rect([1, 1], [1, 1], [1, 1], [-40, -110], [700, 32]), size=theme.type.small, color=theme.muted,
           align='right', wrap=false),
  kit.panel('Sentence card', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -152], [-80, 272]), children=[
    kit.obj('Words') + kit.fill(24)
    + kit.with('Image', { color: '#FFFFFF00' })
    + kit.with('LayoutGroup', { kind: 'wrap', spacing: 1, childAlignment: 'top', padding: [0, 48] })
    + kit.with('ReorderableList', { copyOnDrag: false, allowReorder: false, allowDrop: true }
                                  + listEvents('ItemAddedFromHorizontalList')),
  ]) + { components: [c + (if c.type == 'Image' then { shadow: true } else {}) for c in super.components] },
  kit.panel('Tools card', kit.rect([0, 0], [1, 0], [0.5, 0], [0, 112], [-80, 156]), children=[
    kit.text('Marks caption', 'Marks', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [28, 0], [100, 32]), style='bold',
             color=theme.muted, wrap=false),
    kit.obj('Marks', children=[markElement(m) for m in marks])
    + kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [128, 0], [600, 88])
    + kit.with('Image', { color: '#FFFFFF00' })
    + kit.with('LayoutGroup', { kind: 'row', spacing: 1, childAlignment: 'left' })
    + kit.with('ReorderableList', { copyOnDrag: true, allowReorder: false, allowDrop: true }
                                  + listEvents('ItemAddedFromGrid')),
  ]) + { components: [c + (if c.type == 'Image' then { shadow: true } else {}) for c in super.components] },
  // The capital tool's caption stands over the tool, inside the tools card's top, so that the marks' row has the
  // card's width to itself on a 4:3 screen.
  kit.text('Capital caption', 'Capital letter', kit.rect([1, 0], [1, 0], [0.5, 0], [-124, 232], [220, 32]),
           size=theme.type.small, style='bold', color=theme.muted, align='center', wrap=false),
  // The capital tool comes last, so it is drawn over the words it is dragged onto.
  kit.obj('Capital tool', children=[
    kit.text('Text', 'Aa', kit.rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), size=34, style='bold',
             color='#FFFFFF', align='center', wrap=false),
  ]) + kit.rect([1, 0], [1, 0], [0.5, 0.5], [-124, 170], [136, 80])
  + kit.with('Image', { sprite: 'art/capital_tool.svg' })
  + kit.with('CanvasGroup', { alpha: 1 })
  + kit.with('DragAndDrop', {
    words: kit.ref(board + '/Sentence card/Words'),
    correctSprite: 'art/tile_correct.svg',
    normalSprite: 'art/tile_normal.svg',
    wrongSprite: 'art/tile_wrong.svg',
  }),
  kit.quietButton('Levels', 'Levels', kit.rect([0, 0], [0, 0], [0, 0], [40, 24], [180, 64]), color=english),
  kit.quietButton('How to play', 'How to play', kit.rect([0, 0], [0, 0], [0, 0], [236, 24], [200, 64]),
                  color=english),
  // Clears this level's marks and capitals; the top bar's restart starts the whole game again.
  kit.quietButton('Start again', 'Clear board', kit.rect([0, 0], [0, 0], [0, 0], [452, 24], [200, 64]),
                  color=english),
  kit.button('Submit', 'Submit', kit.rect([1, 0], [1, 0], [1, 0], [-40, 24], [200, 64]), color=english),
  wordTemplate,
]) + kit.with('GameplayPanel', {
  txtLevel: kit.ref(board + '/Level'),
  WordsContainer: kit.ref(board + '/Sentence card/Words'),
  MarksRow: kit.ref(board + '/Tools card/Marks'),
  btnSubmit: kit.ref(board + '/Submit'),
  btnReset: kit.ref(board + '/Start again'),
  btnInstructions: kit.ref(board + '/How to play'),
  btnExit: kit.ref(board + '/Levels'),
  btnSound: kit.ref('Sound'),
  WordItemTemplate: kit.ref(board + '/Word template'),
  correctSprite: 'art/tile_correct.svg',
  normalSprite: 'art/tile_normal.svg',
  wrongSprite: 'art/tile_wrong.svg',
});

// ---- the dialogs ----

// The card sits low, under the sentence's first line, so the marks placed stay in sight behind it.
local completeCardDrop = -140;
local completePanel = kit.dialog('Complete panel', 'Level-1', size=[580, 400], order=6, children=[
  kit.stars('Stars', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -84], [300, 96])),
  kit.text('Score caption', 'Score', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -184], [300, 28]),
           size=theme.type.small, color=theme.muted, align='center', wrap=false),
  kit.text('Score', '0 / 0', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -214], [300, 40]), size=theme.type.title,
           style='bold', align='center', wrap=false),
  kit.text('Verdict', '', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -262], [500, 32]), size=theme.type.small,
           color=theme.muted, align='center', wrap=false),
  kit.quietButton('Back', 'Back', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [-110, 32], [190, 64]), color=english),
  kit.button('Next', 'Next level', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [110, 32], [190, 64]), color=english),
  kit.button('Menu', 'Levels', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [110, 32], [190, 64]), color=english),
]) + {
  children: [
    if c.name == 'Card' then c + { components: [
      d + (if d.type == 'RectLayout' then { anchoredPosition: [0, completeCardDrop] } else {})
      for d in super.components
    ] } else c
    for c in super.children
  ],
} + kit.with('CompletePanel', {
  btnBack: kit.ref('Complete panel/Card/Back'),
  btnNext: kit.ref('Complete panel/Card/Next'),
  btnMenu: kit.ref('Complete panel/Card/Menu'),
  stars: kit.ref('Complete panel/Card/Stars'),
  txtLevels: kit.ref('Complete panel/Card/Heading'),
  txtScore: kit.ref('Complete panel/Card/Score'),
  txtVerdict: kit.ref('Complete panel/Card/Verdict'),
});

local instructions = 'Each level is a sentence or two with the marks and capital letters missing.\n' +
                     '• Drag a mark from the row into the gap where it belongs. A right mark turns green and ' +
                     'stays; a wrong one turns red and goes.\n' +
                     '• Drag the capital tool (Aa) onto a word that needs a capital letter.\n' +
                     '• Drag a mark back to the row to take it away. Submit when you are done.';

local instructionPanel = kit.dialog('Instruction panel', 'How to play', size=[760, 500], children=[
  kit.text('Body', instructions, kit.rect([0, 0], [1, 1], [0.5, 0], [0, 120], [-72, -204]), size=theme.type.body),
  kit.button('OK', 'OK', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 32], [200, 64]), color=english),
]) + kit.with('InstructionPanel', { btnOK: kit.ref('Instruction panel/Card/OK') });

local exitPanel = kit.dialog('Exit panel', 'Are you sure?', size=[480, 260], order=6, children=[
  kit.quietButton('No', 'No', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [-100, 36], [160, 64]), color=english),
  kit.button('Yes', 'Yes', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [100, 36], [160, 64]), color=english),
]) + kit.with('ExitPanel', { btnNo: kit.ref('Exit panel/Card/No'), btnYes: kit.ref('Exit panel/Card/Yes') });

// ---- handlers and sounds ----

local sound(name, clip, volume=0.8, music=false) = {
  name: name, clip: clip, volume: volume, pitch: 1, loop: music, isMusic: music,
};

local world = [
  kit.obj('Level data') + kit.with('PunctuationDataHandler', { jsonData: 'data/punctuation_levels.json' }),
  kit.obj('Gameplay') + kit.with('GameplayHandler', { round: kit.ref('Gameplay') }) + kit.with('kit.GameRound', {
    clockAtStart: false,
    result: kit.ref('Complete panel'),
    resultStars: kit.ref('Complete panel/Card/Stars'),
    starSeconds: 0.3,  // the stars a level earns grow in one after another
  }),
  kit.obj('Words') + kit.with('PunctuationController'),
  kit.obj('Panels') + kit.with('UIHandler', {
    menuPanel: kit.ref('Menu panel'),
    gameplayPanel: kit.ref(board),
    levelPanel: kit.ref('Level panel'),
    instructionPanel: kit.ref('Instruction panel'),
    completePanel: kit.ref('Complete panel'),
    exitPanel: kit.ref('Exit panel'),
  }),
  kit.obj('Sounds') + kit.with('AudioManager', {
    sounds: [
      sound('BG', 'sound:music-calm', 0.4, music=true),
      sound('Click', 'sound:click'),
      sound('Drag', 'sound:correct'),
      sound('Failed', 'sound:wrong'),
      sound('Winner', 'sound:win'),
    ],
  }),
];

local soundToggle = kit.obj('Sound', children=[
  kit.picture('Off', 'icon:volume-off-rounded', kit.rect(size=[32, 32]), color=theme.ink),
  kit.panel('On', kit.fill(), color=theme.card, radius=28, blocks=false, children=[
    kit.picture('Icon', 'icon:volume-up-rounded', kit.rect(size=[32, 32]), color=theme.ink),
  ]),
]) + kit.rect(size=[56, 56]) + kit.with('Image', { color: theme.card, cornerRadius: 28 })
  + kit.with('Toggle', { isOn: true, onGraphic: kit.ref('Sound/On'), hitPadding: [4, 4], onChange: call('OnSound') });

{ namespace: 'Punctuation' } + kit.game(
  accent=kit.theme.subject.english,
  title='Punctuation levels',
  hint='Drag marks into the gaps and the capital tool onto words',
  help='Each level is a sentence or two with the marks and capitals missing. Drag a mark into the gap where it ' +
       'belongs, ' +
       'and the capital tool onto a word that starts with a capital letter. Submit for your stars: one star ' +
       'opens the next level.',
  chips=[soundToggle],
  world=world,
  board=[kit.picture('Paper', 'art/backdrop.svg', kit.fill())],
  pieces=[menuPanel, levelPanel, gameplayPanel],
  dialogs=[completePanel, instructionPanel, exitPanel],
)
