// Scene pieces of the play, step and tilt view (the code is stepped_motion.{h,cpp} and tilt_view.{h,cpp}): the
// view's drag area on the stage, and over the stage card a row of view switches at the top left and the clock's
// buttons at the bottom left. `controller` names the object whose SteppedMotion runs the motion; `views` lists
// the switches as [name, text] pairs among 'Top', 'Side' and 'Slow' (the 45° view).
local kit = import 'kit/kit.libsonnet';

local margin = 20;

// A switch drawn as a pill, filled while on; `call` (a method of `target`) runs when it changes, if given.
local pill(name, text, on, call, group, target='View', width=96) = kit.obj(name, children=[
  kit.text('Caption', text, kit.fill(), style='bold', align='center', wrap=false),
  kit.panel('On', kit.fill(), color=kit.theme.subject.physics, radius=24, blocks=false, children=[
    kit.text('Caption', text, kit.fill(), style='bold', color='#FFFFFF', align='center', wrap=false),
  ]),
]) + kit.rect(size=[width, 48]) + kit.with('Image', { color: kit.theme.card, cornerRadius: 24 })
  + kit.with('Toggle', { isOn: on, onGraphic: kit.ref(group + '/' + name + '/On'), hitPadding: [4, 8],
                         onChange: if call == null then [] else [kit.call(target, call)] });

local clockButton(name, icon, call, controller) = kit.iconButton(name, icon, kit.rect(size = [ 56, 56 ]),
                                                                 onClick = [kit.call(controller, call)]);

{
  // The view: a collider as big as the apparatus's area takes the drags. `tilting` and `turning` are paths.
  view(tilting, turning, at=[0, 0], area=[9, 8], views=[['Top', 'Top'], ['Side', 'Side']], tilt=45, turn=-120)::
    kit.obj('View', at=at) + kit.with('BoxCollider2D', { size: area })
    + kit.with('TiltView', {
      Tilting: kit.ref(tilting),
      Turning: kit.ref(turning),
      lastAngleVertical: tilt,
      lastAngleHorizontal: turn,
    } + { [v[0]]: kit.ref('View switches/' + v[0]) for v in views }),

  // The canvas over the stage card with the view switches and the clock's buttons.
  controls(controller, views=[['Top', 'Top'], ['Side', 'Side']], chosen='', extra=[])::
    kit.canvas('View controls', order=2, reference=kit.theme.narrowest, children=[
      kit.obj('View switches', children=[
        pill(v[0], v[1], v[0] == chosen, 'On' + v[0], 'View switches') for v in views
      ]) + kit.rect([0, 1], [0, 1], [0, 1], [margin + 16, -(kit.theme.topBar + 16)], [104 * std.length(views), 48])
      + kit.with('LayoutGroup', { kind: 'row', spacing: 1 }),
      kit.obj('Clock buttons', children=[
        clockButton('Step back', 'icon:skip-previous-rounded', 'OnPlayReverse', controller),
        clockButton('Play', 'icon:play-arrow-rounded', 'OnPlay', controller),
        clockButton('Step forward', 'icon:skip-next-rounded', 'OnPlayForward', controller),
      ] + extra) + kit.rect([0, 0], [0, 0], [0, 0], [margin + 16, margin + 16], [64 * (3 + std.length(extra)), 56])
      + kit.with('LayoutGroup', { kind: 'row', spacing: 1 }),
    ]),

  // The clock's fields for the controller: the play button's two faces.
  clockFields:: {
    PlaySprite: 'icon:play-arrow-rounded',
    PauseSprite: 'icon:pause-rounded',
    PlayButtonImage: kit.ref('Clock buttons/Play/Icon'),
  },

  clockButton:: clockButton,
  pill:: pill,
}
