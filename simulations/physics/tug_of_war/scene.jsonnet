local apparatus = import 'apparatus.libsonnet';
local kit = import 'kit/kit.libsonnet';

// The value read-outs are labels pinned to the bars and the cart, shown and set by the force controller.
local values = kit.canvas('Value labels', order=2, reference=kit.theme.narrowest, children=[
  kit.text(v.name, '', kit.rect(size=[110, 32]), size=kit.theme.type.small, style='bold', color='#FFFFFF',
           align='center', wrap=false)
  // Kept whole inside the stage, sliding along its edge, when an arrow ends near it.
  + kit.with('kit.WorldPin', { target: kit.ref(v.target), offset: v.offset, keepInView: true })
  for v in apparatus.values
]);

{ namespace: 'Basics' } + kit.lab(
  title='Resultant force: tug of war',
  hint='Drag team members onto the rope, then press Start',
  help='Drag members of each team onto the knots of the rope and press Start. The cart feels the resultant force: ' +
       'the difference of the two pulls, towards the stronger team. It speeds up by a\u00a0=\u00a0F\u00a0÷\u00a0m, so a bigger ' +
       'resultant makes the speedometer climb faster; equal pulls leave it standing.',
  stage=apparatus.objects + [
    kit.obj('Buttons') + kit.with('UIController', {
      infos: [kit.ref(m) for m in apparatus.members],
      RC: kit.ref('Rope'),
      FC: kit.ref('Cart'),
      StartButton: kit.ref('Start'),
      StartText: kit.ref('Start/Text'),
    }),
    values,
  ],
  labels=apparatus.labels,
  controls=[
    kit.button('Start', 'Start', kit.rect(size=[252, 64]), onClick=[kit.call('Buttons', 'OnStartPulling')],
               color=kit.theme.subject.physics),
    kit.quietButton('Cart back', 'Cart back', kit.rect(size=[252, 64]), onClick=[kit.call('Buttons', 'OnResetLimited')],
                    color=kit.theme.subject.physics),
    kit.quietButton('Reset all', 'Reset all', kit.rect(size=[252, 64]), onClick=[kit.call('Buttons', 'OnReset')],
                    color=kit.theme.subject.physics),
    kit.toggle('Values', 'Values', on=true),
    kit.toggle('Show speedometer', 'Speedometer', on=true),
    kit.toggle('Arrows', 'Force arrows', on=true, onChange=[
      kit.call('Blue force', 'OnShow'),
      kit.call('Red force', 'OnShow'),
      kit.call('Resultant force', 'OnShow'),
      kit.call('Post force', 'OnShow'),
    ]),
    kit.text('Mass', 'Cart: 90 kg, no friction', kit.rect(size=[252, 28]), size=kit.theme.type.small,
             color=kit.theme.muted, wrap=false),
    kit.text('Law', 'a = F ÷ m', kit.rect(size=[252, 32]), style='bold', color=kit.theme.subject.physics),
  ],
  stageSize=[18, 10.125],
)
