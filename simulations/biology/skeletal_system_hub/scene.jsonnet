// The skeletal system: a hub of three ways to learn the bones of a front-view skeleton. Labelling and assembling
// are drag-to-slot games in landscape; naming turns the screen to portrait, where the pupil pans and zooms the
// skeleton and types the name of each bone. Each mode is a hidden template that the hub copies when chosen.
local dts = import 'simulations/common/drag_to_slot.libsonnet';
local naming = import 'simulations/common/bone_naming.libsonnet';
local kit = import 'kit/kit.libsonnet';
local assembling = import 'assembling.libsonnet';
local labelling = import 'labelling.libsonnet';
local modes = import 'modes.libsonnet';
local theme = kit.theme;

local accent = theme.subject.biology;

// One of the hub's three modes: a card with a picture, what the mode asks and a button.
local modeCard(name, icon, heading, text, x) = kit.panel(name + ' card', kit.rect(pos=[x, -30], size=[280, 400]),
                                                         children=[
  kit.panel('Badge', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -32], [96, 96]), color='#DCFCE7', radius=48,
            blocks=false, children=[kit.picture('Icon', icon, kit.rect(size=[56, 56]), color=accent)]),
  kit.text('Heading', heading, kit.rect([0, 1], [1, 1], [0.5, 1], [0, -144], [-40, 36]), size=26, style='bold',
           align='center', wrap=false),
  kit.text('Text', text, kit.rect([0, 1], [1, 1], [0.5, 1], [0, -188], [-48, 96]), size=theme.type.small,
           color=theme.muted, align='center'),
  kit.button(name, 'Start', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 28], [200, 64]), color=accent),
]);

local hub = kit.game(
  title='Skeletal system',
  hint='Choose a way to learn the bones',
  help='Label the bones of a skeleton, build one from its pieces, or name each bone by typing. The first two are '
       + 'timed: finish within 30 seconds for three stars. Leave with the arrow at the top left.',
  accent=accent,
  boardReference=theme.narrowest,
  board=[
    modeCard('Label the bones', 'icon:label-outline', 'Label the bones',
             'Drag twelve names to the bones of a skeleton.', -300),
    modeCard('Build a skeleton', 'icon:extension-outline', 'Build a skeleton',
             'Put the twelve pieces of a skeleton together.', 0),
    modeCard('Name the bones', 'icon:keyboard-outline', 'Name the bones',
             'Zoom in and type the names of 25 bones. The screen turns upright.', 300),
  ],
);

local namingRoot = 'Naming template';
local namingMode = naming.scene(
  title='Name the bones',
  hint='Tap a bone and type its name',
  help='Tap a green dot on the skeleton and type the name of its bone, then press Submit. A right name '
       + 'ticks the bone; a wrong one gets a cross, and you can try again. Pinch to zoom in on the small bones of '
       + 'the hands and feet.',
  quizType='manage',
  quizFields={
    Victory_panel: kit.ref('Victory'),
    namedScore: kit.ref('Victory/Card/Score/Named/Value'),
    wrongScore: kit.ref('Victory/Card/Score/Wrong/Value'),
    musicSource: kit.ref('Music'),
    musicButton: kit.ref('Music button/Icon'),
    audioButton: kit.ref('Sounds button/Icon'),
    musicMuteSprite: 'icon:music-off-rounded',
    musicUnMuteSprite: 'icon:music-note-rounded',
    audioMuteSprite: 'icon:volume-off-rounded',
    audioUnMuteSprite: 'icon:volume-up-rounded',
  },
  chips=dts.muteButtons('Quiz'),
  dialogs=[
    kit.dialog('Victory', 'Well done!', size=[600, 348], children=[
      kit.text('Message', 'You named all 25 bones of the skeleton.', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -88],
                                                                              [-64, 36]),
               color=theme.muted, align='center', wrap=false),
      // Two figures side by side, as a result shows its score and time.
      kit.obj('Score', children=[
        kit.obj(column.name, children=[
          kit.text('Caption', column.caption, kit.rect([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 28]),
                   size=theme.type.small, color=theme.muted, align='center', wrap=false),
          kit.text('Value', column.value, kit.rect([0, 1], [1, 1], [0.5, 1], [0, -30], [0, 40]), size=theme.type.title,
                   style='bold', align='center', wrap=false),
        ]) + kit.rect([column.x, 1], [column.x, 1], [0.5, 1], [0, 0], [240, 72])
        for column in [
          { name: 'Named', caption: 'Bones named', value: '25/25', x: 0.25 },
          { name: 'Wrong', caption: 'Wrong answers', value: '0', x: 0.75 },
        ]
      ]) + kit.rect([0, 1], [1, 1], [0.5, 1], [0, -140], [-64, 72]),
      kit.quietButton('Choose a mode', 'Other modes', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [-116, 32], [216, 64]),
                      onClick=[kit.call(namingRoot, 'mainmenu')], color=accent, tint='#DCFCE7'),
      kit.button('Play again', 'Play again', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [116, 32], [216, 64]),
                 onClick=[kit.call(namingRoot, 'Reset')], color=accent),
    ]),
  ],
);
local namingWithMusic = namingMode + { objects+: [dts.music()] };

{
  objects: [
    kit.obj('Hub panel', children=hub.objects),
    kit.obj('Hub') + kit.with('SkeletalSystem', {
      btn_Drag_drop: kit.ref('Label the bones'),
      btn_Assembling: kit.ref('Build a skeleton'),
      btn_Self_lebel: kit.ref('Name the bones'),
      Labling_prefab: kit.ref('Labelling template'),
      assembling_prefab: kit.ref('Assembling template'),
      Zoom_in_prefab: kit.ref(namingRoot),
      Skeltal_System: kit.ref('Hub panel'),
    }),
    labelling,
    assembling,
    modes.template(namingRoot, 'Firstdrag', namingWithMusic),
  ],
}
