local apparatus = import 'apparatus.libsonnet';
local kit = import 'kit/kit.libsonnet';

local c = apparatus.colours;

// A slider whose value the settings hub writes (it shows whole metres a second and kilograms as it reads them).
local setting(name, caption, range, value, whole=true) =
  kit.slider(name, caption, range, value, whole=whole, decimals=if whole then 0 else 1)
  + { components: [x for x in super.components if x.type != 'kit.ValueReadout'] };

// A small switch for one of the ball's arrows, in a grid of four: a coloured swatch and the arrow's symbol.
// When on, the switch turns blue and shows a tick, so an arrow that is on never looks like one that is off.
local arrowSwitch(name, symbol, colour, on) = kit.obj(name, children=[
  kit.panel('On', kit.fill(), color='#BFDBFE', radius=12, blocks=false, children=[
    kit.picture('Tick', 'icon:check-rounded', kit.rect([1, 0.5], [1, 0.5], [1, 0.5], [-8, 0], [26, 26]),
                color=kit.theme.subject.physics),
  ]),
  kit.panel('Swatch', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [12, 0], [22, 8]), color=colour, radius=4, blocks=false),
  kit.text('Caption', symbol, kit.rect([0, 0], [1, 1], [0, 0.5], [42, 0], [-48, 0]), style='bold', wrap=false),
]) + kit.rect(size=[122, 44]) + kit.with('Image', { color: kit.theme.track, cornerRadius: 12 })
  + kit.with('Toggle', { isOn: on, onGraphic: kit.ref('Arrows/' + name + '/On'), hitPadding: [0, 10] });

local stageButton(name, icon) = kit.iconButton(name, icon, kit.rect(size=[56, 56]));

// Buttons over the stage: the angle at the top left, the view and speed at the top right.
local stageControls = kit.canvas('Stage controls', order=2, reference=kit.theme.narrowest, children=[
  kit.obj('Angle button', children=[
    kit.text('Caption', 'Angle', kit.rect([0, 0], [0, 1], [0, 0.5], [16, 0], [80, 0]), size=kit.theme.type.small,
             color=kit.theme.muted, wrap=false),
    kit.text('Value', '45°', kit.rect([0, 0], [0, 1], [0, 0.5], [86, 0], [60, 0]), style='bold',
             color=kit.theme.subject.physics, wrap=false),
    kit.picture('Icon', 'icon:edit-rounded', kit.rect([1, 0.5], [1, 0.5], [1, 0.5], [-14, 0], [26, 26]),
                color=kit.theme.ink),
  ]) + kit.rect([0, 1], [0, 1], [0, 1], [36, -(kit.theme.topBar + 16)], [180, 56])
  + kit.with('Image', { color: kit.theme.card, cornerRadius: 28 })
  + kit.with('Button', { hitPadding: [4, 4] })
  + kit.with('ClickAngleButton', { angleButton: kit.ref('Angle button'), angleInputField: kit.ref('Angle field') }),
  kit.obj('View buttons', children=[
    kit.segmented('Pace', '', [{ text: 'Normal', onSelect: [] }, { text: 'Slow', onSelect: [] }], width=188)
    + kit.rect(size=[188, 52]),
    stageButton('Zoom in', 'icon:zoom-in-rounded'),
    stageButton('Zoom out', 'icon:zoom-out-rounded'),
    stageButton('Erase', 'icon:delete-outline-rounded'),
  // As wide as its buttons: at 4:3 it ends short of the angle button.
  ]) + kit.rect([1, 1], [1, 1], [1, 1], [-(20 + kit.theme.controlsWidth + 16 + 16), -(kit.theme.topBar + 16)],
                [380, 56])
  + kit.with('LayoutGroup', { kind: 'row', spacing: 1, childAlignment: 'right' })
  + kit.with('RadioButton', {
    normal: kit.ref('View buttons/Pace/Choices/Normal'),
    slow: kit.ref('View buttons/Pace/Choices/Slow'),
  }),
]);

// The shot's result stands at the top of the stage, under the buttons there, clear of the flights drawn below it:
// a tick and the word on the kit's green, or a cross and the word on its red.
local resultAt(width) = kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -(16 + 56 + 16)], [width, 44]);
local hitWord = kit.obj('Hit word', children=[
  kit.picture('Tick', 'icon:check-rounded', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [12, 0], [28, 28])),
  kit.text('Text', 'Hit!', kit.rect([0, 0], [1, 1], [0, 0.5], [46, 0], [-52, 0]), style='bold', color='#FFFFFF',
           wrap=false),
]) + resultAt(112) + kit.with('Image', { color: kit.theme.right, cornerRadius: 22, blocksPointer: false });

// In its place when a ball lands without passing through the target.
local missWord = kit.obj('Miss word', children=[
  kit.picture('Cross', 'icon:close-rounded', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [12, 0], [28, 28])),
  kit.text('Text', 'Missed', kit.rect([0, 0], [1, 1], [0, 0.5], [46, 0], [-52, 0]), style='bold', color='#FFFFFF',
           wrap=false),
]) + resultAt(142) + kit.with('Image', { color: kit.theme.wrong, cornerRadius: 22, blocksPointer: false });

// The names on the stage, clipped to the stage card so that a mark of the rule never spills beyond it. The mask is
// the stage card's rectangle; inside it a screen-sized element gives the pinned labels the screen's own origin.
local margin = 20;
local stageLabels = kit.canvas('Stage labels', order=1, reference=kit.theme.narrowest, children=[
  kit.obj('Stage area', children=[
    kit.obj('Screen', children=kit.labels(apparatus.marks + [
      // On a pill of the sky's paper, so that it reads whole over a ball that has come to rest under it.
      { text: '45°', name: 'Angle label', target: 'Angle mark', offset: [0, 0], width: 64, color: kit.theme.ink,
        style: 'bold', backed: true, backing: kit.theme.paper },
      // The target's distance on the rule, on a pill under the target, where no flight passes: the rule's own
      // number under the pill gives way to it.
      { text: '10.0 m', name: 'Target distance', target: 'Target foot', offset: [0, 0], width: 88, keepInView: true,
        color: kit.theme.ink, style: 'bold', backed: true, backing: kit.theme.paper },
    ]).children) + kit.rect([0, 0], [1, 1], [0, 0], [-margin, -margin],
                            [2 * margin + kit.theme.controlsWidth + 16, margin + kit.theme.topBar]),
    hitWord,
    missWord,
  ]) + kit.rect([0, 0], [1, 1], [0, 0], [margin, margin],
                [-(2 * margin + kit.theme.controlsWidth + 16), -(kit.theme.topBar + margin)])
  + kit.with('Mask'),
]);

local anglePanel = kit.dialog('Angle panel', 'Launch angle', size=[420, 560], children=[
  kit.text('Note', 'Type an angle from 0° to 90°.', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -84], [-64, 32]),
           size=kit.theme.type.small, color=kit.theme.muted, align='center', wrap=false),
  kit.numberField('Angle field', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -128], [160, 56]), text='45',
                  kind='integer', limit=3),
  kit.numberPad('Angle pad', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -200], [300, 232]), fields=['Angle field'],
                minus=false, point=false, done=false),
  kit.quietButton('Cancel', 'Cancel', kit.rect([0.5, 0], [0.5, 0], [1, 0], [-8, 32], [150, 64]),
                  onClick=[kit.call('Angle panel', 'Hide')], color=kit.theme.subject.physics),
  kit.button('OK', 'OK', kit.rect([0.5, 0], [0.5, 0], [0, 0], [8, 32], [150, 64]),
             onClick=[kit.call('Angle panel', 'Hide')], color=kit.theme.subject.physics),
]) + kit.with('InputAngle', { okButton: kit.ref('Angle panel/Card/OK'), inputField: kit.ref('Angle field'),
                              cannon: kit.ref('Cannon') });

local pausePanel = kit.dialog('Pause panel', 'Paused', size=[480, 300], children=[
  kit.text('Note', 'Time stands still. The balls wait where they are.',
           kit.rect([0, 1], [1, 1], [0.5, 1], [0, -92], [-64, 64]), size=kit.theme.type.small, color=kit.theme.muted,
           align='center'),
  kit.button('Resume', 'Resume', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 32], [220, 64]),
             color=kit.theme.subject.physics),
]);

local lab = { namespace: 'ProjectileMotion' } + kit.lab(
  title='Projectile motion',
  hint='Set the speed and angle, then fire at the target',
  help='Drag the cannon or tap Angle to aim, set the speed and press Fire. Without air resistance the ball flies ' +
       'a parabola: its horizontal velocity stays the same while gravity changes the vertical one, and the range ' +
       'is v² sin 2θ ÷ g, longest at 45°. Switch on air resistance: now a heavier ball of the same size flies ' +
       'further.',
  stageSize=[24, 16],
  extras=[kit.iconButton('Pause', 'icon:pause-rounded', kit.rect(size=[56, 56]))],
  stage=apparatus.clouds + apparatus.ground + apparatus.cannon + [
    kit.obj('Ruler') + kit.with('RulerLabels', {
      marks: [kit.ref('Mark %d' % (5 * k)) for k in std.range(0, 9)],
      labels: [kit.ref('Mark %d label' % (5 * k)) for k in std.range(0, 9)],
      giveWayTo: kit.ref('Target distance backing'),
    }),
    apparatus.target,
    apparatus.balls,
    apparatus.ballTemplate,
    kit.obj('Settings') + kit.with('ProjectileMotion', {
      height: 0,
      cannonBallTemplate: kit.ref('Ball template'),
      speedSlider: kit.ref('Speed'),
      massSlider: kit.ref('Mass'),
      diameterSlider: kit.ref('Diameter'),
      speedValText: kit.ref('Speed/Value'),
      massValText: kit.ref('Mass/Value'),
      diameterValText: kit.ref('Diameter/Value'),
      angleText: kit.ref('Angle label'),
      angleTextRightSide: kit.ref('Angle button/Value'),
      resultantVelocity: kit.ref('Arrows/Velocity'),
      verticalVelocity: kit.ref('Arrows/Vertical'),
      horizontalVelocity: kit.ref('Arrows/Horizontal'),
      accelerationVector: kit.ref('Arrows/Acceleration'),
      airResistanceToggle: kit.ref('Air resistance'),
    }),
    kit.obj('Pausing') + kit.with('PauseGame', {
      pauseBtn: kit.ref('Pause'),
      resumeBtn: kit.ref('Pause panel/Card/Resume'),
      pausePanel: kit.ref('Pause panel'),
    }),
    kit.obj('Leaving') + kit.with('ExitGame', { exitBtn: kit.ref('Leave') }),
    stageLabels,
    stageControls,
    anglePanel,
    pausePanel,
  ],
  labels=[],
  spacing=1,
  controls=[
    setting('Speed', 'Launch speed', [1, 20], 10),
    setting('Mass', 'Mass', [1, 10], 1),
    setting('Diameter', 'Diameter', [0.1, 1], 1, whole=false),
    kit.toggle('Air resistance', 'Air resistance'),
    kit.text('Arrows caption', 'Arrows', kit.rect(size=[252, 28]), style='bold', wrap=false),
    kit.obj('Arrows', children=[
      arrowSwitch('Velocity', 'v', c.v, true),
      arrowSwitch('Horizontal', 'vₓ', c.vx, false),
      arrowSwitch('Vertical', 'v<sub>y</sub>', c.vy, false),
      arrowSwitch('Acceleration', 'a', c.a, false),
    ]) + kit.rect(size=[252, 96])
    + kit.with('LayoutGroup', { kind: 'grid', cellSize: [122, 44], columns: 2, spacing: 1 }),
    kit.button('Fire', 'Fire', kit.rect(size=[252, 64]), color=kit.theme.subject.physics),
  ],
);

// The camera starts at a half height of 8 with the cannon near the left edge; the zoom moves it from there.
lab + {
  objects: [
    lab.objects[0] + { position: [8, 6.5, -10], children: [apparatus.sky] }
    + kit.with('CameraZoom', {
      cam: kit.ref('Main Camera'),
      zoomInButton: kit.ref('Zoom in'),
      zoomOutButton: kit.ref('Zoom out'),
    })
    + { components: [x + (if x.type == 'Camera' then { size: 8 } else {}) for x in super.components] },
  ] + lab.objects[1:],
}
