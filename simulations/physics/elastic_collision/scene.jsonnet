local kit = import 'kit/kit.libsonnet';

local rodY = 0.9;
local blue = '#1D4ED8';
local orange = '#C2410C';
local margin = 20;
local stageRight = margin + kit.theme.controlsWidth + 16;  // from the screen's right edge to the stage's

local ball(name, x, sprite, handler) = kit.obj(name, at=[x, rodY]) + kit.with('SpriteRenderer', {
  sprite: sprite,
  size: [1, 1],
  sortingOrder: 4,
}) + kit.with('Rigidbody2D', { mass: 1, gravityScale: 0, freezePositionY: true, freezeRotation: true })
  + kit.with('CircleCollider2D', { radius: 0.5, friction: 0 })
  + (if handler then kit.with('CollisionHandler', { enabled: false }) else {});

// An arrow is |v| / 2 long in its own size; drawn twice that, so that even a 0.5 m/s arrow reads on a phone.
local arrow(name, colour) = kit.obj(name, at=[0, rodY + 1], scale=[2, 1.5, 1]) + kit.with('SpriteRenderer', {
  sprite: 'art/arrow.svg',
  size: [0.5, 0.3],
  color: colour,
  sortingOrder: 6,
});

// A stage card inside the stage's own area, from the screen's corner: anchors, pivot, offset and size.
local onStage(anchor, pos, size) = kit.rect(anchor, anchor, anchor,
                                            [pos[0] + (if anchor[0] == 1 then -stageRight
                                                       else if anchor[0] == 0.5 then (margin - stageRight) / 2
                                                       else margin),
                                             pos[1] + (if anchor[1] == 1 then -kit.theme.topBar else margin)],
                                            size);

local readout(name, caption, colour, y) = kit.obj(name, children=[
  kit.panel('Dot', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [0, 0], [16, 16]), color=colour, radius=8, blocks=false),
  kit.text('Caption', caption, kit.rect([0, 0], [0, 1], [0, 0.5], [26, 0], [90, 0]), size=kit.theme.type.small,
           color=kit.theme.muted, wrap=false),
  kit.text('Value', '', kit.rect([0, 0], [1, 1], [0, 0.5], [112, 0], [-112, 0]), style='bold', color=colour,
           wrap=false),
]) + kit.rect([0, 1], [1, 1], [0.5, 1], [0, y], [-40, 36]);

// A row that fades while the balls run and it is locked.
local locked(row) = row + kit.with('CanvasGroup', { alpha: 1 });

local stageCards = kit.canvas('Stage cards', order=2, reference=kit.theme.narrowest, children=[
  kit.panel('Velocities', onStage([0, 1], [16, -16], [330, 136]), children=[
    readout('Ball 1', 'Ball 1', blue, -14),
    readout('Ball 2', 'Ball 2', orange, -54),
    kit.text('Post note', '', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -94], [-40, 28]), size=kit.theme.type.small,
             color=kit.theme.muted, wrap=false),
  ]),
  // Across the stage's width, so that it fits the stage of a 4:3 screen as well as a wide one.
  kit.panel('Formula card', kit.rect([0, 0], [1, 0], [0.5, 0], [(margin - stageRight) / 2, margin + 16],
                                     [-(margin + stageRight + 32), 170]), children=[
    kit.text('Heading', 'After an elastic collision', kit.rect([0, 1], [1, 1], [0, 1], [24, -12], [-48, 30]),
             size=kit.theme.type.small, style='bold', color=kit.theme.muted, wrap=false),
    kit.text('First', 'v₁ = [ (m₁ − m₂) u₁ + 2m₂ u₂ ] ÷ (m₁ + m₂)',
             kit.rect([0, 1], [1, 1], [0, 1], [24, -44], [-48, 32]), style='bold', color=blue, wrap=false),
    kit.text('Second', 'v₂ = [ 2m₁ u₁ + (m₂ − m₁) u₂ ] ÷ (m₁ + m₂)',
             kit.rect([0, 1], [1, 1], [0, 1], [24, -80], [-48, 32]), style='bold', color=orange, wrap=false),
    kit.text('Note', 'u before, v after: the momentum and the kinetic energy stay the same.',
             kit.rect([0, 1], [1, 1], [0, 1], [24, -114], [-48, 48]), size=kit.theme.type.small,
             color=kit.theme.muted),
  ]),
]);

// The masses named under the balls, clipped to the stage as the balls roll off it. The mask is the stage card's
// rectangle; inside it a screen-sized element gives the pinned labels the screen's own origin.
local massLabels = kit.canvas('Stage labels', order=1, reference=kit.theme.narrowest, children=[
  kit.obj('Stage area', children=[
    kit.obj('Screen', children=kit.labels([
      { text: 'm₁ = 1 kg', name: 'Mass 1 label', target: 'Ball 1', offset: [0, -0.95], width: 180,
        color: '#C9D4EE', style: 'bold' },
      { text: 'm₂ = 1 kg', name: 'Mass 2 label', target: 'Ball 2', offset: [0, -0.95], width: 180,
        color: '#C9D4EE', style: 'bold' },
    ]).children) + kit.rect([0, 0], [1, 1], [0, 0], [-margin, -margin],
                            [margin + stageRight, margin + kit.theme.topBar]),
  ]) + kit.rect([0, 0], [1, 1], [0, 0], [margin, margin], [-(margin + stageRight), -(kit.theme.topBar + margin)])
  + kit.with('Mask'),
]);

local pad = kit.canvas('Typing', order=6, reference=kit.theme.narrowest, children=[
  // At the stage's middle, between the balls' starts, under the velocities' card and above the formula card, so it
  // hides none of them.
  kit.numberPad('Pad', onStage([0.5, 1], [0, -136], [300, 264]), fields=['Mass 1 field', 'Velocity 1 field',
                                                                      'Mass 2 field', 'Velocity 2 field'],
                whileEditing=true, card=true),
]);

local caption(words, colour) = '<color=%s>%s</color>' % [colour, words];

{ namespace: 'ElasticCollision' } + kit.lab(
  title='Elastic collision in one dimension',
  hint='Set the masses and velocities, then press Start',
  help='Set each ball’s mass and velocity with its slider, or tap its box and type a number: a minus sign means ' +
       'moving left. Press Start and watch the balls collide on the frictionless rod. Compare the new velocities ' +
       'with the formulas: the total momentum m₁v₁ + m₂v₂ and the kinetic energy stay the same.',
  stage=[
    kit.obj('Rod', at=[0, rodY]) + kit.with('SpriteRenderer', { sprite: 'art/rod.svg', size: [15.4, 0.14],
                                                                sortingOrder: 2 }),
    // The end posts stand across the rod's ends: a ball that reaches one stops against its pad.
    kit.obj('Left stand', at=[-7.6, rodY - 0.3]) + kit.with('SpriteRenderer', { sprite: 'art/post.svg',
                                                                                size: [0.36, 1.5],
                                                                                sortingOrder: 3 }),
    kit.obj('Right stand', at=[7.6, rodY - 0.3]) + kit.with('SpriteRenderer', { sprite: 'art/post.svg',
                                                                                size: [0.36, 1.5],
                                                                                sortingOrder: 3 }),
    ball('Ball 1', -4, 'art/ball_blue.svg', true),
    ball('Ball 2', 4, 'art/ball_orange.svg', false),
    arrow('Arrow 1', blue),
    arrow('Arrow 2', orange),
    kit.obj('Sound') + kit.with('AudioSource', {}),
    kit.obj('Manager') + kit.with('GameManeger', {
      velocitySlider_1: kit.ref('Velocity 1'),
      velocitySlider_2: kit.ref('Velocity 2'),
      Mass_Slider_1: kit.ref('Mass 1'),
      Mass_Slider_2: kit.ref('Mass 2'),
      slow_motion: kit.ref('Slow motion'),
      slider1_text: kit.ref('Velocity 1 field'),
      slider2_text: kit.ref('Velocity 2 field'),
      slider3_text: kit.ref('Mass 1 field'),
      slider4_text: kit.ref('Mass 2 field'),
      VelocitySlider_1text: kit.ref('Velocities/Ball 1/Value'),
      VelocitySlider_2text: kit.ref('Velocities/Ball 2/Value'),
      massLabel1: kit.ref('Mass 1 label'),
      massLabel2: kit.ref('Mass 2 label'),
      Start_button: kit.ref('Start'),
      ball_1: kit.ref('Ball 1'),
      ball_2: kit.ref('Ball 2'),
      collisionAudioSource: kit.ref('Sound'),
      collisionAudio: 'sound:clack',
      start: kit.ref('Start/Icon'),
      startsprite: 'icon:play-arrow-rounded',
      pause: 'icon:replay-rounded',
      startText: kit.ref('Start/Text'),
      postNote: kit.ref('Velocities/Post note'),
      slowMotionText: kit.ref('Slow motion/Value'),
      ball1_arrow: kit.ref('Arrow 1'),
      ball2_arrow: kit.ref('Arrow 2'),
      restartButton: kit.ref('Restart'),
    }),
    massLabels,
    stageCards,
    pad,
  ],
  spacing=1,
  controls=[
    locked(kit.typedSlider('Mass 1', caption('Mass m₁ (kg)', blue), [0.5, 10], 1, 'Mass 1 field')),
    locked(kit.typedSlider('Velocity 1', caption('u₁ (m/s)', blue), [-2, 2], 1, 'Velocity 1 field')),
    locked(kit.typedSlider('Mass 2', caption('Mass m₂ (kg)', orange), [0.5, 10], 1, 'Mass 2 field')),
    locked(kit.typedSlider('Velocity 2', caption('u₂ (m/s)', orange), [-2, 2], -1, 'Velocity 2 field')),
    kit.button('Start', 'Start', kit.rect(size=[252, 64]), color=kit.theme.subject.physics,
               onClick=[kit.call('Manager', 'startbutton'), kit.call('Manager', 'Changesprite')])
    + { children: super.children + [kit.picture('Icon', 'icon:play-arrow-rounded',
                                                kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [36, 0], [32, 32]))] },
    kit.slider('Slow motion', 'Slow motion', [0, 1], 0, whole=false)
    + { components: [c for c in super.components if c.type != 'kit.ValueReadout'] },
  ],
)
