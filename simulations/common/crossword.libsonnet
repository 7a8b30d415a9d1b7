// The crossword's scene, for the English and the Urdu game alike: a clue bar with two arrows, the 10 × 10 grid built
// from one cell template, check, erase, submit and start-again buttons, a two-page keyboard, and the result panel.
// A lesson gives its words' clues, its keyboard pages and its texts; `urdu` lays the screen out from the right.
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;

// Every canvas of the crossword keeps its design sizes from 720 × 960 (a 3:4 screen) to 720 × 1600: the clue bar
// hangs under the top bar, the keyboard and its buttons stand at the bottom, under the thumb, and the grid's cells
// grow to fill the room between them.
local clueTop = theme.topBar + theme.chipsRow + 4;
local clueHeight = 112;
local gap = 8;
local gridTop = clueTop + clueHeight + gap;
local gridSide = 680;
local actionHeight = 64;
local numberTop = 14;
local markSize = 24;  // the tick or cross of a checked square  // the cell's letter starts this far below its top edge, under the clue number
local keyGap = 6;
local bottomMargin = 12;

local gm = 'Grid area/Grid board/GridSetting/Grid';  // the grid container, which carries the game's components
local call(method, arg=null) = kit.call('Crossword/' + gm, method, arg);

// A page holds `t.keysPerPage` letters and its shift key, in rows of `t.keysPerRow`.
local keyPage(t, i) = if i < t.keysPerPage then 1 else 2;
local keyPath(t, i) = 'Keyboard/Page ' + keyPage(t, i) + '/Key ' + (i + 1);
local keyRows(t) = std.ceil((t.keysPerPage + 1) / t.keysPerRow);
local keyboardHeight(t) = keyRows(t) * (t.keyHeight + keyGap) - keyGap;
// From the screen's bottom edge: where the buttons under the grid stand, and where the grid's room ends.
local actionsBottom(t) = bottomMargin + keyboardHeight(t) + 2 * gap;
local gridBottom(t) = actionsBottom(t) + actionHeight + gap;

// ---- the result panel ----

local starPicture(name, layout, shown=false, scale=0) = kit.picture(name, 'icon:star-rounded', layout, color=theme.star)
  + { active: shown, scale: [scale, scale, 1] };

local scoreLines(t) = [
  kit.text('Score', '0/10', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [-110, -200], [200, 64]), size=48, style='bold',
           align='center', wrap=false),
  kit.text('Score caption', t.words.score, kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [-110, -262], [220, 44]),
           size=t.captionSize, color=theme.muted, align='center', wrap=false),
  kit.text('Time', '00:00', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [110, -200], [200, 64]), size=48, style='bold',
           align='center', wrap=false) + { active: false },
  kit.text('Time caption', t.words.time, kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [110, -262], [220, 44]),
           size=t.captionSize, color=theme.muted, align='center', wrap=false),
];

local resultButton(t, name, caption, handler, y, quiet=false, scale=0) =
  (if quiet then kit.quietButton else kit.button)(name, caption, kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, y],
                                                                          [360, 64]),
                                                  onClick=[handler], color=t.accent)
  + { scale: [scale, scale, 1] };

// The English panel pops in, slides its first button up and grows the other two before the stars bounce in.
local englishResult(t) = kit.dialog('Result panel', t.words.result, size=[560, 640], children=[
  kit.obj('Stars', children=[
    starPicture('Star ' + (i + 1), kit.rect(pos=[(i - 1) * 110, if i == 1 then 12 else 0], size=[96, 96]))
    for i in std.range(0, 2)
  ]) + kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -84], [360, 100]),
] + scoreLines(t) + [
  kit.obj('Answers place') + kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 184], [360, 64]),
  resultButton(t, 'Show answers', t.words.answers, call('ShowCorrectAnswer'), 40, scale=1) + { active: false },
  resultButton(t, 'Play again', t.words.again, kit.restart, 112) + { active: false },
  resultButton(t, 'Leave', t.words.leave, kit.leave, 40, quiet=true) + { active: false },
]) + { children: [c + (if c.name == 'Card' then { scale: [0, 0, 1] } else {}) for c in super.children] };

local englishAnimation = {
  stars: [kit.ref('Result panel/Card/Stars/Star ' + (i + 1)) for i in std.range(0, 2)],
  Buttons: [kit.ref('Result panel/Card/' + b) for b in ['Show answers', 'Play again', 'Leave']],
  Positions: [kit.ref('Result panel/Card/Answers place')],
  Panel: kit.ref('Result panel/Card'),
};

// The Urdu panel shows at once with its verdict banner; three rows of stars stand for the tiers, and four
// decorations twinkle on every result.
local urduResult(t) = kit.dialog('Result panel', t.words.result, size=[600, 700], nastaliq=true, children=[
  kit.obj('Verdicts', children=[
    kit.text(v.name, v.text, kit.fill(), size=40, style='bold', color=v.color, align='center', wrap=false)
    + { active: false }
    for v in t.verdicts
  ]) + kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -96], [520, 80]),
  kit.obj('Stars', children=[
    starPicture('Star ' + (i + 1), kit.rect(pos=[(i - 1) * 110, if i == 1 then 12 else 0], size=[96, 96]))
    for i in std.range(0, 2)
  ] + [
    starPicture('Star ' + (i + 4), kit.rect(pos=[(i - 0.5) * 110, 0], size=[96, 96])) for i in std.range(0, 1)
  ] + [starPicture('Star 6', kit.rect(pos=[0, 0], size=[96, 96]))])
  + kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -186], [360, 100]),
  kit.obj('Decorations', children=[
    kit.obj('Star 7', children=[
      kit.picture('Glow', 'emoji:sparkles', kit.rect(pos=[0, 0], size=[56, 56])) + { active: false },
    ]) + kit.rect(pos=[-230, 40], size=[56, 56]) + { scale: [0.6, 0.6, 1] },
  ] + [
    kit.picture('Star ' + (i + 8), 'emoji:sparkles', kit.rect(pos=[[230, -230, 230][i], [40, -220, -220][i]],
                                                            size=[56, 56]))
    + { active: false, scale: [0, 0, 1] }
    for i in std.range(0, 2)
  ]) + kit.fill(),
  kit.picture('Balloons', 'emoji:balloon', kit.rect([0, 1], [0, 1], [0, 1], [20, -20], [64, 64])) + { active: false },
  kit.picture('Party', 'emoji:party-popper', kit.rect([1, 1], [1, 1], [1, 1], [-20, -20], [64, 64]))
  + { active: false },
] + [
  c + { children: [] } + (if c.name == 'Score' || c.name == 'Time' then {} else {})
  + { components: [x + (if x.type == 'RectLayout' then { anchoredPosition: [x.anchoredPosition[0],
                                                                             x.anchoredPosition[1] - 110] } else {})
                   for x in c.components] }
  for c in scoreLines(t)
] + [
  resultButton(t, 'Play again', t.words.again, kit.restart, 184, scale=1),
  resultButton(t, 'Show answers', t.words.answers, call('ShowCorrectAnswer'), 112, quiet=true, scale=1),
  resultButton(t, 'Leave', t.words.leave, kit.leave, 40, quiet=true, scale=1),
]);

local urduAnimation = {
  stars: [kit.ref('Result panel/Card/Stars/Star ' + (i + 1)) for i in std.range(0, 5)]
         + [kit.ref('Result panel/Card/Decorations/Star ' + (i + 7)) for i in std.range(0, 3)],
  ani1: kit.ref('Result panel/Card/Balloons'),
  ani2: kit.ref('Result panel/Card/Party'),
};

// ---- the cell ----

// The cells change size with the screen (see GridLayoutManager::FitGrid) and their texts keep theirs: the clue
// number stands in the corner where the word is read from, and the letter sits below it, clear of the number.
local cellMark(t, name, icon, color) =
  local corner = if t.urdu then 0 else 1;
  kit.picture(name, icon, kit.rect([corner, 0], [corner, 0], [corner, 0], [0, 0], [markSize, markSize]), color=color)
  + { active: false };
local cell(t) = kit.obj('Cell', active=false, children=[
  kit.text('Letter', '', kit.rect([0, 0], [1, 1], [0.5, 0], [0, 0], [0, -numberTop]), size=t.letterSize, style='bold',
           align='center', wrap=false),
  local corner = if t.urdu then 1 else 0;
  kit.text('Number', '', kit.rect([corner, 1], [corner, 1], [corner, 1], [if t.urdu then -4 else 4, 0], [36, 24]),
           size=theme.type.small, color=theme.muted, align=if t.urdu then 'right' else 'left', wrap=false)
  + { active: false },
  kit.text('Answer', '', kit.rect([0, 0], [1, 1], [0.5, 0], [0, 0], [0, -numberTop]), size=t.letterSize, style='bold',
           color=theme.right, align='center', wrap=false) + { active: false },
  kit.obj('Unused'),
  // Checked or submitted: a tick or a cross in the corner facing the number, over the pale right or wrong fill.
  cellMark(t, 'Tick', 'icon:check-rounded', theme.right),
  cellMark(t, 'Cross', 'icon:close-rounded', theme.wrong),
  kit.picture('Extra', 'icon:star-rounded', kit.rect([1, 1], [1, 1], [1, 1], [-3, -3], [16, 16]),
              color=theme.star) + { active: false },
]) + kit.rect(size=[93, 93])
  + kit.with('Image', { color: '#FFFFFF', cornerRadius: 6, outlineWidth: 2, outlineColor: '#9AA6C2' })
  + kit.with('Button', { dense: true })
  + kit.with('Box_Value')
  + kit.with('_OnPointerDown');

// ---- the clue bar ----

local arrow(name, icon, handler, side) = kit.iconButton(name, icon,
                                                       kit.rect([side, 0.5], [side, 0.5], [side, 0.5],
                                                                [if side == 0 then 16 else -16, 0], [64, 64]),
                                                       onClick=[call(handler)]);

local clueBar(t) = kit.panel('Clue bar', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -clueTop], [gridSide, clueHeight]),
                             children=[
  // `Right` steps back through the clues and `Left` on; the back arrow sits where reading starts.
  arrow('Right', if t.urdu then 'icon:arrow-forward-rounded' else 'icon:arrow-back-rounded', 'HintRightArrow',
        if t.urdu then 1 else 0) + { active: false },
  arrow('Left', if t.urdu then 'icon:arrow-back-rounded' else 'icon:arrow-forward-rounded', 'HintLeftArrow',
        if t.urdu then 0 else 1),
  kit.obj('Clues', children=[
    kit.text('Clue ' + (i + 1), t.clues[i], kit.fill(), size=t.clueSize, align=if t.urdu then 'right' else 'left')
    + { active: i == 0 }
    for i in std.range(0, 9)
  ]) + kit.rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-176, -16]),
]);

// ---- the grid ----

local board(t) = kit.obj('Grid board', children=[
  kit.obj('GridSetting', children=[
    kit.obj('Grid') + kit.rect([0, 1], [0, 1], [0, 1], [0, 0], [930, 930])
    + kit.with('LayoutGroup', { kind: 'grid', cellSize: [93, 93], columns: 10 })
    + kit.with('GridLayoutManager', {
      variant: t.variant,
      GridSetting: kit.ref('Crossword/Grid area/Grid board/GridSetting'),
      Grid: kit.ref('Crossword/' + gm),
      imageTemplate: kit.ref('Crossword/Templates/Cell'),
      area: kit.ref('Crossword/Grid area'),
      Hint: [kit.ref('Crossword/Clue bar/Clues/Clue ' + (i + 1)) for i in std.range(0, 9)],
      Right: kit.ref('Crossword/Clue bar/Right'),
      Left: kit.ref('Crossword/Clue bar/Left'),
      KeyboardEffecrt: [kit.ref(keyPath(t, i) + '/Flash') for i in std.range(0, std.length(t.keys) - 1)],
      OneKeyboard: kit.ref('Keyboard/Page 1'),
      TwoKeyboard: kit.ref('Keyboard/Page 2'),
      timer: kit.ref('Stopwatch'),
      TimerText: kit.ref('Result panel/Card/Time'),
      ResultPanel: kit.ref('Result panel'),
      submit: kit.ref('Actions/Row/Submit'),
      check: kit.ref('Actions/Row/Check'),
      reset: kit.ref('Actions/Row/Start again'),
      back: kit.ref('Actions/Row/Back'),
      erase: kit.ref('Actions/Row/Erase'),
      ScoreText: kit.ref('Result panel/Card/Score'),
      Buttons: [kit.ref('Actions/Row/Check'), kit.ref('Actions/Row/Erase')]
               + [kit.ref(keyPath(t, i)) for i in std.range(0, std.length(t.keys) - 1)],
    } + (if t.urdu then {
           [v]: kit.ref('Result panel/Card/Verdicts/' + v)
           for v in ['Mazeed_Bahtar_Karan', 'Shabash', 'Bahtreen', 'DubaraKoshishKaran']
         } else {}))
    + kit.with('Box_Tag_Manager', { Grid: kit.ref('Crossword/' + gm), json: t.data })
    + kit.with('BlackBoxManager', { Grid: kit.ref('Crossword/' + gm) })
    + kit.with('AnimationManager', { variant: t.variant } + (if t.urdu then urduAnimation else englishAnimation)),
  ]) + kit.rect(pivot=[0, 1], pos=[-438, 350], size=[930, 930]),
]) + kit.rect(size=[930, 930]);

// ---- the keyboard ----

// Places the n-th key of a page, reading from the left (or from the right in Urdu).
local keyX(t, n) =
  local x = (n % t.keysPerRow - (t.keysPerRow - 1) / 2) * (t.keyWidth + keyGap);
  if t.urdu then -x else x;
local keyY(t, n) = -std.floor(n / t.keysPerRow) * (t.keyHeight + keyGap);
local keyAt(t, n) = kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [keyX(t, n), keyY(t, n)], [t.keyWidth, t.keyHeight]);

local key(t, i) = kit.obj('Key ' + (i + 1), children=[
  kit.panel('Flash', kit.fill(), color='#FBBF24', radius=14, blocks=false) + { active: false },
  kit.text('Text', t.keys[i], kit.fill(), size=t.keySize, style='bold', align='center', wrap=false),
]) + keyAt(t, i % t.keysPerPage)
  + kit.with('Image', { color: theme.card, cornerRadius: 14, outlineWidth: 2, outlineColor: theme.line })
  + kit.with('Button', { dense: true, onClick: [call('SelectButton', i), call('ClickWord', t.keys[i])] });

// The shift key follows the page's last letter and takes the rest of its row.
local shiftKey(caption, handler, t, letters) =
  local slots = t.keysPerRow - letters % t.keysPerRow;
  local x = (keyX(t, letters) + keyX(t, letters + slots - 1)) / 2;
  kit.obj('Shift', children=[
    kit.text('Text', caption, kit.fill(), size=t.shiftSize, style='bold', color='#FFFFFF', align='center',
             wrap=false),
  ]) + kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [x, keyY(t, letters)],
                [slots * (t.keyWidth + keyGap) - keyGap, t.keyHeight])
  + kit.with('Image', { color: t.accent, cornerRadius: 14 })
  + kit.with('Button', { dense: true, onClick: [call(handler)] });

local keyboard(t) =
  local page(n) = kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, bottomMargin], [gridSide, keyboardHeight(t)]);
  kit.canvas('Keyboard', order=1, reference=theme.narrowest, children=[
    kit.obj('Page 1', children=[key(t, i) for i in std.range(0, t.keysPerPage - 1)]
                               + [shiftKey(t.shift[0], 'ShiftOne', t, t.keysPerPage)])
    + page(1),
    kit.obj('Page 2', active=false, children=[key(t, i) for i in std.range(t.keysPerPage, std.length(t.keys) - 1)]
                                             + [shiftKey(t.shift[1], 'ShiftTwo', t, std.length(t.keys) - t.keysPerPage)])
    + page(2),
  ]);

// ---- the buttons under the grid ----

local actions(t) =
  local side(x) = if t.urdu then -x else x;
  kit.canvas('Actions', order=1, reference=theme.narrowest, children=[kit.obj('Row', children=[
    kit.quietButton('Check', t.words.check, kit.rect(pos=[side(-255), 0], size=[160, 64]), onClick=[call('Check')],
                    color=t.accent),
    kit.quietButton('Erase', t.words.erase, kit.rect(pos=[side(-85), 0], size=[160, 64]),
                    onClick=[call('CrossCurrentWord')], color=t.accent),
    kit.quietButton('Start again', t.words.reset, kit.rect(pos=[side(85), 0], size=[160, 64]),
                    onClick=[kit.restart], color=t.accent),
    kit.button('Submit', t.words.submit, kit.rect(pos=[side(255), 0], size=[160, 64]), onClick=[call('ShowResult')],
               color=t.accent),
    kit.button('Back', t.words.back, kit.rect(pos=[0, 0], size=[320, 64]), onClick=[call('Back')], color=t.accent)
    + { active: false },
  ]) + kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, actionsBottom(t)], [gridSide, actionHeight])]);

{
  // `t`: title, hint, help, clues (10), keys (page 1 holds the first 13), shift (the two shift keys' captions),
  // words (the buttons' and the result's texts), data (the data file), variant and urdu, accent, background,
  // board, chips and world (the lesson's own additions), text sizes, and for Urdu the four `verdicts`.
  scene(t):: kit.game(
    title=t.title,
    hint=t.hint,
    help=t.help,
    portrait=true,
    rtl=t.urdu,
    helpHeading=t.words.helpHeading,
    helpButton=t.words.helpButton,
    stageSize=[9, 16],
    background=t.background,
    chips=[
      kit.chip('Clock', 'icon:timer-outline-rounded', '00:00', width=140),
    ] + t.chips,
    board=t.board,
    pieces=[
      kit.canvas('Crossword', order=1, reference=theme.narrowest, children=[
        kit.obj('Templates', active=false, children=[cell(t)]),
        clueBar(t),
        // The room between the clue bar and the buttons, as wide as the clue bar.
        kit.obj('Grid area', children=[board(t)])
        + kit.rect([0.5, 0], [0.5, 1], [0.5, 0.5], [0, (gridBottom(t) - gridTop) / 2],
                   [gridSide, -(gridTop + gridBottom(t))]),
      ]),
      actions(t),
      keyboard(t),
    ],
    dialogs=[if t.urdu then urduResult(t) else englishResult(t)],
    world=[
      kit.obj('Stopwatch') + kit.with('Timer', { timerText: kit.ref('Top bar/Chips/Clock/Value') }),
    ] + t.world,
  ) + { namespace: 'CrossWord' },

  // Helpers for the lessons' result panels.
  gm:: gm,
  call:: call,
}
