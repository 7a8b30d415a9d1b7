// The black-body spectrum: eight temperatures on one slider, each curve drawn from Planck's law on common axes, and
// the peak marked where Wien's law puts it.
local graph = import 'graph.libsonnet';
local kit = import 'kit/kit.libsonnet';

local temperature = kit.slider('Temperature', 'Temperature', [0, 7], 3, onChange=[
  kit.call('Graph', 'OnSliderChange'),
  kit.call('Hand', 'StopShowing'),
]) + {
  // The slider counts steps; the graph writes the temperature of each step beside it.
  components: [c for c in super.components if c.type != 'kit.ValueReadout'],
};

{ namespace: 'BLACK_BODY_SPECTRUM' } + kit.lab(
  title='Black-body spectrum',
  hint='Heat the body and watch the peak of its radiation move',
  help='Move the temperature slider to heat the black body from 2500 K to 6000 K. The curve shows how strongly ' +
       'it radiates at each wavelength. As it gets hotter it radiates far more at every wavelength, and the peak ' +
       'moves to shorter wavelengths, towards the visible band: λ<sub>max</sub> × T stays the same.',
  stageSize=[16, 9],
  stageFocus=[15, 9],
  stage=graph.objects + [
    kit.obj('Graph') + kit.with('CurvesController', graph.axes + {
      curve: kit.ref('Curve'),
      slider: kit.ref('Temperature'),
      lamdaMax: kit.ref('Peak marker'),
      lamdaText: kit.ref('Peak label'),
      peak: kit.ref('Peak'),
      peakLine: kit.ref('Peak line'),
      temperatureText: kit.ref('Temperature/Value'),
      peakReading: kit.ref('Peak reading'),
      curveName: kit.ref('Curve temperature'),
    }),
  ],
  labels=graph.labels,
  controls=[
    temperature,
    kit.obj('Hint hand', children=[
      kit.picture('Hand', 'emoji:backhand-index-pointing-up', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [4, 0], [44, 44]))
      + { children: [
        kit.text('Text', 'Slide to heat it', kit.rect([1, 0.5], [1, 0.5], [0, 0.5], [12, 0], [190, 32]),
                 size=kit.theme.type.small, color=kit.theme.muted, wrap=false),
      ] } + kit.with('HandController'),
    ]) + kit.rect(size=[252, 48]),
    kit.text('Law', "Wien's law", kit.rect(size=[252, 36]), style='bold'),
    kit.text('Statement', 'The hotter the body, the shorter the wavelength of its peak:', kit.rect(size=[252, 84]),
             size=kit.theme.type.small, color=kit.theme.muted),
    kit.text('Formula', 'λ<sub>max</sub> × T = b', kit.rect(size=[252, 36]), style='bold', color=kit.theme.subject.physics),
    kit.text('Constant', 'b = 2.9 × 10<sup>−3</sup> m K', kit.rect(size=[252, 36]), size=kit.theme.type.small),
    kit.text('Peak reading', '', kit.rect(size=[252, 36]), size=kit.theme.type.readout, style='bold', wrap=false),
  ],
)
