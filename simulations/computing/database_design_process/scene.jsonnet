// Database design process: a flow chart of six numbered steps, winding left to right and back, and six step cards
// in a tray. Each slot carries the tag of its own step. Submit scores the order; Show answers marks every step.
local dts = import 'simulations/common/drag_to_slot.libsonnet';
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;

// Laid out for the narrowest screen (960 × 720, the top bar taking the top 88): the chart at the left with Submit
// and its score under it, the tray of cards in one column at the right.
local cardSize = [228, 84];
local slotSize = [240, 92];
local ink = theme.subject.computing;

// In the order of design: the order of the slots, of the cards and of the answer list.
local steps = [
  { name: 'Feasibility study', tag: 'Feasibility', icon: 'icon:lightbulb' },
  { name: 'Requirements analysis', tag: 'Requirements', icon: 'icon:checklist' },
  { name: 'Conceptual design', tag: 'Conceptual', icon: 'icon:account-tree' },
  { name: 'Logical design', tag: 'Logical', icon: 'icon:schema' },
  { name: 'Physical design', tag: 'Physical', icon: 'icon:storage' },
  { name: 'Implementation', tag: 'Implementation', icon: 'icon:rocket-launch' },
];
local n = std.length(steps);
local slotName(i) = 'Step ' + (i + 1);

// The chart winds down in two columns: 1 to 2 left to right, 3 to 4 right to left, 5 to 6 left to right.
local columnX = [-286, 56];
local rowY = [198, 62, -74];
local chartX = -138;
// Between the left column's slots and the right column's numbers.
local acrossX = -135;
local column(i) = local row = std.floor(i / 2); if row % 2 == 0 then i % 2 else 1 - i % 2;
local slotAt(i) = [columnX[column(i)], rowY[std.floor(i / 2)]];

// The tray, mixed so that the order is not given away.
local trayOrder = ['Logical design', 'Implementation', 'Feasibility study', 'Physical design',
                   'Requirements analysis', 'Conceptual design'];
local trayX = 334;
local trayAt(name) = [trayX, 196 - 96 * std.find(name, trayOrder)[0]];

// ---- the world ----

local world = [dts.submitItem(s.name, trayAt(s.name), cardSize, s.tag, type=dts.submitItemType) for s in steps]
  + [dts.slot(slotName(i), slotAt(i), slotSize, tag=steps[i].tag, enabled=false) for i in std.range(0, n - 1)]
  + [
    kit.obj('Board')
    + kit.with('AudioSource', { volume: 0.8 })
    + kit.with(dts.submitManagerType, { homeLog: 'Whatever' } + dts.submitFields([s.name for s in steps],
                                                   [slotName(i) for i in std.range(0, n - 1)],
                                                   placeTexts=['You put it at step ' + (i + 1)
                                                               for i in std.range(0, n - 1)])
                                  + dts.muteFields()),
    dts.music(),
  ];

// ---- the board: the flow chart with its numbers and arrows, over the tray ----

local number(i) = local at = slotAt(i);
  kit.panel('Number ' + (i + 1), kit.rect(pos=[at[0] - slotSize[0] / 2 - 26, at[1]], size=[40, 40]), color=ink,
            radius=20, blocks=false, children=[
    kit.text('Digit', std.toString(i + 1), kit.fill(), size=theme.type.body, style='bold', color='#FFFFFF',
             align='center', wrap=false),
  ]);

local arrow(name, icon, at) = kit.picture(name, icon, kit.rect(pos=at, size=[40, 40]), color=ink);

local board = [
  kit.panel('Chart', kit.rect(pos=[chartX, 62], size=[652, 388]), color='#E0F2FE', blocks=false),
] + [dts.slotPlace(slotName(i), slotSize, '#7DB8DC') for i in std.range(0, n - 1)]
  + [number(i) for i in std.range(0, n - 1)]
  + [
    // Each arrow halfway between a slot's edge and the next step's number.
    arrow('Arrow 1', 'icon:arrow-forward-rounded', [acrossX, rowY[0]]),
    arrow('Arrow 2', 'icon:arrow-downward-rounded', [columnX[1], (rowY[0] + rowY[1]) / 2]),
    arrow('Arrow 3', 'icon:arrow-back-rounded', [acrossX, rowY[1]]),
    arrow('Arrow 4', 'icon:arrow-downward-rounded', [columnX[0], (rowY[1] + rowY[2]) / 2]),
    arrow('Arrow 5', 'icon:arrow-forward-rounded', [acrossX, rowY[2]]),
    kit.panel('Tray', kit.rect(pos=[trayX, -44], size=[260, 600]), color='#E3E8F2', blocks=false),
  ];

local pieces = [
  kit.canvas('Cards', order=1, children=[
    dts.card(s.name, cardSize, s.name, picture=s.icon, pictureSize=32, tint=ink, wrap=true)
    for s in steps
  ]),
  kit.canvas('Controls', order=2, children=dts.submitControls([chartX, -172], n, stacked=true, width=476)),
];

local answers = dts.answersDialog([
  { text: 'Steps in order', color: ink,
    rows: [{ name: steps[i].name, text: (i + 1) + '. ' + steps[i].name } for i in std.range(0, n - 1)] },
], [
  { name: 'Leave', text: 'Leave', quiet: true, onClick: [kit.call('Board', 'OnHomeButtonClick')] },
  { name: 'Play again', text: 'Play again', onClick: [kit.restart] },
], rowHeight=48, width=928, youPut=true, youPutBeside=230);

dts.game(
  title='Database design process',
  hint='Drag each step to its place in the chart',
  help='A database is designed in six steps: check that it is worth building, find out what its users need, '
       + 'sketch the entities and relationships, turn them into tables, decide how they are stored, then build '
       + 'it. Drag each step to its place, press Submit, then Show answers.',
  chips=[kit.chip('Clock', 'icon:timer-outline', '00:01')] + dts.muteButtons(),
  world=world,
  board=board,
  pieces=pieces,
  dialogs=[answers],
) + { namespace: 'DatabaseDesignProcessSimulation' }
