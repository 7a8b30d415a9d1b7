// Convex lens ray diagram: an arrow dragged in front of a convex lens, whose image the thin-lens equation places,
// with the focal points, and rays drawn three ways from the arrow's tip through the lens to the image's tip.
local apparatus = import 'apparatus.libsonnet';
local kit = import 'kit/kit.libsonnet';

local rayColour = '#FDE047';
local fanColour = '#FDE047D9';
local tip = apparatus.arrowHeight;

// The casts see every layer but the object's own.
local ignoreRaycast = 2;
local hitLayers = ~(1 << ignoreRaycast);

{ namespace: 'OpticGeometry' } + kit.lab(
  title='Convex lens ray diagram',
  hint='Drag the arrow and watch where its image forms',
  help='Drag the orange arrow along the axis; switch off “Keep on axis” to lift it. With the arrow beyond F′ the lens ' +
       'forms a real, inverted image on the far side; inside F′ the image is virtual and upright, on the arrow’s side. ' +
       'Switch on rays to see how they meet: the principal rays run parallel then through F, through F′ then ' +
       'parallel, and straight through the centre.',
  // 2F′ to 2F at the longest focal length, with room for their names centred on their marks: a 4:3 screen keeps
  // just that across and fills its height, and the focus's height keeps 16:9 from giving up the stage's ends.
  stageSize=[28, 16],
  stageFocus=[21.6, 18.6],
  perspective={ fieldOfView: 60 },
  stage=apparatus.objects + [
    kit.obj('Lens model') + kit.with('LensSimulation', {
      objectTransform: kit.ref('Object'),
      lensTransform: kit.ref('Lens'),
      imageTransform: kit.ref('Image'),
      focalPointF: kit.ref('F'),
      focalPoint2F: kit.ref('2F'),
      focalPointNegativeF: kit.ref('F prime'),
      focalPointNegative2F: kit.ref('2F prime'),
      focalLength: 5,
      diameter: 1,
      // The arrow stands on the axis at 2F.
      initialObjectXPosition: -10,
      initialObjectYPosition: 0,
      realImagePivot: kit.ref('Image/Tip'),
      realHolderAt: [0, 0, 0],
      virtualHolderAt: [0, 0, 0],
      realPivotAt: [0, -tip, 0],
      virtualPivotAt: [0, -tip, 0],
    }),
    kit.obj('Controls hub') + kit.with('UIHandler', {
      zoomInButton: kit.ref('Zoom in'),
      zoomOutButton: kit.ref('Zoom out'),
      focalSlider: kit.ref('Focal length'),
      diameterSlider: kit.ref('Diameter'),
      focalText: kit.ref('Focal length/Value'),
      diameterText: kit.ref('Diameter/Value'),
      fToggle: kit.ref('Points/Show F'),
      twoFToggle: kit.ref('Points/Show 2F'),
      virtualImageToggle: kit.ref('Virtual image'),
      labelsToggle: kit.ref('Show labels'),
      lockToggle: kit.ref('Keep on axis'),
      marginalToggle: kit.ref('Rays via lens'),
      principalToggle: kit.ref('Ray fan'),
      manyToggle: kit.ref('Principal rays'),
      fPoints: [kit.ref(p) for p in ['F', 'F prime', 'F label', 'F prime label']],
      twoFPoints: [kit.ref(p) for p in ['2F', '2F prime', '2F label', '2F prime label']],
      labels: [kit.ref(p) for p in ['Image caption', 'Image caption backing', 'Object label', 'Object label backing',
                                     'Lens label', 'Lens name pill backing']],
      r1: kit.ref('Rays via lens points'),
      r2: kit.ref('Ray fan drawing'),
      r3: kit.ref('Principal ray drawing'),
    }),
    // Says where an image the stage does not show is, or that there is none.
    kit.obj('Image note point'),
    kit.obj('Image notes') + kit.with('ImageNoteView', {
      point: kit.ref('Image note point'),
      note: kit.ref('Image note'),
      backing: kit.ref('Image note backing'),
      picture: kit.ref('Image/Picture'),
      rays: [kit.ref(d) for d in ['Rays via lens points', 'Ray fan drawing', 'Principal ray drawing']],
    }),
    kit.obj('Rays via lens points') + kit.with('LensRaycastSimulation', {
      enabled: false,
      lineColor: rayColour,
      dashSprite: 'art/dash.svg',
      arrowHead: 'art/ray_head.svg',
      objectPivot: kit.ref('Object/Tip'),
      lensTop: kit.ref('Lens/Top'),
      lensPivot: kit.ref('Lens/Centre'),
      lensBottom: kit.ref('Lens/Bottom'),
      imagePivot: kit.ref('Image/Tip'),
    }),
    kit.obj('Ray fan drawing') + kit.with('ManyRaycastSimulation', {
      enabled: false,
      lineColor: fanColour,
      dashSprite: 'art/dash.svg',
      arrowHead: 'art/ray_head.svg',
      shownWhileOn: [kit.ref('Lens/Bottom/Pill point')],
      numberOfRays: 20,
      pivot: kit.ref('Object/Tip'),
      imagePivot: kit.ref('Image/Tip'),
      hitLayers: hitLayers,
    }),
    kit.obj('Principal ray drawing') + kit.with('PrincipalRaycastSimulation', {
      enabled: false,
      lineColor: rayColour,
      dashSprite: 'art/dash.svg',
      arrowHead: 'art/ray_head.svg',
      longCollider: kit.ref('Long collider'),
      pivot: kit.ref('Object/Tip'),
      imagePivot: kit.ref('Image/Tip'),
      hitLayers: hitLayers,
    }),
  ],
  // The arrows' names on pills, so that rays pass behind the words. Each point's name stands on its mark, on the
  // side of the axis that no arrow takes: under it before the lens, where the object and a virtual image stand
  // upright, and over it beyond, where a real image hangs.
  labels=[
    { text: 'Real\nImage', name: 'Image caption', target: 'Image/Caption point', offset: [0, 0], width: 110,
      lines: 2, color: '#BAE6FD', style: 'bold', backed: true, keepInView: true, edgeGap: 8 },
    { text: 'Object', target: 'Object/Caption point', offset: [0, 0], width: 96, color: '#FDBA74', style: 'bold',
      backed: true, keepInView: true, edgeGap: 8 },
    { text: '', name: 'Image note', target: 'Image note point', offset: [0, 0], width: 520, backed: true,
      keepInView: true, edgeGap: 8 },
    // Under the lens's foot, clear of the arrow standing on the axis however near it comes. A pill behind it only
    // while the fan is drawn, whose rays that miss the lens run through the words: the principal rays may bend on
    // the lens's plane there, which a pill would hide.
    { text: '', name: 'Lens name pill', target: 'Lens/Bottom/Pill point', offset: [0, -0.7], width: 140,
      backed: true },
    { text: 'Convex lens', name: 'Lens label', target: 'Lens/Bottom', offset: [0, -0.7], width: 140 },
  ] + [
    { text: p[0], name: p[1] + ' label', target: p[1], offset: [0, p[2] * 0.6], width: 60 }
    for p in [['F', 'F', 1], ['F′', 'F prime', -1], ['2F', '2F', 1], ['2F′', '2F prime', -1]]
  ],
  extras=[
    kit.iconButton('Zoom in', 'icon:zoom-in-rounded', kit.rect(size=[56, 56])),
    kit.iconButton('Zoom out', 'icon:zoom-out-rounded', kit.rect(size=[56, 56])),
  ],
  spacing=1,
  controls=[
    kit.slider('Focal length', 'Focal length', [2, 5], 5, whole=false, readout=false),
    kit.slider('Diameter', 'Diameter', [1, 2], 1, whole=false, readout=false),
    // Each point's switch on its own row, so that no caption reads as the switch beside it.
    kit.obj('Points', children=[
      kit.toggle('Show F', 'F and F′', on=true),
      kit.toggle('Show 2F', '2F and 2F′', on=true),
    ]) + kit.rect(size=[252, 96]) + kit.with('LayoutGroup', { kind: 'column', spacing: 1 }),
    kit.toggle('Virtual image', 'Virtual image', on=true),
    kit.toggle('Show labels', 'Labels', on=true),
    kit.toggle('Keep on axis', 'Keep on axis', on=true),
    kit.toggle('Rays via lens', 'Edges & centre'),
    kit.toggle('Ray fan', 'Fan of rays'),
    kit.toggle('Principal rays', 'Principal rays'),
  ],
)
