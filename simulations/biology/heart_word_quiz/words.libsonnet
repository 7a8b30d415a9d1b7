// The ten heart words, in the order they are played: each with its clue and the part of the diagram it marks
// (art/mark_<mark>.svg). The clues say what a school biology book says of each.
[
  { word: 'AORTA', mark: 'aorta',
    clue: 'The largest artery. It carries blood rich in oxygen from the left ventricle to the body.' },
  { word: 'ATRIUM', mark: 'atrium',
    clue: 'One of the two upper chambers. It takes in the blood that the veins bring back to the heart.' },
  { word: 'VENTRICLE', mark: 'ventricle',
    clue: 'A lower chamber. Its thick muscular wall pumps blood out of the heart.' },
  { word: 'SEPTUM', mark: 'septum',
    clue: 'The wall of muscle that keeps the blood of the left side apart from that of the right side.' },
  { word: 'VALVE', mark: 'valve',
    clue: 'A flap that lets blood flow one way only, like those where blood leaves the heart for the arteries.' },
  { word: 'TRICUSPID', mark: 'tricuspid',
    clue: 'The valve with three flaps, between the right atrium and the right ventricle.' },
  { word: 'BICUSPID', mark: 'bicuspid',
    clue: 'The valve with two flaps, between the left atrium and the left ventricle.' },
  { word: 'PERICARDIUM', mark: 'pericardium',
    clue: 'The tough double membrane that surrounds and protects the heart.' },
  { word: 'SYSTOLE', mark: 'systole',
    clue: 'The stage of a heartbeat when the ventricles contract and push blood into the arteries.' },
  { word: 'DIASTOLE', mark: 'diastole',
    clue: 'The stage of a heartbeat when the heart muscle relaxes and its chambers fill with blood.' },
]
