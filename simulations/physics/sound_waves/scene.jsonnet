// Sound waves: a menu of five experiments with a tone whose pitch and loudness the pupil sets. Its crests spread
// from the speaker a wavelength apart, the listener hears it fade with distance, two speakers leave silent lines,
// a wall sends back an echo, and rings of squeezed air spread and weaken.
local apparatus = import 'apparatus.libsonnet';
local kit = import 'kit/kit.libsonnet';

local ink = kit.theme.ink, card = kit.theme.card;
local inner = 252;

// A round switch of the top bar showing `offIcon`, and `onIcon` while it is on.
local iconToggle(name, offIcon, onIcon, on) = kit.obj(name, children=[
  kit.picture('Off', offIcon, kit.rect(size=[32, 32]), color=ink),
  kit.panel('On', kit.fill(), color=card, radius=28, blocks=false, children=[
    kit.picture('Icon', onIcon, kit.rect(size=[32, 32]), color=ink),
  ]),
]) + kit.rect(size=[56, 56]) + kit.with('Image', { color: card, cornerRadius: 28 })
  + kit.with('Toggle', { isOn: on, onGraphic: kit.ref(name + '/On'), hitPadding: [4, 4] }) + { kitWidth:: 56 };

// The frequency and amplitude sliders' values are written by the lab, in its own format.
local ownReadout(slider) = slider + {
  components: [c for c in super.components if c.type != 'kit.ValueReadout'],
};

// A group of the card as tall as what it holds.
local column(name, children, height, active=true) = kit.obj(name, children=children, active=active)
  + kit.rect(size=[inner, height]) + kit.with('LayoutGroup', { kind: 'column', spacing: 2 })
  + kit.with('ContentSizeFit', { horizontal: false, vertical: true });
local note(name, text, height) = kit.text(name, text, kit.rect(size=[inner, height]), size=kit.theme.type.small,
                                          color=kit.theme.muted)
  + kit.with('ContentSizeFit', { horizontal: false, vertical: true });

local menuButton(name, text) = kit.button(name, text, kit.rect(size=[inner, 64]), color=kit.theme.subject.physics);
local lockedSpeaker(name, at, soundNo=0) =
  apparatus.speaker(name, at, { soundNo: soundNo, horizontalLock: true, verticalLock: true });

{ namespace: 'SoundWave' } + kit.lab(
  title='Sound waves and interference',
  hint='Pick an experiment, set the tone and listen',
  help='Pick an experiment, set the frequency and amplitude, and drag the ear to hear the sound change. The ' +
       'crests are slowed so that you can see them, but all travel at one speed, so a higher note has closer ' +
       'crests: λ = v ÷ f. Pause to look closely, and hold the snail to let the paused waves creep on.',
  stageSize=[12.4, 7.8],
  spacing=2,
  extras=[
    iconToggle('Sound', 'icon:volume-off-rounded', 'icon:volume-up-rounded', true),
    iconToggle('Pause', 'icon:pause-rounded', 'icon:play-arrow-rounded', false),
    kit.obj('Hold', active=false, children=[
      // A snail: held, the paused waves creep on slowly.
      kit.picture('Icon', 'emoji:snail', kit.rect(size=[36, 36])),
    ]) + kit.rect(size=[56, 56]) + kit.with('Image', { color: card, cornerRadius: 28 })
    + kit.with('PointerEvents', {
      onPointerDown: [kit.call('Hold', 'OnPointerDown')],
      onPointerUp: [kit.call('Hold', 'OnPointerUp')],
      hitPadding: [4, 4],
    })
    + kit.with('ContinueButton') + { kitWidth:: 56 },
  ],
  stage=[
    kit.obj('Menu picture', at=[0, 0.4]) + kit.with('SpriteRenderer', {
      sprite: 'emoji:speaker-high-volume', size: [2.4, 2.4], sortingOrder: 5,
    }),
    kit.obj('Ripples') + kit.with('RippleEffect', { targetPoints: [[0, 0]], wall: kit.ref('Wall') }),
    kit.obj('Tone') + kit.with('AudioSource', { clip: 'sound:music-tone-1000', loop: true, volume: 0.1 })
    + kit.with('AudioFrequencyCheck'),
    kit.obj('Introduction', children=[lockedSpeaker('Intro speaker', [apparatus.speakerX, 0])]),
    kit.obj('Measuring', children=[
      apparatus.speaker('Measuring speaker', [apparatus.speakerX, 0],
                        { verticalLock: true, leftLimit: -4.6, rightLimit: -1 }),
      apparatus.ruler,
    ]),
    kit.obj('Two sources', children=[
      lockedSpeaker('Speaker A', [apparatus.speakerX, 0]),
      lockedSpeaker('Speaker B', [apparatus.speakerX, 1], soundNo=1),
      kit.obj('Patterns', children=apparatus.patterns),
    ]),
    kit.obj('Reflection', children=[
      lockedSpeaker('Reflection speaker', [apparatus.speakerX, 0]),
      kit.obj('Wall', at=[0.5, 0]) + kit.with('SpriteRenderer', {
        sprite: 'art/wall.svg', size: [0.3, 7], sortingOrder: 4,
      }) + kit.with('WallController', {
        wallPositionSlider: kit.ref('Wall position'),
        wallAngleSlider: kit.ref('Wall angle'),
        angleText: kit.ref('Wall angle/Value'),
        distanceText: kit.ref('Wall position/Value'),
        speaker: kit.ref('Reflection speaker'),
      }),
    ]),
    kit.obj('Air pressure', children=[
      apparatus.speaker('Air speaker', [apparatus.speakerX, 0]),
      // The surface holds the rings' numbers; the air's particles drawn over the stage are what shows of it.
      kit.obj('Surface', at=[0, 0, 0.05]) + kit.with('SpriteRenderer', {
        sprite: 'art/air.svg', size: [11, 7], sortingOrder: 0, color: '#FFFFFF00',
      }) + kit.with('CollisionScript', {
        soundObject: kit.ref('Air speaker'),
        mesh: kit.ref('Surface'),
        magnitude: 30,
        magnitudeDivider: 2,
        waveAmplitude: [0, 0, 0, 0, 0, 0, 0, 0],
        distance: [0, 0, 0, 0, 0, 0, 0, 0],
        impactPos: [[0, 0] for i in std.range(1, 8)],
      }) + kit.with('RingSurfaceView', { surface: kit.ref('Surface') }),
      // The air's particles, over the rings so that their crowding shows on the bright ones.
      kit.obj('Air') + kit.with('ParticleSystem', {
        sprite: 'art/dot.svg',
        startSize: 0.06,
        endSize: 0.06,
        startColor: '#9FB4E8D9',
        endColor: '#9FB4E8D9',
        playOnStart: false,
        rate: 0,
        maxParticles: 16000,  // enough for the tallest stage, at 4:3
        sortingOrder: 2,
      }) + kit.with('AirParticles', { surface: kit.ref('Surface'), drawing: kit.ref('Air pressure/Air') }),
    ]),
    apparatus.listener,
    kit.obj('Loudness reading') + kit.with('LoudnessReadout', {
      label: kit.ref('Labels/Loudness'),
      listener: kit.ref('Listener'),
      backing: kit.ref('Labels/Loudness backing'),
    }),
    kit.obj('Gameplay') + kit.with('GameplayHandler', {
      soundListener: kit.ref('Listener'),
      soundProducer: kit.ref('Intro speaker'),
    }),
    kit.obj('Nodes') + kit.with('HollowPointsController', { hollowPoints: apparatus.patternRefs }),
    kit.obj('Lab') + kit.with('UIHandler', {
      playButton: kit.ref('Pause'),
      continueButton: kit.ref('Hold'),
      resetButton: kit.ref('Top bar/Buttons/Restart'),
      singleSourceButton: kit.ref('Open introduction'),
      twoSourceButton: kit.ref('Open two sources'),
      freqSlider: kit.ref('Frequency'),
      ampSlider: kit.ref('Amplitude'),
      moveSlider: kit.ref('Speaker B height'),
      freqTxt: kit.ref('Frequency/Value'),
      ampTxt: kit.ref('Amplitude/Value'),
      audioToggle: kit.ref('Sound'),
      soundListener: kit.ref('Listener'),
      firstProducer: kit.ref('Speaker A'),
      secondProducer: kit.ref('Speaker B'),
    }) + kit.with('SoundWaveScenarios', {
      btnIntro: kit.ref('Open introduction'),
      btnMeasure: kit.ref('Open measuring'),
      btnTwoSource: kit.ref('Open two sources'),
      btnReflection: kit.ref('Open reflection'),
      btnAirPressure: kit.ref('Open air pressure'),
      introUI: kit.ref('Introduction card'),
      introObject: kit.ref('Introduction'),
      measureUI: kit.ref('Measuring card'),
      measureObject: kit.ref('Measuring'),
      twoSourceUI: kit.ref('Two sources card'),
      twoSourceObject: kit.ref('Two sources'),
      reflectionUI: kit.ref('Reflection card'),
      reflectionObject: kit.ref('Reflection'),
      airPressureUI: kit.ref('Air pressure card'),
      airPressureObject: kit.ref('Air pressure'),
      menuUI: kit.ref('Menu'),
      menuObject: kit.ref('Menu picture'),
      sharedUI: kit.ref('Tone controls'),
      listenerObject: kit.ref('Listener'),
      backButton: kit.ref('Back'),
    }),
  ],
  labels=[
    { text: 'Choose an experiment on the card', target: 'Menu picture', offset: [0, -1.7], width: 420 },
    // Beside the ear, on a pill over the silent lines, off the ear's line where the silent places' markers stand.
    { text: 'Listener', target: 'Listener', offset: [0.42, 0], width: 120, pin: 'left', backed: true,
      keepInView: true },
    { text: '', name: 'Loudness', target: 'Listener', offset: [0, -0.9], width: 200, backed: true, keepInView: true },
    { text: 'Speaker', name: 'Intro speaker label', target: 'Intro speaker', offset: [0, -0.85], width: 120,
      backed: true },
    { text: 'Speaker', name: 'Measuring speaker label', target: 'Measuring speaker', offset: [0, 0.85],
      width: 120, backed: true },
    // Short names beside the speakers, each pill ending a few pixels behind its speaker's back at every scale; the
    // card's "B above A" names them in full.
    { text: 'A', name: 'Speaker A label', target: 'Speaker A', offset: [-0.55, 0], width: 44, backed: true,
      pin: 'right', gap: 6, keepInView: true },
    { text: 'B', name: 'Speaker B label', target: 'Speaker B', offset: [-0.55, 0], width: 44, backed: true,
      pin: 'right', gap: 6, keepInView: true },
    { text: 'Speaker', name: 'Reflection speaker label', target: 'Reflection speaker', offset: [0, -0.85],
      width: 120, backed: true },
    { text: 'Wall', target: 'Wall', offset: [0.9, 0], width: 80, backed: true },
    { text: 'Speaker', name: 'Air speaker label', target: 'Air speaker', offset: [0, -0.85], width: 120,
      backed: true },
    { text: 'metres', target: 'Measuring/Ruler/Metre 5', offset: [0, -0.9], width: 90, backed: true },
  ] + apparatus.rulerLabels,
  controls=[
    column('Menu', [
      kit.text('Heading', 'Experiments', kit.rect(size=[inner, 36]), style='bold'),
      menuButton('Open introduction', 'Introduction'),
      menuButton('Open measuring', 'Measuring'),
      menuButton('Open two sources', 'Two sources'),
      menuButton('Open reflection', 'Reflection'),
      menuButton('Open air pressure', 'Air pressure'),
    ], 36 + 5 * 64 + 5 * 16),
    column('Tone controls', [
      kit.quietButton('Back', '← Experiments', kit.rect(size=[inner, 64]), color=kit.theme.subject.physics),
      ownReadout(kit.slider('Frequency', 'Frequency', [2, 10], 5)),
      ownReadout(kit.slider('Amplitude', 'Amplitude', [0, 1], 0.5, whole=false)),
    ], 64 + 2 * 76 + 2 * 16, active=false),
    column('Introduction card', [
      note('Intro text', 'Drag the ear away from the speaker and the sound gets quieter. Bright rings are ' +
                         'crests, faint ones troughs; a higher note packs them closer.', 108),
    ], 108, active=false),
    column('Measuring card', [
      note('Measuring text', 'Pause, then read on the tape the gap between two crests: the wavelength.', 80),
      kit.text('Wavelength', '', kit.rect(size=[inner, 60]), size=kit.theme.type.small, style='bold')
      + kit.with('WavelengthReadout', { freqSlider: kit.ref('Frequency'), label: kit.ref('Wavelength') }),
    ], 80 + 16 + 60, active=false),
    column('Two sources card', [
      note('Two sources text', 'Drag the ear up and down. On the yellow lines a crest of one speaker meets a ' +
                               'trough of the other: silence.', 108),
      kit.slider('Speaker B height', 'B above A', [-3, 3], 1, unit='m', valueWidth=90),
    ], 80 + 16 + 76, active=false),
    column('Reflection card', [
      note('Reflection text', 'Move and turn the wall: its echo spreads as if from behind it.', 56),
      ownReadout(kit.slider('Wall position', 'Wall distance', [0, 4.5], 0.5, whole=false, valueWidth=90)),
      ownReadout(kit.slider('Wall angle', 'Wall angle', [-30, 30], 0, valueWidth=90)),
    ], 56 + 2 * 76 + 2 * 16, active=false),
    column('Air pressure card', [
      note('Air pressure text', 'Each bright ring is a compression: the dots of air crowd there, and spread ' +
                                'out between rings. A dot only moves to and fro; the crowding travels on.', 108),
    ], 108, active=false),
  ],
)
