// Network topology builder: the pupil picks a topology from a carousel, drags devices from the palette onto the
// board, draws cables from each device's round point to another device, and runs the network: a signal crosses
// every cable and the network is judged against the chosen topology.
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;

local accent = theme.subject.computing;
local deviceLayer = 8;  // the layer a cable's release looks at: devices, their points and the bus's points
local deviceSize = 1.1;  // world units

local topologies = [
  { name: 'Star', art: 'art/star.svg',
    needs: 'A star needs every device cabled to a switch (switches may be cabled to each other), in one network with no loop.' },
  { name: 'Ring', art: 'art/ring.svg',
    needs: 'A ring needs at least three devices, each cabled to exactly two others, all in one loop.' },
  { name: 'Mesh', art: 'art/mesh.svg',
    needs: 'A mesh needs at least two devices, with every device cabled directly to every other device.' },
  { name: 'Tree', art: 'art/tree.svg',
    needs: 'A tree needs a bus between two terminators, switches cabled to the bus and devices to the switches, with no loop.' },
  { name: 'Bus', art: 'art/bus.svg',
    needs: 'A bus needs one bus cable from terminator to terminator, and every other device cabled to a point on it.' },
];

local devices = [
  { name: 'Computer', art: 'emoji:desktop-computer',
    text: 'A desktop computer a person works at; it sends and receives data on the network.' },
  { name: 'Laptop', art: 'emoji:laptop',
    text: 'A portable computer with its own screen and battery that joins the network.' },
  { name: 'Server', art: 'art/server.svg',
    text: 'A powerful computer that stores shared files and serves the other computers.' },
  { name: 'Printer', art: 'emoji:printer',
    text: 'A shared printer that prints what any computer on the network sends to it.' },
  { name: 'Switch', art: 'art/switch.svg',
    text: 'A central device that passes data on only to the device it is meant for.' },
  { name: 'Terminator', art: 'art/terminal.svg', bus: true,
    text: 'The end piece of a bus that stops the signal bouncing back; draw the bus between two.' },
];

// ---- the world: the board that holds placed devices, and the templates that palette and cables copy ----

local connector(d) = kit.obj(if std.get(d, 'bus', false) then 'Terminal-circle' else 'Circle',
                             at=[0, -0.62, -0.1], active=false, tag='T1', layer=deviceLayer)
  + kit.with('SpriteRenderer', { sprite: 'art/connector.svg', size: [0.36, 0.36], sortingOrder: 4 })
  + kit.with('CircleCollider2D', { radius: 0.24 })
  + kit.with('DeviceConnector', {
    attachedLineTemplate: kit.ref('Templates/' + (if std.get(d, 'bus', false) then 'Bus cable' else 'Cable')),
    connectLayer: std.pow(2, deviceLayer),
    previewColor: accent,
  });

// A device over its tile: the connector stays its first child, and cables (order 1) run behind the tile (order 2),
// never across the picture (order 3).
local deviceTemplate(d) = kit.obj(d.name, tag='T1', layer=deviceLayer, children=[
  connector(d),
  kit.obj('Tile', at=[0, 0, 0.05]) + kit.with('SpriteRenderer', { sprite: 'art/backing.svg',
                                                                  size: [deviceSize + 0.2, deviceSize + 0.2],
                                                                  sortingOrder: 2 }),
])
  + kit.with('SpriteRenderer', { sprite: d.art, size: [deviceSize, deviceSize], sortingOrder: 3 })
  + kit.with('BoxCollider2D', { size: [deviceSize, deviceSize] })
  + kit.with('DragAndDrop', { Name: d.name, Description: d.text });

local templates = kit.obj('Templates', active=false, children=[deviceTemplate(d) for d in devices] + [
  kit.obj('Cable') + kit.with('LineRenderer', { width: 0.12, color: '#334155', sortingOrder: 1 })
  + kit.with('PolygonCollider2D', {})
  + kit.with('AttachedLine', {
    redSignal: kit.ref('Templates/Signal'),
    normalColor: '#334155',
    selectedColor: '#16A34A',
  }),
  kit.obj('Bus cable') + kit.with('LineRenderer', { width: 0.2, color: '#B45309', sortingOrder: 1 })
  + kit.with('PolygonCollider2D', {})
  + kit.with('BusAttachedLine', {
    redSignal: kit.ref('Templates/Signal'),
    normalColor: '#B45309',
    selectedColor: '#16A34A',
    objectToDistribute: kit.ref('Templates/Bus terminal-circle'),
    maxObjects: 10,
    minDistanceBetweenObjects: 0.5,
  }),
  kit.obj('Bus terminal-circle', tag='T1', layer=deviceLayer)
  + kit.with('SpriteRenderer', { sprite: 'art/bus_point.svg', size: [0.3, 0.3], sortingOrder: 4 })
  + kit.with('CircleCollider2D', { radius: 0.2 })
  + kit.with('DeviceConnector', { attachedLineTemplate: kit.ref('Templates/Cable'), connectLayer: std.pow(2, deviceLayer),
                                  previewColor: accent }),
  kit.obj('Signal') + kit.with('SpriteRenderer', { sprite: 'art/signal.svg', size: [0.4, 0.4], sortingOrder: 6 }),
]);

local sound(name, clip, music=false, volume=0.8, pitch=1) =
  { name: name, clip: clip, volume: volume, pitch: pitch, loop: music, isMusic: music };

local world = [
  kit.obj('NetworkArea'),
  templates,
  kit.obj('Checker') + kit.with('TopologyHandler', { signalTransitionDuration: 1.5, uIHandler: kit.ref('Screens') }),
  kit.obj('Limits') + kit.with('WorldPointsCheck', {
    uiX_L: kit.ref('Board/Network-Area-UI/Left'),
    uiX_R: kit.ref('Board/Network-Area-UI/Right'),
    uiY_U: kit.ref('Board/Network-Area-UI/Up'),
    uiY_D: kit.ref('Board/Network-Area-UI/Down'),
  }),
  kit.obj('Deleter') + kit.with('DeleteHandler', {
    btnDelete: kit.ref('Network panel/Controls/Delete'),
    txtCount: kit.ref('Network panel/Controls/Count'),
    armedLook: kit.ref('Network panel/Controls/Delete/Armed'),
  }),
  kit.obj('Screens') + kit.with('UIHandler', {
    pnlLose: kit.ref('Lose'),
    pnlMenu: kit.ref('Menu/Panel'),
    pnlNetwork: kit.ref('Network/Network panel'),
    pnlCongratulations: kit.ref('Congratulations'),
    txtTitle: kit.ref('Network panel/Controls/Device/Title'),
    txtDescription: kit.ref('Network panel/Controls/Device/Description'),
    toggleRunNetwork: kit.ref('Network panel/Controls/Run'),
    dropdownTopologies: kit.ref('Network panel/Controls/Topology/Field'),
    allButtons: [kit.ref('Menu/Panel/Container/' + t.name) for t in topologies],
    btnPlay: kit.ref('Menu/Panel/Play'),
    btnNext: kit.ref('Menu/Panel/Next'),
    btnPrevious: kit.ref('Menu/Panel/Previous'),
    btnRestart: kit.ref('Top bar/Buttons/Restart'),
    tglMusic: kit.ref('Top bar/Buttons/Music'),
    tglSound: kit.ref('Top bar/Buttons/Sound'),
    imgTopology: kit.ref('Network panel/Controls/Diagram'),
    topologyPictures: [t.art for t in topologies],
    txtNeeds: kit.ref('Lose/Card/Needs'),
    topologyNeeds: [t.needs for t in topologies],
  }),
  kit.obj('Sounds') + kit.with('AudioManager', {
    sounds: [
      sound('StartMusic', 'sound:music-calm', music=true, volume=0.4),
      sound('GameMusic', 'sound:music-calm', music=true, volume=0.35, pitch=1.12),
      sound('PlayButton', 'sound:whoosh'),
      sound('Click', 'sound:click'),
      sound('DropdownChange', 'sound:clack'),
      sound('ItemDrop', 'sound:drop'),
      sound('Win', 'sound:win'),
      sound('Lose', 'sound:lose'),
    ],
  }),
];

// A panel lifted off the page: the kit's soft shadow on the panel's own rounded picture.
local lifted(o) = o + {
  components: [if c.type == 'Image' then c + { shadow: true } else c for c in o.components],
};

// ---- the board: the drop zone under the world, with the four markers that bound a dragged device ----

// A marker sits at a fixed inset from its edge of the board: half a device's tile (52 design pixels at 16:9) and a
// little more, with room for the point under a device at the bottom and for the hint at the top.
local marker(name, anchor, inset) = kit.obj(name) + kit.rect(anchor, anchor, [0.5, 0.5], inset, [0, 0]);
local margin = 20;
local paletteWidth = 248;
local controlsWidth = 256;
// The board keeps its design sizes on every screen from 4:3 to 20:9: it takes whatever width the palette and the
// controls leave between them. It is drawn behind the world, so devices and cables lie on it.
local board = kit.canvas('Board', order=-5, reference=theme.narrowest, children=[
  lifted(kit.panel('Network-Area-UI', kit.rect([0, 0], [1, 1], [0, 0], [margin + paletteWidth + 16, margin],
                                        [-(2 * margin + paletteWidth + controlsWidth + 32), -(theme.topBar + margin)]),
            color='#FFFFFF', children=[
    kit.panel('Grid', kit.fill(8), color='#F3F6FB', radius=14, blocks=false),
    kit.text('Board hint', 'Drag devices here, then draw cables from their round points.',
             kit.rect([0, 1], [1, 1], [0.5, 1], [0, -12], [-32, 56]), size=theme.type.small, color=theme.muted,
             align='center'),
    marker('Left', [0, 0.5], [56, 0]),
    marker('Right', [1, 0.5], [-56, 0]),
    marker('Up', [0.5, 1], [0, -124]),
    marker('Down', [0.5, 0], [0, 76]),
  ])),
]);

// ---- the network panel: the palette and the controls, which slide in over the board's sides ----

local entrySize = [112, 144];  // wide enough for "Terminator"
local entry(d, i) = kit.obj(d.name, children=[
  kit.picture('Picture', d.art, kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -12], [80, 80])),
  kit.text('Name', d.name, kit.rect([0, 0], [1, 0], [0.5, 0], [0, 12], [-2, 28]), size=theme.type.small,
           style='bold', align='center', wrap=false),
]) + kit.rect([0, 1], [0, 1], [0, 1], [8 + (i % 2) * (entrySize[0] + 8), -56 - std.floor(i / 2) * (entrySize[1] + 8)],
              entrySize)
  + kit.with('Image', { color: '#F3F6FB', cornerRadius: 16, outlineWidth: 2, outlineColor: theme.line })
  + kit.with('DragAndDropUIItem', { templateToSpawn: kit.ref('Templates/' + d.name) });

local palette = lifted(kit.panel('Palette', kit.rect([0, 0], [0, 1], [0, 0], [margin, margin],
                                              [paletteWidth, -(theme.topBar + margin)]), children=[
  kit.text('Heading', 'Devices', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -12], [-24, 32]), style='bold',
           align='center'),
] + [entry(devices[i], i) for i in std.range(0, std.length(devices) - 1)]));

// A kit control moved to its own place: its rectangle is replaced, not added to.
local place(o, rect) = o + { components: [c for c in o.components if c.type != 'RectLayout'] + rect.components };
// The drop-down's field is a little short for a finger: its touch area reaches a few pixels beyond it.
local roomy(dropdown) = dropdown + {
  children: [
    if c.name == 'Field' then c + { components: [
      if k.type == 'Dropdown' then k + { hitPadding: [0, 4] } else k
      for k in c.components
    ] } else c
    for c in super.children
  ],
};

local controls = lifted(kit.panel('Controls', kit.rect([1, 0], [1, 1], [1, 0], [-margin, margin],
                                              [controlsWidth, -(theme.topBar + margin)]), children=[
  place(roomy(kit.dropdown('Topology', 'Topology', [t.name for t in topologies], width=224)),
        kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -12], [224, 96])),
  kit.picture('Diagram', topologies[0].art, kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -112], [200, 146])),
  place(kit.toggle('Run', 'Run network', accent=accent, width=224),
        kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -270], [224, 44])),
  // Quiet while nothing is selected; red, ready to delete, once something is (the deleter shows its armed face).
  kit.quietButton('Delete', 'Delete', kit.rect([0, 1], [0, 1], [0, 1], [16, -330], [120, 64]), color=theme.muted)
  + { components: [if c.type == 'Image' then c + { color: '#EEF1F6' } else c for c in super.components] }
  + { children+: [
    kit.panel('Armed', kit.fill(), color=theme.wrong, radius=16, blocks=false, children=[
      kit.text('Text', 'Delete', kit.fill(), style='bold', color='#FFFFFF', align='center', wrap=false),
    ]) + { active: false },
  ] },
  // How many devices and cables are selected, clear of the card's edge.
  kit.text('Count', '0', kit.rect([0, 1], [0, 1], [0, 1], [148, -334], [84, 28]), style='bold', wrap=false),
  kit.text('Selected', 'selected', kit.rect([0, 1], [0, 1], [0, 1], [148, -364], [84, 28]), size=theme.type.small,
           color=theme.muted, wrap=false),
  kit.obj('Device', children=[
    kit.text('Title', 'About a device', kit.rect([0, 1], [1, 1], [0, 1], [0, 0], [0, 32]), style='bold', wrap=false),
    // Four lines high, as the longest description is: a taller box would float a short text down from the title.
    kit.text('Description', 'Touch a device to read what it does.', kit.rect([0, 1], [1, 1], [0, 1], [0, -36],
                                                                               [0, 108]),
             size=theme.type.small, color=theme.muted),
  ]) + kit.rect([0, 0], [1, 1], [0.5, 1], [0, -410], [-32, -426]),
]));

local networkPanel = kit.canvas('Network', order=1, reference=theme.narrowest, children=[
  kit.obj('Network panel', active=false, children=[palette, controls]) + kit.fill(),
]);

// ---- the menu: the carousel of topologies ----

local carouselCard(t) = kit.obj(t.name, children=[
  kit.picture('Diagram', t.art, kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -16], [288, 211])),
  kit.text('Name', t.name, kit.rect([0, 0], [1, 0], [0.5, 0], [0, 14], [-16, 52]), size=40, style='bold',
           align='center', wrap=false),
]) + kit.rect(size=[320, 300]) + kit.with('Image', { color: theme.card, cornerRadius: 24, shadow: true })
  + kit.with('Button', { onClick: [] });

local menu = kit.canvas('Menu', order=2, reference=theme.narrowest, children=[
  kit.obj('Panel', children=[
    kit.panel('Paper', kit.fill(), color=theme.paper, radius=0),
    kit.text('Title', 'Choose a network topology', kit.rect([0.5, 0.83], [0.5, 0.83], [0.5, 0.5], [0, 0], [900, 44]),
             size=theme.type.title + 4, style='bold', align='center', wrap=false),
    kit.obj('Container', children=[carouselCard(t) for t in topologies])
    + kit.rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 10], [800, 320]),
    // The arrows stand just outside the neighbours' cards, which reach 310 pixels either side of the middle.
    kit.iconButton('Previous', 'icon:chevron-left-rounded', kit.rect([0.5, 0.51], [0.5, 0.51], [0.5, 0.5], [-364, 0],
                                                                      [72, 72])),
    kit.iconButton('Next', 'icon:chevron-right-rounded', kit.rect([0.5, 0.51], [0.5, 0.51], [0.5, 0.5], [364, 0],
                                                                   [72, 72])),
    kit.text('Task', 'Build the network the picture shows, then run it to check.',
             kit.rect([0.5, 0.25], [0.5, 0.25], [0.5, 0.5], [0, 0], [900, 32]), color=theme.muted, align='center',
             wrap=false),
    kit.button('Play', 'Play', kit.rect([0.5, 0.13], [0.5, 0.13], [0.5, 0.5], [0, 0], [240, 64])),
  ]) + kit.fill() + kit.with('MenuPanel', {
    title: kit.ref('Menu/Panel/Title'),
    LeftButton: kit.ref('Menu/Panel/Previous'),
    RightButton: kit.ref('Menu/Panel/Next'),
    PlayButton: kit.ref('Menu/Panel/Play'),
    Container: kit.ref('Menu/Panel/Container'),
  }),
]);

// ---- the result panels, which close themselves after four seconds ----
// They lie over the top bar too, which is dimmed and out of reach while one shows.

local congratulations = kit.dialog('Congratulations', 'Well done!', size=[600, 260], order=6, children=[
  kit.badge('Right', true, kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [40, -96], [200, 40]), word='Right'),
  kit.text('Says', 'Your network matches the topology you chose.',
           kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 56], [540, 36]), align='center', wrap=false),
]);

local lose = kit.dialog('Lose', 'Not quite', size=[600, 300], order=6, children=[
  kit.badge('Wrong', false, kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [40, -96], [200, 40]), word='Wrong'),
  kit.text('Needs', topologies[0].needs, kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 32], [520, 100]),
           align='center'),
]);

// A music or sound switch for the top bar: its "On" picture covers the crossed-out one while it is on.
local iconToggle(name, onIcon, offIcon) = kit.obj(name, children=[
  kit.picture('Off', offIcon, kit.rect(size=[32, 32]), color=theme.muted),
  kit.panel('On', kit.fill(), color=theme.card, radius=28, blocks=false, children=[
    kit.picture('Icon', onIcon, kit.rect(size=[32, 32]), color=theme.ink),
  ]),
]) + kit.rect(size=[56, 56]) + kit.with('Image', { color: theme.card, cornerRadius: 28 })
  + kit.with('Toggle', { isOn: true, onChange: [], onGraphic: kit.ref('Top bar/Buttons/' + name + '/On'),
                         hitPadding: [4, 4] });

local game = kit.game(
  title='Network topology builder',
  hint='Build the chosen topology, then run the network',
  help='Drag devices from the palette onto the board. Draw a cable by dragging from a device\'s round point to '
       + 'another device; a terminator\'s point draws the bus. Tap devices or cables to select them, and Delete '
       + 'removes them. Switch on Run network: a signal crosses every cable and your network is checked.',
  chips=[
    iconToggle('Music', 'icon:music-note-rounded', 'icon:music-off-rounded'),
    iconToggle('Sound', 'icon:volume-up-rounded', 'icon:volume-off-rounded'),
  ],
  world=world,
  pieces=[board, networkPanel, menu],
  dialogs=[congratulations, lose],
);

// The restart button plays its click before restarting through the shell, wired by the UIHandler.
local patch(o) = o + {
  components: [
    if c.type == 'Button' && o.name == 'Restart' then c + { onClick: [] } else c
    for c in o.components
  ],
  children: [patch(child) for child in o.children],
};

game + { objects: [patch(o) for o in game.objects], namespace: 'NetworkTopologies' }
