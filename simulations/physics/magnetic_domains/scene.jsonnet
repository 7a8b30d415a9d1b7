local kit = import 'kit/kit.libsonnet';

local barCentre = [0, -0.3];
local barSize = [10.4, 2.2];

// Each pass turns an unaligned domain clockwise by 61 × its speed (60 to 64) degrees at 60 frames a second, so a
// domain can come to rest along the bar only from near 60, 121, 182, 243 or 304 degrees: start each near one.
local startAngles = [62, 118, 185, 240, 301, 57, 124, 179, 246, 306, 65, 238];
local domainAt(i) = [-4.0 + 1.6 * (i % 6), if i < 6 then 0.48 else -0.48];  // within the bar

// A lined-up domain glows and swells a little while the magnet passes; it never turns.
local alignedClip = {
  name: 'aligned',
  loop: true,
  length: 0.6,
  tracks: [
    { path: 'Glow', property: 'alpha', keys: [
      { time: 0, value: [0.15] },
      { time: 0.3, value: [0.85], ease: 'inOutSine' },
      { time: 0.6, value: [0.15] },
    ] },
    { path: 'Arrow', property: 'scale', keys: [
      { time: 0, value: [1] },
      { time: 0.3, value: [1.12], ease: 'inOutSine' },
      { time: 0.6, value: [1] },
    ] },
  ],
};

local domain(i) = kit.obj('Domain %d' % (i + 1), at=domainAt(i), rotation=[0, 0, startAngles[i]], children=[
  kit.obj('Glow') + kit.with('SpriteRenderer', {
    sprite: 'art/glow.svg',
    size: [1.2, 1.2],
    color: '#FFFFFF00',
    sortingOrder: 3,
  }),
  // 1.0 long, swelling to 1.12 times that: turned upright at ±0.48 it stays inside the bar's 2.2.
  kit.obj('Arrow') + kit.with('SpriteRenderer', { sprite: 'art/domain.svg', size: [1.0, 0.34], sortingOrder: 4 }),
]) + kit.with('MagnetInsideBox')
  + kit.with('Animator', { enabled: false, state: 'aligned', restoreOnDisable: true, clips: [alignedClip] });

// The one-way stroke: down onto the bar's left end, along it to the right, then up and back high above it.
local strokeClip = {
  name: 'stroke',
  loop: true,
  length: 1.5,
  tracks: [{ property: 'position', keys: [
    { time: 0, value: [-5.8, 2.5], ease: 'outQuad' },
    { time: 0.2, value: [-4.9, 1.68] },
    { time: 0.9, value: [4.9, 1.68], ease: 'outQuad' },
    { time: 1.05, value: [5.7, 2.6], ease: 'inOutSine' },
    { time: 1.3, value: [0, 2.8], ease: 'inOutSine' },
    { time: 1.5, value: [-5.8, 2.5] },
  ] }],
};

local flickerClip = {
  name: 'flicker',
  loop: true,
  length: 0.5,
  tracks: [{ property: 'scale', keys: [
    { time: 0, value: [1, 1], ease: 'inOutSine' },
    { time: 0.2, value: [0.94, 1.1], ease: 'inOutSine' },
    { time: 0.35, value: [1.04, 0.95], ease: 'inOutSine' },
    { time: 0.5, value: [1, 1] },
  ] }],
};

local poleLetter(letter, x, colour) =
  kit.text(letter + ' pole label', letter, kit.rect(size=[56, 56]), size=kit.theme.type.title, style='bold',
           color=colour, align='center', wrap=false)
  + kit.with('kit.WorldPin', { target: kit.ref('Iron bar'), offset: [x, 0] });

local caption(name, text, active) = kit.text(name, text, kit.rect(size=[252, 150]), size=kit.theme.type.small,
                                             color=kit.theme.muted) + { active: active };

{ namespace: 'PHY12C17MAGNETIZATIONDEMGANETIZATION' } + kit.lab(
  title='Magnetization and demagnetization',
  hint='Stroke the iron bar with a magnet, then heat it',
  help='Iron is made of tiny magnets called domains, pointing every way. Each stroke of the magnet spins them; ' +
       'one by one they come to rest lined up, and the bar becomes a magnet. Heating shakes them out of line again.',
  // The bar with its pole letters, the hand's stroke above it and the burner below, with a little room round them.
  stageSize=[12.8, 8.6],
  stage=[
    kit.obj('Iron bar', at=barCentre, children=[domain(i) for i in std.range(0, 11)])
    + kit.with('SpriteRenderer', { sprite: 'art/iron_bar.svg', size: barSize, sortingOrder: 2 })
    + kit.with('Rigidbody2D', { bodyType: 'kinematic' })
    + kit.with('BoxCollider2D', { size: [barSize[0], barSize[1] + 0.15], offset: [0, 0.075], isTrigger: true })
    + kit.with('MagnetInteraction', {
      targetMagnet: kit.ref('Magnet in hand'),
      fire: kit.ref('Flame'),
      domains: [kit.ref('Domain %d' % (i + 1)) for i in std.range(0, 11)],
    }),
    kit.obj('Magnet in hand', at=[-5.8, 2.5], children=[
      kit.obj('Magnet') + kit.with('SpriteRenderer', {
        sprite: 'art/magnet_upright.svg',
        size: [0.58, 2.0],
        sortingOrder: 7,
      }),
      kit.obj('Hand', at=[0.05, 0.95]) + kit.with('SpriteRenderer', {
        sprite: 'emoji:raised-fist',
        size: [0.7, 0.7],
        sortingOrder: 8,
      }),
    ]) + kit.with('BoxCollider2D', { size: [0.5, 0.3], offset: [0, -0.85] })
    + kit.with('Animator', { state: 'stroke', clips: [strokeClip] }),
    kit.obj('Burner', at=[0, -3.3], active=false, children=[
      kit.obj('Flame', at=[0, 0.9]) + kit.with('SpriteRenderer', {
        sprite: 'emoji:fire',
        size: [1.1, 1.4],
        pivot: [0.5, 0.05],
        sortingOrder: 5,
      }) + kit.with('BoxCollider2D', { size: [0.5, 0.5], offset: [0, 0.9] })
      + kit.with('Animator', { state: 'flicker', clips: [flickerClip] }),
    ]) + kit.with('SpriteRenderer', { sprite: 'art/burner.svg', size: [1.0, 1.8], sortingOrder: 4 }),
    // The bar's poles, lettered at its ends as its domains line up.
    kit.obj('Poles') + kit.with('BarPoles', {
      bar: kit.ref('Iron bar'),
      north: kit.ref('N pole label'),
      south: kit.ref('S pole label'),
      magnetizedNote: kit.ref('Magnetized note'),
    }),
    // The pole letters, large on the bar's ends past the last domains, dark on the light iron.
    kit.canvas('Pole letters', order=1, reference=kit.theme.narrowest, children=[
      poleLetter('N', barSize[0] / 2 - 0.3, '#7F1D1D'),
      poleLetter('S', -barSize[0] / 2 + 0.3, '#1E3A8A'),
    ]),
    // A leader from the "Domains" label up into the domain above it.
    kit.obj('Domains leader') + kit.with('LineRenderer', {
      points: [[barCentre[0] - 2.4, barCentre[1] - 1.3, 0], [barCentre[0] - 2.4, barCentre[1] - 0.7, 0]],
      width: 0.04,
      color: '#C9D4EE',
      sortingOrder: 6,
    }),
    kit.obj('Modes') + kit.with('MagnetizationDemagnetization', {
      interactBar: kit.ref('Iron bar'),
      magnetization: kit.ref('Magnetize caption'),
      erase: kit.ref('Erase caption'),
      stop: kit.ref('Stop caption'),
      burner: kit.ref('Burner'),
      magnet_in_Hand: kit.ref('Magnet in hand'),
      modeButtons: [kit.ref('Magnetize'), kit.ref('Erase'), kit.ref('Stop')],
      chosenColor: kit.theme.subject.physics,
      otherColor: kit.theme.muted,
    }),
  ],
  labels=[
    { text: 'Iron bar', target: 'Iron bar', offset: [4.0, -1.45], width: 140 },
    { text: 'Domains', target: 'Iron bar', offset: [-2.4, -1.45], width: 120 },
    { text: 'Burner', target: 'Burner', offset: [1.3, -0.4], width: 120 },
  ],
  controls=[
    kit.button('Magnetize', 'Magnetize', kit.rect(size=[252, 64]), onClick=[kit.call('Modes', 'MagnetizationToggle')],
               color=kit.theme.subject.physics),
    kit.button('Erase', 'Heat (demagnetize)', kit.rect(size=[252, 64]), onClick=[kit.call('Modes', 'EraseToggle')],
               color=kit.theme.subject.physics),
    kit.button('Stop', 'Stop', kit.rect(size=[252, 64]), onClick=[kit.call('Modes', 'StopToggle')],
               color=kit.theme.subject.physics),
    caption('Magnetize caption', 'The S pole strokes the bar from left to right, again and again. Watch the domains line up: the right ' +
            'end becomes an N pole.', true),
    caption('Erase caption', 'The flame heats the bar: the domains jostle out of line.', false),
    caption('Stop caption', 'Everything is frozen. Choose a mode to go on.', false),
    kit.text('Magnetized note', 'All the domains are lined up: the bar is now a magnet.', kit.rect(size=[252, 90]),
             style='bold', color=kit.theme.right) + { active: false },
  ],
)
