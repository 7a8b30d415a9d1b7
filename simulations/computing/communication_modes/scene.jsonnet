// Data communication modes: two devices are shown; the pupil drags the card of the mode that links them (simplex,
// half duplex or full duplex) onto the box between them. Six pairs, each asked once; the time gives the stars.
local dts = import 'simulations/common/drag_to_slot.libsonnet';
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;

local modes = ['Simplex', 'Half duplex', 'Full duplex'];
// Each pair: the two pictures and their names, the right mode, whether they talk by radio, and the clue shown after
// a wrong card.
local level(a, nameA, b, nameB, mode, wireless, clue) = {
  Object1: 'art/' + a + '.svg', Object2: 'art/' + b + '.svg', ModeName: mode,
  Name1: nameA, Name2: nameB, Wireless: wireless, Clue: clue,
};
local levels = [
  level('keyboard', 'Keyboard', 'computer', 'Computer', 'Simplex', false,
        'The keyboard sends key presses to the computer; nothing is sent back.'),
  level('mast', 'TV mast', 'television', 'Television', 'Simplex', true,
        'The mast sends pictures to the television; the television sends nothing back.'),
  level('walkie_talkie', 'Walkie-talkie', 'walkie_talkie', 'Walkie-talkie', 'Half duplex', true,
        'Press to talk, let go to listen: both ways, but one at a time.'),
  level('vehicle_radio', 'Police car radio', 'vehicle_radio', 'Police car radio', 'Half duplex', true,
        'Police car radios take turns: one speaks while the other listens.'),
  level('telephone', 'Telephone', 'telephone', 'Telephone', 'Full duplex', false,
        'On a telephone both people talk and hear at the same time.'),
  level('laptop', 'Laptop', 'laptop', 'Laptop', 'Full duplex', false,
        'Two laptops on a network send and receive at the same time.'),
];

// Laid out for the narrowest screen: the world is 12 units across and 9 high, the top bar over its top 1.1.
local pictureY = 0.7;
local deviceX = 4.2;
local cardY = -2.9;
local cardX = [-3.7, 0, 3.7];
local cardSize = [3.2, 1.2];

// ---- the world: the two devices, the target between them and the three cards at its depth ----

local device(name, x, art) = kit.obj(name, at=[x, pictureY])
  + kit.with('SpriteRenderer', { sprite: art, size: [3.4, 3.4], sortingOrder: 1 });

local mark(name, art) = kit.obj(name, at=[cardSize[0] / 2 - 0.15, 0.5], active=false)
  + kit.with('SpriteRenderer', { sprite: art, size: [0.8, 0.8], sortingOrder: 6 });

local card(i) = kit.obj(modes[i], at=[cardX[i], cardY], children=[
  mark('Tick', 'art/tick.svg'),
  mark('Cross', 'art/cross.svg'),
]) + kit.with('SpriteRenderer', { sprite: 'art/card.svg', size: cardSize, sortingOrder: 2 })
  + kit.with('BoxCollider2D', { size: cardSize })
  + kit.with('DragAndDrop', {
    ModeName: modes[i],
    sortingGroup: kit.ref('World/Cards/' + modes[i]),
    CorrectIcon: kit.ref('World/Cards/' + modes[i] + '/Tick'),
    WrongIcon: kit.ref('World/Cards/' + modes[i] + '/Cross'),
  });

local world = [
  device('Object 1', -deviceX, levels[0].Object1),
  device('Object 2', deviceX, levels[0].Object2),
  // The link between the devices, with the target on it: a cable, or a dotted line for radio.
  kit.obj('Cable', at=[0, pictureY]) + kit.with('SpriteRenderer', { color: '#7DD3FC', size: [6, 0.12] }),
  kit.obj('Airwaves', at=[0, pictureY], active=false)
  + kit.with('SpriteRenderer', { sprite: 'art/airwaves.svg', size: [6, 0.14] }),
  kit.obj('Target', at=[0, pictureY]) + kit.with('SpriteRenderer', { sprite: 'art/target.svg', size: [3.6, 1.4] }),
  kit.obj('Cards', children=[card(i) for i in std.range(0, 2)]),
  kit.obj('Music source') + kit.with('AudioSource', { clip: 'sound:music-calm', loop: true, volume: 0.45 }),
  kit.obj('Effects source') + kit.with('AudioSource', { volume: 0.8 }),
  // The clock starts with the first pair; the scoreboard shows the time it stopped at.
  kit.obj('Game') + kit.with('GameController', { Levels: levels, round: kit.ref('World/Game') })
  + kit.with('kit.GameRound', { clockText: kit.ref('Top bar/Buttons/Clock/Value'), clockAtStart: false }
                              + kit.resultFields('Scoreboard')),
  kit.obj('Audio') + kit.with('AudioController', {
    MusicSrc: kit.ref('World/Music source'),
    SfxSrc: kit.ref('World/Effects source'),
    PickClip: 'sound:pop',
    DropClip: 'sound:drop',
  }),
  kit.obj('Ui') + kit.with('UiController', {
    MenuUI: kit.ref('Menu'),
    GameUI: kit.ref('Game UI'),
    ConfirmExitUI: kit.ref('Exit'),
    SoundButton: kit.ref('Sound'),
    MusicButton: kit.ref('Music'),
    SoundOnSprite: 'icon:volume-up-rounded',
    SoundOffSprite: 'icon:volume-off-rounded',
    MusicOnSprite: 'icon:music-note-rounded',
    MusicOffSprite: 'icon:music-off-rounded',
    Object1: kit.ref('World/Object 1'),
    Object2: kit.ref('World/Object 2'),
    Name1: kit.ref('Labels/Device 1'),
    Name2: kit.ref('Labels/Device 2'),
    Clue: kit.ref('Game UI/Clue'),
    Cable: kit.ref('World/Cable'),
    Airwaves: kit.ref('World/Airwaves'),
    Mode: kit.ref('World/Target'),
  }),
];

// The cards' names ride on the cards; the devices' names sit under their pictures.
local cardNames = kit.labels([
  { text: modes[i], target: 'World/Cards/' + modes[i], offset: [0, 0], color: theme.ink, style: 'bold' }
  for i in std.range(0, 2)
] + [
  { text: levels[0]['Name' + n], name: 'Device ' + n, target: 'World/Object ' + n, offset: [0, -1.85],
    color: theme.ink, style: 'bold', width: 300 }
  for n in ['1', '2']
]);

local call(method) = [kit.call('Ui', method)];

local gameUi = kit.canvas('Game UI', order=1, active=false, children=[
  kit.text('Prompt', 'Which mode links these two devices?',
           kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -104], [900, 36]), align='center', style='bold', wrap=false),
  kit.text('Clue', '', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 24], [900, 36]), align='center', color=theme.wrong,
           wrap=false) + { active: false },
]);

// ---- the dialogs ----

local explain = 'Simplex: data goes one way only.\nHalf duplex: both ways, but one way at a time.\n'
                + 'Full duplex: both ways at the same time.';

local menu = kit.dialog('Menu', 'Data communication modes', size=[680, 440], children=[
  kit.text('Modes', explain, kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -96], [600, 120])),
  kit.text('Task', 'Drag the card of the mode that links each pair of devices onto the box between them.',
           kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -224], [600, 64]), size=theme.type.small, color=theme.muted),
  kit.button('Play', 'Play', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 36], [220, 64]), onClick=call('PlayButtonFn')),
]);

local confirmExit = kit.dialog('Exit', 'Leave the game?', size=[480, 260], order=6, children=[
  kit.quietButton('No', 'No', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [-100, 36], [160, 64]), onClick=call('CancelExitFn')),
  kit.button('Yes', 'Yes', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [100, 36], [160, 64]), onClick=[kit.leave]),
]);

// The result lies over the top bar as well: its own buttons are the ways on. Its time stands right under the
// stars (the kit's result line, drawn here a little higher), then the rule the stars follow.
local scoreboard = kit.result('Scoreboard', 'All pairs matched!', size=[600, 420], onLeave=call('ExitButtonFn'),
                              shows=null, children=[
  kit.obj('Line', children=[kit.chip('Time', 'icon:timer-outline', '00:00')])
  + kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -192], [132, 56]),
  kit.text('Rule', 'Three stars up to 30 seconds, two up to a minute.',
           kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -262], [540, 32]), size=theme.type.small, color=theme.muted,
           align='center'),
]);

// The top bar's leave is the game's one exit, and it asks first.
dts.leaveAsks(dts.game(
  title='Data communication modes',
  hint='Drag a card onto the box',
  help=explain + '\nDrag a card onto the box between the two devices. A right card brings the next pair.',
  chips=[
    kit.chip('Clock', 'icon:timer-outline', '00:00'),
    kit.iconButton('Music', 'icon:music-note-rounded', kit.rect(size=[56, 56]), onClick=call('MusicButtonFn')),
    kit.iconButton('Sound', 'icon:volume-up-rounded', kit.rect(size=[56, 56]), onClick=call('SoundButtonFn')),
  ],
  world=world,
  board=[kit.picture('Sky', 'art/backdrop.svg', kit.fill())],
  pieces=[cardNames, gameUi],
  dialogs=[menu, scoreboard, confirmExit],
), manager='Ui', method='ExitButtonFn') + { namespace: 'DCModes' }
