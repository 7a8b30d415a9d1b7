// Oxidation states against the clock: twenty formulas fall one after another down the sky onto the lab bench, each
// with one element in bold purple, and the pupil presses that element's oxidation state on the pad below before it
// lands. The formulas are in data/formulas.json.
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;
local accent = theme.subject.chemistry;
local lightAccent = '#E3F3EF';  // the state buttons and the quieter result button

// Portrait, laid out on the narrowest screen (720 design pixels wide, 960 to 1600 high): the sky under the chips
// row, the pad of twelve states at the bottom.
local margin = 20;
local skyTop = theme.topBar + theme.chipsRow + 8;
local rows = [['−4', '−3', '−2', '−1'], ['0', '+1', '+2', '+3'], ['+4', '+5', '+6', '+7']];
local columns = 4;
local buttonSize = [148, 76];
local buttonGap = 12;
local padInset = 24;
local captionHeight = 32;
local captionGap = 16;  // between the caption and the first row of states
local padHeight = padInset + captionHeight + captionGap + 3 * buttonSize[1] + 2 * buttonGap + padInset;
local skyBottom = margin + padHeight + 16;
local benchHeight = 150;
local benchSurface = 50;  // the bench top stands this far above the sky's bottom edge
local cardSize = [360, 96];
// The fall runs from just under the sky's top until the card stands on the bench.
local fallTop = skyTop + 12 + cardSize[1] / 2;
local fallBottom = skyBottom + benchSurface + cardSize[1] / 2;

local sky = kit.rect([0, 0], [1, 1], [0.5, 0.5], [0, (skyBottom - skyTop) / 2],
                     [-2 * margin, -(skyTop + skyBottom)]);
local fallPath = kit.rect([0, 0], [1, 1], [0.5, 0.5], [0, (fallBottom - fallTop) / 2],
                          [-2 * margin, -(fallTop + fallBottom)]);

// A state's button: its label is the state, exactly as the formulas' keys write it.
local stateName(s) = 'State ' + std.strReplace(s, '−', '-');
local stateButton(s, row, column) =
  local path = 'Play area/Pad/' + stateName(s);
  kit.button(stateName(s), s, kit.rect([0.5, 1], [0.5, 1], [0.5, 1],
                                       [(column - (columns - 1) / 2) * (buttonSize[0] + buttonGap),
                                        -(padInset + captionHeight + captionGap + row * (buttonSize[1] + buttonGap))],
                                       buttonSize),
             onClick=[kit.call(path, 'OnPress')], color=lightAccent, textColor=accent)
  + kit.with('StateButton', { label: kit.ref(path + '/Text'), face: kit.ref(path) })
  + { children: [c + { components: [x + (if x.type == 'Label' then { size: 34 } else {}) for x in c.components] }
                 for c in super.children] };

// ---- the world: the two handlers, the round and the sound bank ----

local sound(name, clip, music=false, volume=0.8) =
  { name: name, clip: clip, volume: volume, pitch: 1, loop: music, isMusic: music };

local world = [
  kit.obj('Gameplay') + kit.with('GameplayHandler', {
    jsonFile: 'data/formulas.json',
    dropDuration: 5,
    canvasRect: kit.ref('Play area/Fall path'),
    round: kit.ref('Gameplay'),
  }) + kit.with('kit.GameRound', {
    scoreText: kit.ref('Top bar/Chips/Score/Value'),
    clockAtStart: false,  // each fall keeps its own clock
  } + kit.resultFields('Game over', shows='score')),
  kit.obj('UI') + kit.with('UIHandler', {
    pnlMenu: kit.ref('Menu'),
    pnlGame: kit.ref('Play area'),
    txtTimer: kit.ref('Top bar/Chips/Timer/Value'),
    txtCount: kit.ref('Top bar/Chips/Count/Value'),
    txtFormula: kit.ref('Play area/Fall path/Formula/Text'),
    formulaCard: kit.ref('Play area/Fall path/Formula'),
    txt10Score: kit.ref('Play area/Fall path/Points'),
    txtAnswer: kit.ref('Play area/Answer'),
    txtAnswerText: kit.ref('Play area/Answer/Text'),
    padCaption: kit.ref('Play area/Pad/Caption'),
    imgBreak: kit.ref('Play area/Break'),
    pad: kit.ref('Play area/Pad'),
    txtHeading: kit.ref('Game over/Card/Heading'),
    txtRightLine: kit.ref('Game over/Card/Right line'),
  }),
  kit.obj('Sounds') + kit.with('AudioManager', {
    sounds: [
      sound('BG', 'sound:music-calm', music=true, volume=0.35),
      sound('Click', 'sound:click'),
      sound('Correct', 'sound:correct'),
      sound('Wrong', 'sound:wrong'),
    ],
  }),
];

// ---- the board: the sky and its bench, and the pad's card ----

local board = [
  kit.obj('Sky', children=[
    kit.picture('Bench', 'art/bench.svg', kit.rect([0, 0], [1, 0], [0.5, 0], [0, 0], [0, benchHeight])),
  ]) + sky + kit.with('Image', { sprite: 'art/sky.svg', kind: 'sliced', border: 24, blocksPointer: false }),
  kit.panel('Pad card', kit.rect([0, 0], [1, 0], [0.5, 0], [0, margin], [-2 * margin, padHeight]), blocks=false)
  + { components: [c + (if c.type == 'Image' then { shadow: true } else {}) for c in super.components] },
];

// ---- the play area: the falling formula, what flashes after a press, and the pad ----

local flash(name, icon, iconColour, text, textColour, width) = kit.obj(name, children=[
  kit.picture('Icon', icon, kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [16, 0], [32, 32]), color=iconColour),
  kit.text('Text', text, kit.rect([0, 0], [1, 1], [0, 0.5], [56, 0], [-68, 0]), size=30, style='bold',
           color=textColour, wrap=false),
]) + kit.rect(size=[width, 60]) + kit.with('Image', { color: theme.card, cornerRadius: 30, shadow: true,
                                                      blocksPointer: false })
  + kit.with('CanvasGroup', { alpha: 1, blocksPointer: false });

// After a wrong press or a timeout: which it was, and the state that was asked for in its formula. It stands over the
// pad's caption, clear of the next formula's fall.
local noteSize = [680 - 2 * padInset, 44];
local answer = kit.obj('Answer', children=[
  kit.picture('Icon', 'icon:cancel-rounded', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [14, 0], [30, 30]),
              color=theme.wrong),
  kit.text('Text', '', kit.rect([0, 0], [1, 1], [0, 0.5], [54, 0], [-70, 0]), style='bold', wrap=false),
]) + kit.rect([0.5, 0], [0.5, 0], [0.5, 0.5], [0, margin + padHeight - padInset - captionHeight / 2], noteSize)
  + kit.with('Image', { color: '#FEF2F2', cornerRadius: 22, shadow: true, blocksPointer: false })
  + kit.with('CanvasGroup', { alpha: 1, blocksPointer: false });

local playArea = kit.canvas('Play area', order=1, reference=theme.narrowest, children=[
  kit.obj('Break', children=[
    kit.picture('Pieces', 'art/broken_card.svg', kit.fill()),
  ]) + kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, skyBottom + benchSurface - 6], [300, 100])
  + kit.with('CanvasGroup', { alpha: 0, blocksPointer: false }),
  kit.obj('Fall path', children=[
    kit.obj('Formula', children=[
      kit.text('Text', '', kit.fill(), size=52, align='center', wrap=false),
    ]) + kit.rect(size=cardSize)
    + kit.with('Image', { color: theme.card, cornerRadius: 24, shadow: true, blocksPointer: false }),
    flash('Points', 'icon:check-circle-rounded', theme.right, '+10', theme.right, 160),
  ]) + fallPath,
  kit.obj('Pad', children=[
    kit.text('Caption', 'Oxidation state of the purple element',
             kit.rect([0, 1], [1, 1], [0.5, 1], [0, -padInset], [-2 * padInset, captionHeight]),
             size=theme.type.small, style='bold', color=theme.muted, align='center', wrap=false),
  ] + [
    stateButton(rows[r][c], r, c)
    for r in std.range(0, std.length(rows) - 1)
    for c in std.range(0, columns - 1)
  ]) + kit.rect([0, 0], [1, 0], [0.5, 0], [0, margin], [-2 * margin, padHeight])
  + kit.with('CanvasGroup', { alpha: 1 }),
  answer,
]);

// ---- the dialogs ----

local menu = kit.dialog('Menu', 'Oxidation states', size=[640, 600], children=[
  kit.text('Intro', 'A formula falls with one element in bold purple. Press its oxidation state before the '
                    + 'formula lands. Twenty formulas, 10 points each; every five, they fall faster.',
           kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -92], [560, 136]), align='center'),
  kit.panel('Example', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -252], [560, 224]), color=theme.paper,
            blocks=false, children=[
    kit.text('Formula', 'H<sub>2</sub><b><color=#800080>S</color></b>O<sub>4</sub>',
             kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -16], [400, 64]), size=48, align='center', wrap=false),
    kit.text('Working', 'H is +1 and O is −2, and they add up to 0:\n2(+1) + S + 4(−2) = 0, so S is +6',
             kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -92], [520, 68]), size=theme.type.small,
             color=theme.muted, align='center'),
    kit.text('Answer', 'Press +6', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 16], [400, 36]), style='bold',
             color=accent, align='center', wrap=false),
  ]),
  kit.button('Play', 'Play', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 32], [220, 64]),
             onClick=[kit.call('UI', 'OnPlay')], color=accent),
]);

local gameOver = kit.result('Game over', 'Game over', shows='score', size=[600, 480], accent=accent, children=[
  kit.text('Right line', '', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -284], [520, 36]), color=theme.muted,
           align='center', wrap=false),
]) + { children: [
  if c.name == 'Card' then c + { children: [
    if k.name == 'Line' then k + { children: [k.children[0] + { children: [
      if i.name == 'Icon' then i + { components: [x + (if x.type == 'Image' then { sprite: 'icon:trophy-outline-rounded' }
                                                       else {}) for x in i.components] } else i
      for i in k.children[0].children
    ] }] }
    else if k.name == 'Leave' then k + { components: [x + (if x.type == 'Image' then { color: lightAccent } else {})
                                                for x in super.components] } else k
    for k in super.children
  ] } else c
  for c in super.children
] };

kit.game(
  title='Oxidation states',
  hint='Press the state of the purple element',
  help='Press the oxidation state of the bold purple element before its formula lands. The states add up to 0 '
       + 'in a compound and to the charge in an ion, and a free element is 0. F is −1; group 1 metals are +1, group '
       + '2 +2 and Al +3; H is +1 (−1 in metal hydrides) and O is −2 (−1 in peroxides, +2 in OF<sub>2</sub>).',
  chips=[
    kit.chip('Count', 'icon:format-list-numbered-rounded', '0/20', width=136),
    kit.chip('Score', 'icon:trophy-outline-rounded', '0', width=112),
    kit.chip('Timer', 'icon:timer-outline', '05', width=104),
  ],
  portrait=true,
  stageSize=[9, 16],
  background='#E7F3F1',
  boardReference=theme.narrowest,
  accent=accent,
  world=world,
  board=board,
  pieces=[playArea],
  dialogs=[menu, gameOver],
) + { namespace: 'CHM11C10OXIDATIONSTATE' }
