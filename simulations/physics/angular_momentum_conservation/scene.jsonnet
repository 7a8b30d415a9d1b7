local apparatus = import 'apparatus.libsonnet';
local view = import 'simulations/common/tilt_view.libsonnet';
local kit = import 'kit/kit.libsonnet';

local c = apparatus.colours;
local views = [['Top', 'Top'], ['Side', 'Side']];
local stageSize = [24, 20];  // at 4:3 the width fits, and the apparatus still fills the stage
local kScale = 0.62;  // the apparatus's size on the stage: the rod's full length fits the top view and every tilt
local margin = 20;
local stageRight = -(margin + kit.theme.controlsWidth + 16);  // the stage card's right edge, from the screen's

// A slider of whole notches, each a tenth; the lab writes the read-out itself (a rounded value and its unit).
local tenths(name, caption, range, value, call) =
  kit.slider(name, caption, [10 * range[0], 10 * range[1]], 10 * value, onChange=[kit.call('Lab', call)])
  + { components: [x for x in super.components if x.type != 'kit.ValueReadout'] };

// Names the group of sliders below it: the setup fixes L, the spin sliders change r or m while L stays.
local heading(name, text) = kit.text(name, text, kit.rect(size=[252, 30]), size=kit.theme.type.small,
                                     style='bold', color=kit.theme.muted, wrap=false);

// An arrow's name beside its tip and a little below it, on the side away from the shaft (`side` +1 right, -1 left),
// where an apple near the hub does not cover it; under it, the factor the arrow is drawn with beside the pupil's
// scale for the run, when that is not 1 ("ω arrow × ¼"), which the lab writes.
local arrowLabel(name, text, colour, snap, side) =
  kit.text(name, text, kit.rect(size=[80, 40]), size=28, style='bold', color=colour, align='center', wrap=false)
  + kit.with('TextSnapController', { SnapElement: kit.ref(snap), Offset: [side * 44, -34, 0] })
  + { children+: [
    local corner = if side > 0 then 0 else 1;
    kit.text('Scale', '', kit.rect([corner, 0], [corner, 0], [corner, 1], [0, 2], [180, 30]),
             size=kit.theme.type.small, style='bold', color=colour, align=if side > 0 then 'left' else 'right',
             wrap=false),
  ] };

{ namespace: 'ConservationOfAngularMomentum' } + kit.lab(
  title='Conservation of angular momentum',
  hint='Press play, then pull the apples in and watch ω',
  help='Two apples of mass m turn on a light rod at a distance r from the axis: each carries angular momentum ' +
       'L = m r² ω, together 2 m r² ω, and nothing outside changes it. Press play, then move the apples or change ' +
       'their mass: ω changes so that L stays, and halving r makes ω four times as large.',
  stage=[
    kit.obj('Light', rotation=[38, 28, 0]) + kit.with('DirectionalLight', {
      color: '#E6E6E6',
      ambient: '#4A5068',
    }),
    // In the stage's middle: the arrows down the axis end above the formula card's top at every shape.
    apparatus.apparatus([0, 0, 4], 70, 60, kScale),
    view.view('Tilting', 'Turning', at=[0, 0], area=stageSize, views=views, tilt=70, turn=60),
    kit.obj('Lab') + kit.with('MomentumController', {
      CirculatingObject: kit.ref('Spinner'),
      Radius_Slider: kit.ref('Radius slider'),
      Omega_Slider: kit.ref('Omega slider'),
      Mass_Slider: kit.ref('Mass slider'),
      PostRadius_Slider: kit.ref('Slider_PostRadius'),
      PostMass_Slider: kit.ref('Slider_PostMass'),
      VectorScale_Slider: kit.ref('Arrow scale'),
      RadiusText: kit.ref('Radius slider/Value'),
      OmegaText: kit.ref('Omega slider/Value'),
      MassText: kit.ref('Mass slider/Value'),
      PostRadiusText: kit.ref('Slider_PostRadius/Value'),
      PostMassText: kit.ref('Slider_PostMass/Value'),
      MomentumText: kit.ref('Formula/Card/Value'),
      VectorScaleText: kit.ref('Arrow scale/Value'),
      OmegaScaleText: kit.ref('Arrow labels/ω label/Scale'),
      MomentumScaleText: kit.ref('Arrow labels/L label/Scale'),
      SpinText: kit.ref('Formula/Card/Spin'),
      LeftApple: kit.ref('Left apple'),
      RightApple: kit.ref('Right apple'),
      OmegaVector: kit.ref('Omega arrow'),
      MomentumVector: kit.ref('Momentum arrow'),
      OmegaVectorHead: kit.ref('Omega head'),
      MomentumVectorHead: kit.ref('Momentum head'),
      AngularMomentum: kit.ref('Arrow switches/Show L'),
      AngularVelocity: kit.ref('Arrow switches/Show ω'),
      Speed: kit.ref('Arrow switches/Slow'),
    } + view.clockFields),
    kit.obj('Overlay') + kit.with('OverlayController', {
      OmegaVector: kit.ref('Omega arrow'),
      MomentumVector: kit.ref('Momentum arrow'),
      OmegaVectorHead: kit.ref('Omega head'),
      MomentumVectorHead: kit.ref('Momentum head'),
    }),
    kit.obj('Zoom') + kit.with('CameraController', { cam: kit.ref('Main Camera') }),
  ],
  spacing=1,
  controls=[
    heading('Setup heading', 'Set up (stops the spin)'),
    tenths('Radius slider', 'Radius r', [0.5, 2], 1, 'OnSliderUpdate'),
    tenths('Omega slider', 'Starting ω', [0, 3], 1, 'OnSliderUpdate'),
    tenths('Mass slider', 'Mass m', [0.5, 2], 1, 'OnSliderUpdate'),
    // Dimmed while the rod stands still: they act only during the spin.
    heading('Spin heading', 'While it spins (press ▶)'),
    tenths('Slider_PostRadius', 'Move apples', [0.5, 2], 1, 'OnDistanceChange') + kit.with('CanvasGroup'),
    tenths('Slider_PostMass', 'Change mass', [0.5, 2], 1, 'OnMassChange') + kit.with('CanvasGroup'),
    // Read "× 1.0": the arrows' lengths are multiplied by it.
    tenths('Arrow scale', 'Arrow scale', [0.1, 2], 1, 'OnArrowScale'),
  ],
  stageSize=stageSize,
) + {
  objects+: [
    view.controls('Lab', views=views),
    kit.canvas('Arrow controls', order=2, reference=kit.theme.narrowest, children=[
      kit.obj('Arrow switches', children=[
        view.pill('Show L', 'L arrow', true, null, 'Arrow switches', width=124),
        view.pill('Show ω', 'ω arrow', true, null, 'Arrow switches', width=124),
        view.pill('Slow', 'Slow', false, null, 'Arrow switches'),
      ]) + kit.rect([1, 1], [1, 1], [1, 1], [stageRight - 16, -(kit.theme.topBar + 16)], [3 * 8 + 2 * 124 + 96, 48])
      + kit.with('LayoutGroup', { kind: 'row', spacing: 1 }),
    ]),
    kit.canvas('Formula', order=2, reference=kit.theme.narrowest, children=[
      kit.panel('Card', kit.rect([1, 0], [1, 0], [1, 0], [stageRight - 16, margin + 16], [300, 130]), children=[
        kit.text('Law', 'Each apple: L = m r² ω', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -12], [-32, 36]),
                 style='bold', wrap=false),
        kit.text('Value', '', kit.rect([0, 0], [1, 0], [0.5, 0], [0, 46], [-32, 34]), style='bold',
                 color=kit.theme.subject.physics, wrap=false),
        kit.text('Spin', '', kit.rect([0, 0], [1, 0], [0.5, 0], [0, 12], [-32, 34]), style='bold',
                 color=kit.theme.subject.physics, wrap=false),
      ]),
    ]),
    kit.canvas('Arrow labels', order=1, reference=kit.theme.narrowest, children=[
      arrowLabel('ω label', 'ω', c.omega, 'Omega arrow/Shaft/Tip', 1),
      arrowLabel('L label', 'L', c.momentum, 'Momentum arrow/Shaft/Tip', -1),
    ]),
  ],
}
