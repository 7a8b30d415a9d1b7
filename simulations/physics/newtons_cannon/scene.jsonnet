local kit = import 'kit/kit.libsonnet';

local range = [3, 20];
local at(v) = (v - range[0]) / (range[1] - range[0]);  // where a slider value stands along the slider
local mark(name, text, v) = kit.text(name, text, kit.rect([at(v), 0.5], [at(v), 0.5], [0.5, 0.5], [0, 0], [76, 52]),
                                     size=kit.theme.type.small, style='bold', color=kit.theme.subject.physics,
                                     align='center');

local speedSlider = kit.slider('Launch speed', 'Speed', range, 6, whole=false, valueWidth=150) + {
  components: [
    c + (if c.type == 'Slider' then {
           onPress: [kit.call('Path', 'OnPointerDown')],
           onRelease: [kit.call('Path', 'OnPointerUp')],
         } else {})
    for c in super.components
    if c.type != 'kit.ValueReadout'
  ],
};

local blastBurst(name, colour, endColour, count, speed, size, at=null, children=[]) =
  kit.obj(name, at=at, children=children) + kit.with('ParticleSystem', {
  sprite: 'art/spark.svg',
  startColor: colour,
  endColor: endColour,
  startSize: size,
  endSize: size * 2.2,
  lifetime: 0.9,
  lifetimeSpread: 0.3,
  speed: speed,
  speedSpread: 0.6,
  rate: 0,
  burst: count,
  duration: 0.1,
  playOnStart: false,
  drag: 1.5,
  sortingOrder: 20,
});

{ namespace: 'NEWTONS_CANNON' } + kit.lab(
  title="Newton's cannon",
  hint='Choose a launch speed, then fire',
  help='Set the launch speed and watch the path. A slow ball falls back to the ground. At 7.9\u00a0km/s the ground ' +
       'curves away as fast as the ball falls, so it circles the planet: an orbit. Faster paths are longer ' +
       'ellipses, and from 11.2\u00a0km/s the ball escapes and never comes back.',
  stageSize=[30, 20],
  stage=[
    kit.obj('Stars', at=[0, 0, 1]) + kit.with('SpriteRenderer', { sprite: 'art/stars.svg', size: [90, 70],
                                                                   sortingOrder: -5 }),
    kit.obj('Planet') + kit.with('SpriteRenderer', { sprite: 'art/planet.svg', size: [14.52, 14.52],
                                                     sortingOrder: 1 }),
    // The ball leaves the barrel at the path's start, 8 from the centre: the cannon's barrel stands there and its
    // wheels on the mountain's peak, whose foot is hidden behind the planet.
    kit.obj('Mountain', at=[0, 6.85]) + kit.with('SpriteRenderer', { sprite: 'art/mountain.svg', size: [2.6, 0.8],
                                                                      pivot: [0.5, 0], sortingOrder: 0 }),
    kit.obj('Cannon', at=[0.1, 7.9]) + kit.with('SpriteRenderer', { sprite: 'art/cannon.svg', size: [1.2, 0.75],
                                                                      sortingOrder: 4 }),
    kit.obj('Ball', at=[0, 8], active=false) + kit.with('SpriteRenderer', { sprite: 'art/ball.svg',
                                                                             size: [0.8, 0.8], sortingOrder: 15 }),
    blastBurst('Blast', '#FDE68A', '#DC262600', 40, 4, 0.45, at=[0, 8], children=[
      blastBurst('Smoke', '#94A3B8CC', '#47556900', 20, 2, 0.6),
    ]),
    kit.obj('Path', at=[0, 8]) + kit.with('LineRenderer', {
      width: 0.09,
      color: '#FDE68A',
      worldSpace: false,
      sortingOrder: 3,
    }) + kit.with('EscapeVelocityController', {
      segments: 720,
      velocitySlider: kit.ref('Launch speed'),
      velocitySliderText: kit.ref('Launch speed/Value'),
      ExtraInfoPanel: kit.ref('Speed panel/Card'),
      ExtraInfoPanelText: kit.ref('Speed panel/Card/Text'),
      Cannon: kit.ref('Ball'),
      blast: kit.ref('Blast'),
      launchingSound: kit.ref('Launch sound'),
      hitingSound: kit.ref('Impact sound'),
      screamSound: kit.ref('Orbit sound'),
      LabelSpot: kit.ref('Cannon label spot'),
      // Level with the cannon on its left, away from the way it fires and never above the stage's top; its own
      // pill keeps the stars and the paths behind it out of the words.
      labelOffset: [-0.5, 0.15, 0],
      cannonLabel: kit.ref('Labels/Cannon label'),
      cannonLabelBacking: kit.ref('Labels/Cannon label backing'),
      outcomeText: kit.ref('Outcome'),
      Sky: kit.ref('Stars'),
      launchButton: kit.ref('Launch'),
    }),
    kit.obj('Cannon label spot', at=[-0.4, 8.15]),
    kit.obj('Launch sound') + kit.with('AudioSource', { clip: 'sound:launch', volume: 0.8 }),
    kit.obj('Impact sound') + kit.with('AudioSource', { clip: 'sound:boom', volume: 0.8 }),
    kit.obj('Orbit sound') + kit.with('AudioSource', { clip: 'sound:orbit', volume: 0.8 }),
    // The speed, large over the stage while the pupil slides.
    kit.canvas('Speed panel', order=2, reference=kit.theme.narrowest, children=[
      kit.panel('Card', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [-158, -112], [260, 76]), children=[
        kit.text('Text', '', kit.fill(), size=kit.theme.type.title, style='bold', color=kit.theme.subject.physics,
                 align='center', wrap=false),
      ]),
    ]),
  ],
  labels=[
    // The name and its pill end just left of the cannon, whatever the screen's scale.
    { text: 'Cannon on a mountain top', name: 'Cannon label', target: 'Cannon label spot', offset: [0, 0], width: 270,
      backed: true, keepInView: true, pin: 'right' },
  ],
  controls=[
    speedSlider,
    kit.obj('Marks', children=[
      mark('Orbit mark', '7.9\norbit', 8),
      mark('Escape mark', '11.2\nescape', 17),
    ]) + kit.rect(size=[252, 52]),
    kit.button('Launch', 'Launch', kit.rect(size=[252, 64]), onClick=[kit.call('Path', 'Launch')],
               color=kit.theme.subject.physics),
    // How the last flight ended, once it has.
    kit.text('Outcome', '', kit.rect(size=[252, 60]), style='bold', color=kit.theme.ink),
    // A number keeps to its unit across a line break.
    kit.text('Note', 'Too slow, the ball falls back. At 7.9\u00a0km/s it circles the planet, faster on a longer ' +
                     'ellipse; from 11.2\u00a0km/s it escapes.', kit.rect(size=[252, 150]), size=kit.theme.type.small, color=kit.theme.muted),
  ],
)
