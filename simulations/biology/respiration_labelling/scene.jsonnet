// Respiration in man: label the organs. A diagram of the respiratory system with a drop place on each of ten parts;
// the pupil drags each label's dot onto the part it names within two minutes, then sees which are right.
local ml = import 'simulations/common/marker_labelling.libsonnet';

// Where each part is on the picture (its own pixels from the top left) and the slot of its label: 0 to 4 down the
// left column, 5 to 9 down the right, each beside its part.
local parts = [
  { name: 'Nasal passage', drop: [120, 75], slot: 0 },
  { name: 'Larynx', drop: [205, 225], slot: 2 },
  { name: 'Trachea', drop: [230, 349], slot: 3 },
  { name: 'Cartilage rings', drop: [255, 277], slot: 6 },
  { name: 'Ribs', drop: [405, 358], slot: 7 },
  { name: 'Oral cavity', drop: [125, 150], slot: 1 },
  { name: 'Pharynx', drop: [255, 130], slot: 5 },
  { name: 'Bronchi', drop: [204, 418], slot: 4 },
  { name: 'Bronchioles', drop: [355, 455], slot: 8 },
  { name: 'Diaphragm', drop: [290, 512], slot: 9 },
];

// Three starting layouts: for label 0, 1, ... the slot it starts on. None puts a label beside its own part.
local layouts = [
  [7, 5, 9, 0, 2, 8, 3, 6, 4, 1],
  [3, 9, 6, 8, 0, 4, 2, 1, 5, 7],
  [9, 8, 0, 2, 5, 6, 1, 3, 7, 4],
];

{ namespace: 'RespirationInMan' } + ml.scene(
  title='Respiration in man',
  hint='Drag each label’s dot onto the part it names',
  help='Drag the coloured dot of each label onto the ring on the part it names; the label then moves beside that '
       + 'part. To change a link, drag its dot off the part. Follow the air from the nasal passage down to the '
       + 'bronchioles. Link all ten within two minutes, or press Submit, to see which are right.',
  parts=parts,
  diagram={ sprite: 'art/respiratory_system.svg', pixels: [460, 580], size: [4.6, 5.8], at: [0, -0.35] },
  layouts=layouts,
)
