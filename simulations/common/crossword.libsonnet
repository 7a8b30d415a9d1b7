// The crossword's scene, for the English and the Urdu game alike: a clue bar with two arrows, the 10 × 10 grid built
// from one cell template, check, erase, submit and start-again buttons, a two-page keyboard, and the result panel.
// A lesson gives its words' clues, its keyboard pages and its texts; `urdu` lays the screen out from the right.
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;

// Every canvas of the crossword keeps its design sizes from 720 × 960 (a 3:4 screen) to 720 × 1600: the clue bar
// hangs under the top bar, the keyboard and its buttons stand at the bottom, under the thumb, and the grid's cells
// grow to fill the room between them.
local gap = 8;
// An Urdu hint, in Nastaliq, hangs lower under the top bar: its clue bar stands a gap lower, which it takes from the
// gap above the grid (the grid's own margin keeps it clear of the bar), so the squares keep their size.
local urduDrop(t) = if t.urdu then gap else 0;
local clueTopOf(t) = theme.topBar + theme.chipsRow + 4 + urduDrop(t);
local clueHeight = 112;
local gridTopOf(t) = clueTopOf(t) + clueHeight + gap - urduDrop(t);
local gridSide = 680;
local actionHeightOf(t) = if t.urdu then 72 else 64;  // Nastaliq needs a taller line
local numberTop = 14;  // the cell's letter starts this far below its top edge, under the clue number
local markSize = 24;  // the tick or cross of a checked square
local keyGap = 6;
local bottomMargin = 20;  // the keyboard keeps clear of the screen's rounded corners

local gm = 'Grid area/Grid board/GridSetting/Grid';  // the grid container, which carries the game's components
local call(method, arg=null) = kit.call('Crossword/' + gm, method, arg);

// A page holds `t.keysPerPage` letters and its shift key, in rows of `t.keysPerRow`.
local keyPage(t, i) = if i < t.keysPerPage then 1 else 2;
local keyPath(t, i) = 'Keyboard/Page ' + keyPage(t, i) + '/Key ' + (i + 1);
local keyRows(t) = std.ceil((t.keysPerPage + 1) / t.keysPerRow);
local keyboardHeight(t) = keyRows(t) * (t.keyHeight + keyGap) - keyGap;
// From the screen's bottom edge: where the buttons under the grid stand, and where the grid's room ends.
local actionsBottom(t) = bottomMargin + keyboardHeight(t) + 2 * gap;
local gridBottom(t) = actionsBottom(t) + actionHeightOf(t) + gap;

// ---- the result ----

// The result: its stars and the time chip are the round's, lit and filled by kit.GameRound, with the words right
// under them and a button to the answers. Both are the kit's result; the Urdu one, in Nastaliq and read from the
// right, sets the score beside the time and also says in words how well the pupil did.
local resultName = 'Result panel';
// A button of the crossword's, in the lesson's colour and, for Urdu, in Nastaliq.
local resultButton(t, name, caption, layout, onClick, quiet=false) =
  if quiet then
    kit.quietButton(name, caption, layout, onClick=onClick, color=t.accent, tint=std.get(t, 'tint', theme.quietFill),
                    nastaliq=t.urdu)
  else kit.button(name, caption, layout, onClick=onClick, color=t.accent, nastaliq=t.urdu);

local at(x, top, size) = kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [x, -top], size);
local bottom(x, y, size) = kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [x, y], size);

// The score beside its caption, "9/10 words right", on one line under the time chip.
local scoreLine(t, top) = [
  kit.text('Score', '0/10', at(-110, top, [160, 56]), size=40, style='bold', align='right', wrap=false),
  kit.text('Score caption', t.words.score, at(90, top + 8, [200, 40]), size=t.captionSize, color=theme.muted,
           wrap=false),
];

local englishResult(t) =
  kit.result(resultName, t.words.result, size=[600, 568], again=t.words.again, leaveText=t.words.leave,
             accent=t.accent, children=
    scoreLine(t, 296) + [
      resultButton(t, 'Show answers', t.words.answers, bottom(0, 112, [400, 64]), [call('ShowCorrectAnswer')],
                   quiet=true),
    ]);

local urduResult(t) =
  local buttonHeight = 84;
  local starsTop = 100;
  local verdictTop = starsTop + 100;
  local lineTop = verdictTop + 84;
  local side(x) = -x;
  kit.result(resultName, t.words.result, size=[600, lineTop + 64 + 56 + 36 + 2 * buttonHeight + 56], shows=null,
             again=t.words.again, leaveText=t.words.leave, accent=t.accent, tint=t.tint, nastaliq=true, children=[
    kit.obj('Verdicts', children=[
      kit.text(v.name, v.text, kit.fill(), size=40, style='bold', color=v.color, align='center', wrap=false)
      + { active: false }
      for v in t.verdicts
    ]) + at(0, verdictTop, [520, 76]),
    kit.picture('Balloons', 'emoji:balloon', kit.rect([0, 1], [0, 1], [0, 1], [20, -20], [56, 56])),
    kit.picture('Party', 'emoji:party-popper', kit.rect([1, 1], [1, 1], [1, 1], [-20, -20], [56, 56])),
    kit.text('Score', '0/10', at(side(-120), lineTop, [200, 64]), size=44, style='bold', align='center', wrap=false),
    kit.text('Score caption', t.words.score, at(side(-120), lineTop + 64, [240, 56]), size=t.captionSize,
             color=theme.muted, align='center', wrap=false),
    // The time chip, where the round writes the time (kit.resultFields).
    kit.obj('Line', children=[kit.chip('Time', 'icon:timer-outline-rounded', '00:00', width=140)])
    + at(side(120), lineTop + 4, [140, 56]),
    kit.text('Time caption', t.words.time, at(side(120), lineTop + 64, [240, 56]), size=t.captionSize,
             color=theme.muted, align='center', wrap=false),
    resultButton(t, 'Show answers', t.words.answers, bottom(0, 40 + buttonHeight, [380, buttonHeight]),
                 [call('ShowCorrectAnswer')], quiet=true),
  ]);

local result(t) = if t.urdu then urduResult(t) else englishResult(t);

// Where the round shows its result.
local resultFields = kit.resultFields(resultName);

// ---- the cell ----

// The cells change size with the screen (see GridLayoutManager::FitGrid) and their texts keep theirs: the clue
// number stands in the corner where the word is read from, and the letter sits below it, clear of the number.
// The mark is a white tick or cross on a disc of its colour, as the kit's sorting games mark a card, so that it reads
// at a glance even where it touches the letter.
local cellMark(t, name, icon, color) =
  local corner = if t.urdu then 0 else 1;
  kit.panel(name, kit.rect([corner, 0], [corner, 0], [corner, 0], [if t.urdu then 2 else -2, 2], [markSize, markSize]),
            color=color, radius=markSize / 2, blocks=false, children=[
    kit.picture('Icon', icon, kit.rect(size=[markSize - 6, markSize - 6])),
  ]) + { active: false };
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

local clueBar(t) = kit.panel('Clue bar',
                             kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -clueTopOf(t)], [gridSide, clueHeight]),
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
      round: kit.ref('Stopwatch'),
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
    + kit.with('BlackBoxManager', { Grid: kit.ref('Crossword/' + gm) }),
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
  local actionHeight = actionHeightOf(t);
  kit.canvas('Actions', order=1, reference=theme.narrowest, children=[kit.obj('Row', children=[
    resultButton(t, 'Check', t.words.check, kit.rect(pos=[side(-255), 0], size=[160, actionHeight]),
                 [call('Check')], quiet=true),
    resultButton(t, 'Erase', t.words.erase, kit.rect(pos=[side(-85), 0], size=[160, actionHeight]),
                 [call('CrossCurrentWord')], quiet=true),
    resultButton(t, 'Start again', t.words.reset, kit.rect(pos=[side(85), 0], size=[160, actionHeight]),
                 [kit.restart], quiet=true),
    resultButton(t, 'Submit', t.words.submit, kit.rect(pos=[side(255), 0], size=[160, actionHeight]),
                 [call('ShowResult')]),
    resultButton(t, 'Back', t.words.back, kit.rect(pos=[0, 0], size=[320, actionHeight]), [call('Back')])
    + { active: false },
  ]) + kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, actionsBottom(t)], [gridSide, actionHeight])]);

{
  // `t`: title, hint, help, clues (10), keys (page 1 holds the first 13), shift (the two shift keys' captions),
  // words (the buttons' and the result's texts), data (the data file), variant and urdu, accent, background,
  // board, chips and world (the lesson's own additions), text sizes, and for Urdu the four `verdicts`.
  scene(t):: kit.game(
    accent=t.accent,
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
        + kit.rect([0.5, 0], [0.5, 1], [0.5, 0.5], [0, (gridBottom(t) - gridTopOf(t)) / 2],
                   [gridSide, -(gridTopOf(t) + gridBottom(t))]),
      ]),
      actions(t),
      keyboard(t),
    ],
    dialogs=[result(t)],
    world=[
      // The round's clock runs from the first frame; submission stops it.
      kit.obj('Stopwatch') + kit.with('kit.GameRound', { clockText: kit.ref('Top bar/Chips/Clock/Value') }
                                      + resultFields),
    ] + t.world,
  ) + { namespace: 'CrossWord' },

  // Helpers for the lessons' result panels.
  gm:: gm,
  call:: call,
}
