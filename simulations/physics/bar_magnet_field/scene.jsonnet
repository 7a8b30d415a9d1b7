local kit = import 'kit/kit.libsonnet';

local magnet = { at: [-2, 0], size: [3.2, 0.93], pole: 1.25 };

// A slider whose read-out the lab writes itself ("75 %").
local percentSlider(name, caption, value, onChange) = kit.slider(name, caption, [0, 1], value, onChange=onChange,
                                                                 whole=false) + {
  components: [c for c in super.components if c.type != 'kit.ValueReadout'],
};

local body = kit.with('Rigidbody', { useGravity: false, isKinematic: true });

{ namespace: 'MagneticField' } + kit.lab(
  title='Magnetic field of a bar magnet',
  hint='Drag the magnet and the compass, and watch the needles',
  help='Every small compass points along the magnetic field where it stands: away from the N pole and toward ' +
       'the S pole. Drag the magnet or the big compass, flip the poles, and notice that the compasses glow ' +
       'brightest near the poles, where the field is strongest.',
  // A close view: the magnet reads large on a narrow screen, and the grid still fills the stage.
  stageSize=[12, 8],
  stage=[
    kit.obj('Compass template', active=false, children=[
      kit.obj('Needle') + kit.with('SpriteRenderer', {
        sprite: 'kit:art/compass_needle.svg',
        size: [0.9, 0.22],
        color: '#FFFFFF00',
        sortingOrder: 1,
      }),
    ]) + kit.with('CompassController', { strength: kit.ref('Strength') }),
    kit.obj('Compasses'),
    kit.obj('Magnet', at=magnet.at, children=[
      kit.obj('N pole', at=[-magnet.pole, 0]) + kit.with('Charge', { sign: 1, value: 1 }),
      kit.obj('S pole', at=[magnet.pole, 0]) + kit.with('Charge', { sign: -1, value: 1 }),
      // Between the pole letters, so that its arrows leave N and S readable.
      kit.obj('Field inside', active=false) + kit.with('SpriteRenderer', {
        sprite: 'kit:art/bar_magnet_field_inside.svg',
        size: [magnet.size[0] * 0.27, magnet.size[1] * 0.7],  // clear of the pole letters either side
        sortingOrder: 6,
      }),
    ]) + kit.with('SpriteRenderer', { sprite: 'kit:art/bar_magnet.svg', size: magnet.size, sortingOrder: 5 })
    + kit.with('BoxCollider', { size: magnet.size + [0.5] }) + body,
    kit.obj('Compass', at=[4.5, 2]) + kit.with('SpriteRenderer', {
      sprite: 'kit:art/compass.svg',
      size: [1.8, 1.8],
      sortingOrder: 7,
    }) + kit.with('SphereCollider', { radius: 0.9 }) + body + {
      children: [kit.obj('Needle') + kit.with('SpriteRenderer', {
        sprite: 'kit:art/compass_needle.svg',
        size: [1.5, 0.36],
        sortingOrder: 8,
      })],
    },
    kit.obj('Field') + kit.with('MagneticFieldLines', {
      charge1: kit.ref('Magnet/N pole'),
      charge2: kit.ref('Magnet/S pole'),
      LeftBottom: kit.ref('Stage card/Low corner'),
      RightTop: kit.ref('Stage card/High corner'),
      compass: kit.ref('Compass template'),
      container: kit.ref('Compasses'),
      charges: [kit.ref('Magnet/N pole'), kit.ref('Magnet/S pole')],
      MainCompass: kit.ref('Compass/Needle'),
      compassScale: 0.7,
      keepInVanishingField: false,
      turnMainCompass: true,
      strength: kit.ref('Strength'),
    }),
    kit.obj('Dragging') + kit.with('TouchController', {
      LeftBottom: kit.ref('Stage card/Low corner'),
      RightTop: kit.ref('Stage card/High corner'),
      lift: [0, 2, 0],
      bodiesOnly: true,
    }),
    kit.obj('Controls') + kit.with('UIController', {
      strength: kit.ref('Strength'),
      strengthText: kit.ref('Strength/Value'),
      InnerField: kit.ref('Magnet/Field inside'),
      BarMagnet: kit.ref('Magnet'),
      s1: 'kit:art/bar_magnet.svg',
      s2: 'kit:art/bar_magnet_swapped.svg',
      Compass: kit.ref('Compass'),
    }),
  ],
  labels=[
    { text: 'Compass', target: 'Compass', offset: [0, -1.2] },
  ],
  controls=[
    percentSlider('Strength', 'Strength', 0.75, [kit.call('Controls', 'OnStrengthChange')]),
    kit.button('Flip', 'Flip the poles', kit.rect(size=[252, 64]), onClick=[kit.call('Controls', 'OnFlip')],
               color=kit.theme.subject.physics),
    kit.toggle('Inside toggle', 'Field inside', onChange=[kit.call('Controls', 'ShowInnerField')]),
    kit.toggle('Compass toggle', 'Big compass', on=true, onChange=[kit.call('Controls', 'ShowCompass')]),
    kit.text('Legend', 'The red tip of each needle points along the field.', kit.rect(size=[252, 64]),
             size=kit.theme.type.small, color=kit.theme.muted),
  ],
)
