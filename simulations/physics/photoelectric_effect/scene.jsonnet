// The photoelectric effect: a lamp's photons fall on a metal; those with more energy than the metal's work function
// free electrons, whose kinetic energies are plotted against the light's frequency beside the line K = hf − φ.
local apparatus = import 'apparatus.libsonnet';
local kit = import 'kit/kit.libsonnet';

local physics = kit.theme.subject.physics;
local metals = ['Na', 'Ba', 'Fe', 'Ag', 'Mg', 'Co', 'Cd', 'Al', 'Ni', 'Cu', 'W', 'Cr', 'Zn', 'Au', 'Pb'];

// The fifteen metals as a grid of symbols, one chosen at a time.
local metalChoice = kit.obj('Metals', children=[
  kit.obj(metals[i], children=[
    kit.text('Off', metals[i], kit.fill(), size=kit.theme.type.small, style='bold', align='center', wrap=false),
    kit.panel('On', kit.fill(), color=physics, radius=10, blocks=false, children=[
      kit.text('Text', metals[i], kit.fill(), size=kit.theme.type.small, style='bold', color='#FFFFFF',
               align='center', wrap=false),
    ]),
  ]) + kit.rect(size=[44, 44])
  + kit.with('Image', { color: kit.theme.track, cornerRadius: 10, blocksPointer: true })
  + kit.with('Toggle', {
    isOn: i == 0,
    group: kit.ref('Metals'),
    onGraphic: kit.ref('Metals/' + metals[i] + '/On'),
    dense: true,
  })
  + kit.with('kit.WhenChosen', {
    toggle: kit.ref('Metals/' + metals[i]),
    onChosen: [kit.call('Controls', 'OnSurfaceSelection', i)],
  })
  for i in std.range(0, std.length(metals) - 1)
]) + kit.rect(size=[252, 148])
+ kit.with('LayoutGroup', { kind: 'grid', cellSize: [44, 44], columns: 5, spacing: 1 })
+ kit.with('ToggleGroup', { allowSwitchOff: false });

// A button beside the energy's fine steps: a tap moves the energy one hundredth of an electronvolt.
local nudge(name, icon, side, hundredths) = kit.obj(name, children=[
  kit.picture('Icon', icon, kit.rect(size=[28, 28]), color=kit.theme.ink),
]) + kit.rect([side, 0.5], [side, 0.5], [side, 0.5], [0, 0], [64, 44])
+ kit.with('Image', { color: kit.theme.track, cornerRadius: 12 })
+ kit.with('Button', { onClick: [kit.call('Controls', 'OnNudge', hundredths)], dense: true });

local lab = { namespace: 'PHOTOELECTRIC_EFFECT' } + kit.lab(
  title='Photoelectric effect',
  hint='Change the light and the metal, and watch for freed electrons',
  help='Set the photon energy and the number of photons a second, and pick a metal: each dot on the graph is ' +
       'one freed electron. Below the threshold frequency f₀ = φ / h no electron leaves, however bright the ' +
       'light, and above it none has more kinetic energy than hf − φ. Brighter light frees more electrons, not ' +
       'faster ones.',
  stageSize=[11, 9],
  stage=apparatus.objects + [
    kit.obj('Controls') + kit.with('UIController', {
      EnergySlider: kit.ref('Photon energy'),
      text: kit.ref('Photon label'),
      lightName: kit.ref('Light name'),
      IntensitySlider: kit.ref('Intensity'),
      SurfaceRenderer: kit.ref('Metal'),
      CuSurface: 'art/metal_copper.svg',
      AuSurface: 'art/metal_gold.svg',
      OtherSurface: 'art/metal_other.svg',
      workFunction: kit.ref('Work function'),
      threshold: kit.ref('Threshold frequency'),
      surfaceName: kit.ref('Surface label'),
      maxEnergy: kit.ref('Max energy'),
    }),
  ],
  labels=apparatus.labels,
  spacing=1,
  controls=[
    // The slider counts hundredths of an electronvolt from 1.65 eV.
    kit.slider('Photon energy', 'Energy', [0, 331], 235, onChange=[kit.call('Controls', 'OnEnergy')],
               unit='eV', decimals=2, scale=0.01, offset=1.65, valueWidth=90),
    kit.obj('Fine energy', children=[
      nudge('Lower energy', 'icon:remove-rounded', 0, -1),
      kit.text('Step', '± 0.01 eV', kit.rect(size=[120, 32]), size=kit.theme.type.small, color=kit.theme.muted,
               align='center', wrap=false),
      nudge('Raise energy', 'icon:add-rounded', 1, 1),
    ]) + kit.rect(size=[252, 44]),
    // The intensity is the number of photons the lamp sends each second.
    kit.slider('Intensity', 'Photons a second', [1, 10], 3, onChange=[kit.call('Controls', 'OnIntensity')],
               valueWidth=60),
    metalChoice,
    kit.text('Work function', '', kit.rect(size=[252, 28]), size=kit.theme.type.small, wrap=false),
    kit.text('Threshold frequency', '', kit.rect(size=[252, 28]), size=kit.theme.type.small, wrap=false),
    kit.toggle('Slow motion', 'Slow motion', onChange=[kit.call('Controls', 'OnSlow')]),
    kit.text('Law', 'K<sub>max</sub> = hf − φ', kit.rect(size=[252, 32]), style='bold', wrap=false),
    kit.text('Max energy', '', kit.rect(size=[252, 30]), size=kit.theme.type.small, style='bold', color=physics,
             wrap=false),
  ],
);

lab
