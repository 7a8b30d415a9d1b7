// Data communication modes: two devices are shown; the pupil drags the card of the mode that links them (simplex,
// half duplex or full duplex) onto the box between them. Six pairs, each asked once; the time gives the stars.
local dts = import 'simulations/common/drag_to_slot.libsonnet';
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;

local modes = ['Simplex', 'Half duplex', 'Full duplex'];
local level(a, b, mode) = { Object1: 'art/' + a + '.svg', Object2: 'art/' + b + '.svg', ModeName: mode };
local levels = [
  level('keyboard', 'computer', 'Simplex'),
  level('mast', 'television', 'Simplex'),
  level('walkie_talkie', 'walkie_talkie', 'Half duplex'),
  level('vehicle_radio', 'vehicle_radio', 'Half duplex'),
  level('telephone', 'telephone', 'Full duplex'),
  level('laptop', 'laptop', 'Full duplex'),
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
  // The link between the devices, with the target on it.
  kit.obj('Link', at=[0, pictureY]) + kit.with('SpriteRenderer', { color: '#7DD3FC', size: [6, 0.12] }),
  kit.obj('Target', at=[0, pictureY]) + kit.with('SpriteRenderer', { sprite: 'art/target.svg', size: [3.6, 1.4] }),
  kit.obj('Cards', children=[card(i) for i in std.range(0, 2)]),
  kit.obj('Music source') + kit.with('AudioSource', { clip: 'sound:music-calm', loop: true, volume: 0.45 }),
  kit.obj('Effects source') + kit.with('AudioSource', { volume: 0.8 }),
  kit.obj('Game') + kit.with('GameController', { Levels: levels }),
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
    ScoreboardUI: kit.ref('Scoreboard'),
    SoundButton: kit.ref('Sound'),
    MusicButton: kit.ref('Music'),
    TimerText: kit.ref('Top bar/Buttons/Clock/Value'),
    TimerText_Scoreboard: kit.ref('Scoreboard/Card/Time place/Time/Value'),
    SoundOnSprite: 'icon:volume-up-rounded',
    SoundOffSprite: 'icon:volume-off-rounded',
    MusicOnSprite: 'icon:music-note-rounded',
    MusicOffSprite: 'icon:music-off-rounded',
    Object1: kit.ref('World/Object 1'),
    Object2: kit.ref('World/Object 2'),
    Mode: kit.ref('World/Target'),
    stars: kit.ref('Scoreboard/Card/Stars'),
  }),
];

// The cards' names ride on the cards.
local cardNames = kit.labels([
  { text: modes[i], target: 'World/Cards/' + modes[i], offset: [0, 0], color: theme.ink, style: 'bold' }
  for i in std.range(0, 2)
]);

local call(method) = [kit.call('Ui', method)];

local gameUi = kit.canvas('Game UI', order=1, active=false, children=[
  kit.text('Prompt', 'Which mode links these two devices? Drag its card onto the box.',
           kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -104], [900, 36]), align='center', style='bold', wrap=false),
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

// The result lies over the top bar as well: its own buttons are the ways on.
local scoreboard = kit.dialog('Scoreboard', 'All pairs matched!', size=[600, 460], order=6, children=[
  kit.stars('Stars', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -96], [300, 96])),
  kit.obj('Time place', children=[kit.chip('Time', 'icon:timer-outline', '00:00')])
  + kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -212], [132, 56]),
  kit.text('Rule', 'Three stars up to 30 seconds, two up to a minute.',
           kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -280], [540, 32]), size=theme.type.small, color=theme.muted,
           align='center'),
  kit.quietButton('Quit', 'Leave', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [-110, 32], [190, 64]),
                  onClick=call('ExitButtonFn')),
  kit.button('Play again', 'Play again', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [110, 32], [190, 64]),
             onClick=[kit.restart]),
]);

// The top bar's leave is the game's one exit, and it asks first.
dts.leaveAsks(dts.game(
  title='Data communication modes',
  hint='Drag the mode that links the two devices',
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
