local apparatus = import 'apparatus.libsonnet';
local kit = import 'kit/kit.libsonnet';

// A slider whose read-out the lab writes itself ("75 %").
local slider(name, caption, range, value, onChange, whole=false) = kit.slider(name, caption, range, value,
                                                                              onChange=onChange, whole=whole) + {
  components: [c for c in super.components if c.type != 'kit.ValueReadout'],
};

{ namespace: 'AC_GENERATOR_LAB' } + kit.lab(
  title='AC generator',
  hint='Set the water flow and watch the needle swing both ways',
  help='Water turns the wheel, and the magnet on its axle turns beside the coil. The EMF is largest when the ' +
       'magnet lies across the coil and changes direction every half turn, so the current alternates. Make the ' +
       'magnet stronger, the water faster, or the coil bigger with more loops, and the EMF grows.',
  spacing=0,  // four sliders, a button, the detector switch and three switches fill the card
  // From the tap to the meter, with a little room round them.
  stageSize=[13.5, 9],
  stage=[
    kit.obj('Compass template', active=false, children=[
      kit.obj('Needle') + kit.with('SpriteRenderer', {
        sprite: 'kit:art/compass_needle.svg',
        size: [0.7, 0.17],
        color: '#FFFFFF00',
        sortingOrder: 1,
      }),
    ]) + kit.with('CompassController', { strength: kit.ref('Strength') }),
    kit.obj('Compasses'),
    apparatus.rotor,
    apparatus.coil,
    // Under the coil, clear of the lead that runs over its top and of the markers on it.
    kit.obj('Coil name', at=[1.5, apparatus.axisY - 2.05]),
  ] + apparatus.tap + apparatus.electrons + apparatus.meter + [
    kit.obj('Field') + kit.with('MagneticFieldLines', {
      charge1: kit.ref('Rotor/Magnet/N pole'),
      charge2: kit.ref('Rotor/Magnet/S pole'),
      LeftBottom: kit.ref('Stage card/Low corner'),
      RightTop: kit.ref('Stage card/High corner'),
      compass: kit.ref('Compass template'),
      container: kit.ref('Compasses'),
      charges: [kit.ref('Rotor/Magnet/N pole'), kit.ref('Rotor/Magnet/S pole')],
      compassScale: 1,
      keepInVanishingField: true,
      turnMainCompass: false,
    }),
    kit.obj('Generator') + kit.with('ACGeneratorController', {
      SpeedSlider: kit.ref('Speed'),
      waterFlow: kit.ref('Water'),
      StrengthSlider: kit.ref('Strength'),
      LoopsSlider: kit.ref('Loops'),
      CoilRenderers: kit.ref('Coil/Coil group'),
      AreaSlider: kit.ref('Area'),
      CoilEdges: [kit.ref('Coil/Path 1'), kit.ref('Coil/Path 2'), kit.ref('Coil/Path 3')],
      MagnetBar: kit.ref('Rotor'),
      MagnetBarRenderer: kit.ref('Rotor/Magnet'),
      LeadEnd: apparatus.leadEnd,
      Speed: 180,
    }),
    kit.obj('Current') + kit.with('ACGeneratorCurrentFlowController', {
      LengthPerPart: 0.25,  // an electron every 2.5 world units, clear of its neighbours across the loops
      CoilEdges: [kit.ref('Coil/Path 1'), kit.ref('Coil/Path 2'), kit.ref('Coil/Path 3')],
      Parent: kit.ref('Electrons'),
      BarMagnet: kit.ref('Rotor'),
      SpeedSlider: kit.ref('Speed'),
      StrengthSlider: kit.ref('Strength'),
      LoopSlider: kit.ref('Loops'),
      AreaSlider: kit.ref('Area'),
      BulbSprite: kit.ref('Bulb'),
      GalvanoSprite: kit.ref('Galvanometer'),
      Needle: kit.ref('Galvanometer/Needle'),
      Brightness: kit.ref('Bulb/Glow'),
      electronContainer: kit.ref('Electrons'),
      poolContainer: kit.ref('Electron pool'),
      ShowElectron: kit.ref('Electrons toggle'),
    }),
    kit.obj('Controls') + kit.with('UIController', {
      strength: kit.ref('Strength'),
      strengthText: kit.ref('Strength/Value'),
      speed: kit.ref('Speed'),
      speedText: kit.ref('Speed/Value'),
      loop: kit.ref('Loops'),
      loopText: kit.ref('Loops/Value'),
      area: kit.ref('Area'),
      areaText: kit.ref('Area/Value'),
      InnerField: kit.ref('Rotor/Magnet/Field inside'),
      BarMagnet: kit.ref('Rotor/Magnet'),
      s1: 'kit:art/bar_magnet.svg',
      s2: 'kit:art/bar_magnet_swapped.svg',
      Compass: kit.ref('Compasses'),
    }),
  ],
  labels=[
    { text: 'Coil', target: 'Coil name', offset: [0, 0] },
    { text: 'Water wheel', target: 'Rotor', offset: [0, -2.4] },  // below the paddles' reach
    // The meter's symbol, between its terminals under the face, clear of the needle's pivot.
    { text: 'G', name: 'Galvanometer symbol', target: 'Meter place', offset: [0, -0.6], width: 40,
      color: '#1B2540', style: 'bold' },
  ],
  controls=[
    slider('Strength', 'Strength', [0, 1], 0.75, [kit.call('Controls', 'OnStrengthChange')]),
    slider('Speed', 'Water flow', [0, 1], 0.5, [kit.call('Controls', 'OnSpeedChange')]),
    slider('Loops', 'Loops', [1, 3], 3, [kit.call('Controls', 'OnLoopChange'), kit.call('Generator', 'OnLoopsChanged')],
           whole=true),
    slider('Area', 'Coil area', [0.2, 1], 0.6, [kit.call('Controls', 'OnAreaChange')]),
    kit.button('Flip', 'Flip the poles', kit.rect(size=[252, 64]), onClick=[kit.call('Controls', 'OnFlip')],
               color=kit.theme.subject.physics),
    // What the coil's leads drive; its two choices name themselves, so it needs no caption.
    kit.segmented('Detector', '', [
      { text: 'Meter', onSelect: [kit.call('Current', 'OnGalvanoSelection')] },
      { text: 'Bulb', onSelect: [kit.call('Current', 'OnBulbSelection')] },
    ]),
    kit.toggle('Inside toggle', 'Field inside', onChange=[kit.call('Controls', 'ShowInnerField')]),
    kit.toggle('Compass toggle', 'Compasses', on=true, onChange=[kit.call('Controls', 'ShowCompass')]),
    kit.toggle('Electrons toggle', 'Electrons', on=true,
               onChange=[kit.call('Current', 'OnElectronsVisibility')]),
  ],
)
