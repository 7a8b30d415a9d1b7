// Canvas building blocks: objects, rectangles, pictures, text and the common controls.
local theme = import 'theme.libsonnet';

{
  ref(path):: { '$ref': path },
  call(target, method, arg=null):: {
    '$call': { target: { '$ref': target }, method: method } + (if arg == null then {} else { arg: arg }),
  },
  // A button's whole work when it only plays the lesson again or leaves it: the kit's frame does both, as its top
  // bar's buttons do. onClick=[kit.restart]
  restart:: $.call('Lesson', 'OnRestart'),
  leave:: $.call('Lesson', 'OnLeave'),
  // Adds a component to an object: kit.obj(...) + kit.with('Type', { field: value }).
  with(type, fields={}):: { components+: [{ type: type } + fields] },

  obj(name, at=null, children=[], active=true, tag=null, rotation=null, scale=null, layer=null):: {
    name: name,
    components: [],
    children: children,
  } + (if at == null then {} else { position: if std.length(at) == 2 then at + [0] else at })
    + (if active then {} else { active: false })
    + (if tag == null then {} else { tag: tag })
    + (if rotation == null then {} else { rotation: rotation })
    + (if scale == null then {} else { scale: scale })
    + (if layer == null then {} else { layer: layer }),

  // Where an element sits in its parent: anchors, pivot, position and size in design pixels.
  rect(anchorMin=[0.5, 0.5], anchorMax=null, pivot=[0.5, 0.5], pos=[0, 0], size=[100, 100]):: $.with('RectLayout', {
    anchorMin: anchorMin,
    anchorMax: if anchorMax == null then anchorMin else anchorMax,
    pivot: pivot,
    anchoredPosition: pos,
    sizeDelta: size,
  }),
  // Fills the parent, inset on every side.
  fill(inset=0):: $.rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-2 * inset, -2 * inset]),

  // `reference` is the design size the canvas scales from. The kit's frame gives `theme.narrowest`, so its bars,
  // cards and dialogs keep their sizes on every screen from 4:3 to 20:9 and only their anchored places move. A
  // lesson's own canvas keeps the 1280×720 design, shrunk to fit a narrower screen, until its board is laid out to
  // reflow into 960 pixels; then it passes `reference=theme.narrowest` too.
  canvas(name, children, order=0, modal=false, active=true, reference=null)::
    $.obj(name, children=children, active=active)
    + $.with('Canvas', { sortOrder: order, modal: modal }
                       + (if reference == null then {} else { referenceResolution: reference })),

  panel(name, layout, color=theme.card, radius=theme.corner, children=[], blocks=true):: $.obj(name, children=children)
    + layout + $.with('Image', { color: color, cornerRadius: radius, blocksPointer: blocks }),

  picture(name, sprite, layout, color='#FFFFFF'):: $.obj(name) + layout
    + $.with('Image', { sprite: sprite, color: color, blocksPointer: false }),

  text(name, text, layout, size=theme.type.body, style='regular', color=theme.ink, align='left', wrap=true)::
    $.obj(name) + layout + $.with('Label', {
      text: text,
      size: size,
      style: style,
      color: color,
      alignment: align,
      wrap: wrap,
      blocksPointer: false,
    }),

  // A button's word, centred on it. Urdu (`nastaliq`) is set larger, and raised a little, as Nastaliq sits low in its
  // line.
  buttonWord(text, color, nastaliq=false)::
    $.text('Text', text, if nastaliq then $.rect([0, 0], [1, 1], [0.5, 0.5], [0, 4], [0, -8]) else $.fill(),
           size=if nastaliq then theme.type.nastaliq else theme.type.body, style='bold', color=color, align='center',
           wrap=false),

  // A filled button with a centred word.
  button(name, text, layout, onClick=[], color=theme.subject.computing, textColor='#FFFFFF', radius=16, nastaliq=false)::
    $.obj(name, children=[$.buttonWord(text, textColor, nastaliq)]) + layout
    + $.with('Image', { color: color, cornerRadius: radius })
    + $.with('Button', { onClick: onClick }),

  // A round white button with an icon, as in the top bar.
  // On a white card it takes a `fill` of its own.
  iconButton(name, icon, layout, onClick=[], tint=theme.ink, fill=theme.card):: $.obj(name, children=[
    $.picture('Icon', icon, $.rect(size=[32, 32]), color=tint),
  ]) + layout
    + $.with('Image', { color: fill, cornerRadius: 28 })
    + $.with('Button', { onClick: onClick, hitPadding: [4, 4] }),

  // A labelled slider with its value and unit read out on the right.
  // A slider of steps shows its value × `scale` + `offset` (step 0 of 0.2 m from 1.0 m reads "1.0 m"); `readout=false`
  // leaves the reading to the lesson's code, for a reading that is not the value times a scale.
  slider(name, caption, range, value, onChange=[], unit='', whole=true, decimals=0, accent=theme.subject.physics,
         width=252, valueWidth=120, scale=1, offset=0, readout=true)::
    $.obj(name, children=[
      $.text('Caption', caption, $.rect([0, 1], [1, 1], [0, 1], [0, 0], [-(valueWidth - 30), 32]), style='bold',
              wrap=false),
      $.text('Value', '', $.rect([1, 1], [1, 1], [1, 1], [0, 0], [valueWidth, 32]), style='bold', color=accent, align='right',
             wrap=false),
      $.obj('Track', children=[
        $.panel('Fill', $.fill(), color=accent, radius=4, blocks=false)
        + { components: [c + (if c.type == 'Image' then { kind: 'filled', fillMethod: 'horizontal' } else {})
                         for c in super.components] },
        $.obj('Handle', children=[
          $.panel('Knob', $.rect(size=[28, 28]), color=accent, radius=14, blocks=false),
          $.panel('Centre', $.rect(size=[16, 16]), color='#FFFFFF', radius=8, blocks=false),
        ]) + $.rect([0, 0.5], [0, 0.5], [0.5, 0.5], [0, 0], [28, 28]),
      ]) + $.rect([0, 0], [1, 0], [0.5, 0], [0, 14], [0, 8])
      + $.with('Image', { color: theme.track, cornerRadius: 4, blocksPointer: false }),
    ]) + $.with('Slider', {
      min: range[0],
      max: range[1],
      wholeNumbers: whole,
      value: value,
      onChange: onChange,
      fill: $.ref(name + '/Track/Fill'),
      handle: $.ref(name + '/Track/Handle'),
    }) + $.rect(size=[width, 76]) + $.with('Image', { color: '#FFFFFF00', blocksPointer: true })
    + (if readout then $.with('kit.ValueReadout', {
         slider: $.ref(name),
         label: $.ref(name + '/Value'),
         unit: unit,
         decimals: decimals,
         scale: scale,
       } + (if offset == 0 then {} else { offset: offset })) else {}),

  // A switch with a caption on its left.
  toggle(name, caption, on=false, onChange=[], accent=theme.subject.physics, width=252):: $.obj(name, children=[
    $.text('Caption', caption, $.rect([0, 0], [1, 1], [0, 0.5], [0, 0], [-70, 0]), wrap=false),
    $.obj('Switch', children=[
      $.panel('Off', $.fill(), color='#C7CFDE', radius=16, blocks=false, children=[
        $.panel('Knob', $.rect([0, 0.5], [0, 0.5], [0, 0.5], [4, 0], [24, 24]), color='#FFFFFF', radius=12,
                blocks=false),
      ]),
      $.panel('On', $.fill(), color=accent, radius=16, blocks=false, children=[
        $.panel('Knob', $.rect([1, 0.5], [1, 0.5], [1, 0.5], [-4, 0], [24, 24]), color='#FFFFFF', radius=12,
                blocks=false),
      ]),
    ]) + $.rect([1, 0.5], [1, 0.5], [1, 0.5], [0, 0], [56, 32]),
  ]) + $.rect(size=[width, 44]) + $.with('Image', { color: '#FFFFFF00', blocksPointer: true })
    + $.with('Toggle', { isOn: on, onChange: onChange, onGraphic: $.ref(name + '/Switch/On'), hitPadding: [0, 10] }),

  // A row of exclusive choices, the chosen one filled. Each option: { text, onSelect }.
  // An empty caption leaves out the caption row, for choices that name themselves.
  segmented(name, caption, options, chosen=0, accent=theme.subject.physics, width=252):: $.obj(name, children=(
    if caption == '' then []
    else [$.text('Caption', caption, $.rect([0, 1], [1, 1], [0, 1], [0, 0], [0, 32]), style='bold', wrap=false)]
  ) + [
    $.obj('Choices', children=[
      $.obj(o.text, children=[
        $.text('Off', o.text, $.fill(), size=theme.type.small, style='bold', color=theme.muted, align='center',
               wrap=false),
        $.panel('On', $.fill(2), color=accent, radius=12, blocks=false, children=[
          $.text('Text', o.text, $.fill(), size=theme.type.small, style='bold', color='#FFFFFF', align='center',
                 wrap=false),
        ]),
      ]) + $.rect([i / std.length(options), 0], [(i + 1) / std.length(options), 1], [0.5, 0.5], [0, 0], [0, 0])
      + $.with('Image', { color: '#FFFFFF00', blocksPointer: true })
      + $.with('Toggle', {
        hitPadding: [0, 8],
        isOn: i == chosen,
        group: $.ref(name + '/Choices'),
        onGraphic: $.ref(name + '/Choices/' + o.text + '/On'),
      })
      // The option's own calls run only when it is chosen, not when another one is.
      + $.with('kit.WhenChosen', { toggle: $.ref(name + '/Choices/' + o.text), onChosen: o.onSelect })
      for i in std.range(0, std.length(options) - 1)
      for o in [options[i]]
    ]) + $.rect([0, 0], [1, 0], [0.5, 0], [0, 0], [0, 48])
    + $.with('Image', { color: theme.track, cornerRadius: 14, blocksPointer: false })
    + $.with('ToggleGroup', { allowSwitchOff: false }),
  ]) + $.rect(size=[width, if caption == '' then 48 else 88]),

  // A round tick or cross with its word beside it: right and wrong are never told by colour alone.
  badge(name, right, layout, word=null, active=true):: $.obj(name, active=active, children=[
    $.panel('Disc', $.rect([0, 0.5], [0, 0.5], [0, 0.5], [0, 0], [32, 32]),
            color=if right then theme.right else theme.wrong, radius=16, blocks=false, children=[
      $.picture('Icon', if right then 'icon:check-rounded' else 'icon:close-rounded', $.rect(size=[24, 24])),
    ]),
    $.text('Word', if word != null then word else if right then 'Right' else 'Wrong',
           $.rect([0, 0], [1, 1], [0, 0.5], [40, 0], [-40, 0]), size=theme.type.small, style='bold',
           color=if right then theme.right else theme.wrong, wrap=false),
  ]) + layout,

  // A card standing for a world object (a draggable item, a slot): it stays over that object on any screen.
  worldCard(name, target, size, children=[]):: $.obj(name, children=children) + $.rect(size=size)
    + $.with('kit.FollowWorld', { target: $.ref(target) }),

  // Text standing in the scene (engine/render/world_text.h): font size and box in world units; it turns and mirrors
  // with its object (a negative scale reads backwards), hides behind meshes in a perspective view, and with
  // faceCamera is drawn turned to the camera.
  worldText(name, text, at=null, fontSize=0.3, size=[3, 1], color='#FFFFFF', align='center', style='regular',
            order=0, faceCamera=false, rotation=null, scale=null)::
    $.obj(name, at=at, rotation=rotation, scale=scale) + $.with('WorldText', {
      text: text,
      fontSize: fontSize,
      size: size,
      color: color,
      alignment: align,
      style: style,
      sortingOrder: order,
      faceCamera: faceCamera,
    }),

  // An outlined button on a light fill (`tint`, a pale form of `color`), for the quieter of two choices.
  quietButton(name, text, layout, onClick=[], color=theme.subject.computing, tint=theme.quietFill, nastaliq=false)::
    $.obj(name, children=[$.buttonWord(text, color, nastaliq)]) + layout
    + $.with('Image', { color: tint, cornerRadius: 16 })
    + $.with('Button', { onClick: onClick }),

  // A button that opens a menu of groups beside it, each group's items beside the group (engine/ui/nested_menu.h).
  // `groups`: [{ title, items: [...] }]; `title` heads the menu. A lesson listens to its onChoose in code, which
  // gets the group's and the item's index. `area` names what the lists keep within the height of (the stage card).
  nestedMenu(name, text, layout, groups, title='', color=theme.subject.computing, width=260, itemWidth=0, area=null)::
    $.obj(name, children=[$.buttonWord(text, '#FFFFFF')]) + layout
    + $.with('Image', { color: color, cornerRadius: 16 })
    + $.with('NestedMenu', { title: title, groups: groups, width: width, itemWidth: itemWidth }
                           + (if area == null then {} else { area: $.ref(area) })),

  // A labelled drop-down: the chosen option shows on the field; tapping it opens the list. onChange gets its index.
  dropdown(name, caption, options, value=0, onChange=[], width=252):: $.obj(name, children=[
    $.text('Caption', caption, $.rect([0, 1], [1, 1], [0, 1], [0, 0], [0, 32]), style='bold', wrap=false),
    $.obj('Field', children=[
      $.text('Value', options[value], $.rect([0, 0], [1, 1], [0, 0.5], [16, 0], [-56, 0]), wrap=false),
      $.picture('Arrow', 'icon:expand-more-rounded', $.rect([1, 0.5], [1, 0.5], [1, 0.5], [-12, 0], [28, 28]),
                color=theme.muted),
    ]) + $.rect([0, 0], [1, 0], [0.5, 0], [0, 0], [0, 56])
    + $.with('Image', { color: theme.track, cornerRadius: 14 })
    + $.with('Dropdown', { options: options, value: value, onChange: onChange, caption: $.ref(name + '/Field/Value') }),
  ]) + $.rect(size=[width, 96]),
}
