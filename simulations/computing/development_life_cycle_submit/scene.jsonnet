// The development life cycle, in its earlier form: seven steps falling like a waterfall from the top left, each
// phase flowing into the next, and seven phase cards in a tray. A step's collider is named for its phase, and that
// name is what a drop is matched on. Nothing is judged until Submit; Show answers marks every phase.
local dts = import 'simulations/common/drag_to_slot.libsonnet';
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;

local ink = theme.subject.computing;
// Laid out for the narrowest screen (960 × 720, the top bar taking the top 88): the tray of cards at the left, the
// waterfall at the right with Submit and its score under it.
local cardSize = [260, 52];
local slotSize = [272, 56];

// In the order of the cycle: the order of the steps, of the cards and of the answer list.
local phases = [
  { name: 'Preliminary investigation', icon: 'emoji:magnifying-glass-tilted-left' },
  { name: 'Analysis', icon: 'emoji:bar-chart' },
  { name: 'Design', icon: 'emoji:triangular-ruler' },
  { name: 'Coding', icon: 'emoji:laptop' },
  { name: 'Testing', icon: 'emoji:bug' },
  { name: 'Implementation', icon: 'emoji:rocket' },
  { name: 'Maintenance', icon: 'emoji:wrench' },
];
local n = std.length(phases);
local stepName(i) = 'Step ' + (i + 1);
local colliderName(p) = p.name + ' step';
local stepAt(i) = [46 + 44 * i, 216 - 64 * i];

// The tray, mixed so that the order is not given away.
local trayOrder = ['Coding', 'Maintenance', 'Analysis', 'Implementation', 'Preliminary investigation', 'Testing',
                   'Design'];
local trayX = -314;
local trayAt(name) = [trayX, 218 - 60 * std.find(name, trayOrder)[0]];

// ---- the world ----

local world = [dts.submitItem(p.name, trayAt(p.name), cardSize, colliderName(p),
  fields={ match: 'name' }, type=dts.submitItemType) for p in phases]
  + [
    kit.obj(stepName(i), at=dts.world(stepAt(i)[0], stepAt(i)[1]), children=[
      dts.slot(colliderName(phases[i]), [0, 0], slotSize, enabled=false),
    ])
    for i in std.range(0, n - 1)
  ] + [
    kit.obj('Board')
    + kit.with('AudioSource', { volume: 0.8 })
    + kit.with(dts.submitManagerType, { collidersAtOnce: true } + dts.submitFields([p.name for p in phases],
                                                   [stepName(i) + '/' + colliderName(phases[i])
                                                    for i in std.range(0, n - 1)],
                                                   placeTexts=['You put it at step ' + (i + 1)
                                                               for i in std.range(0, n - 1)])),
  ];

// ---- the board: the waterfall of steps, with the fall from each step into the next, beside the tray ----

local number(i) = local at = stepAt(i);
  kit.panel('Number ' + (i + 1), kit.rect(pos=[at[0] - slotSize[0] / 2 - 26, at[1]], size=[40, 40]), color=ink,
            radius=20, blocks=false, children=[
    kit.text('Digit', std.toString(i + 1), kit.fill(), size=theme.type.body, style='bold', color='#FFFFFF',
             align='center', wrap=false),
  ]);

local fall(i) = local at = stepAt(i);
  kit.picture('Fall ' + (i + 1), 'art/fall.svg', kit.rect([0.5, 0.5], [0.5, 0.5], [0, 1],
                                                         [at[0] + slotSize[0] / 2, at[1] + 8], [36, 56]));

local board = [
  kit.panel('Waterfall', kit.rect(pos=[158, 24], size=[612, 464]), color='#E0F2FE', blocks=false),
  kit.panel('Tray', kit.rect(pos=[trayX, 40], size=[300, 432]), color='#E3E8F2', blocks=false),
] + [fall(i) for i in std.range(0, n - 2)]
  + [dts.slotPlace(stepName(i), slotSize, '#7DB8DC') for i in std.range(0, n - 1)]
  + [number(i) for i in std.range(0, n - 1)];

local pieces = [
  kit.canvas('Cards', order=1, children=[
    dts.card(p.name, cardSize, p.name, picture=p.icon, pictureSize=32, wrap=true) for p in phases
  ]),
  kit.canvas('Controls', order=2, children=dts.submitControls([trayX, -272], n, submitWidth=300, gap=16)),
];

local answers = dts.answersDialog([
  { text: 'Phases in order', color: ink,
    rows: [{ name: phases[i].name, text: (i + 1) + '. ' + phases[i].name, picture: phases[i].icon }
           for i in std.range(0, n - 1)] },
], [
  { name: 'Leave', text: 'Leave', quiet: true, onClick: [kit.call('Board', 'OnHomeButtonClick')] },
  { name: 'Play again', text: 'Play again', onClick: [kit.restart] },
], rowHeight=44, width=928, youPut=true, youPutBeside=230);

dts.game(
  title='Development life cycle',
  hint='Lay the phases down the waterfall, first at the top',
  help='Each phase of building a program flows into the next: investigate the problem, analyse what is needed, '
       + 'design, code, test, put it into use, then maintain it. Lay the phases on the steps, press Submit, then '
       + 'Show answers.',
  chips=[kit.chip('Clock', 'icon:timer-outline', '00:01')],
  world=world,
  board=board,
  pieces=pieces,
  dialogs=[answers],
) + { namespace: 'SDLCSimulation' }
