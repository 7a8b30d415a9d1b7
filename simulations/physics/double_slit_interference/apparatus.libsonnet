// The scene's two views. The experiment is a bench seen from above and to one side: a lamp, a sheet of light on
// the double slit, the light fanning out from each slit, and the screen with its fringes, which slides along the
// rail. The results view is flat: the fringes again, their intensity graph above them and a millimetre scale under
// them, with the working of Δy = λL/d.
local bench = import 'bench.libsonnet';
local kit = import 'kit/kit.libsonnet';

local lightHeight = 0.3;  // the height of the light's path above the rail's middle
local slitX = 3;  // the double slit, across the rail
local unitsPerMetre = 5;  // the screen moves one unit per 0.2 m step
local screenX = slitX - unitsPerMetre * bench.distances[0];
local screenHalf = 3;  // the screen's half width along z: it shows bench.screenWidthMm
local splitOffset = 0.3;  // each slit's move per 0.1 mm step
// Slits 0.2 mm apart stand two steps' worth apart, so that the drawn gap grows in proportion to d.
local firstHalfGap = splitOffset * bench.separations[0] / 0.1;

// The bench camera's two poses, each looking at the middle of the bench as it shows it, 20 units away: low and to
// one side for a wide card; higher and further round for a card about as tall as wide, where the bench is 10.7
// units wide and 11.1 tall (the screen anywhere from 1 to 2 m, with the names over the apparatus).
local pi = 3.141592653589793;
local pose(pitch, yaw, middle, stage) =
  local p = pitch * pi / 180, y = yaw * pi / 180;
  local right = [std.cos(y), 0, -std.sin(y)];
  local up = [std.sin(y) * std.sin(p), std.cos(p), std.cos(y) * std.sin(p)];
  local forward = [std.sin(y) * std.cos(p), -std.sin(p), std.cos(y) * std.cos(p)];
  { position: [middle[0] * right[i] + middle[1] * up[i] - 20 * forward[i] for i in [0, 1, 2]],
    rotation: [pitch, yaw, 0], stage: stage };
local widePose = pose(30, 225, [0.69, 0.62], [14.4, 9.6]);
local narrowPose = pose(40, 240, [0.98, 0.48], [11.7, 12.1]);

local metal = '#475569';
local dark = '#1E293B';

local solid(name, at, size, color, round=false, rotation=null) =
  kit.obj(name, at=at, rotation=rotation) + kit.with('MeshRenderer', { color: color })
  + kit.with('Solid', { size: size, round: round });
// What the light colours: unlit, so that it glows in the colour of λ.
local glow(name, at, size, round=false, rotation=null) =
  kit.obj(name, at=at, rotation=rotation) + kit.with('MeshRenderer', { color: '#FFFFFF', lit: false })
  + kit.with('Solid', { size: size, round: round });

// The results view's graph: 0.5 world units per millimetre of screen; the line's own units are bench.graphUnitMm.
local stripWidth = 12;  // world units across the results view's screen
local worldPerMm = stripWidth / bench.screenWidthMm;
local graphScale = [worldPerMm * bench.graphUnitMm, 0.6, 1];
local graphHalfUnits = bench.screenWidthMm / 2 / bench.graphUnitMm;
// The widest spacing (7.5 mm) puts the line's centre 1.875 mm left of the middle; a line this long still reaches
// both edges.
local lineLength = 2 * graphHalfUnits + 8 / bench.graphUnitMm;
local graphY = 1.0;
local bracketY = graphY + 2 * graphScale[1] + 0.2;  // just over the crests
local stripY = -1.1;
local stripHeight = 1.4;
local rulerY = stripY - stripHeight / 2 - 0.1;
local axisColour = '#C9D4EE';
local rulerTicks = [-12 + 2 * i for i in std.range(0, 12)];  // mm
local rulerNumbers = [-12, -8, -4, 0, 4, 8, 12];

{
  splitOffset: splitOffset,
  worldPerMm: worldPerMm,
  bracketY: bracketY,

  bench: kit.obj('Bench', children=[
    kit.obj('Bench camera', at=widePose.position, rotation=widePose.rotation, tag='MainCamera')
    + kit.with('Camera', { stage: widePose.stage, background: kit.theme.paper })
    + kit.with('kit.StageViewport', { camera: kit.ref('Bench camera'), area: kit.ref('Stage card') })
    + kit.with('BenchView', {
      camera: kit.ref('Bench camera'),
      widePosition: widePose.position,
      wideRotation: widePose.rotation,
      wideStage: widePose.stage,
      narrowPosition: narrowPose.position,
      narrowRotation: narrowPose.rotation,
      narrowStage: narrowPose.stage,
    }),
    kit.obj('Light', at=[-4, 8, 6], rotation=[40, 150, 0]) + kit.with('DirectionalLight'),
    solid('Rail', [-0.5, -0.55, 0], [16.5, 0.3, 1.2], metal),
    kit.obj('Lamp', at=[6.6, lightHeight, 0], children=[
      solid('Housing', [0, 0, 0], [1.4, 1.3, 1.3], dark),
      solid('Post', [0, -0.55, 0], [0.4, 0.6, 0.4], metal, round=true),
      // A round lens tube points the light along the rail, its glass lit in the colour of λ.
      solid('Tube', [-0.95, 0, 0], [0.8, 0.5, 0.8], metal, round=true, rotation=[0, 0, 90]),
      glow('Lens', [-1.21, 0, 0], [0.62, 0.04, 0.62], round=true, rotation=[0, 0, 90]),
      // A window in the housing's side shows the colour of the lamp's filter.
      glow('Window', [0, 0.1, 0.66], [0.8, 0.45, 0.02]),
    ]),
    // The lamp's light spreads to cover both slits.
    kit.obj('Beam') + kit.with('MeshRenderer', { color: '#FFFFFF40', lit: false, translucent: true })
    + kit.with('FanToScreen', { apex: kit.ref('Bench/Lamp/Lens'), screen: kit.ref('Bench/Double slit'), halfWidth: 2.3,
                                halfHeight: 0.85 }),
    kit.obj('Double slit', at=[slitX, lightHeight, 0], children=[
      // The plate stands in a slot in the rail, with no foot to show through its face.
      solid('Plate', [0, 0, 0], [0.1, 2.0, 5.2], dark),
      // The slits move apart along their own x, which is the bench's z.
      kit.obj('Slits', rotation=[0, -90, 0], children=[
        glow('Left slit', [-firstHalfGap, 0, 0], [0.12, 1.6, 0.14]),
        glow('Right slit', [firstHalfGap, 0, 0], [0.12, 1.6, 0.14]),
      ]),
    ]),
    // The light from each slit, fanning out to the screen's width.
    kit.obj('Guide lines', children=[
      kit.obj(side + ' line', at=[slitX, lightHeight, sign * firstHalfGap])
      + kit.with('MeshRenderer', { color: '#FFFFFF4D', lit: false, translucent: true })
      + kit.with('FanToScreen', { apex: kit.ref('Guide lines/' + side + ' line'), screen: kit.ref('Screen stand/Screen'),
                                  halfWidth: screenHalf, fades: true })
      for side in ['Left', 'Right']
      for sign in [if side == 'Left' then -1 else 1]
    ]),
    // The screen's face ends at the rail's top, so that the rail does not cut into the fringes below the light.
    kit.obj('Screen stand', at=[screenX, lightHeight, 0], children=[
      solid('Frame', [-0.1, 0.1, 0], [0.12, 1.8, 2 * screenHalf + 0.4], '#E2E8F0'),
      solid('Foot', [-0.1, -0.85, 0], [0.6, 0.3, 1.2], metal),
      kit.obj('Screen', at=[0.0, 0.1, 0], rotation=[0, 90, 0])
      + kit.with('MeshRenderer', { lit: false }) + kit.with('Face', { size: [2 * screenHalf, 1.4] }),
    ]),
  ]),

  benchLabels: [
    { text: 'Light source', target: 'Bench/Lamp', offset: [0.3, 1.6], width: 180, keepInView: true },
    { text: 'Double slit', target: 'Bench/Double slit', offset: [0, 1.9], width: 160 },
    { text: 'Screen', target: 'Bench/Screen stand', offset: [0, 2.1], width: 120 },
  ],

  // Lowered a little, so that the formula over the graph and the scale under it sit evenly in the card.
  results: kit.obj('Results', at=[0, -0.45], active=false, children=[
    kit.obj('Formula point', at=[0, 4.35]),
    kit.obj('Working point', at=[0, 3.55]),
    // Over the crests: one spacing from the central bright fringe to the next.
    kit.obj('Bracket') + kit.with('LineRenderer', { worldSpace: false, width: 0.04, color: '#FFFFFF', sortingOrder: 2 }),
    kit.obj('Bracket middle', at=[0.5, bracketY]),
    kit.obj('Graph', at=[0, graphY, 10], scale=graphScale, children=[
      // Long enough to cross the whole strip wherever its centre stands, a quarter spacing left of the middle.
      kit.obj('Line') + kit.with('LineRenderer', { worldSpace: false, width: 0.07, color: '#FFD54A', sortingOrder: 3 })
      + kit.with('SimpleSineWave', { lineRenderer: kit.ref('Results/Graph/Line'), length: lineLength })
      + kit.with('KeepWithinStrip', { line: kit.ref('Results/Graph/Line'), halfWidth: graphHalfUnits }),
      // Intensity is zero at the troughs, where the dark fringes lie.
      kit.obj('Zero line') + kit.with('LineRenderer', {
        worldSpace: false, width: 0.04, color: axisColour, sortingOrder: 1,
        points: [[-graphHalfUnits, -2, -10], [graphHalfUnits, -2, -10]],
      }),
      kit.obj('Intensity axis') + kit.with('LineRenderer', {
        worldSpace: false, width: 0.04, color: axisColour, sortingOrder: 1,
        points: [[-graphHalfUnits, -2, -10], [-graphHalfUnits, 2.6, -10]],
      }),
      kit.obj('Intensity top', at=[-graphHalfUnits, 2.6, 0]),
    ]),
    kit.obj('Graph screen', at=[0, stripY, 0]) + kit.with('MeshRenderer', { lit: false })
    + kit.with('Face', { size: [stripWidth, stripHeight] }),
    kit.obj('Ruler') + kit.with('LineRenderer', {
      worldSpace: false, width: 0.04, color: axisColour, sortingOrder: 1,
      points: std.flattenArrays([
        [[mm * worldPerMm, rulerY, 0], [mm * worldPerMm, rulerY - (if std.member(rulerNumbers, mm) then 0.25 else 0.15), 0],
         [mm * worldPerMm, rulerY, 0]]
        for mm in rulerTicks
      ]),
    }),
  ] + [kit.obj('Mark %d' % mm, at=[mm * worldPerMm, rulerY]) for mm in rulerNumbers] + [
    kit.obj('Ruler caption', at=[0, rulerY - 1.3]),
  ]),

  // In the stage card's lower right corner, which the bench leaves empty in either pose.
  note: kit.canvas('Bench note', order=1, reference=kit.theme.narrowest, children=[
    kit.obj('Stage area', children=[
      kit.text('Scale note', 'Not to scale: real slits\nare under 1 mm apart',
               kit.rect([1, 0], [1, 0], [1, 0], [-16, 12], [300, 64]), size=kit.theme.type.small,
               color='#C9D4EE', align='right'),
    ]) + kit.rect([0, 0], [1, 1], [0, 0], [20, 20],
                  [-(2 * 20 + kit.theme.controlsWidth + 16), -(kit.theme.topBar + 20)]),
  ]),

  resultLabels: [
    { text: 'Fringe spacing  Δy = λL / d', name: 'Formula', target: 'Results/Formula point', offset: [0, 0],
      width: 520, color: '#FFFFFF', style: 'bold' },
    { text: '', name: 'Working', target: 'Results/Working point', offset: [0, 0], width: 620 },
    { text: 'Δy', name: 'Bracket label', target: 'Results/Bracket middle', offset: [0, 0.35], width: 60,
      color: '#FFFFFF', style: 'bold' },
    { text: 'Intensity', target: 'Results/Graph/Intensity top', offset: [0.15, 0.1], width: 140, pin: 'left' },
  ] + [
    { text: if mm == 0 then '0' else if mm < 0 then '−' + std.toString(-mm) else std.toString(mm),
      name: 'Mark %d label' % mm, target: 'Results/Mark %d' % mm, offset: [0, -0.55], width: 60 }
    for mm in rulerNumbers
  ] + [
    { text: 'Position on the screen (mm)', target: 'Results/Ruler caption', offset: [0, 0], width: 360 },
  ],
}
