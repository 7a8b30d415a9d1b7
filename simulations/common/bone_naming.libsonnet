// The bone-naming quiz's screen (the code is bone_naming.{h,cpp}): a portrait game whose skeleton can be panned with
// one finger and pinched to zoom, with a numbered button on each of its 25 bones. Tapping one opens the answer panel
// at the top, where the pupil types the bone's name and submits; the bone then shows a tick or a cross.
local kit = import 'kit/kit.libsonnet';
local skeleton = import 'skeleton.libsonnet';
local theme = kit.theme;

// A bone's button, drawn at this size in design pixels once the picture is zoomed in as it opens; zoomed in further
// it holds that size (picture_gestures.HoldSize), so that the bone shows round it. Its touch area is larger: a
// finger's width still when the whole skeleton is pinched into a 4:3 screen.
local dot = 36;
local accent = theme.subject.biology;

local dotAt(b) = if std.objectHas(b, 'dot') then b.dot else b.at;

local boneButton(i, k) =
  local name = 'Bone ' + (i + 1);
  kit.obj(name, children=[
    kit.panel('Centre', kit.rect(size=[14, 14]), color='#FFFFFF', radius=7, blocks=false),
  ]) + kit.rect(pos=skeleton.place(dotAt(skeleton.bones[i]), k), size=[dot, dot])
  + kit.with('Image', { color: accent, cornerRadius: dot / 2 })
  + kit.with('Button', { hitPadding: [18, 18] })
  + kit.with('picture_gestures.HoldSize');

// A line from a button set beside its bone to the bone, ending in a small dot on it.
local leader(i, k) =
  local b = skeleton.bones[i];
  local from = skeleton.place(b.dot, k), to = skeleton.place(b.at, k);
  local dx = to[0] - from[0], dy = to[1] - from[1];
  local length = std.sqrt(dx * dx + dy * dy);
  [
    kit.panel('Bone ' + (i + 1) + ' line', kit.rect(pos=[(from[0] + to[0]) / 2, (from[1] + to[1]) / 2],
                                                    size=[length, 2 * k]),
              color=accent, radius=k, blocks=false) + { rotation: [0, 0, std.atan(dy / dx) * 180 / 3.14159265358979] },
    kit.panel('Bone ' + (i + 1) + ' point', kit.rect(pos=to, size=[6 * k, 6 * k]), color=accent, radius=3 * k,
              blocks=false),
  ];

// A bone's marks, over its button: the tick or the cross covers the dot, and the ring stands round it while the
// answer panel asks for its bone.
local boneMarks(i, k) = kit.obj('Bone ' + (i + 1) + ' marks', children=[
  kit.panel('Ring', kit.rect(size=[dot + 20, dot + 20]), color='#F59E0B', radius=(dot + 20) / 2, blocks=false,
            children=[
    kit.panel('Dot', kit.rect(size=[dot, dot]), color=accent, radius=dot / 2, blocks=false, children=[
      kit.panel('Centre', kit.rect(size=[14, 14]), color='#FFFFFF', radius=7, blocks=false),
    ]),
  ]) + { active: false },
  kit.panel('Tick', kit.fill(), color=theme.right, radius=dot / 2, blocks=false, children=[
    kit.picture('Icon', 'icon:check-rounded', kit.rect(size=[28, 28])),
  ]) + { active: false },
  kit.panel('Cross', kit.fill(), color=theme.wrong, radius=dot / 2, blocks=false, children=[
    kit.picture('Icon', 'icon:close-rounded', kit.rect(size=[26, 26])),
  ]) + { active: false },
]) + kit.rect(pos=skeleton.place(dotAt(skeleton.bones[i]), k), size=[dot, dot])
  + kit.with('picture_gestures.HoldSize');

local n = std.length(skeleton.bones);

{
  // The mode's objects: `quizType` names the quiz component and `quizFields` adds to its fields; `chips` stand in
  // the row under the top bar and `dialogs` over the screen (the victory panel, named 'Victory').
  scene(title, hint, help, quizType, quizFields={}, chips=[], dialogs=[])::
    // The sound buttons, when there are, stand in the top bar beside help and restart.
    local top = theme.topBar + 8;
    local cardHeight = 168;
    // Design pixels a skeleton unit; the picture is then fitted into the room under the answer card.
    local k = 1;
    local answerCard(name, children, active) = kit.panel(name, kit.rect([0, 1], [1, 1], [0.5, 1], [0, -top],
                                                                         [-32, cardHeight]), children=children)
      + { active: active };
    kit.game(
      title=title, hint=hint, help=help, portrait=true, stageSize=[9, 16], chips=chips, chipsInBar=true, accent=accent,
      boardReference=theme.narrowest,
      board=[
        // Under the answer card, to the foot of the screen.
        local viewTop = top + cardHeight + 8;
        kit.panel('Viewport', kit.rect([0, 0], [1, 1], [0.5, 0.5], [0, -(viewTop - 16) / 2], [-32, -(viewTop + 16)]),
                  color='#E7EEF7', children=[
          kit.obj('Fit', children=[
          skeleton.picture('Skeleton', kit.rect(size=[skeleton.width * k, skeleton.height * k]), k,
                           extra=std.flattenArrays([leader(i, k) for i in std.range(0, n - 1)
                                                    if std.objectHas(skeleton.bones[i], 'dot')])
                                 + [boneButton(i, k) for i in std.range(0, n - 1)]
                                 + [boneMarks(i, k) for i in std.range(0, n - 1)])
          + kit.with('Image', { color: '#FFFFFF00', blocksPointer: true })
          + kit.with('PointerEvents', {
            onPointerDown: [kit.call('Skeleton', 'ClickOnMouseDown', true)],
            onPointerUp: [kit.call('Skeleton', 'ClickOnMouseDown', false)],
          })
          // The pan and the pinch take the fingers anywhere in the frame, on the paper beside the skeleton too.
          + kit.with('picture_gestures.ImageMovement', { moveSpeed: 1, fromFrame: true })
          // It opens zoomed in across the frame, the skull at the top, but showing the skeleton down to the knees at
          // least; pinched out, the whole skeleton shows.
          + kit.with('picture_gestures.PinchZoom', { _minZoom: 1, _maxZoom: 4, openAcross: true, openShowing: 0.78,
                                                        keepInFrame: true, fromFrame: true }),
          ]) + kit.rect(size=[skeleton.width * k, skeleton.height * k + 24])
          + kit.with('picture_gestures.FitInParent'),
        ]) + kit.with('Mask'),
      ],
      pieces=[
        kit.canvas('Answers', order=2, reference=theme.narrowest, children=[
          answerCard('Hint card', [
            kit.text('Hint', 'Tap a green dot, then type the name of its bone.', kit.rect([0, 1], [1, 1], [0, 1], [24, -24],
                                                                                 [-48, 36]), wrap=false),
            // After an answer, in the hint's place: a tick or a cross, and what it means.
            kit.obj('Feedback', children=[
              kit.panel('Right', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [0, 0], [36, 36]), color=theme.right,
                        radius=18, blocks=false, children=[
                kit.picture('Icon', 'icon:check-rounded', kit.rect(size=[28, 28])),
              ]) + { active: false },
              kit.panel('Wrong', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [0, 0], [36, 36]), color=theme.wrong,
                        radius=18, blocks=false, children=[
                kit.picture('Icon', 'icon:close-rounded', kit.rect(size=[26, 26])),
              ]) + { active: false },
              kit.text('Text', '', kit.rect([0, 0], [1, 1], [0, 0.5], [52, 0], [-52, 0]), style='bold', wrap=false),
            ]) + kit.rect([0, 1], [1, 1], [0, 1], [24, -24], [-48, 40]) + { active: false },
            kit.text('Progress', '0 of ' + n + ' named', kit.rect([0, 0], [1, 0], [0, 0], [24, 24], [-48, 32]),
                     size=theme.type.small, style='bold', color=accent, wrap=false),
            kit.text('Zoom tip', 'Pinch to zoom, drag to move', kit.rect([0, 0], [1, 0], [1, 0], [-24, 24], [-48, 32]),
                     size=theme.type.small, color=theme.muted, align='right', wrap=false),
          ], true),
          answerCard('Answer panel', [
            kit.text('Prompt', 'Name the ringed bone', kit.rect([0, 1], [1, 1], [0, 1], [24, -20], [-48, 36]), style='bold',
                     wrap=false),
            kit.obj('Name field', children=[
              kit.text('Text', '', kit.fill(12), size=theme.type.body, color=theme.ink, wrap=false),
            ]) + kit.rect([0, 0], [1, 0], [0, 0], [24, 24], [-(48 + 180 + 16), 64])
            + kit.with('Image', { color: theme.track, cornerRadius: 12 })
            + kit.with('InputField', { characterLimit: 24, hitPadding: [4, 4], caption: kit.ref('Name field/Text') }),
            kit.button('Submit', 'Submit', kit.rect([1, 0], [1, 0], [1, 0], [-24, 24], [180, 64]), color=accent),
          ], false),
        ]),
      ],
      world=[
        kit.obj('Quiz')
        + kit.with('AudioSource', { volume: 0.8 })
        + kit.with(quizType, {
          buttons: [kit.ref('Skeleton/Bone ' + (i + 1)) for i in std.range(0, n - 1)],
          right: [kit.ref('Skeleton/Bone ' + (i + 1) + ' marks/Tick') for i in std.range(0, n - 1)],
          cross: [kit.ref('Skeleton/Bone ' + (i + 1) + ' marks/Cross') for i in std.range(0, n - 1)],
          rings: [kit.ref('Skeleton/Bone ' + (i + 1) + ' marks/Ring') for i in std.range(0, n - 1)],
          userInputField: kit.ref('Name field'),
          submitButton: kit.ref('Answer panel/Submit'),
          bg_image: kit.ref('Answer panel'),
          skeltol: kit.ref('Skeleton'),
          progressText: kit.ref('Hint card/Progress'),
          hint: kit.ref('Hint card'),
          hintText: kit.ref('Hint card/Hint'),
          feedback: kit.ref('Hint card/Feedback'),
          feedbackText: kit.ref('Hint card/Feedback/Text'),
          feedbackRight: kit.ref('Hint card/Feedback/Right'),
          feedbackWrong: kit.ref('Hint card/Feedback/Wrong'),
          audioSource: kit.ref('Quiz'),
          rightSound: 'sound:correct',
          wrongSound: 'sound:wrong',
        } + quizFields),
      ],
      dialogs=dialogs,
    ),
}
