// Reproduction in man: label the organs. A menu offers the male or the female reproductive system; each is a
// diagram with a drop place on every organ, and the pupil drags each label's dot onto the organ it names within two
// minutes, then sees which are right.
local ml = import 'simulations/common/marker_labelling.libsonnet';

local diagram(sprite) = { sprite: sprite, pixels: [460, 580], size: [4.6, 5.8], at: [0, -0.35] };

// Where each organ is on its picture (the picture's own pixels from the top left) and the slot of its label, beside
// it: down the left column first, then down the right.
local male = [
  { name: 'Testis', drop: [245, 490], slot: 9 },
  { name: 'Scrotum', drop: [205, 528], slot: 4 },
  { name: 'Epididymis', drop: [316, 436], slot: 8 },
  { name: 'Vas deferens', drop: [372, 345], slot: 7 },
  { name: 'Seminal vesicle', drop: [355, 175], slot: 5 },
  { name: 'Prostate gland', drop: [244, 236], slot: 1 },
  { name: 'Bulbourethral gland', text: 'Bulbourethral\ngland', drop: [300, 280], slot: 6 },
  { name: 'Urethra', drop: [250, 338], slot: 2 },
  { name: 'Penis', drop: [172, 410], slot: 3 },
  { name: 'Urinary bladder', drop: [270, 100], slot: 0 },
];

// The uterus is pointed at in its middle, the hollow where a baby grows, apart from its lining (the endometrium,
// at the top) and its muscular wall (the myometrium, at the side).
local female = [
  { name: 'Ovary', drop: [84, 300], slot: 2 },
  { name: 'Fimbriae', drop: [410, 215], slot: 5 },
  { name: 'Oviduct', drop: [115, 162], slot: 0 },
  { name: 'Uterus', drop: [230, 245], slot: 4 },
  { name: 'Endometrium', drop: [230, 179], slot: 1 },
  { name: 'Myometrium', drop: [264, 320], slot: 6 },
  { name: 'Cervix', drop: [214, 392], slot: 3 },
  { name: 'Vagina', drop: [230, 500], slot: 7 },
];

{ namespace: 'ReproductionInMan' } + ml.modes(
  title='Reproduction in man',
  hint='Drag each label’s dot onto its organ',
  help='Drag the coloured dot of each label onto the ring on the organ it names; the label then moves beside that '
       + 'organ. To change a link, drag its dot off the organ. Link them all within two minutes, or press Submit, to '
       + 'see which are right.',
  heading='Choose a system to label',
  modes=[
    { prefix: 'Male ', caption: 'Male system', title: 'Male system', picture: 'art/male_system.svg',
      parts: male,
      diagram: diagram('art/male_system.svg'), rows: 5,
      // Tall enough for "Bulbourethral gland" on two lines at the size of the other names.
      cardHeight: 0.82,
      // The slot each label starts on: a mixed order, none beside its own organ.
      layout: [0, 5, 1, 3, 9, 8, 2, 6, 4, 7] },
    { prefix: 'Female ', caption: 'Female system', title: 'Female system',
      picture: 'art/female_system.svg', parts: female,
      diagram: diagram('art/female_system.svg'), rows: 4,
      layout: [5, 0, 7, 1, 6, 3, 4, 2] },
  ],
)
