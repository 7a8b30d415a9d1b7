// Refraction and total internal reflection: a laser in medium 1 shines onto the flat boundary with medium 2. The
// pupil turns it, chooses each medium, and measures the angles of the reflected and refracted beams with a
// protractor set on the point of incidence, up to the critical angle, beyond which all the light is reflected.
local apparatus = import 'apparatus.libsonnet';
local kit = import 'kit/kit.libsonnet';
local media = import 'media.libsonnet';

{ namespace: 'TotalInternalReflection' } + kit.lab(
  title='Refraction and total internal reflection',
  hint='Drag the laser to turn it; measure angles from the normal',
  help='Drag the laser to turn it, and choose the two media. Set the protractor on the point ' +
       'where the light meets the boundary, and read each angle from the normal. Light bends towards the normal ' +
       'in an optically denser medium (larger n) and away from it in a less dense one; beyond the critical angle ' +
       'all of it is reflected.',
  stageSize=[16 * apparatus.unit, 11 * apparatus.unit],
  stageFocus=[11 * apparatus.unit, 11 * apparatus.unit],
  stage=apparatus.objects + [
    apparatus.tray(apparatus.trayAt),
    kit.obj('Light') + kit.with('TotalInternalReflection', {
      startPoint: kit.ref('Laser holder/Mouth'),
      lensPoint: kit.ref('Point of incidence'),
      reflectionPoint: kit.ref('Reflection end'),
      refractionPoint: kit.ref('Refraction end'),
      refractionMesh: kit.ref('Wave band'),
      incidentBand: kit.ref('Incident beam/Band'),
      reflectedBand: kit.ref('Reflected beam/Band'),
      laserSpriteRenderer: kit.ref('Incident beam'),
      reflectionSpriteRenderer: kit.ref('Reflected beam'),
      refractionSpriteRenderer: kit.ref('Refracted beam'),
      Right: kit.ref('Laser holder/Right'),
      Left: kit.ref('Laser holder/Left'),
      // The incident beam stops at the boundary, closing only its joint with the refracted beam.
      frontDistance: 0.06 * apparatus.unit,
      rayWidth: 0.12 * apparatus.unit,
      waveWidth: apparatus.waveWidth,
      pp: [0, 1, 3, 0, 3, 2],
    }),
    // The wave view's crests, drawn over the beams and under the laser.
    kit.obj('Wave fronts', children=[
      kit.obj('Crest') + kit.with('SpriteRenderer', { sprite: 'art/crest.svg', size: [1, 1], sortingOrder: 3 }),
    ]) + kit.with('WaveFronts', {
      crest: kit.ref('Wave fronts/Crest'),
      wavelength: 0.45 * apparatus.unit,
      thickness: 0.05 * apparatus.unit,
    }),
    media.chooser('Medium 1', 'n1', 'n1'),
    media.chooser('Medium 2', 'n2', 'n2'),
    kit.obj('Controls') + kit.with('UIHandler', {
      toggleNormal: kit.ref('Normal toggle'),
      toggleRay: kit.ref('View/Ray'),
      toggleWave: kit.ref('View/Wave'),
      toggleReflection: kit.ref('Reflected ray'),
      toggleRefraction: kit.ref('Refracted ray'),
      normalReference: kit.ref('Normal'),
    }),
  ],
  labels=[
    // Under the tray from its left edge, clear of the protractor on the point of incidence at every shape.
    { text: 'Protractor', target: 'Tray', offset: [-apparatus.trayWidth / 2, -1.15 * apparatus.unit], width: 120,
      pin: 'left', keepInView: true },
  ],
  spacing=1,
  controls=[
    // Each list above its slider, so that medium 2's list opens wholly on the screen.
    media.list('n1', 0),
    media.indexSlider('n1', 'n<sub>1</sub> (laser side)', 1.0),
    media.list('n2', 2),
    media.indexSlider('n2', 'n<sub>2</sub> (other side)', 1.5),
    media.viewPair('View'),
    kit.toggle('Normal toggle', 'Normal', on=true),
    // The beam toggles fade while the laser is off.
    kit.toggle('Reflected ray', 'Reflected ray', on=true) + kit.with('CanvasGroup', { alpha: 1 }),
    kit.toggle('Refracted ray', 'Refracted ray', on=true) + kit.with('CanvasGroup', { alpha: 1 }),
  ],
) + { objects+: [media.backgrounds, media.names, apparatus.tools] }
