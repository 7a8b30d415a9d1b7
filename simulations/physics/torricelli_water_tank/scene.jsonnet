local apparatus = import 'apparatus.libsonnet';
local kit = import 'kit/kit.libsonnet';

local margin = 20;
local stageRight = margin + kit.theme.controlsWidth + 16;  // from the screen's right edge to the stage's

// A slider between a minus and a plus button, under its caption; the lab writes its value. The slider itself is
// only as wide as its track, since a slider maps its own width to its range.
local stepper(name, caption, range, value, whole) =
  local step(button, text, side, call) = kit.button(button, text,
                                                    kit.rect([side, 0], [side, 0], [side, 0], [0, 0], [48, 44]),
                                                    onClick=[kit.call('Tank', call, name)],
                                                    color=kit.theme.track, textColor=kit.theme.ink, radius=12)
    + { components: [c + (if c.type == 'Button' then { hitPadding: [8, 10] } else {}) for c in super.components] };
  local slider = kit.slider(name, '', range, value, whole=whole,
                            onChange=[kit.call('Tank', 'OnChangeWaterHeight')], width=124);
  kit.obj(name + ' row', children=[
    kit.text('Caption', caption, kit.rect([0, 1], [1, 1], [0, 1], [0, 0], [-64, 32]), style='bold', wrap=false),
    kit.text('Value', '', kit.rect([1, 1], [1, 1], [1, 1], [0, 0], [64, 32]), style='bold',
             color=kit.theme.subject.physics, align='right', wrap=false),
    slider + {
      components: [
        if c.type == 'RectLayout' then c + { anchorMin: [0.5, 0], anchorMax: [0.5, 0], pivot: [0.5, 0],
                                             anchoredPosition: [0, 0], sizeDelta: [124, 44] }
        else if c.type == 'Slider' then c + { hitPadding: [0, 10] } else c
        for c in super.components
        if c.type != 'kit.ValueReadout'
      ],
      children: [
        if c.name == 'Track' then c + {
          components: [x + (if x.type == 'RectLayout' then { anchoredPosition: [0, 18] } else {})
                       for x in c.components],
        } else c
        for c in super.children
        if c.name == 'Track'
      ],
    },
    step('Minus', '−', 0, 'DecreaseSliderValue'),
    step('Plus', '+', 1, 'IncreaseSliderValue'),
  ]) + kit.rect(size=[252, 76]);

// As wide as three fit across the card, so that "H down" and "Pause" keep a margin inside their buttons.
local drainButton(name, icon, caption, call, x, width=82) = kit.obj(name, children=[
  kit.picture('Icon', icon, kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -8], [32, 32])),
  kit.text('Caption', caption, kit.rect([0, 0], [1, 0], [0.5, 0], [0, 4], [0, 24]), size=kit.theme.type.small,
           style='bold', color='#FFFFFF', align='center', wrap=false),
]) + kit.rect([x, 0.5], [x, 0.5], [x, 0.5], [0, 0], [width, 68])
  + kit.with('Image', { color: kit.theme.subject.physics, cornerRadius: 16 })
  + kit.with('Button', { onClick: [kit.call('Tank', call, true)] });

local onStage(anchor, pos, size) = kit.rect(anchor, anchor, anchor,
                                            [pos[0] + (if anchor[0] == 1 then -stageRight else margin),
                                             pos[1] + (if anchor[1] == 1 then -kit.theme.topBar else margin)],
                                            size);

local row(name, caption, formula, y) = kit.obj(name, children=[
  kit.text('Caption', caption, kit.rect([0, 1], [1, 1], [0, 1], [0, 0], [0, 26]), size=kit.theme.type.small,
           color=kit.theme.muted, wrap=false),
  kit.text('Formula', formula, kit.rect([0, 0], [1, 0], [0, 0], [0, 0], [-130, 32]), style='bold', wrap=false),
  kit.text('Value', '', kit.rect([1, 0], [1, 0], [1, 0], [0, 0], [130, 32]), style='bold',
           color=kit.theme.subject.physics, align='right', wrap=false),
]) + kit.rect([0, 1], [1, 1], [0.5, 1], [0, y], [-40, 60]);

local readings = kit.canvas('Readings', order=2, reference=kit.theme.narrowest, children=[
  kit.panel('Card', onStage([1, 1], [-16, -16], [400, 280]), children=[
    row('Speed', 'Speed of the jet', 'v = √(2gh)', -14),
    row('Range', 'Range on the ground', 'R = 2√(h y)', -80),
    row('Time', 'Time since the drain began', 't', -146),
    kit.text('Key', 'h = H − y: the hole’s depth', kit.rect([0, 0], [1, 0], [0, 0], [20, 40], [-40, 26]),
             size=kit.theme.type.small, color=kit.theme.muted, wrap=false),
    kit.text('Key 2', 'y: the hole’s height, g = 9.8 m/s²', kit.rect([0, 0], [1, 0], [0, 0], [20, 12], [-40, 26]),
             size=kit.theme.type.small, color=kit.theme.muted, wrap=false),
  ]),
]);

{ namespace: 'WaterTank' } + kit.lab(
  title="Torricelli's law: the draining tank",
  hint='Set the level and the hole, then read the jet',
  help='Set the water level H, the hole’s height y and its area. Water leaves the hole at v = √(2gh), where h is ' +
       'the depth of the hole under the surface, and lands R = 2√(h y) from the tank: check it on the ruler. Press ' +
       'Drain and watch the level fall fastest at first, then slower as the jet slows and shortens; the water ' +
       'landing now left a moment earlier, a little faster, so it lands a little beyond the R shown.',
  stage=apparatus.objects + [
    kit.obj('Tank') + kit.with('WaterTankManagment', {
      waterSpawner: kit.ref('Jet'),
      hole_h1: kit.ref('Hole height'),
      hole_h1_Debug: kit.ref('Hole height row/Value'),
      waterLevel_H2: kit.ref('Water level'),
      waterLevel_H2_debug: kit.ref('Water level row/Value'),
      holeArea: kit.ref('Hole size'),
      holeArea_Debug: kit.ref('Hole size row/Value'),
      waterSprite: kit.ref('Water'),
      waterHole: kit.ref('Hole'),
      waterSurface: kit.ref('Surface'),
      velocity: kit.ref('Readings/Card/Speed/Value'),
      range: kit.ref('Readings/Card/Range/Value'),
      height: kit.ref('Level value'),
      holeDistanceFromButtom: kit.ref('Hole value'),
      timeToReachToHole: kit.ref('Readings/Card/Time/Value'),
      playButton: 'icon:play-arrow-rounded',
      pauseButton: 'icon:pause-rounded',
      forwardButton: 'icon:keyboard-double-arrow-down-rounded',
      forwardButtonHover: 'icon:stop-rounded',
      backButton: 'icon:keyboard-double-arrow-up-rounded',
      backButtonHover: 'icon:keyboard-double-arrow-up-rounded',
      play: kit.ref('Drain/Icon'),
      forward: kit.ref('Lower/Icon'),
      backward: kit.ref('Raise/Icon'),
      playCaption: kit.ref('Drain/Caption'),
      forwardCaption: kit.ref('Lower/Caption'),
      floorY: apparatus.floorY,
      levelPins: [kit.ref('Level caption'), kit.ref('Level value')],
      holePins: [kit.ref('Hole caption'), kit.ref('Hole value')],
    }),
    readings,
    apparatus.readouts,
  ],
  labels=apparatus.labels,
  spacing=2,
  controls=[
    stepper('Water level', 'Level H (m)', [0, 6], 6, false),
    stepper('Hole height', 'Hole y (m)', [-2.5, 2.5], -1.5, false),
    stepper('Hole size', 'Hole area (cm²)', [10, 500], 300, true),
    kit.obj('Drain buttons', children=[
      // The step buttons name what they move: the water level H.
      drainButton('Raise', 'icon:keyboard-double-arrow-up-rounded', 'H up', 'PlayBackward', 0),
      drainButton('Drain', 'icon:play-arrow-rounded', 'Drain', 'PlayClick', 0.5)
      + { components: [c + (if c.type == 'Button' then { onClick: [kit.call('Tank', 'PlayClick')] } else {})
                       for c in super.components] },
      drainButton('Lower', 'icon:keyboard-double-arrow-down-rounded', 'H down', 'PlayForward', 1),
    ]) + kit.rect(size=[252, 68]),
    kit.toggle('Slow motion', 'Slow motion', onChange=[kit.call('Tank', 'SlowMotion')]),
  ],
)
