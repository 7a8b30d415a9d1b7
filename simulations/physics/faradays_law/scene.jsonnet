local apparatus = import 'apparatus.libsonnet';
local kit = import 'kit/kit.libsonnet';

{ namespace: 'FaradaysLaw' } + kit.lab(
  title="Faraday's law",
  hint='Watch the needle as the magnet nears the coil',
  help='The magnet moves to and fro on its own. Set its speed and watch the needle: it swings one way while the ' +
       'magnet comes closer and the other way while it moves off. Wind the coil the other way, or switch to the ' +
       'bulb, and compare.',
  stage=[apparatus.magnet, apparatus.coil, apparatus.marker] + apparatus.paths + apparatus.wires + apparatus.meter + [
    kit.obj('Dragging') + kit.with('InputController', {
      LeftBottom: kit.ref('Stage card/Low corner'),
      RightTop: kit.ref('Stage card/High corner'),
    }),
    kit.obj('Controls') + kit.with('UIController', {
      Galvo: kit.ref('Galvanometer'),
      GalvanoRenderer: kit.ref('Needle'),
      Bulb: kit.ref('Bulb'),
      BulbRenderer: kit.ref('Glow'),
      RightHand: kit.ref('Right-hand wires'),
      LeftHand: kit.ref('Left-hand wires'),
      ICC: kit.ref('Coil'),
      AllCharges: [kit.ref('Left'), kit.ref('Right'), kit.ref('Coil left'), kit.ref('Coil right')],
    }),
  ],
  labels=[
    // On a pill, so that the field lines behind it do not run through the words.
    { text: 'Bar magnet', target: 'Magnet', offset: [0, -0.75], width: 130, backed: true },
    // Beside the meter, outside its circuit, where the stage's foot is never near: it ends just left of the circuit's
    // left lead however small the stage is drawn, so it never runs under the meter nor off the stage, and sits on a
    // pill, as the magnet's name does, so that the magnet's loops do not run through its words.
    { text: 'Galvanometer', target: 'Galvanometer', offset: [-1.5, -0.3], width: 170, pin: 'right', backed: true },
    // On a pill too: the coil's own lines arc over its top.
    { text: 'Coil', target: 'Coil', offset: [0, 1.45], width: 80, backed: true },
    // The meter's symbol, on its face between the terminals.
    { text: 'G', name: 'Galvanometer symbol', target: 'Galvanometer', offset: [0, -0.48], width: 40,
      color: '#1B2540', style: 'bold' },
    { text: 'Bulb', target: 'Bulb', offset: [0, -1.05] },
  ],
  // A little taller than 16:9, so that on a wide screen the magnet's outer loops stay on the stage.
  stageSize=[16, 9.8],
  controls=[
    // The magnet is drawn 2 units long for a 10 cm bar: 5 cm a unit, so a slider step (half a unit a second) is
    // 2.5 cm/s.
    kit.slider('Speed', 'Speed', [0, 20], 12, onChange=[kit.call('Magnet', 'OnMovementFactor')], unit='cm/s',
               scale=2.5),
    kit.segmented('Detector', 'Detector', [
      { text: 'Meter', onSelect: [kit.call('Controls', 'OnGalvano')] },
      { text: 'Bulb', onSelect: [kit.call('Controls', 'OnBulb')] },
    ]),
    kit.segmented('Winding', 'Winding', [
      { text: 'Right', onSelect: [kit.call('Controls', 'OnRightHand')] },
      { text: 'Left', onSelect: [kit.call('Controls', 'OnLeftHand')] },
    ]),
    kit.toggle('Field lines', 'Field lines', on=true, onChange=[kit.call('Controls', 'OnLines')]),
    kit.toggle('Current', 'Current', on=true, onChange=[kit.call('Controls', 'OnInducedCurrent')]),
    kit.toggle('Slow motion', 'Slow motion', onChange=[kit.call('Controls', 'OnSpeed')]),
  ],
)
