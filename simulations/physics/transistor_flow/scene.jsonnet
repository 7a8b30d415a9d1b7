local apparatus = import 'apparatus.libsonnet';
local kit = import 'kit/kit.libsonnet';

local flowing = kit.theme.subject.physics;

// The button swells three times when the lab opens, so that the pupil sees what to touch.
local beckon = {
  name: 'beckon',
  tracks: [{ property: 'scale', keys: [
    { time: t0 + dt, value: [if dt == 0.25 then 1.07 else 1], ease: 'inOutSine' }
    for t0 in [0.6, 1.6, 2.6]
    for dt in [0, 0.25, 0.5]
  ] }],
};
// Start, while the base current is held, in the kit's colour for going on, with its word.
local held = kit.theme.right;

{ namespace: 'TRANSISTOR_LAB' } + kit.lab(
  title='How a transistor works',
  hint='Stop and start the base current and watch the collector current',
  help='This is a model of an npn transistor, not a picture of its inside. Electrons leave the emitter in two ' +
       'streams: a few through the thin base, many on to the collector. Stop and start the base current: the ' +
       'small base current opens the way for the large collector current, and without it neither flows.',
  stage=[
    kit.obj('Transistor', at=[-0.2, -0.35], children=apparatus.objects),
    kit.obj('Streams') + kit.with('TransistorController', {
      BaseEmissionPoint: kit.ref('Base emission point'),
      BaseDeadPool: kit.ref('Base waiting'),
      BaseActivePools: kit.ref('Base active'),
      CollectorEmissionPoint: kit.ref('Collector emission point'),
      CollectorDeadPool: kit.ref('Collector waiting'),
      CollectorActivePools: kit.ref('Collector active'),
      Flow: false,
      ButtonImage: kit.ref('Base button'),
      FlowOnColor: held,
      FlowOffColor: flowing,
      ButtonText: kit.ref('Base button/Text'),
      FlowOnText: 'Start',
      FlowOffText: 'Stop',
      Flap: kit.ref('Flap'),
      Gate: kit.ref('Gate'),
    }),
  ],
  // The layers' names and the collector current's end at the transistor's left side, beside the channel that
  // carries it, the electrons' way in ends at its pipe and the base current's starts past its lead.
  labels=[
    // Clear of the valve's name.
    { text: 'Emitter (n-type)', target: 'Channels', offset: [-4.3, 1.9], width: 260, pin: 'right' },
    { text: 'Base (p-type)', target: 'Channels', offset: [-4.3, 0.05], width: 260, pin: 'right' },
    { text: 'Collector (n-type)', target: 'Channels', offset: [-4.3, -1.6], width: 260, pin: 'right' },
    { text: 'Flap', target: 'Flap', offset: [0, 0.5], width: 80 },
    // Beside the valve's rod, in the channel it shuts, starting just right of its hinge, on the channel's left side
    // where the electrons seldom pass; white, to read on the emitter's blue.
    { text: 'Valve', target: 'Gate', offset: [0.1, 0.32], width: 80, color: '#FFFFFF', pin: 'left' },
    // Beside the base lead, the one wire that carries the base current alone: on two lines inside the circuit's
    // loop, ending just left of the lead (the wire further right carries the whole emitter current).
    { text: 'Base current', target: 'Channels', offset: [3.1, -1.6], width: 84, pin: 'right', gap: 10, lines: 2 },
    { text: 'Collector current', target: 'Channels', offset: [-3.05, -3.55], width: 210, pin: 'right' },
    { text: 'From the battery ↓', target: 'Channels', offset: [-3.5, 3.7], width: 200, pin: 'right' },
    // The leads end in the battery, which sends the same electrons round to the emitter again.
    { text: 'Battery', target: 'Cell', offset: [-1.5, 0], width: 120, pin: 'right' },
  ],

  controls=[
    kit.text('Key', 'Each yellow dot is an electron. Conventional current flows the other way.',
             kit.rect(size=[252, 128]), size=kit.theme.type.small),
    kit.text('Base caption', 'Base current', kit.rect(size=[252, 32]), style='bold', wrap=false),
    kit.button('Base button', 'Stop', kit.rect(size=[252, 64]), onClick=[kit.call('Streams', 'OnFlowClick')],
               color=flowing)
    + kit.with('Animator', { state: 'beckon', clips: [beckon] }),
    kit.text('Note', 'A model: the flap and the valve (orange) are linked. The small base current pushes the ' +
                     'flap open, and the valve opens with it for the large collector current.',
             kit.rect(size=[252, 210]), size=kit.theme.type.small, color=kit.theme.muted),
  ],
  // A little wider than the apparatus, so that the layers' names fit on its left at 4:3, and a little taller, so
  // that the wires above and the battery below stand clear of the stage's edges.
  stageSize=[17, 10.4],
  // At 4:3 the card gives up the stage's empty sides and the circuit fills more of its height; the circuit stands a
  // little right of the middle, so that it and the names on its left are centred together.
  stageFocus=[13.4, 10],
)
