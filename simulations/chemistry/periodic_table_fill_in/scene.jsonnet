// Place the element in the periodic table. The pupil chooses one of four tables (blocks, families, natures or
// periods), each a long-form table of 118 cells coloured by class, and drags ten element names onto it one at a
// time. A name is right on any cell of its element's class, and then lands in its own cell.
//
// The board is laid out for the narrowest screen (960 × 720, the top bar taking the top 88) and keeps its sizes on
// wider ones. The cells' places, colours and classes come from the element list in code.
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;
local accent = theme.subject.chemistry;

// ---- the table's geometry, in design pixels from the screen's centre ----
local pitch = 50;  // one cell to the next; the f-block rows stand 14 lower (PlayTable::kFBlockGap)
local cellSide = 46;
local left = -435;  // column 0's left edge
local top = 240;  // row 0's top edge
local tableSize = [18 * pitch, 9 * pitch + 14];
local levelNames = ['Block', 'Family', 'Nature', 'Period'];

// One cell; the level or the hint copies it once for each element.
local cell(name, dropTarget) = kit.obj(name, active=false, children=[
  kit.text('Symbol', '', kit.fill(), size=theme.type.small, style='bold', align='center', wrap=false),
]) + kit.rect([0, 1], [0, 1], [0, 1], [0, 0], [cellSide, cellSide])
  + kit.with('Image', { color: '#FFFFFF', cornerRadius: 6, blocksPointer: dropTarget })
  + (if dropTarget then kit.with('PBox', { dense: true }) else {});

// The legend under the table: three columns of class names with their colours.
local legend = kit.obj('Legend') + kit.rect([0, 0], [1, 0], [0.5, 1], [0, -10], [0, 116])
               + kit.with('LayoutGroup', { kind: 'grid', cellSize: [300, 26], columns: 3, spacing: 0,
                                           childAlignment: 'topLeft' });
local legendEntry = kit.obj('Entry', active=false, children=[
  kit.panel('Swatch', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [0, 0], [24, 24]), radius=6, blocks=false),
  kit.text('Name', '', kit.rect([0, 0], [1, 1], [0, 0.5], [34, 0], [-34, 0]), size=theme.type.small,
           color=theme.ink, wrap=false),
]) + kit.rect(size=[300, 28]);

// A level's table: its cells are made when it is copied under the table root.
local levelTemplate(i) = kit.obj(levelNames[i] + ' table', active=false, children=[
  kit.obj('Cells', children=[cell('Cell', true)]) + kit.fill(),
  legend,
  legendEntry,
]) + kit.fill() + kit.with('LevelController', {
  level: i,
  cellTemplate: kit.ref(levelNames[i] + ' table/Cells/Cell'),
  table: kit.ref(levelNames[i] + ' table/Cells'),
  legend: kit.ref(levelNames[i] + ' table/Legend'),
  legendEntry: kit.ref(levelNames[i] + ' table/Entry'),
});

// Period numbers down the left, as a textbook's table has them.
local periodNumbers = [
  kit.text('Period ' + (r + 1), std.toString(r + 1),
           kit.rect(pos=[left - 22, top - r * pitch - cellSide / 2], size=[28, 28]), size=theme.type.small,
           style='bold', color=theme.muted, align='center', wrap=false)
  for r in std.range(0, 6)
] + [
  // The two f-block rows, in the two empty columns before them: the elements each row runs from and to.
  kit.text(f.name, f.text, kit.rect(pos=[left + pitch - 2, top - f.row * pitch - 14 - cellSide / 2], size=[96, 28]),
           size=theme.type.small, style='bold', color=theme.muted, align='center', wrap=false)
  for f in [{ name: 'Lanthanide row', text: 'La–Yb', row: 7 }, { name: 'Actinide row', text: 'Ac–No', row: 8 }]
];

// ---- the level's bar: in the table's empty corner above the d-block ----
local gapLeft = left + 2 * pitch;  // column 2
local gapTop = top - pitch;  // row 1
local tileSize = [232, 72];
local tileAt = [gapLeft + 4 + tileSize[0] / 2, gapTop - 48];
local levelBar = kit.obj('Level bar', active=false, children=periodNumbers + [
  kit.text('Level name', 'Block', kit.rect([0.5, 0.5], [0.5, 0.5], [0, 0.5], [left + pitch + 8, top - 23], [150, 36]),
           size=theme.type.title - 2, style='bold', color=accent, wrap=false),
  kit.obj('Progress chip', children=[
    kit.picture('Icon', 'icon:check-circle-outline-rounded', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [12, 0], [26, 26]),
                color=accent),
    kit.text('Progress', '0 of 10 placed', kit.rect([0, 0], [1, 1], [0, 0.5], [46, 0], [-56, 0]),
             size=theme.type.small, style='bold', wrap=false),
  ]) + kit.rect([0.5, 0.5], [0.5, 0.5], [0, 0.5], [left + pitch + 150, top - 23], [236, 46])
  + kit.with('Image', { color: theme.card, cornerRadius: 23, shadow: true, blocksPointer: false }),
  kit.obj('Hint button', children=[
    kit.picture('Icon', 'icon:lightbulb-outline-rounded', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [14, 0], [28, 28]),
                color='#FFFFFF'),
    kit.text('Text', 'Hint', kit.rect([0, 0], [1, 1], [0, 0.5], [48, 0], [-56, 0]), style='bold', color='#FFFFFF',
             wrap=false),
  ]) + kit.rect([0.5, 0.5], [0.5, 0.5], [1, 0.5], [left + 17 * pitch - 8, top - 23], [120, 48])
  + kit.with('Image', { color: accent, cornerRadius: 16 })
  + kit.with('Button', { onClick: [kit.call('Game', 'OnHint')], hitPadding: [0, 8] }),
  kit.obj('Verdict', children=[
    kit.panel('Right', kit.rect([0, 1], [0, 1], [0, 1], [0, -2], [28, 28]), color=theme.right, radius=14,
              blocks=false, children=[kit.picture('Icon', 'icon:check-rounded', kit.rect(size=[22, 22]))]),
    kit.panel('Wrong', kit.rect([0, 1], [0, 1], [0, 1], [0, -2], [28, 28]), color=theme.wrong, radius=14,
              blocks=false, children=[kit.picture('Icon', 'icon:close-rounded', kit.rect(size=[22, 22]))]),
    kit.text('Text', '', kit.rect([0, 0], [1, 1], [0, 1], [36, 0], [-36, 0]), size=theme.type.small,
             color=theme.ink),
  ]) + kit.rect([0.5, 0.5], [0.5, 0.5], [0, 1], [gapLeft + tileSize[0] + 16, gapTop], [10 * pitch - tileSize[0] - 20,
                                                                                         2 * pitch - 4]),
]) + kit.rect(size=[960, 720]);

// ---- the name tiles: ten, one on show at a time ----
local tiles = [
  kit.obj('Tile ' + (i + 1), active=false, children=[
    kit.text('Name', '', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -8], [-16, 32]), style='bold', align='center',
             wrap=false),
    kit.text('Symbol', '', kit.rect([0, 0], [1, 0], [0.5, 0], [0, 8], [-16, 26]), size=theme.type.small,
             color=theme.muted, align='center', wrap=false),
  ]) + kit.rect(pos=tileAt, size=tileSize)
  + kit.with('Image', { color: '#FFFFFF', cornerRadius: 16, shadow: true, outlineWidth: 2, outlineColor: accent })
  + kit.with('CanvasGroup', {})
  + kit.with('Draggable', { canvas: kit.ref('Tiles') })
  for i in std.range(0, 9)
];

// ---- dialogs ----
local startDialog = kit.dialog('Start', 'Place the element', size=[620, 400], children=[
  kit.picture('Picture', 'emoji:test-tube', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -88], [80, 80])),
  kit.text('Body', 'Choose a table: blocks, families, natures or periods. Then drag each element\'s name onto '
                   + 'any cell of its class, and it takes its own place.',
           kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -180], [540, 96]), align='center'),
  kit.button('Start button', 'Start', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 32], [220, 64]),
             onClick=[kit.call('Game', 'OnStartButton')], color=accent),
]);

local levelButton(i, caption) = kit.obj(levelNames[i] + ' button', children=[
  kit.text('Text', levelNames[i], kit.rect([0, 1], [1, 1], [0.5, 1], [0, -12], [-24, 36]), size=theme.type.title - 2,
           style='bold', color='#FFFFFF', align='center', wrap=false),
  kit.text('Caption', caption, kit.rect([0, 0], [1, 0], [0.5, 0], [0, 12], [-24, 28]), size=theme.type.small,
           color='#FFFFFF', align='center', wrap=false),
]) + kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [(i % 2) * 296 - 148, -92 - std.floor(i / 2) * 124], [280, 108])
  + kit.with('Image', { color: accent, cornerRadius: 16 })
  + kit.with('Button', { onClick: [kit.call('Game', 'OpenLevel', i)] });

local levelsDialog = kit.dialog('Levels', 'Choose a table', size=[660, 356], children=[
  levelButton(0, 's, p, d or f'),
  levelButton(1, 'Alkali metals, halogens…'),
  levelButton(2, 'Metal, nonmetal, metalloid'),
  levelButton(3, 'The rows 1 to 7'),
]) + kit.with('LevelSelection', {
  groupBtn: kit.ref('Levels/Card/Block button'),
  familyBtn: kit.ref('Levels/Card/Family button'),
  natureBtn: kit.ref('Levels/Card/Nature button'),
  periodBtn: kit.ref('Levels/Card/Period button'),
});

// The hint: the whole table with its symbols, over the board, under the top bar. Its places are from the card's
// middle; the table stands a little higher than the board's, so that its legend clears the card's foot.
local hintLeft = -448;
local hintTop = 294;
local hintDialog = kit.canvas('Hint panel', order=4, modal=true, active=false, reference=theme.narrowest, children=[
  kit.panel('Dim', kit.fill(), color=theme.dim, radius=0),
  kit.panel('Card', kit.rect(pos=[-2, -42], size=[916, 620]), children=[
    kit.obj('Table') + kit.rect([0.5, 0.5], [0.5, 0.5], [0, 1], [hintLeft, hintTop], tableSize),
    cell('Cell', false),
    kit.obj('Legend') + kit.rect([0.5, 0.5], [0.5, 0.5], [0, 1], [hintLeft, hintTop - tableSize[1] - 10],
                                 [tableSize[0], 116])
    + kit.with('LayoutGroup', { kind: 'grid', cellSize: [300, 24], columns: 3, spacing: 0,
                                childAlignment: 'topLeft' }),
    legendEntry,
    kit.text('Heading', 'The whole table', kit.rect([0.5, 0.5], [0.5, 0.5], [0, 0.5],
                                                    [hintLeft + pitch + 8, hintTop - 23], [420, 36]),
             size=theme.type.title - 2, style='bold', color=accent, wrap=false),
    kit.button('Close hint', 'Close', kit.rect([0.5, 0.5], [0.5, 0.5], [1, 0.5], [hintLeft + 17 * pitch - 8, hintTop - 23],
                                               [120, 48]),
               onClick=[kit.call('Game', 'OnCloseHint')], color=accent)
    + { components: [c + (if c.type == 'Button' then { hitPadding: [0, 8] } else {}) for c in super.components] },
  ]),
]) + kit.with('CanvasGroup', { alpha: 1 })
  + kit.with('kit.Dialog', { card: kit.ref('Hint panel/Card'), closesOnBack: true })
  + kit.with('HintTable', {
    cellTemplate: kit.ref('Hint panel/Card/Cell'),
    table: kit.ref('Hint panel/Card/Table'),
    legend: kit.ref('Hint panel/Card/Legend'),
    legendEntry: kit.ref('Hint panel/Card/Entry'),
    heading: kit.ref('Hint panel/Card/Heading'),
  });

local victoryDialog = kit.dialog('Victory', 'Well done!', size=[600, 470], children=[
  kit.picture('Trophy', 'emoji:trophy', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -84], [88, 88])),
  kit.stars('Stars', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -180], [300, 96])),
  kit.text('Text', '', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -290], [520, 60]), align='center'),
  kit.quietButton('Leave', 'Leave', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [-130, 32], [220, 64]),
                  onClick=[kit.leave], color=accent),
  kit.button('Choose a table', 'Choose a table', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [130, 32], [220, 64]),
             onClick=[kit.call('Game', 'OnChooseLevel')], color=accent),
]) + kit.with('VictoryPanel', { victoryImage: kit.ref('Victory/Card/Trophy'), stars: kit.ref('Victory/Card/Stars') });

local sound(name, clip, music=false, volume=0.8) =
  { name: name, clip: clip, volume: volume, pitch: 1, loop: music, isMusic: music };

{ namespace: 'PlayTable' } + kit.game(
  title='Place the element in the periodic table',
  hint='Drop each element on a cell of its class',
  help='Choose a table: it colours the cells by block, family, nature or period, as its legend shows. Drag each '
       + 'name onto any cell of the right colour; if it is right, the element takes its own place. Hint shows '
       + 'the whole table with every symbol. Group 3 holds lutetium and lawrencium, as IUPAC places them, and the '
       + 'rows below hold lanthanum to ytterbium and actinium to nobelium.',
  accent=accent,
  background='#EDF4F3',
  boardReference=theme.narrowest,
  world=[
    kit.obj('Sounds') + kit.with('AudioManager', {
      sounds: [
        sound('music', 'sound:music-calm', music=true, volume=0.35),
        sound('correct', 'sound:correct'),
        sound('wrong', 'sound:wrong'),
        sound('victory', 'sound:win'),
      ],
    }),
  ],
  board=[
    kit.obj('Table root') + kit.rect([0.5, 0.5], [0.5, 0.5], [0, 1], [left, top], tableSize),
    kit.obj('Templates', active=false, children=[levelTemplate(i) for i in std.range(0, 3)])
    + kit.rect([0.5, 0.5], [0.5, 0.5], [0, 1], [left, top], tableSize),
    levelBar,
  ],
  pieces=[
    kit.canvas('Tiles', order=1, reference=theme.narrowest, children=tiles),
  ],
  dialogs=[startDialog, levelsDialog, hintDialog, victoryDialog],
) + {
  objects+: [
    kit.obj('Game') + kit.with('UIController', {
      StartPanel: kit.ref('Start'),
      LevelSelectionPanel: kit.ref('Levels'),
      ButtonPanel: kit.ref('Level bar'),
      hintPanel: kit.ref('Hint panel'),
      victoryPanel: kit.ref('Victory'),
      levels: [kit.ref('Templates/' + n + ' table') for n in levelNames],
      levelName: kit.ref('Level bar/Level name'),
      progress: kit.ref('Level bar/Progress chip/Progress'),
      verdict: kit.ref('Level bar/Verdict/Text'),
      rightMark: kit.ref('Level bar/Verdict/Right'),
      wrongMark: kit.ref('Level bar/Verdict/Wrong'),
      victoryText: kit.ref('Victory/Card/Text'),
      levelRoot: kit.ref('Table root'),
      placeBoxTextList: [kit.ref('Tiles/Tile ' + (i + 1)) for i in std.range(0, 9)],
    }),
  ],
}
