// The frames of a lesson: a lab (a large stage and one card of controls) and a game (a backdrop of its own, chips,
// dialogs). Both have the top bar with leave, title, hint, help and restart, in landscape or portrait.
local theme = import 'theme.libsonnet';
local ui = import 'ui.libsonnet';

local margin = 20;

// The width a top-bar item takes: chips say theirs, everything else is an icon button.
local itemWidth(item) = std.get(item, 'kitWidth', 56) + 2;

// In landscape the title keeps clear what the buttons and the chips beside them take. A portrait
// bar is too narrow for chips: they stand in a row of their own just under it (`theme.chipsRow` tall), unless the game
// says `chipsInBar` (a short title, and two sound buttons that fit beside help and restart). A right-to-left
// bar is the mirror image: leave at the right, the title read from the right, the buttons at the left.
local topBar(title, hint, extras, portrait=false, rtl=false, chipsInBar=false) =
  local rowWidth = std.foldl(function(sum, e) sum + itemWidth(e), extras, 0);
  local buttonsWidth = 2 * itemWidth({});
  local inBar = !portrait || chipsInBar;
  local rowTotal = buttonsWidth + (if inBar then rowWidth else 0);
  // The title and hint start 92 from the edge, past Leave, and stop 8 short of the buttons and chips.
  local titleInset = 92 + margin + 8 + rowTotal;
  local start = if rtl then 1 else 0, end = 1 - start;
  local inward(x) = if rtl then -x else x;
  local row(name, children, width, y) = ui.obj(name, children=children)
    + ui.rect([end, 1], [end, 1], [end, 1], [inward(-margin), y], [width, 56])
    + ui.with('LayoutGroup', { kind: 'row', spacing: 2, childAlignment: if rtl then 'left' else 'right' });
  ui.canvas('Top bar', order=5, reference=theme.narrowest, children=[
    ui.iconButton('Leave', if rtl then 'icon:arrow-forward-rounded' else 'icon:arrow-back-rounded',
                  ui.rect([start, 1], [start, 1], [start, 1], [inward(margin), -16], [56, 56]),
                  onClick=[ui.call('Lesson', 'OnLeave')]),
    // Nastaliq needs more height than the bar's second line has: a right-to-left hint takes the row under it.
    ui.text('Title', title, ui.rect([0, 1], [1, 1], [start, 1], [inward(92), if rtl then -4 else -12],
                                    [-titleInset, if rtl then 72 else 40]),
            size=if rtl then theme.type.nastaliq else theme.type.title, style='bold', wrap=false,
            align=if rtl then 'right' else 'left'),
    if rtl then
      ui.text('Hint', hint, ui.rect([0, 1], [1, 1], [start, 1], [inward(margin), -theme.topBar + 4],
                                    [-(3 * margin + rowWidth), theme.chipsRow + 8]),
              size=theme.type.nastaliq, color=theme.muted, wrap=false, align='right')
    else
      ui.text('Hint', hint, ui.rect([0, 1], [1, 1], [0, 1], [92, -52], [-titleInset, 28]), size=theme.type.small,
              color=theme.muted, wrap=false),
    row('Buttons', (if inBar then extras else []) + [
      ui.iconButton('Help', 'icon:help-outline-rounded', ui.rect(size=[56, 56]),
                    onClick=[ui.call('Lesson', 'OnHelp')]),
      ui.iconButton('Restart', 'icon:refresh-rounded', ui.rect(size=[56, 56]),
                    onClick=[ui.call('Lesson', 'OnRestart')]),
    ], rowTotal, -16),
  ] + (if !inBar && std.length(extras) > 0 then [row('Chips', extras, rowWidth, -theme.topBar)] else []))
  // kit.LessonFrame fades the bar under a dialog drawn below it, whose taps still reach Leave and Help.
  + ui.with('CanvasGroup', { alpha: 1 });

local helpDialog(help, portrait=false, rtl=false, heading='How it works', button='Got it',
                 accent=theme.subject.computing) =
  // The card fits its text: heading, body and button one under another, the card as tall as they are.
  local width = if portrait then 640 else 720;
  local inner = width - 64;
  ui.canvas('Help card', order=20, modal=true, active=false, reference=theme.narrowest, children=[
  ui.panel('Dim', ui.fill(), color=theme.dim, radius=0),
  ui.panel('Card', ui.rect(size=[width, 0]), children=[
    // An Urdu heading is set in Nastaliq, in a taller line.
    ui.text('Heading', heading, ui.rect(size=[inner, if rtl then 60 else 40]),
            size=if rtl then theme.type.nastaliq else theme.type.title, style='bold', wrap=false,
            align=if rtl then 'right' else 'left'),
    ui.text('Body', help, ui.rect(size=[inner, 0]), size=theme.type.body, align=if rtl then 'right' else 'left')
    + ui.with('ContentSizeFit', { horizontal: false, vertical: true }),
    ui.button('Got it', button, ui.rect(size=[200, 64]), onClick=[ui.call('Lesson', 'OnCloseHelp')], color=accent),
  ]) + ui.with('LayoutGroup', { kind: 'column', padding: [32, 32], spacing: 3, childAlignment: 'top' })
  + ui.with('ContentSizeFit', { horizontal: false, vertical: true }),
]) + ui.with('CanvasGroup', { alpha: 1 });

local lesson(children) = ui.obj('Lesson', children=children)
  + ui.with('kit.LessonFrame', {
    help: ui.ref('Help card'),
    topBar: ui.ref('Top bar'),
  });

{
  // A lab: the stage objects are drawn by a camera that fits `stageSize` world units into the stage card. A lab with
  // many controls may close them up (`spacing`, in gap steps). In portrait the controls card lies under the stage,
  // `controlsHeight` design pixels tall. `stageFocus` (world units, centred) is the middle of the stage that holds
  // the apparatus: at 4:3 the card gives up the stage's empty sides beyond it and fills its height instead.
  // `perspective` ({ fieldOfView: degrees }) makes the camera a perspective one that stands as far from the stage
  // plane as that view needs to show the stage (kit.StageDistance); its field of view can then zoom.
  // `narrowLook` ([x, y], world units) is the point the camera looks at on a 4:3 screen, whose view is taller than
  // the stage: [0, 0.8] gives the height to spare to the top, where a piece placed otherwise there can rise
  // (kit.NarrowStage); the camera goes part of the way on shapes between, and looks at the middle of the stage on
  // a wide one.
  lab(title, hint, help, stage=[], controls=[], stageSize=[16, 9], extras=[], labels=[],
      accent=theme.subject.physics, spacing=3, portrait=false, controlsHeight=420, stageFocus=null,
      perspective=null, narrowLook=null):: {
    assert narrowLook == null || perspective == null : 'narrowLook moves a flat camera; a perspective one keeps its distance',
    local stageCard = if portrait then
      ui.rect([0, 0], [1, 1], [0, 0], [margin, 2 * margin + controlsHeight],
              [-2 * margin, -(theme.topBar + 3 * margin + controlsHeight)])
    else
      ui.rect([0, 0], [1, 1], [0, 0], [margin, margin],
              [-(2 * margin + theme.controlsWidth + 16), -(theme.topBar + margin)]),
    local controlsCard = if portrait then
      ui.rect([0, 0], [1, 0], [0, 0], [margin, margin], [-2 * margin, controlsHeight])
    else
      ui.rect([1, 0], [1, 1], [1, 0], [-margin, margin], [theme.controlsWidth, -(theme.topBar + margin)]),
    objects: [
      ui.obj('Main Camera', at=[0, 0, -10], tag='MainCamera')
      + ui.with('Camera', { stage: stageSize, background: theme.paper }
                          + (if stageFocus == null then {} else { stageFocus: stageFocus })
                          + (if perspective == null then {}
                             else { orthographic: false, fieldOfView: perspective.fieldOfView }))
      + ui.with('kit.StageViewport', { camera: ui.ref('Main Camera'), area: ui.ref('Stage card') })
      + (if perspective == null then {}
         else ui.with('kit.StageDistance', { camera: ui.ref('Main Camera'),
                                             fieldOfView: perspective.fieldOfView }))
      + (if narrowLook == null then {}
         else ui.with('kit.NarrowStage', { camera: ui.ref('Main Camera'), narrowAt: narrowLook + [-10] })),
      ui.obj('Stage', children=stage),
      ui.canvas('Backdrop', order=-10, reference=theme.narrowest, children=[
        ui.panel('Paper', ui.fill(), color=theme.paper, radius=0, blocks=false),
        ui.obj('Stage card') + stageCard
        + { position: [0, 0, 0] }
        + ui.with('Image', { sprite: 'kit:art/stage.svg', kind: 'sliced', border: 24, blocksPointer: false })
        + { children: [
          // Corners of the stage, for lessons that keep dragged objects inside it.
          ui.obj('Low corner') + ui.rect([0, 0], [0, 0], [0.5, 0.5], [0, 0], [0, 0]),
          ui.obj('High corner') + ui.rect([1, 1], [1, 1], [0.5, 0.5], [0, 0], [0, 0]),
        ] },
      ]),
      lesson([
        topBar(title, hint, extras, portrait),
        $.labels(labels),
        ui.canvas('Controls', order=3, reference=theme.narrowest, children=[
          ui.panel('Card', controlsCard, children=controls)
          + ui.with('LayoutGroup', { kind: 'column', padding: [24, 24], spacing: spacing }),
        ]),
        helpDialog(help, portrait, accent=accent),
      ]),
    ],
  },

  // A game: its own backdrop and play area, chips in the top bar, and the kit's dialogs.
  // `pieces` are canvases drawn above the board and below the top bar: the cards that move, the game's own buttons.
  // In portrait, give a `stageSize` that is taller than wide, such as [9, 16].
  // A board laid out to fit 960 pixels gives `boardReference=theme.narrowest` and keeps its sizes on every shape.
  // `accent` is the subject's colour (theme.subject), which the help card's button takes.
  game(title, hint, help, board=[], world=[], chips=[], pieces=[], dialogs=[], stageSize=[16, 9],
       background=theme.paper, portrait=false, rtl=false, helpHeading='How it works', helpButton='Got it',
       boardReference=null, accent=theme.subject.computing, chipsInBar=false):: {
    objects: [
      ui.obj('Main Camera', at=[0, 0, -10], tag='MainCamera')
      + ui.with('Camera', { stage: stageSize, background: background }),
      ui.obj('World', children=world),
      ui.canvas('Backdrop', order=-10, reference=boardReference, children=[
        ui.panel('Paper', ui.fill(), color=background, radius=0, blocks=false),
      ] + board),
      lesson(pieces + [topBar(title, hint, chips, portrait, rtl, chipsInBar)] + dialogs
             + [helpDialog(help, portrait, rtl, helpHeading, helpButton, accent)]),
    ],
  },

  // Names of the apparatus, pinned to it and drawn over the stage. Each: { text, target, offset }, and optionally
  // name (the text and " label" by default), width (design pixels, 240 by default), color, style, keepInView
  // (the name slides along the stage's edge rather than leave it, `edgeGap` design pixels inside it), backed (the
  // name sits on a solid pill as wide as `width`, so that field lines or rays behind it do not run through the words;
  // backing gives the pill another colour than the stage's, as for a tag), pin ('left' or 'right': the name, or
  // its pill, starts or ends at the pinned point however the stage is scaled, rather than centre on it; `gap` design
  // pixels keep it that far from the point, so that a caption and its value pinned to one point read "A = 0"),
  // lines (2: a long name wraps onto a second line within `width`, or is set on two, "Real\nImage") and size
  // (design pixels, the small type's 20 by default: a reading the pupil works from, such as an angle, may be set
  // larger).
  labels(items):: ui.canvas('Labels', order=1, reference=theme.narrowest, children=std.flattenArrays([
    local name = std.get(l, 'name', l.text + ' label');
    local width = std.get(l, 'width', 240);
    local side = std.get(l, 'pin', 'centre');
    local gap = std.get(l, 'gap', 0) / width;
    local pivot = { left: [0 - gap, 0.5], right: [1 + gap, 0.5], centre: [0.5, 0.5] }[side];
    local lines = std.get(l, 'lines', 1);
    local kLineStep = 24;  // design pixels a second line of the small type adds
    local size = std.get(l, 'size', theme.type.small);
    local rise = size - theme.type.small;  // a larger name stands in a taller box
    local pin = ui.with('kit.WorldPin', { target: ui.ref(l.target), offset: l.offset,
                                          keepInView: std.get(l, 'keepInView', false),
                                          edgeGap: std.get(l, 'edgeGap', 0) });
    (if std.get(l, 'backed', false) then [
       ui.panel(name + ' backing', ui.rect(size=[width, 34 + rise + kLineStep * (lines - 1)], pivot=pivot),
                color=std.get(l, 'backing', theme.stageBacking), radius=17, blocks=false) + pin,
     ] else []) + [
      ui.text(name, l.text, ui.rect(size=[width, 32 + rise + kLineStep * (lines - 1)], pivot=pivot), size=size,
              style=std.get(l, 'style', 'regular'), color=std.get(l, 'color', '#C9D4EE'),
              // A name on its pill stays centred on the pill, which starts or ends at the point.
              align=if std.get(l, 'backed', false) then 'center'
              else { left: 'left', right: 'right', centre: 'center' }[side], wrap=lines > 1) + pin,
    ]
    for l in items
  ])),

  // A chip in the top bar: an icon and a short value, such as the clock.
  chip(name, icon, text, width=132):: ui.obj(name, children=[
    ui.picture('Icon', icon, ui.rect([0, 0.5], [0, 0.5], [0, 0.5], [16, 0], [28, 28]), color=theme.ink),
    ui.text('Value', text, ui.rect([0, 0], [1, 1], [0, 0.5], [52, 0], [-60, 0]), style='bold', wrap=false),
  ]) + ui.rect(size=[width, 56]) + ui.with('Image', { color: theme.card, cornerRadius: 28, blocksPointer: false })
  + { kitWidth:: width },

  // A dialog of the kit (start, choice, result): a modal canvas over a dimmed screen with a card and its heading.
  // Hidden at first; its kit.Dialog shows it (easing in) and hides it. `children` sit on the card.
  // Dialogs sit over the stage and the controls but under the top bar, so leave and restart always work.
  // An Urdu heading (`nastaliq`) is set larger, in a taller line.
  dialog(name, heading, children=[], size=[560, 420], active=false, order=4, nastaliq=false)::
    ui.canvas(name, order=order, modal=true, active=active, reference=theme.narrowest, children=[
      ui.panel('Dim', ui.fill(), color=theme.dim, radius=0),
      ui.panel('Card', ui.rect(size=size), children=[
        ui.text('Heading', heading, ui.rect([0, 1], [1, 1], [0.5, 1], [0, if nastaliq then -16 else -28],
                                            [-64, if nastaliq then 76 else 44]),
                size=if nastaliq then theme.type.nastaliq + 4 else theme.type.title + 4, style='bold',
                align='center', wrap=false),
      ] + children),
]) + ui.with('CanvasGroup', { alpha: 1 }) + ui.with('kit.Dialog', { card: ui.ref(name + '/Card') }),

  // A game's result (read by kit.GameRound): its stars, the time or score as a chip under them (`shows`), anything
  // of the game's own in `children`, then Leave and Play again, which need no handler of the game's. `onLeave`
  // replaces the plain leave (a game that asks first) and `leaveText` its word; `leave=false` keeps only Play again,
  // named by `again`. Its buttons take the subject's colour, `accent`, and the quiet one its pale form, `tint`. An
  // Urdu result (`nastaliq`) sets its heading and buttons in Nastaliq on taller lines and reads from the right, so
  // Leave stands on the right.
  result(name, heading, children=[], shows='time', stars=3, size=[600, 440], again='Play again', leave=true,
         onLeave=[ui.leave], leaveText='Leave', order=6, accent=theme.subject.computing, tint=theme.quietFill,
         nastaliq=false)::
    local chip = if shows == 'time' then $.chip('Time', 'icon:timer-outline', '00:00')
    else $.chip('Score', 'icon:star-rounded', '0');
    local starsTop = if nastaliq then 100 else 92;  // under the heading, whose Nastaliq line is taller
    local buttonHeight = if nastaliq then 84 else 64;
    local buttonWidth = if nastaliq then 224 else 190;
    local leaveSide = if nastaliq then 122 else -110;
    local bottom(x, width) = ui.rect([0.5, 0], [0.5, 0], [0.5, 0], [x, if nastaliq then 28 else 32],
                                     [width, buttonHeight]);
    $.dialog(name, heading, size=size, order=order, nastaliq=nastaliq, children=[
      $.stars('Stars', ui.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -starsTop], [100 * stars, 96]), count=stars),
    ] + (if shows == null then [] else [
      // Under the stars, or in their place when the result has none.
      local lineTop = if stars == 0 then starsTop else 212;
      ui.obj('Line', children=[chip]) + ui.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -lineTop], [132, 56]),
    ]) + children + (
      if leave then [
        ui.quietButton('Leave', leaveText, bottom(leaveSide, buttonWidth), onClick=onLeave, color=accent, tint=tint,
                       nastaliq=nastaliq),
        ui.button('Play again', again, bottom(-leaveSide, buttonWidth), onClick=[ui.restart], color=accent,
                  nastaliq=nastaliq),
      ] else [
        ui.button('Play again', again, bottom(0, 220), onClick=[ui.restart], color=accent, nastaliq=nastaliq),
      ]
    )),
  // Where kit.GameRound finds the pieces of a result made by kit.result: { result: ..., resultStars: ..., ... }.
  resultFields(name, shows='time'):: {
    result: ui.ref(name),
    resultStars: ui.ref(name + '/Card/Stars'),
  } + (if shows == null then {} else {
    resultText: ui.ref(name + '/Card/Line/' + (if shows == 'time' then 'Time' else 'Score') + '/Value'),
    resultShowsTime: shows == 'time',
  }),

  // A row of stars for a result, the first `lit` lit; kit::LightStars lights others (a star's first child is its light).
  // A result's middle star stands a little higher (`arched`); a longer row, a word's stars say, lies flat.
  stars(name, layout, count=3, lit=0, size=76, arched=true):: ui.obj(name, children=[
    ui.obj('Star ' + (i + 1), children=[
      ui.obj('Lit') + ui.fill() + ui.with('Image', { sprite: 'icon:star-rounded', color: theme.star,
                                                     blocksPointer: false }) + { active: i < lit },
    ]) + ui.rect([(i + 0.5) / count, 0.5], [(i + 0.5) / count, 0.5], [0.5, 0.5], [0, if arched && i == 1 then 8 else 0],
                 [size, size])
    + ui.with('Image', { sprite: 'icon:star-rounded', color: theme.line, blocksPointer: false })
    for i in std.range(0, count - 1)
  ]) + layout,

  // Lives as hearts, the first `full` full; a game hides a heart's "Full" child as a life is lost.
  hearts(name, layout, count=3, full=3, size=40):: ui.obj(name, children=[
    ui.obj('Heart ' + (i + 1), children=[
      ui.obj('Full') + ui.fill() + ui.with('Image', { sprite: 'icon:favorite-rounded', color: theme.wrong,
                                                      blocksPointer: false }) + { active: i < full },
    ]) + ui.rect([0, 0.5], [0, 0.5], [0, 0.5], [i * (size + theme.gap), 0], [size, size])
    + ui.with('Image', { sprite: 'icon:favorite-rounded', color: theme.line, blocksPointer: false })
    for i in std.range(0, count - 1)
  ]) + layout,
}
