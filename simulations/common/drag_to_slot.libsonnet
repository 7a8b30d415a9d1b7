// Scene pieces of the drag-to-slot activities (the code is drag_to_slot.{h,cpp}). An activity lays out its own
// diagram; these give the parts every activity of a form has alike: the items and slots in the world, the cards that
// stand for them on the screen, the victory dialog, the exit confirmation, the mute buttons and the answer list.
//
// Positions are design pixels from the centre of the screen; the world has 80 of them to a unit. An activity made
// with `game` lays its board out inside the narrowest screen, 960 × 720, and keeps those sizes on every screen from
// 4:3 to 20:9; one made with the kit's own game keeps a 1280 × 720 design that shrinks on a narrower screen.
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;

local ppu = 80;

// Gives a canvas the narrowest screen as its reference, unless it names one of its own.
local narrow(o) = o + {
  components: [
    if c.type == 'Canvas' && !std.objectHas(c, 'referenceResolution')
    then c + { referenceResolution: theme.narrowest }
    else c
    for c in o.components
  ],
};

{
  ppu:: ppu,

  // The components as they stand, for an activity with no code of its own; one that builds its own on them passes
  // its names instead (the defaults).
  victoryItemType:: 'drag_to_slot.VictoryItem',
  victoryManagerType:: 'drag_to_slot.VictoryManager',
  submitItemType:: 'drag_to_slot.SubmitItem',
  submitManagerType:: 'drag_to_slot.SubmitManager',
  world(x, y):: [x / ppu, y / ppu],
  size(s):: [s[0] / ppu, s[1] / ppu],

  // The world that the narrowest screen shows: 12 × 9 units. The camera fits it on every screen, so from 4:3 to
  // 20:9 a unit stays 80 design pixels and the world's items stay under the cards that follow them.
  stage:: [theme.narrowest[0] / ppu, theme.narrowest[1] / ppu],

  // The kit's game, laid out for the narrowest screen: the board, the pieces and the dialogs keep their design
  // sizes on every landscape screen. Everything on the board and in the world lies within 480 design pixels of
  // the centre across, and under the top bar.
  // A manager whose `round` is the one named "Round" (victoryFields, submitFields) gets it here: the kit's game
  // round, a stopwatch that reads 00:01 at once on the top bar's Clock chip, ending on the victory dialog's stars and
  // time or on the score panel's time. `roundFields` adds to that round: a health chip's lives (`healthFields`), or
  // `starSeconds` for stars that grow in one after another. `accent`, the subject's colour, is the help button's.
  game(title, hint, help, board=[], world=[], chips=[], pieces=[], dialogs=[], roundFields={},
       accent=theme.subject.computing)::
    local names(list) = [o.name for o in list];
    // A game with a round of its own (it names another object) keeps it and gets no second one.
    local hasRound = std.length([c for o in world for c in o.components
                                 if std.objectHas(c, 'round') && c.round == kit.ref('Round')]) > 0;
    local round = kit.obj('Round') + kit.with('kit.GameRound', { clockFrom: 1 }
      + (if std.member(names(chips), 'Clock') then { clockText: kit.ref('Clock/Value') } else {})
      + (if std.member(names(dialogs), 'Victory') then {
           resultStars: kit.ref('Victory/Slide/Card/Stars'),
           resultText: kit.ref('Victory/Slide/Card/Time'),
           resultShowsTime: true,
         } else if std.length([p for p in pieces if std.member(names(p.children), 'Score panel')]) > 0 then {
           resultText: kit.ref('Score panel/Time'),
           resultShowsTime: true,
         } else {}) + roundFields);
    local scene = kit.game(title=title, hint=hint, help=help, board=board, accent=accent,
                           world=world + (if hasRound then [round] else []), chips=chips,
                           pieces=[narrow(p) for p in pieces], dialogs=[narrow(d) for d in dialogs],
                           stageSize=$.stage);
    scene + { objects: [if o.name == 'Backdrop' then narrow(o) else o for o in scene.objects] },

  // ---- the world ----

  // A draggable item of the victory form: its collider, its component, and its tick and cross as first and second
  // children, hidden until a drop shows one.
  // `pickUpSound` false: the item is silent when picked up. `touch`, a least size, makes the collider that takes
  // the pupil's finger at least that large even where the card drawn for the item is smaller.
  victoryItem(name, at, size, slot, fields={}, pickUpSound=true, type='DragAndDrop', touch=[0, 0])::
    kit.obj(name, at=$.world(at[0], at[1]), children=[
      kit.obj('Tick', active=false),
      kit.obj('Cross', active=false),
    ]) + kit.with('BoxCollider2D', { size: $.size([std.max(size[0], touch[0]), std.max(size[1], touch[1])]) })
    + kit.with(type, {
      tagToCompare: slot,
      dropSound: 'sound:drop',
      audioSource: kit.ref('Board'),
    } + (if pickUpSound then { dragSound: 'sound:drag' } else {}) + fields),

  // A draggable item of the submit form, whose collider the manager switches on a moment after the start.
  submitItem(name, at, size, category, fields={}, type='DragAndDrop'):: kit.obj(name, at=$.world(at[0], at[1]))
    + kit.with('BoxCollider2D', { size: $.size(size), enabled: false })
    + kit.with(type, {
      tagToCompare: category,
      dragSound: 'sound:drag',
      dropSound: 'sound:drop',
      audioSource: kit.ref('Board'),
    } + fields),

  // A slot: a collider named for what belongs there, and a tag for the forms that match on tags.
  slot(name, at, size, tag=null, enabled=true):: kit.obj(name, at=$.world(at[0], at[1]), tag=tag)
    + kit.with('BoxCollider2D', { size: $.size(size) } + (if enabled then {} else { enabled: false })),

  // The background music, looping quietly from the start; the manager's musicSource.
  music(name='Music'):: kit.obj(name)
    + kit.with('AudioSource', { clip: 'sound:music-calm', loop: true, playOnEnable: true, volume: 0.35 }),

  // The mute toggles' fields of a manager whose buttons are `muteButtons()` in the top bar.
  muteFields(music='Music', effects='Board'):: {
    musicSource: kit.ref(music),
    audioSource: kit.ref(effects),
    musicButton: kit.ref('Music button/Icon'),
    audioButton: kit.ref('Sounds button/Icon'),
    musicMuteSprite: 'icon:music-off-rounded',
    musicUnMuteSprite: 'icon:music-note-rounded',
    audioMuteSprite: 'icon:volume-off-rounded',
    audioUnMuteSprite: 'icon:volume-up-rounded',
  },

  // ---- the screen ----

  // Two round buttons for the top bar: music and sound effects on or off.
  muteButtons(manager='Board'):: [
    kit.iconButton('Music button', 'icon:music-note-rounded', kit.rect(size=[56, 56]),
                   onClick=[kit.call(manager, 'MuteMusic')]),
    kit.iconButton('Sounds button', 'icon:volume-up-rounded', kit.rect(size=[56, 56]),
                   onClick=[kit.call(manager, 'MuteSound')]),
  ],

  // A round tick or cross for a card's corner.
  mark(name, right, at, corner=[1, 1]):: kit.panel(name, kit.rect(corner, corner, [0.5, 0.5], at, [36, 36]),
                                    color=if right then theme.right else theme.wrong, radius=18, blocks=false,
                                    children=[
    kit.picture('Icon', if right then 'icon:check-rounded' else 'icon:close-rounded', kit.rect(size=[26, 26])),
  ]),

  // The card that stands for an item on the screen: a white face with a picture and a caption, or only a caption.
  // With `item` marks, it shows the world item's tick and cross in its top right corner, or its bottom right one
  // (`marksLow`) where a number of the place sits over the top corners; `markInset` moves them in from the corner.
  // `tickBeside`, an offset from the middle of the card's right edge, stands the tick there instead: beside a
  // placed card, where the corner would sit on the diagram's own lines. `markLift` raises the top corner's marks,
  // so that they stand clear of a caption that fills the card.
  card(item, size, caption, picture=null, marks=false, pictureSize=56, captionSize=theme.type.small,
       face=theme.card, ink=theme.ink, tint='#FFFFFF', wrap=false, extra=[], marksLow=false, markInset=6,
       tickBeside=null, markLift=0)::
    local cornerMark(right) = if marksLow then $.mark('Mark', right, [-markInset, 6], corner=[1, 0])
    else $.mark('Mark', right, [-markInset, -6 + markLift]);
    local markAt(right) = if right && tickBeside != null
    then $.mark('Mark', right, tickBeside, corner=[1, 0.5])
    else cornerMark(right);
    local withPicture = picture != null;
    // Captions are never set under the smallest size the look allows.
    local captionPx = std.max(captionSize, theme.type.small);
    kit.worldCard(item + ' card', item, size, children=[
      kit.panel('Shadow', kit.rect(pos=[0, -3], size=size), color='#1B25401F', radius=14, blocks=false),
      kit.panel('Face', kit.rect(size=size), color=face, radius=14, blocks=false),
    ] + (if withPicture then [
      if size[0] > size[1] * 2 then
        kit.picture('Picture', picture, kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [12, 0], [pictureSize, pictureSize]),
                    color=tint)
      else
        kit.picture('Picture', picture, kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -8],
                                                 [pictureSize, pictureSize]), color=tint),
    ] else []) + [
      if withPicture && size[0] <= size[1] * 2 then
        kit.text('Caption', caption, kit.rect([0, 0], [1, 0], [0.5, 0], [0, 6], [-8, 28]), size=captionPx,
                 style='bold', color=ink, align='center', wrap=false)
      else if withPicture then
        kit.text('Caption', caption, kit.rect([0, 0], [1, 1], [0, 0.5], [pictureSize + 20, 0],
                                              [-(pictureSize + 28), 0]), size=captionPx, style='bold', color=ink,
                 wrap=wrap)
      else
        kit.text('Caption', caption, kit.fill(6), size=captionPx, style='bold', color=ink, align='center',
                 wrap=wrap),
    ] + extra + (if marks then [
      kit.obj('Tick', children=[markAt(true) + { active: false }])
      + kit.fill() + kit.with('ShownWith', { source: kit.ref(item + '/Tick'), element: kit.ref(item + ' card/Tick/Mark') }),
      kit.obj('Cross', children=[markAt(false) + { active: false }])
      + kit.fill() + kit.with('ShownWith', {
        source: kit.ref(item + '/Cross'),
        element: kit.ref(item + ' card/Cross/Mark'),
      }),
    ] else [])),

  // A dashed place on the board where a slot is.
  slotPlace(slot, size, tint):: kit.worldCard(slot + ' place', slot, size)
    + kit.with('Image', { sprite: 'kit:art/slot.svg', color: tint, kind: 'sliced', border: 16, blocksPointer: false }),

  local dialogCard(name, size, children) = kit.panel(name, kit.rect(size=size), children=children),

  // The victory dialog: the manager's victoryDialog, whose first child slides up into place. Its stars are pale
  // frames, each lit by showing its first child, and its Time the clock's reading at the win (the round's).
  // Buttons: each { name, text, call, quiet }. A close button in the card's corner puts the dialog away, so the
  // pupil can look at the finished board (`closable` false leaves it out). Its buttons take the subject's colour, `accent`, and
  // the quiet one its pale form, `tint`, as the dialogs below do.
  victoryDialog(message, buttons, manager='Board', closable=true, accent=theme.subject.computing,
                tint=theme.quietFill):: kit.canvas('Victory', order=10, modal=true, active=false, children=[
    kit.obj('Slide', children=[
      // Taller than the screen, so it covers it all the way up.
      kit.panel('Dim', kit.rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 1600]), color=theme.dim, radius=0),
      dialogCard('Card', [520, 400], [
        kit.obj('Stars', children=[
          kit.picture('Star ' + (i + 1), 'icon:star-rounded',
                      kit.rect(pos=[(i - 1) * 96, if i == 1 then 8 else -8], size=if i == 1 then [96, 96] else [80, 80]),
                      color='#F6E7B8')
          + { children: [kit.picture('Lit', 'icon:star-rounded', kit.fill(), color=theme.star) + { active: false }] }
          for i in std.range(0, 2)
        ]) + kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -24], [320, 110]),
        kit.text('Heading', 'Well done!', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -140], [-48, 44]), size=34,
                 style='bold', align='center', wrap=false),
        kit.text('Message', message, kit.rect([0, 1], [1, 1], [0.5, 1], [0, -188], [-64, 30]), size=theme.type.small,
                 color=theme.muted, align='center', wrap=false),
        kit.text('Time caption', 'Time', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -224], [200, 26]),
                 size=theme.type.small, color=theme.muted, align='center', wrap=false),
        kit.text('Time', '00:01', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -252], [200, 40]), size=30,
                 style='bold', align='center', wrap=false),
      ] + (if closable then [
        kit.iconButton('Close', 'icon:close-rounded', kit.rect([1, 1], [1, 1], [1, 1], [-12, -12], [56, 56]),
                       onClick=[kit.call(manager, 'HideVictory')], tint=theme.muted),
      ] else []) + [
        local n = std.length(buttons);
        local b = buttons[i];
        local layout = kit.rect([0.5, 0], [0.5, 0], [0.5, 0],
                                [if n == 1 then 0 else (i - 0.5) * 232, 28], [216, 64]);
        if std.objectHas(b, 'quiet') && b.quiet
        then kit.quietButton(b.name, b.text, layout, onClick=b.onClick, color=accent, tint=tint)
        else kit.button(b.name, b.text, layout, onClick=b.onClick, color=accent)
        for i in std.range(0, std.length(buttons) - 1)
      ]),
    ]) + kit.rect([0, 0], [1, 1], [0.5, 0.5], [0, -720], [0, 0]),
  ]),

  // Health for the top bar: a bar that empties by a share with each wrong drop (`healthFields` gives the round its
  // lives), a heart beside it. `segments` marks the bar in that many equal parts, one a life, so that the pupil can
  // count what is left.
  healthChip(name='Health', width=196, segments=0):: kit.obj(name, children=[
    kit.picture('Icon', 'icon:favorite-rounded', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [14, 0], [28, 28]),
                color=theme.wrong),
    kit.panel('Track', kit.rect([0, 0.5], [1, 0.5], [0, 0.5], [50, 0], [-68, 20]), color=theme.line, radius=10,
              blocks=false),
    kit.obj('Bar') + kit.rect([0, 0.5], [1, 0.5], [0, 0.5], [50, 0], [-68, 20])
    + kit.with('Image', { color: theme.right, cornerRadius: 10, kind: 'filled', fillMethod: 'horizontal',
                          blocksPointer: false }),
  ] + [
    kit.obj('Marks', children=[
      kit.panel('Mark ' + k, kit.rect([k / segments, 0], [k / segments, 1], [0.5, 0.5], [0, 0], [2, 0]),
                color=theme.card, radius=0, blocks=false)
      for k in std.range(1, segments - 1)
    ]) + kit.rect([0, 0.5], [1, 0.5], [0, 0.5], [50, 0], [-68, 20])
    for _ in (if segments > 1 then [1] else [])
  ]) + kit.rect(size=[width, 56]) + kit.with('Image', { color: theme.card, cornerRadius: 28, blocksPointer: false })
  + { kitWidth:: width },
  // The round's lives, one a wrong drop, shown on `healthChip`'s bar; the last ends the game.
  healthFields(lives=10, chip='Health'):: { lives: lives, livesBar: kit.ref(chip + '/Bar') },

  // The game-over dialog: the manager's gameOverDialog, shown as the last life goes. A kit dialog: its card eases in.
  // Buttons: each { name, text, onClick, quiet }.
  gameOverDialog(message, buttons, heading='Out of health', accent=theme.subject.computing, tint=theme.quietFill)::
    kit.dialog('Game over', heading, size=[560, 348], order=10, children=[
    kit.picture('Icon', 'icon:heart-broken-rounded', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -84], [64, 64]),
                color=theme.wrong),
    kit.text('Message', message, kit.rect([0, 1], [1, 1], [0.5, 1], [0, -160], [-64, 64]), size=theme.type.small,
             color=theme.muted, align='center'),
  ] + [
    local n = std.length(buttons);
    local b = buttons[i];
    local layout = kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [if n == 1 then 0 else (i - 0.5) * 232, 28], [216, 64]);
    if std.objectHas(b, 'quiet') && b.quiet
    then kit.quietButton(b.name, b.text, layout, onClick=b.onClick, color=accent, tint=tint)
    else kit.button(b.name, b.text, layout, onClick=b.onClick, color=accent)
    for i in std.range(0, std.length(buttons) - 1)
  ]),

  // `tray` names the tray that goes once every item is placed (leave it out where the board would then stand
  // lopsided); with `closeUp` the cards left in the tray close up after each placement, so it shows no holes.
  // With `gameOver` the game-over dialog (`gameOverDialog`) shows when the round's lives run out.
  victoryFields(buttons=null, tray=null, closeUp=false, gameOver=false):: {
    victoryDialog: kit.ref('Victory'),
    round: kit.ref('Round'),
  } + (if tray == null then {} else { tray: kit.ref(tray) })
    + (if gameOver then { gameOverDialog: kit.ref('Game over') } else {})
    + (if closeUp then { closeUpTray: true } else {}),

  // The exit confirmation: the manager's exitPanel, opened by the top bar's leave (see `leaveAsks`).
  exitDialog(manager='Board', accent=theme.subject.computing, tint=theme.quietFill)::
    kit.canvas('Exit', order=12, modal=true, active=false, children=[
    kit.panel('Dim', kit.fill(), color=theme.dim, radius=0),
    dialogCard('Card', [520, 280], [
      kit.text('Heading', 'Leave the activity?', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -32], [-48, 40]),
               size=theme.type.title, style='bold', align='center', wrap=false),
      kit.text('Body', 'Your places and your time will be lost.', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -84], [-48, 32]),
               align='center', color=theme.muted, wrap=false),
      kit.quietButton('No', 'Stay', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [-116, 32], [216, 64]),
                      onClick=[kit.call(manager, 'OnExitNoButtonClick')], color=accent, tint=tint),
      kit.button('Yes', 'Leave', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [116, 32], [216, 64]),
                 onClick=[kit.call(manager, 'OnExitYesButtonClick')], color=accent),
    ]),
  ]),

  // The scene with the top bar's leave asking first, through the manager's exit confirmation (`method`).
  leaveAsks(scene, manager='Board', method='OnExitButtonClick')::
    local patch(o) = o + {
      components: [
        if c.type == 'Button' && o.name == 'Leave' && std.length(c.onClick) == 1
           && c.onClick[0]['$call'].method == 'OnLeave'
        then c + { onClick: [kit.call(manager, method)] }
        else c
        for c in o.components
      ],
      children: [patch(child) for child in o.children],
    };
    scene + { objects: [patch(o) for o in scene.objects] },

  // ---- the submit form's screen ----

  // Submit, and the score panel that it shows: the score, the time and the button that opens the answer list.
  // In a row, the panel stands to the right of Submit; `stacked`, it stands under Submit, both `width` wide, for a
  // board that keeps a column for them: one row of figures and button when the column is wide enough, else the
  // button under the figures.
  // In a row, Submit is `submitWidth` wide and the panel stands `gap` to its right.
  submitControls(at, total, manager='Board', stacked=false, width=262, submitWidth=200, gap=48)::
    local oneRow = !stacked || width >= 476;
    local panelSize = if stacked then [width, if oneRow then 88 else 168] else [476, 88];
    // The score and the time, each a caption over its figure.
    local figure(name, caption, text, x, figureWidth) =
      local anchor = if oneRow then [0, 0.5] else [0, 1];
      local top = if oneRow then 30 else -12;
      [
        kit.text(name + ' caption', caption, kit.rect(anchor, anchor, [0, 1], [x, top], [90, 28]),
                 size=theme.type.small, color=theme.muted, wrap=false),
        kit.text(name, text, kit.rect(anchor, anchor, [0, 1], [x, top - 28], [figureWidth, 44]), size=30,
                 style='bold', wrap=false),
      ];
    // A narrow column moves the time in a little.
    local timeX = if panelSize[0] < 262 then 120 else 132;
    local figures = figure('Score', 'Score', '0/' + total, 20, 96) + figure('Time', 'Time', '00:01', timeX, 110);
    local showAnswers = kit.button('Show answers', 'Show answers',
                                   if oneRow then kit.rect([1, 0.5], [1, 0.5], [1, 0.5], [-16, 0], [210, 64])
                                   else kit.rect([0, 0], [1, 0], [0.5, 0], [0, 16], [-32, 64]),
                                   onClick=[kit.call(manager, 'ShowAnswers')]);
    local panelLayout = if stacked then kit.rect(pivot=[0.5, 1], pos=[at[0], at[1] - 42], size=panelSize)
    else kit.rect(pivot=[0, 0.5], pos=[at[0] + submitWidth / 2 + gap, at[1]], size=panelSize);
    [
      kit.button('Submit', 'Submit', kit.rect(pos=at, size=[if stacked then width else submitWidth, 64]),
                 onClick=[kit.call(manager, 'SubmitAnswers')]),
      kit.panel('Score panel', panelLayout, children=figures + [showAnswers]) + { active: false },
    ],

  // The answer list: a row per item in item order (each { name, text, picture?, symbol? }), with its right, wrong
  // and not-placed marks as its first three children; `columns` of rows under their headings ({ text, color, rows,
  // weight?, note? }). A row's symbol stands in a column of its own, so that the names beside it start in line; a
  // column's weight sets its share of the width (1 when not given), and its note is a line or two under its rows.
  // It is a kit dialog that the pupil can put away, to move cards and submit again: its back button, a tap on the
  // dim around it, or the phone's back. At most 928 wide, to fit the narrowest screen; where a column is too narrow
  // for a name beside its mark, the mark stands under the name. With `youPut` each row has a line under its name
  // (or beside the mark under it) where the manager says where a wrongly placed item was put (its placeTexts);
  // `youPutBeside`, a width, stands that line in the row's own line instead, right of the name, for short rows.
  // `subtitle` is a line under the heading.
  answersDialog(columns, buttons, rowHeight=56, width=836, youPut=false, youPutBeside=0, subtitle=null)::
    // A subtitle, a line under the heading, moves the columns down by its height.
    local drop = if subtitle == null then 0 else 30;
    local back = { name: 'Back', text: 'Back', quiet: true, onClick: [kit.call('Answers', 'Hide')] };
    local allButtons = [back] + buttons;
    local nb = std.length(allButtons);
    local buttonWidth = std.min(236, (width - 48) / nb - 16);
    local markWidth = 146;
    // The marks stand as far in from the row's right end as the names from its left, "Not placed" the widest.
    local markInset = 16;
    local symbolWidth = 48;
    local weight(c) = if std.objectHas(c, 'weight') then c.weight else 1;
    kit.canvas('Answers', order=10, modal=true, active=false, children=[
    kit.panel('Dim', kit.fill(), color=theme.dim, radius=0)
    + kit.with('Button', { onClick: [kit.call('Answers', 'Hide')] }),
    local n = std.length(columns);
    local weights = std.foldl(function(m, c) m + weight(c), columns, 0);
    local colWidth(k) = (width - 40 - 24 * (n - 1)) * weight(columns[k]) / weights;
    local colX(k) = 20 + std.foldl(function(m, j) m + colWidth(j) + 24, std.range(0, k - 1), 0);
    local underName(k) = colWidth(k) - markWidth - 66 < 140;
    local rowTall(k) = if underName(k) then 2 * rowHeight - 16 else rowHeight;
    local noteTall = 112;
    local columnTall(k) = std.length(columns[k].rows) * (rowTall(k) + 4)
                          + (if std.objectHas(columns[k], 'note') then noteTall else 0);
    // The heading and column headings over the rows, the buttons under them with a gap of 16.
    local height = 208 + drop + std.foldl(function(m, k) std.max(m, columnTall(k)), std.range(0, n - 1), 0);
    // Centred in the screen under the top bar, so that a tall list does not cut through the title.
    kit.panel('Answer list', kit.rect(pos=[0, -40], size=[width, height]), children=[
      kit.text('Heading', 'Your answers', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -20], [0, 40]), size=30,
               style='bold', align='center', wrap=false),
    ] + (if subtitle == null then [] else [
      kit.text('Subtitle', subtitle, kit.rect([0, 1], [1, 1], [0.5, 1], [0, -62], [-40, 28]), size=theme.type.small,
               color=theme.muted, align='center', wrap=false),
    ]) + [
      local c = columns[k];
      kit.text(c.text + ' heading', c.text, kit.rect([0, 1], [0, 1], [0, 1], [colX(k), -70 - drop], [colWidth(k), 30]),
               size=theme.type.small, style='bold', color=c.color, wrap=false)
      for k in std.range(0, n - 1)
    ] + [
      local c = columns[k];
      kit.text(c.text + ' note', c.note,
               kit.rect([0, 1], [0, 1], [0, 1],
                        [colX(k) + 14, -106 - drop - (rowTall(k) + 4) * std.length(c.rows) - 12],
                        [colWidth(k) - 28, noteTall - 12]),
               size=theme.type.small, color=theme.muted)
      for k in std.range(0, n - 1)
      if std.objectHas(columns[k], 'note')
    ] + [
      local c = columns[k];
      local x = colX(k);
      local r = c.rows[j];
      local hasPicture = std.objectHas(r, 'picture');
      local hasSymbol = std.objectHas(r, 'symbol');
      local markAt = if underName(k) then kit.rect([1, 0], [1, 0], [1, 0], [-markInset, 6], [markWidth, 40])
      else kit.rect([1, 0.5], [1, 0.5], [1, 0.5], [-markInset, 0], [markWidth, 40]);
      local nameX = if hasPicture then 54 else if hasSymbol then 14 + symbolWidth else 14;
      // Beside the mark: under the name, or left of the mark where the mark stands under the name.
      local youPutAt = if youPutBeside > 0 then
        kit.rect([1, 0], [1, 1], [1, 0.5], [-(markWidth + markInset + 8), 0], [youPutBeside, 0])
      else if underName(k) then
        kit.rect([0, 0], [1, 0], [0, 0], [nameX, 8], [-(nameX + markWidth + markInset + 8), 32])
      else kit.rect([0, 0], [1, 0], [0, 0], [nameX, 4], [-(nameX + markWidth + markInset + 4), 28]);
      kit.obj(r.name, children=[
        kit.badge('Right', true, markAt, active=false),
        kit.badge('Wrong', false, markAt, active=false),
        // A card left in the tray was not answered: it is neither right nor wrong.
        kit.obj('Not placed', active=false, children=[
          kit.panel('Disc', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [0, 0], [32, 32]), color=theme.muted, radius=16,
                    blocks=false, children=[
            kit.picture('Icon', 'icon:remove-rounded', kit.rect(size=[24, 24])),
          ]),
          kit.text('Word', 'Not placed', kit.rect([0, 0], [1, 1], [0, 0.5], [40, 0], [-40, 0]), size=theme.type.small,
                   style='bold', color=theme.muted, wrap=false),
        ]) + markAt,
      ] + (if youPut then [
        kit.text('You put', '', youPutAt, size=theme.type.small, color=theme.wrong, wrap=false,
                 align=if youPutBeside > 0 then 'right' else 'left') + { active: false },
      ] else []) + (if hasPicture then [
        kit.picture('Picture', r.picture, if underName(k) then kit.rect([0, 1], [0, 1], [0, 1], [10, -8], [36, 36])
                    else kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [10, 0], [36, 36])),
      ] else []) + (if hasSymbol then [
        kit.text('Symbol', r.symbol, if underName(k) then kit.rect([0, 1], [0, 1], [0, 1], [14, -6], [symbolWidth, 48])
                 else kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [14, 0], [symbolWidth - 8, 40]),
                 size=theme.type.small, style='bold', wrap=false),
      ] else []) + [
        // A long name takes two lines rather than run under the mark.
        if underName(k) then
          kit.text('Name', r.text, kit.rect([0, 1], [1, 1], [0, 1], [nameX, -6], [-(nameX + 10), 48]),
                   size=theme.type.small)
        else if youPutBeside > 0 then
          kit.text('Name', r.text, kit.rect([0, 0], [1, 1], [0, 0.5], [nameX, 0],
                                            [-(nameX + markWidth + markInset + youPutBeside + 16), 0]),
                   size=theme.type.small, wrap=false)
        else if youPut then
          kit.text('Name', r.text, kit.rect([0, 1], [1, 1], [0, 1], [nameX, -4],
                                            [-(nameX + markWidth + markInset + 4), 28]), size=theme.type.small,
                   wrap=false)
        else
          kit.text('Name', r.text, kit.rect([0, 0], [1, 1], [0, 0.5], [nameX, 0],
                                            [-(nameX + markWidth + markInset + 4), 0]), size=theme.type.small),
      ]) + kit.rect([0, 1], [0, 1], [0, 1], [x, -106 - drop - (rowTall(k) + 4) * j], [colWidth(k), rowTall(k)])
      + kit.with('Image', { color: theme.paper, cornerRadius: 12, blocksPointer: false })
      for k in std.range(0, n - 1)
      for j in std.range(0, std.length(columns[k].rows) - 1)
    ] + [
      local b = allButtons[i];
      local layout = kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [(i - (nb - 1) / 2) * (buttonWidth + 16), 24],
                              [buttonWidth, 64]);
      if std.objectHas(b, 'quiet') && b.quiet then kit.quietButton(b.name, b.text, layout, onClick=b.onClick)
      else kit.button(b.name, b.text, layout, onClick=b.onClick)
      for i in std.range(0, nb - 1)
    ]),
  ]) + kit.with('CanvasGroup', { alpha: 1 })
    + kit.with('kit.Dialog', { card: kit.ref('Answers/Answer list'), closesOnBack: true }),

  // `placeTexts`, one a slot, say in the answer list where a wrongly placed item was put ("You put it at step 3");
  // `tray` names the tray that goes once every item is placed.
  submitFields(items, slots, manager='Board', placeTexts=[], tray=null):: {
    destinations: [kit.ref(s) for s in slots],
    draggableSprites: [kit.ref(i) for i in items],
    answerHolders: [kit.ref(s) for s in slots],
    scoreText: kit.ref('Score panel/Score'),
    scorePanel: kit.ref('Score panel'),
    resultPanel: kit.ref('Answers'),
    round: kit.ref('Round'),
    answersList: [kit.ref('Answer list/' + i) for i in items],
  } + (if placeTexts == [] then {} else { placeTexts: placeTexts })
    + (if tray == null then {} else { tray: kit.ref(tray) }),
}
