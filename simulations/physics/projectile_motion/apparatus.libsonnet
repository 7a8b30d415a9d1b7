// The lab's world, in metres: the ground from -30 m to 60 m with its rule, the cannon at 0 m, the target, and the
// ball that every shot copies.
local kit = import 'kit/kit.libsonnet';

local pivot = [0, 0.55];  // the barrel's axle: balls leave from here
local targetX = 10;

local colours = { v: '#1D4ED8', vx: '#0891B2', vy: '#EA580C', a: '#15803D' };

// An arrow drawn down its local -y from its tail at the ball's centre; its head keeps its size.
local arrow(name, colour, order, length=1, active=true) = kit.obj(name, active=active, scale=[1, length, 1], children=[
  kit.obj('Head', at=[0, -1]) + kit.with('SpriteRenderer', {
    sprite: 'art/arrow_head.svg',
    size: [0.34, 0.28],
    pivot: [0.5, 0],
    color: colour,
    sortingOrder: order,
  }),
]) + kit.with('SpriteRenderer', {
  sprite: 'art/arrow_shaft.svg',
  size: [0.12, 1],
  pivot: [0.5, 1],
  color: colour,
  sortingOrder: order,
});

{
  colours: colours,
  pivot: pivot,

  sky: kit.obj('Sky', at=[0, 0, 20]) + kit.with('SpriteRenderer', {
    sprite: 'art/sky.svg',
    size: [160, 80],
    sortingOrder: -100,
  }),

  // Each cloud lies wholly inside or wholly outside the view at every zoom on the usual screens: the last one comes
  // into view only when the view is zoomed out the most, or, on the widest screens, one step before that.
  clouds: [
    kit.obj('Cloud %d' % i, at=c.at) + kit.with('SpriteRenderer', {
      sprite: 'emoji:cloud',
      size: [c.size, c.size * 0.8],
      color: '#FFFFFFE6',
      sortingOrder: -90,
    })
    for i in [0, 1, 2, 3]
    for c in [[{ at: [-2, 6.5], size: 2.2 }, { at: [9, 8.2], size: 3 }, { at: [17, 11.5], size: 3.6 },
               { at: [32.5, 15.5], size: 4 }][i]]
  ],

  ground: [
    // One picture from −30 m to 60 m: wider than the stage at every zoom, so its edge never shows.
    kit.obj('Ground picture', at=[15, -3]) + kit.with('SpriteRenderer', {
      sprite: 'art/ground.svg',
      size: [90, 6],
      sortingOrder: 0,
    }),
  ] + [
    kit.obj('Ground', at=[15, -3], tag='T1') + kit.with('BoxCollider2D', { size: [90, 6], friction: 0.4 }),
  ] + [
    kit.obj('Mark %d' % (5 * k), at=[5 * k, -0.95])
    for k in std.range(0, 9)
  ],

  marks: [
    { text: '%d m' % (5 * m), name: 'Mark %d label' % (5 * m), target: 'Mark %d' % (5 * m), offset: [0, 0], width: 80,
      color: '#FFFFFF', style: 'bold' }
    for m in std.range(0, 9)
  ],

  cannon: [
    kit.obj('Carriage', at=[pivot[0] - 0.3, pivot[1] - 0.05]) + kit.with('SpriteRenderer', {
      sprite: 'art/carriage.svg',
      size: [2.4, 1.2],
      sortingOrder: 5,
    }),
    kit.obj('Cannon', at=pivot, rotation=[0, 0, 45]) + kit.with('SpriteRenderer', {
      sprite: 'art/barrel.svg',
      size: [2.6, 1.2],
      pivot: [0.3, 0.5],
      sortingOrder: 4,
    })
    // The grab area for turning the cannon; a new ball's first contact is with it.
    + kit.with('CircleCollider2D', { isTrigger: true, radius: 1.25, offset: [0.45, 0] })
    + kit.with('AudioSource', {})
    + kit.with('Launcher', {
      shootBtn: kit.ref('Fire'),
      ballRoot: kit.ref('Balls'),
      spawnPos: pivot + [0],
      audioSource: kit.ref('Cannon'),
      cannonShootSound: 'sound:cannon',
    })
    + kit.with('RotateCanon', { audioSource: kit.ref('Cannon'), cannonRotateSound: 'sound:click', previousAngle: 45 }),
    kit.obj('Angle arc') + kit.with('LineRenderer', { width: 0.06, color: '#1B2540B3', sortingOrder: 3 })
    + kit.with('CurvedLineController', {
      startX: pivot[0],
      startY: pivot[1],
      radius: 3,
      resolution: 60,
      lineRenderer: kit.ref('Angle arc'),
    }),
    // Inside the arc, low: clear of the barrel at its lowest and of a short shot's landing beyond the arc.
    kit.obj('Angle mark', at=[2.8, pivot[1] + 0.42]),
  ],

  target: kit.obj('Target', at=[targetX, 1.1], children=[
    kit.obj('Star rest', at=[0, 0.62]),
    // Under the target on the rule, level with the rule's numbers.
    kit.obj('Target foot', at=[0, -0.95 - 1.1]),
    kit.obj('Stars', at=[0, 0.62], children=[
      kit.obj('Star %d' % i, at=[[-0.22, 0, 0.22][i], [-0.04, 0.06, -0.04][i]]) + kit.with('SpriteRenderer', {
        sprite: 'art/star.svg',
        size: [0.4, 0.4],
        sortingOrder: 2,
      })
      for i in [0, 1, 2]
    ]),
    kit.obj('Sparkles', at=[0, 0.62]) + kit.with('ParticleSystem', {
      sprite: 'art/star.svg',
      startColor: '#FBBF24',
      endColor: '#FDE68A00',
      startSize: 0.45,
      endSize: 0.15,
      lifetime: 0.9,
      lifetimeSpread: 0.3,
      speed: 4,
      speedSpread: 0.4,
      spread: 360,
      gravity: [0, -3],
      spinRange: 180,
      rate: 0,
      burst: 16,
      playOnStart: false,
      sortingOrder: 8,
    }),
  ]) + kit.with('SpriteRenderer', { sprite: 'art/target.svg', size: [1, 2.2], sortingOrder: 3 })
  + kit.with('BoxCollider2D', { isTrigger: true, size: [1.0, 2.2] })
  + kit.with('AudioSource', { clip: 'sound:correct' })
  + kit.with('MoveTarget', { targetPositionX: kit.ref('Target distance') })
  + kit.with('DisplayStars', {
    stars: kit.ref('Target/Stars'),
    initialPosition: kit.ref('Target/Star rest'),
    audioSource: kit.ref('Target'),
    burst: kit.ref('Target/Sparkles'),
    word: kit.ref('Hit word'),
    missWord: kit.ref('Miss word'),
  }),

  balls: kit.obj('Balls') + kit.with('EraseChildObjects', { eraseBtn: kit.ref('Erase') }),

  // Children in this order: the picture, the four arrows (the lab finds the picture first and the air marker fifth).
  ballTemplate: kit.obj('Ball template', at=pivot, active=false, tag='T2', layer=8, children=[
    kit.obj('Picture') + kit.with('SpriteRenderer', { sprite: 'art/ball.svg', size: [1, 1], sortingOrder: 2 }),
    arrow('Velocity', colours.v, 9),
    arrow('Horizontal', colours.vx, 8, active=false),
    arrow('Vertical', colours.vy, 8, active=false),
    kit.obj('Air marker', at=[-0.75, 0], active=false) + kit.with('SpriteRenderer', {
      sprite: 'art/air.svg',
      size: [0.5, 0.5],
      color: '#FFFFFFCC',
      sortingOrder: 2,
    }),
    arrow('Acceleration', colours.a, 7, length=0.883, active=false),
  ]) + kit.with('Rigidbody2D', { mass: 1, angularDrag: 0, freezeRotation: true })
  + kit.with('CircleCollider2D', { radius: 0.5, friction: 0, enabled: false })
  + kit.with('LineRenderer', { width: 0.08, color: '#1B254099', sortingOrder: 1 })
  + kit.with('AudioSource', { clip: 'sound:thud' })
  + kit.with('AddAirResistance', {
    rb: kit.ref('Ball template'),
    velocityVector: kit.ref('Ball template/Velocity'),
    accelerationVector: kit.ref('Ball template/Acceleration'),
    velocityVectorHorizontal: kit.ref('Ball template/Horizontal'),
    velocityVectorVertical: kit.ref('Ball template/Vertical'),
    verticalVelocityRenderer: kit.ref('Ball template/Vertical'),
  })
  + kit.with('stopCannonBall', {
    rb: kit.ref('Ball template'),
    cc: kit.ref('Ball template'),
    arrows: [kit.ref('Ball template/' + a) for a in ['Air marker', 'Velocity', 'Acceleration', 'Horizontal',
                                                     'Vertical']],
    audioSource: kit.ref('Ball template'),
  })
  + kit.with('DisplayVectors', {
    ResultantVelocity: kit.ref('Ball template/Velocity'),
    verticalVelocity: kit.ref('Ball template/Vertical'),
    horizontalVelocity: kit.ref('Ball template/Horizontal'),
    accelerationVector: kit.ref('Ball template/Acceleration'),
  })
  + kit.with('drawLine', { lineRenderer: kit.ref('Ball template') }),
}
