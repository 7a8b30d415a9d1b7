// Types of malware: six buttons, one per kind, beside a video panel. A button plays its kind's captioned clip
// (made by the build from its storyboard in clips/) while the other buttons dim; Reset stops it and puts the panel
// away; the sound button switches the camera's listener off and on.
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;

local ink = theme.subject.computing;

local viruses = [
  { name: 'Boot-sector virus', key: 'boot_sector' },
  { name: 'File infector', key: 'file_infector' },
  { name: 'Macro virus', key: 'macro_virus' },
  { name: 'Worm', key: 'worm' },
  { name: 'Trojan horse', key: 'trojan_horse' },
  { name: 'Logic bomb', key: 'logic_bomb' },
];

// A column of six buttons beside the video, the two centred together: 920 design pixels across, so they fit a 4:3
// screen and keep their sizes on a wider one.
local buttonSize = [280, 84];
local buttonAt(i) = [-332, 201 - 94 * i];
local videoAt = [140, 6];
local videoSize = [640, 368];  // the clip's 624 × 352 picture inside an 8-pixel frame

// A virus button: its picture and name on a card; its canvas group dims it while another kind plays.
local virusButton(v, i) = kit.obj(v.name, children=[
  kit.picture('Picture', 'art/' + v.key + '.svg', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [12, 0], [60, 60])),
  kit.text('Name', v.name, kit.rect([0, 0.5], [1, 0.5], [0, 0.5], [84, 0], [-92, 60]), size=theme.type.small,
           style='bold'),
]) + kit.rect(pos=buttonAt(i), size=buttonSize)
  + kit.with('Image', { color: theme.card, cornerRadius: 20, shadow: true })
  + kit.with('Button', { onClick: [] })
  + kit.with('CanvasGroup', { alpha: 1 });

local videoCard = kit.panel('Video card', kit.rect(pos=videoAt, size=videoSize), color=theme.ink, children=[
  kit.picture('Play', 'icon:smart-display-outline-rounded', kit.rect(pos=[0, 40], size=[96, 96]), color='#C9D4EE'),
  kit.text('Prompt', 'Choose a kind of malware to watch how it spreads', kit.rect(pos=[0, -40], size=[600, 36]),
           color='#C9D4EE', align='center', wrap=false),
  kit.obj('Screen', active=false) + kit.fill(8)
  + kit.with('Image', { color: '#FFFFFF', cornerRadius: 0, blocksPointer: false }),
]);

local pieces = [
  kit.canvas('Viruses', order=1, reference=theme.narrowest, children=[
    virusButton(viruses[i], i)
    for i in std.range(0, 5)
  ] + [
    videoCard,
    // The reset button: its caption says what it does, beside the top bar's restart.
    kit.button('Reset', 'Stop video', kit.rect(pos=[videoAt[0], -226], size=[220, 64])),
  ]),
];

local world = [
  kit.obj('Video') + kit.with('VideoPlayer', { target: kit.ref('Video card/Screen') }),
  kit.obj('Viruses handler') + kit.with('VirusHandler', {
    viruses: [
      { name: v.name, videoClip: 'clips/' + v.key + '.jsonnet', btnVirus: kit.ref('Viruses/' + v.name) }
      for v in viruses
    ],
    videoPlayer: kit.ref('Video'),
    videoImage: kit.ref('Video card/Screen'),
  }),
  kit.obj('Screen handler') + kit.with('UIHandler', {
    btnSound: kit.ref('Sound button'),
    btnReset: kit.ref('Viruses/Reset'),
    btnExit: kit.ref('Top bar/Leave'),
  }),
  kit.obj('Sounds') + kit.with('AudioManager', {
    sounds: [{ name: 'Click', clip: 'sound:click', volume: 0.8, pitch: 1, loop: false, isMusic: false }],
  }),
];

local game = kit.game(
  // Worms and Trojan horses are not viruses: all six are kinds of malware.
  title='Types of malware',
  hint='Choose a kind of malware to watch its video',
  help='Each button plays a short video about one kind of malware: how it spreads, what it harms and how to guard '
       + 'against it. Stop video ends the clip, and the sound button turns all sound off and on.',
  chips=[
    kit.iconButton('Sound button', 'icon:volume-up-rounded', kit.rect(size=[56, 56]))
    + kit.with('CanvasGroup', { alpha: 1 }),
  ],
  world=world,
  pieces=pieces,
);

// The camera carries the scene's listener; the top bar's leave is the UIHandler's exit button, which clicks first.
local patch(o) = o + {
  components: [
    if c.type == 'Button' && o.name == 'Leave' then c + { onClick: [] } else c
    for c in o.components
  ] + (if o.name == 'Main Camera' then [{ type: 'AudioListener' }] else []),
  children: [patch(child) for child in o.children],
};

game + { objects: [patch(o) for o in game.objects], namespace: 'TypesOfVirus' }
