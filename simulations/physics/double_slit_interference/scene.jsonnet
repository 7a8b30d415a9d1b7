// Double-slit interference: light of one wavelength through two slits onto a screen, where bright and dark fringes
// lie Δy = λL/d apart. Three sliders set λ, L and d; a second view shows the fringes with their intensity graph.
local apparatus = import 'apparatus.libsonnet';
local kit = import 'kit/kit.libsonnet';

// A slider of steps whose reading the lab writes itself (the wavelength), or the kit from the step (the distances).
local stepSlider(name, caption, steps, onChange=[], unit='', scale=1, offset=0, decimals=0, own=false) =
  kit.slider(name, caption, [0, steps], 0, onChange=onChange, unit=unit, scale=scale, offset=offset,
             decimals=decimals, valueWidth=104)
  + (if own then { components: [c for c in super.components if c.type != 'kit.ValueReadout'] } else {});

// One of the two view buttons, side by side on a pale track as a segmented control: the chosen one filled in the
// subject's blue with its name in white.
local viewButton(name, on) = kit.obj(name, children=[
  kit.picture('Mark', if on then 'art/view_on.svg' else 'art/view_off.svg', kit.fill(2)),
  kit.text('Text', name, kit.fill(), size=kit.theme.type.small, style='bold',
           color=if on then '#FFFFFF' else kit.theme.muted, align='center', wrap=false),
]) + kit.rect(size=[124, 48]) + kit.with('Image', { color: '#FFFFFF00' }) + kit.with('Button', { hitPadding: [0, 8] });

local stepButton(name, icon) = kit.iconButton(name, icon, kit.rect(size=[56, 56]), tint=kit.theme.subject.physics)
  + { components: [c + (if c.type == 'Image' then { color: '#E0EAFD', cornerRadius: 14 } else {})
                   for c in super.components] };

local lab = { namespace: 'DoubleSlit' } + kit.lab(
  title='Double-slit interference',
  hint='Change the wavelength and the distances, and watch the fringes',
  help='Light through two narrow slits spreads out and meets on the screen in bright and dark fringes. Change ' +
       'the wavelength λ, the distance L to the screen and the separation d of the slits. Open Results: the ' +
       'fringes lie Δy = λL/d apart.',
  stage=[
    apparatus.bench,
    apparatus.results,
    kit.obj('Lab') + kit.with('GameController', {
      json: 'data/screen.jsonnet',
      graphJson: 'data/graph.jsonnet',
      wavelengthSlider: kit.ref('Wavelength'),
      screenDistanceSlider: kit.ref('Screen distance'),
      slitDistanceSlider: kit.ref('Slit separation'),
      screenRenderer: kit.ref('Bench/Screen stand/Screen'),
      graphScreen: kit.ref('Results/Graph screen'),
      experiment: kit.ref('Views/Experiment'),
      results: kit.ref('Views/Results'),
      ButtonOnIcon: 'art/view_on.svg',
      ButtonOffIcon: 'art/view_off.svg',
      offText: kit.theme.muted,
      experiment_Obj: [kit.ref('Bench'), kit.ref('Bench note')],
      results_OBj: [kit.ref('Results'), kit.ref('Main Camera')],
      slitLines: [
        kit.ref('Bench/Guide lines/Left line'),
        kit.ref('Bench/Guide lines/Right line'),
        kit.ref('Bench/Double slit/Slits/Left slit'),
        kit.ref('Bench/Double slit/Slits/Right slit'),
        kit.ref('Bench/Lamp/Lens'),
        kit.ref('Bench/Lamp/Window'),
        kit.ref('Bench/Beam'),
      ],
    }) + kit.with('WaveLength', {
      wavelengthSlider: kit.ref('Wavelength'),
      waveLength_Text: kit.ref('Wavelength/Value'),
      decrease_btn: kit.ref('Step/Shorter'),
      increase_btn: kit.ref('Step/Longer'),
    }) + kit.with('SlitDistanceSlider', {
      leftSlit: kit.ref('Bench/Double slit/Slits/Left slit'),
      rightSlit: kit.ref('Bench/Double slit/Slits/Right slit'),
      splitOffset: apparatus.splitOffset,
      leftLine: kit.ref('Bench/Guide lines/Left line'),
      rightLine: kit.ref('Bench/Guide lines/Right line'),
      // The guide lines stand at the slits, so they move as far as the slits do.
      lineoffset: 0,
      distanceBetweenSlitsSlider: kit.ref('Slit separation'),
    }) + kit.with('SlitScreenDistance', {
      slitScreenDistanceSlider: kit.ref('Screen distance'),
    }) + kit.with('SpacingReadout', {
      wavelengthSlider: kit.ref('Wavelength'),
      screenDistanceSlider: kit.ref('Screen distance'),
      slitDistanceSlider: kit.ref('Slit separation'),
      working: kit.ref('Working'),
      result: kit.ref('Spacing'),
      bracket: kit.ref('Results/Bracket'),
      bracketMiddle: kit.ref('Results/Bracket middle'),
      worldPerMm: apparatus.worldPerMm,
      bracketHeight: apparatus.bracketY,
    }),
  ],
  // The results view's graph and scale; the bench has a camera of its own.
  stageFocus=[13.8, 9],
  labels=apparatus.benchLabels + apparatus.resultLabels,
  spacing=2,
  controls=[
    kit.obj('Views', children=[
      viewButton('Experiment', true),
      viewButton('Results', false),
    ]) + kit.rect(size=[252, 48]) + kit.with('Image', { color: kit.theme.track, cornerRadius: 14, blocksPointer: false })
    + kit.with('LayoutGroup', { kind: 'row', spacing: 0, padding: [2, 0] }),
    stepSlider('Wavelength', 'Wavelength', 36, own=true),
    kit.obj('Step', children=[
      stepButton('Shorter', 'icon:remove-rounded'),
      kit.text('Text', '10 nm steps', kit.rect(size=[124, 56]), size=kit.theme.type.small, color=kit.theme.muted,
               align='center', wrap=false),
      stepButton('Longer', 'icon:add-rounded'),
    ]) + kit.rect(size=[252, 56]) + kit.with('LayoutGroup', { kind: 'row', spacing: 1 }),
    stepSlider('Screen distance', 'Distance L', 5, unit='m', scale=0.2, offset=1.0, decimals=1),
    stepSlider('Slit separation', 'Separation d', 4, unit='mm', scale=0.1, offset=0.2, decimals=1),
    kit.text('Spacing caption', 'Fringe spacing', kit.rect(size=[252, 32]), style='bold'),
    kit.text('Spacing', '', kit.rect(size=[252, 36]), size=kit.theme.type.readout, style='bold',
             color=kit.theme.subject.physics, wrap=false),
  ],
);

lab + { objects: lab.objects + [apparatus.note] }
