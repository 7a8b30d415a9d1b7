// The scene of an organ-labelling game (marker_labelling.h): a diagram in the middle of the world, ten or so labels
// in two columns beside it, each with a line to its marker dot, and a drop place on each named part with its slot in
// a column. A lesson gives its diagram and parts:
//
//   local ml = import 'simulations/common/marker_labelling.libsonnet';
//   ml.scene(title=..., hint=..., help=..., diagram={ sprite: 'art/x.svg', size: [4.6, 5.8], at: [0, -0.35] },
//            parts=[{ name: 'Trachea', drop: [215, 340], slot: 4 }, ...], layouts=[[...], ...])
//
// A long name may give its card's `text` on two lines (a mode's `cardHeight` making its cards tall enough for it).
// `drop` is where the part is on the picture, in the picture's own pixels from its top left; `slot` the row beside it
// (0 to 4 down the left column, 5 to 9 down the right). Each layout lists, for label 0, 1, ..., the slot it starts
// on, so that every slot holds one label. A lesson with two diagrams gives `ml.modes(...)` a list of them.
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;

local accent = theme.subject.biology;

// World units: the stage is 12 × 6.75, so a unit is 107 px at 1280 × 720 and 80 px at 960 × 720.
local stage = [12, 6.75];
local cardSize = [3.1, 0.62];
local columnX = 4.15;
local rowStep = 1.0;
local topRow = 2.0;
local markerGap = 0.24;
local dropRadius = 0.2;
local twoLineRise = 0.055;

// Ten line colours, each clear on the paper and apart from its neighbours.
local lineColours = ['#DC2626', '#2563EB', '#D97706', '#7C3AED', '#0F9D58', '#C026D3', '#0891B2', '#65A30D',
                     '#92400E', '#475569'];

// Slot i: down the left column for the first `rows`, then down the right, the columns as tall as five rows.
local slotAt(i, rows) =
  local side = if i < rows then -1 else 1;
  [side * columnX, topRow - (4 * rowStep / (rows - 1)) * (i % rows), 0];

local slug(prefix, name) = prefix + name;

{
  lineColours:: lineColours,

  // The world objects of one game. `prefix` keeps the names of two games in one scene apart.
  // `shared` names the sounds and the submit button when several games share them (a mode menu's).
  // `cardHeight` makes every card of the game taller, for a name set on two lines.
  // The labels keep the lesson's colours, in its order; the game lists its parts by slot, so that the reveal marks
  // them down the left column and then down the right.
  world(lessonParts, diagram, lessonLayouts, prefix='', rows=5, submitNeedsALink=false, shared=false,
        cardHeight=cardSize[1])::
    local n = std.length(lessonParts);
    local bySlot = std.sort(std.range(0, n - 1), keyF=function(i) lessonParts[i].slot);
    local parts = [lessonParts[i] + { colour: lineColours[i % std.length(lineColours)] } for i in bySlot];
    local layouts = [[layout[i] for i in bySlot] for layout in lessonLayouts];
    local card = [cardSize[0], cardHeight];
    local dropAt(p) = [
      diagram.at[0] + (p.drop[0] / diagram.pixels[0] - 0.5) * diagram.size[0],
      diagram.at[1] + (0.5 - p.drop[1] / diagram.pixels[1]) * diagram.size[1],
      0.5,
    ];
    local name(i) = parts[i].name;
    local labelName(i) = slug(prefix, name(i) + ' label');
    local slotName(i) = slug(prefix, name(i) + ' slot');
    local dropName(i) = slug(prefix, name(i) + ' drop');
    local start = layouts[0];
    local swatch(i, inward) = kit.obj('Swatch', at=[inward * (markerGap + 0.1), 0, -0.5])
      + kit.with('SpriteRenderer', { sprite: 'icon:circle', size: [0.1, 0.42], sortingOrder: 9,
                                     color: parts[i].colour });
    local label(i) =
      local right = slotAt(start[i], rows)[0] > 0;
      kit.obj(labelName(i), at=slotAt(start[i], rows), children=[
        // A long name may be set on two lines (`text`), in cards made taller for it, or in a smaller `fontSize`.
        // Two lines stand a little higher than their boxes' middle, so that the descenders of the second keep
        // clear of the card's edge as the capitals of the first do.
        local text = std.get(parts[i], 'text', name(i));
        local twoLines = std.length(std.findSubstr('\n', text)) > 0;
        kit.worldText('Text', text, at=[0, if twoLines then twoLineRise else 0, 0],
                      fontSize=std.get(parts[i], 'fontSize', 0.28), size=[card[0] - 0.16, card[1]], color=theme.ink,
                      style='bold', order=9),
        // Where the dot rests: on the end that faces the diagram, each marker with a bar of the label's colour
        // inside the card's end, so that the line stays with its card when the dot is away.
        kit.obj('Right marker', at=[cardSize[0] / 2 + markerGap, 0], active=!right, children=[swatch(i, -1)]),
        kit.obj('Left marker', at=[-(cardSize[0] / 2 + markerGap), 0], active=right, children=[swatch(i, 1)]),
        kit.obj('Dot', at=[(if right then -1 else 1) * (cardSize[0] / 2 + markerGap), 0, -1])
        + kit.with('SpriteRenderer', { sprite: 'kit:art/marker_dot.svg', size: [0.36, 0.36], sortingOrder: 10,
                                       color: parts[i].colour })
        + kit.with('Rigidbody2D', { bodyType: 'kinematic', gravityScale: 0 })
        + kit.with('CircleCollider2D', { isTrigger: true, radius: 0.33 })
        // Held straight up from the finger, so that the finger neither hides it nor pushes it into the diagram.
        + kit.with('marker_labelling.MarkerDot', { label: kit.ref(labelName(i)), dragOffSet: [0, 0.9, 0] }),
      ])
      + kit.with('SpriteRenderer', { sprite: 'kit:art/label_card.svg', size: card, sortingOrder: 8 })
      + kit.with('LineRenderer', { width: 0.06, sortingOrder: 7, points: [[0, 0, 0], [0, 0, 0]],
                                   color: parts[i].colour })
      + kit.with('Rigidbody2D', { bodyType: 'kinematic', gravityScale: 0 })
      + kit.with('BoxCollider2D', { isTrigger: true, size: card })
      + kit.with('marker_labelling.LabelCard', {
        rightMarker: kit.ref(labelName(i) + '/Right marker'),
        leftMarker: kit.ref(labelName(i) + '/Left marker'),
        dot: kit.ref(labelName(i) + '/Dot'),
        line: kit.ref(labelName(i)),
        IsPlaceRight: right,
      });
    // The mark of the reveal, at the card's outer end.
    local mark(markName, right, side) =
      kit.obj(markName, at=[side * (card[0] / 2 - 0.05), card[1] / 2 - 0.02, -2], active=false, children=[
        kit.obj('Icon', at=[0, 0, -0.1])
        + kit.with('SpriteRenderer', { sprite: if right then 'icon:check-rounded' else 'icon:close-rounded',
                                       size: [0.3, 0.3], sortingOrder: 12, color: '#FFFFFF' }),
      ]) + kit.with('SpriteRenderer', { sprite: 'icon:circle', size: [0.44, 0.44], sortingOrder: 11,
                                         color: if right then theme.right else theme.wrong });
    local slot(i) =
      local at = slotAt(parts[i].slot, rows);
      local side = if at[0] > 0 then 1 else -1;
      kit.obj(slotName(i), at=[at[0], at[1], 0.8], children=[
        mark('Tick', true, side),
        mark('Cross', false, side),
      ])
      + kit.with('BoxCollider2D', { isTrigger: true, size: [card[0] * 0.5, card[1] * 0.5] })
      + kit.with('marker_labelling.CorrectPoint', {
        tick: kit.ref(slotName(i) + '/Tick'),
        cross: kit.ref(slotName(i) + '/Cross'),
      });
    local drop(i) = kit.obj(dropName(i), at=dropAt(parts[i]))
      + kit.with('SpriteRenderer', { sprite: 'kit:art/drop_ring.svg', size: [0.34, 0.34], sortingOrder: 5 })
      + kit.with('Rigidbody2D', { bodyType: 'kinematic', gravityScale: 0 })
      + kit.with('CircleCollider2D', { isTrigger: true, radius: dropRadius })
      + kit.with('marker_labelling.DropPlace', { correctPlacePoint: kit.ref(slotName(i)) });
    local side(sideName, right) = kit.obj(slug(prefix, sideName), at=[(if right then 1 else -1) * 5, 0, 2])
      + kit.with('BoxCollider2D', { isTrigger: true, size: [9.4, 14] })
      + kit.with('marker_labelling.SideArea', { isPlaceRightSide: right });
    local game = slug(prefix, 'Game');
    local own(thing) = if shared then thing else slug(prefix, thing);
    [
      kit.obj(slug(prefix, 'Diagram'), at=diagram.at + [1])
      + kit.with('SpriteRenderer', { sprite: diagram.sprite, size: diagram.size, sortingOrder: 0 }),
      side('Left side', false),
      side('Right side', true),
    ] + [drop(i) for i in std.range(0, n - 1)]
    + [slot(i) for i in std.range(0, n - 1)]
    + [label(i) for i in std.range(0, n - 1)]
    + [
      kit.obj(slug(prefix, 'Layouts'), children=[
        kit.obj('Layout %d' % (k + 1), children=[
          kit.obj('Place %d' % (i + 1), at=slotAt(layouts[k][i], rows)) for i in std.range(0, n - 1)
        ])
        for k in std.range(0, std.length(layouts) - 1)
      ]),
      kit.obj(game)
      + kit.with('kit.GameRound', {
        clockText: kit.ref('Clock/Value'),
        countdown: 120,
        countdownRoundsDown: true,
        clockAtStart: false,
      } + kit.resultFields('Result', shows=null))
      + kit.with('marker_labelling.Manager', {
        bodyParts: [kit.ref(labelName(i)) for i in std.range(0, n - 1)],
        bodyPartsColors: [parts[i].colour for i in std.range(0, n - 1)],
        bodyPartName: [name(i) for i in std.range(0, n - 1)],
        dropPlaces: [kit.ref(dropName(i)) for i in std.range(0, n - 1)],
        // A single layout is where the scene puts the labels already.
        layouts: if std.length(layouts) > 1 then
          [kit.ref(slug(prefix, 'Layouts') + '/Layout %d' % (k + 1)) for k in std.range(0, std.length(layouts) - 1)]
        else [],
        round: kit.ref(game),
        timeLeftText: kit.ref('Result/Card/Line/Time left/Value'),
        scoreValue: kit.ref('Result/Card/Line/Score/Value'),
        resultHeading: kit.ref('Result/Card/Heading'),
        FadeScreen: kit.ref('Shade'),
        music: kit.ref('Music'),
        soundClick: kit.ref(own('Click')),
        rightAnsSound: kit.ref(own('Right')),
        wrongAnsSound: kit.ref(own('Wrong')),
        musicIcon: kit.ref('Music button/Icon'),
        soundIcon: kit.ref('Sounds button/Icon'),
        musicOnSprite: 'icon:music-note-rounded',
        musicOffSprite: 'icon:music-off-rounded',
        soundOnSprite: 'icon:volume-up-rounded',
        soundOffSprite: 'icon:volume-off-rounded',
        submitButton: kit.ref(own('Submit')),
        submitNeedsALink: submitNeedsALink,
        cardHeight: card[1],
        diagramMiddle: diagram.at[1],
        diagramHalfHeight: diagram.size[1] / 2,
      }),
    ] + (if shared then [] else $.sounds(prefix)),

  // The click of a dot and the sounds of a right and a wrong link.
  sounds(prefix=''):: [
    kit.obj(slug(prefix, 'Click')) + kit.with('AudioSource', { clip: 'sound:click', volume: 0.6 }),
    kit.obj(slug(prefix, 'Right')) + kit.with('AudioSource', { clip: 'sound:correct' }),
    kit.obj(slug(prefix, 'Wrong')) + kit.with('AudioSource', { clip: 'sound:wrong' }),
  ],

  // The game's own button, at the foot of the right column.
  submit(prefix='', game=null):: kit.button(slug(prefix, 'Submit'), 'Submit',
                                            kit.rect([1, 0], [1, 0], [1, 0], [-24, 20], [200, 64]),
                                            onClick=[kit.call(if game == null then slug(prefix, 'Game') else game,
                                                              'SubmitAns')],
                                            color=accent),

  // What the top bar holds: the clock and the music and sound switches.
  chips(game='Game'):: [
    kit.chip('Clock', 'icon:timer-outline-rounded', '02:00'),
    kit.iconButton('Music button', 'icon:music-note-rounded', kit.rect(size=[56, 56]),
                   onClick=[kit.call(game, 'MusicToggle')]),
    kit.iconButton('Sounds button', 'icon:volume-up-rounded', kit.rect(size=[56, 56]),
                   onClick=[kit.call(game, 'SoundToggle')]),
  ],

  // The result: how many labels are right and the time left, side by side under the heading, each a caption over
  // its value, with Play again and Leave.
  result(count, onLeave=[kit.leave], leaveText='Leave')::
    local column(name, caption, value, x) = kit.obj(name, children=[
      kit.text('Caption', caption, kit.rect([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 32]), size=theme.type.small,
               color=theme.muted, align='center', wrap=false),
      kit.text('Value', value, kit.rect([0, 0], [1, 0], [0.5, 0], [0, 0], [0, 52]), size=40, style='bold',
               align='center', wrap=false),
    ]) + kit.rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [x, 0], [180, 88]);
    kit.result('Result', 'Labels checked', shows=null, stars=0, size=[460, 320], accent=accent, tint='#DCFCE7',
               onLeave=onLeave, leaveText=leaveText, children=[
      kit.obj('Line', children=[
        column('Score', 'Score', '0/%d' % count, -96),
        column('Time left', 'Time left', '00:00', 96),
      ]) + kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -96], [400, 88]),
    ]),

  // A soft shade over the board while the last marks show, before the result.
  shade:: kit.canvas('Shade', order=3, active=false, children=[
    kit.panel('Tint', kit.fill(), color='#1B254033', radius=0, blocks=false),
  ]),

  music:: kit.obj('Music') + kit.with('AudioSource', { clip: 'sound:music-calm', loop: true, playOnEnable: true,
                                                       volume: 0.35 }),

  // A whole scene of one game.
  scene(title, hint, help, parts, diagram, layouts, background='#EEF6F0')::
    kit.game(
      accent=accent,
      title=title,
      hint=hint,
      help=help,
      background=background,
      stageSize=stage,
      chips=$.chips(),
      world=$.world(parts, diagram, layouts) + [$.music],
      pieces=[kit.canvas('Buttons', order=1, reference=theme.narrowest, children=[$.submit()])],
      dialogs=[$.shade, $.result(std.length(parts))],
    ),

  // A scene of several games, each a mode chosen from a menu: `modes` [{ prefix, caption, picture, parts, diagram,
  // rows, layout, title, cardHeight }], `layout` the slot each label starts on and `title` the top bar's while the mode is open
  // (the scene's `title` stands over the menu, which shows no clock). Each game keeps its labels where the scene puts
  // them (one layout) and opens Submit at its first link. Playing again reopens the same mode; the result's Menu and
  // the top bar's leave go back to the menu, whose Leave leaves the lesson.
  modes(title, hint, help, modes, heading, background='#EEF6F0')::
    local modeName(m) = m.prefix + 'mode';
    local choice(i, m) = kit.obj(m.caption, children=[
      kit.picture('Picture', m.picture, kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -16], [200, 240])),
      kit.text('Caption', m.caption, kit.rect([0, 0], [1, 0], [0.5, 0], [0, 12], [-24, 60]), size=theme.type.body,
               style='bold', color=accent, align='center'),
    ]) + kit.rect(pos=[(i - (std.length(modes) - 1) / 2) * 300, 10], size=[280, 336])
      + kit.with('Image', { color: '#F1F8F3', cornerRadius: 20 })
      + kit.with('Button', { onClick: [kit.call('Menu', 'OpenMode', i)] });
    local menu = kit.dialog('Mode menu', heading, size=[660, 540], order=4, children=[
      choice(i, modes[i]) for i in std.range(0, std.length(modes) - 1)
    ] + [
      kit.quietButton('Leave lesson', 'Leave', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 24], [200, 64]),
                      onClick=[kit.leave], color=accent, tint='#DCFCE7'),
    ]);
    // The top bar's back arrow goes to the menu from a game.
    local leaveToMenu(o) = o + {
      children: [
        if o.name == 'Top bar' && c.name == 'Leave' then c + {
          components: [
            if comp.type == 'Button' then comp + { onClick: [kit.call('Menu', 'Leave')] } else comp
            for comp in c.components
          ],
        } else leaveToMenu(c)
        for c in std.get(o, 'children', [])
      ],
    };
    local scene = kit.game(
      accent=accent,
      title=title,
      hint=hint,
      help=help,
      background=background,
      stageSize=stage,
      chips=$.chips('Menu'),
      world=[
        kit.obj('Modes', children=[
          kit.obj(modeName(m), active=false,
                  children=$.world(m.parts, m.diagram, [m.layout], prefix=m.prefix, rows=m.rows,
                                   submitNeedsALink=true, shared=true,
                                   cardHeight=std.get(m, 'cardHeight', cardSize[1])))
          for m in modes
        ]),
        kit.obj('Menu') + kit.with('marker_labelling.ModeMenu', {
          modes: [kit.ref(modeName(m)) for m in modes],
          mainMenuObject: kit.ref('Mode menu'),
          result: kit.ref('Result'),
          gameButtons: kit.ref('Buttons'),
          clock: kit.ref('Top bar/Buttons/Clock'),
          title: kit.ref('Top bar/Title'),
          menuTitle: title,
          modeTitles: [std.get(m, 'title', title) for m in modes],
        }),
        $.music,
      ] + $.sounds(),
      pieces=[kit.canvas('Buttons', order=1, reference=theme.narrowest, children=[$.submit(game='Menu')])],
      dialogs=[$.shade, $.result(10, onLeave=[kit.call('Menu', 'Leave')], leaveText='Menu'), menu],
    );
    scene + { objects: [leaveToMenu(o) for o in scene.objects] },
}
