local apparatus = import 'apparatus.libsonnet';
local kit = import 'kit/kit.libsonnet';

{ namespace: 'BoylesLaw' } + kit.lab(
  title="Boyle's law",
  hint='Push the piston in and watch the pressure gauge',
  help='Drag the blue handle to push the piston into the cylinder, then let go and it slides back. Read the ' +
       'volume on the scale and the pressure on the gauge: halve the volume and the pressure doubles, so p × V ' +
       'stays the same while the temperature does not change.',
  // From the gauge's top to the volume scale's numbers, and from the closed end to the pulled-out handle.
  stageSize=[14.6, 9],
  stage=apparatus.objects + [
    kit.obj('Readings') + kit.with('GasReadings', {
      Handle: kit.ref('Handle'),
      Needle: kit.ref('Needle'),
      PressureText: kit.ref('Pressure'),
      VolumeText: kit.ref('Volume'),
      ProductText: kit.ref('Product'),
      closedEnd: apparatus.closedEnd,
      litre: apparatus.litre,
    }),
    kit.obj('Scale switch') + kit.with('UiManager', {
      objectToToggle: kit.ref('Volume scale'),
      toggle: kit.ref('Show scale'),
    }),
  ],
  labels=apparatus.dialLabels,
  controls=[
    kit.toggle('Show scale', 'Volume scale', on=true),
    kit.text('Law', "Boyle's law", kit.rect(size=[252, 36]), style='bold'),
    kit.text('Statement', 'At constant temperature, the pressure of a gas times its volume stays the same:',
             kit.rect(size=[252, 110]), size=kit.theme.type.small, color=kit.theme.muted),
    kit.text('Formula', 'p × V = constant', kit.rect(size=[252, 40]), style='bold', color=kit.theme.subject.physics),
    kit.text('Now', 'In the cylinder now:', kit.rect(size=[252, 32]), size=kit.theme.type.small, color=kit.theme.muted),
  ] + [
    kit.text(name, '', kit.rect(size=[252, 36]), size=kit.theme.type.readout, style='bold', wrap=false)
    for name in ['Pressure', 'Volume', 'Product']
  ],
)
