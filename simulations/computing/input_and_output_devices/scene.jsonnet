// Sorting devices: ten pictures of devices in a tray, five input and five output slots. Submit scores the sort; Show
// answers marks every device in the answer list.
//
// Laid out for the narrowest screen (960 × 720, the top bar taking the top 88): the two groups side by side, each
// with its five slots in rows of three and two; under them the tray, and Submit with its score beside it.
local dts = import 'simulations/common/drag_to_slot.libsonnet';
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;

// Wide enough that "Microphone" keeps a margin on its card.
local cardSize = [132, 100];
local slotSize = [138, 108];
local outputColour = '#C2410C';

local groups = [
  { name: 'Input', title: 'Input devices', x: -236, tint: '#E0F2FE', ink: theme.subject.computing,
    slotTint: '#7DB8DC' },
  { name: 'Output', title: 'Output devices', x: 236, tint: '#FFEDD5', ink: outputColour, slotTint: '#F0A97A' },
];

// Input devices first: that is the order of the answer list.
local devices = [
  { name: 'Keyboard', picture: 'emoji:keyboard', group: 'Input' },
  { name: 'Mouse', picture: 'emoji:computer-mouse', group: 'Input' },
  { name: 'Scanner', picture: 'art/scanner.svg', group: 'Input' },
  { name: 'Microphone', picture: 'emoji:studio-microphone', group: 'Input' },
  { name: 'Joystick', picture: 'emoji:joystick', group: 'Input' },
  { name: 'Monitor', picture: 'emoji:desktop-computer', group: 'Output' },
  { name: 'Printer', picture: 'emoji:printer', group: 'Output' },
  { name: 'Speaker', picture: 'emoji:speaker-high-volume', group: 'Output' },
  { name: 'Projector', picture: 'art/projector.svg', group: 'Output' },
  { name: 'Plotter', picture: 'art/plotter.svg', group: 'Output' },
];
// Where each device starts in the tray, mixed so the groups are not given away.
local trayOrder = ['Monitor', 'Keyboard', 'Printer', 'Scanner', 'Speaker', 'Mouse', 'Plotter', 'Microphone',
                   'Projector', 'Joystick'];
local trayX = -124;
local trayAt(name) = local k = std.find(name, trayOrder)[0]; [trayX + 136 * (k % 5 - 2), -104 - 110 * std.floor(k / 5)];
// The tray reaches the foot of the screen; under its two rows of devices it says what to do once they are sorted.
local trayY = -190;
local traySize = [680, 300];
local controlsX = 348;

// Five slots a group: three on the upper row, two centred under them.
local slotRows = [154, 38];
local slotName(group, i) = group + ' slot ' + (i + 1);
local slotAt(g, i) = if i < 3 then [g.x + 144 * (i - 1), slotRows[0]] else [g.x + 144 * (i - 3.5), slotRows[1]];
local slots = [
  { name: slotName(g.name, i), group: g, at: slotAt(g, i) }
  for g in groups
  for i in std.range(0, 4)
];

// ---- the world: items and slots with their colliders, and the manager ----

local world = [dts.submitItem(d.name, trayAt(d.name), cardSize, d.group, type=dts.submitItemType) for d in devices]
  + [dts.slot(s.name, s.at, slotSize, tag=s.group.name, enabled=false) for s in slots]
  + [
    kit.obj('Board')
    + kit.with('AudioSource', { volume: 0.8 })
    + kit.with(dts.submitManagerType, { homeLog: 'Whatever' } +
      dts.submitFields([d.name for d in devices], [s.name for s in slots],
                       placeTexts=['You put: ' + s.group.name for s in slots])),
  ];

// ---- the board: the two groups and the tray, with a dashed place for every slot ----

local group(g) = kit.panel(g.name + ' group', kit.rect(pos=[g.x, 116], size=[456, 280]), color=g.tint,
                           blocks=false, children=[
  kit.text('Title', g.title, kit.rect([0, 1], [1, 1], [0.5, 1], [0, -8], [0, 36]), size=26, style='bold',
           color=g.ink, align='center', wrap=false),
]);

local board = [group(g) for g in groups]
  + [kit.panel('Tray', kit.rect(pos=[trayX, trayY], size=traySize), color='#E3E8F2', blocks=false, children=[
    kit.text('Tray note', 'When every device is in a group, press Submit.',
             kit.rect([0, 0], [1, 0], [0.5, 0], [0, 10], [-32, 30]), size=theme.type.small, color=theme.muted,
             align='center', wrap=false),
  ])]
  + [dts.slotPlace(s.name, slotSize, s.group.slotTint) for s in slots];

local pieces = [
  kit.canvas('Cards', order=1, children=[
    dts.card(d.name, cardSize, d.name, picture=d.picture, pictureSize=52) for d in devices
  ]),
  kit.canvas('Controls', order=2, children=dts.submitControls([controlsX, -72], std.length(devices), stacked=true,
                                                              width=240)),
];

local answers = dts.answersDialog([
  { text: g.title, color: g.ink,
    rows: [{ name: d.name, text: d.name, picture: d.picture } for d in devices if d.group == g.name] }
  for g in groups
], [
  { name: 'Leave', text: 'Leave', quiet: true, onClick: [kit.call('Board', 'OnHomeButtonClick')] },
  { name: 'Play again', text: 'Play again', onClick: [kit.call('Board', 'ReloadScene')] },
], rowHeight=64, youPut=true);

dts.game(
  title='Input and output devices',
  hint='Drag each device to its group',
  help='Input devices put data into a computer; output devices bring results out. Drag each device to its '
       + 'group, press Submit, then Show answers.',
  chips=[kit.chip('Clock', 'icon:timer-outline', '00:01')],
  world=world,
  board=board,
  pieces=pieces,
  dialogs=[answers],
) + { namespace: 'InputOutputSimulation' }
