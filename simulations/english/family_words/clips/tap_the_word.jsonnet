// Level 1 shown in four seconds: the picture of a mother, three words, and a finger tapping "mother".
local d = import 'draw.libsonnet';

local words(right=false) = [
  d.word('father', [350, 50]),
  d.word('mother', [350, 109], right=right),
  d.word('baby', [350, 168]),
];
local scene(extra, right=false) = std.join('\n', [d.picture('mother', [50, 19], 180)] + words(right) + extra);

d.clip([
  { seconds: 1, caption: 'Look at the picture.', art: scene([]) },
  { seconds: 1, caption: 'Tap its word.', art: scene([d.finger([420, 150])]) },
  { seconds: 1, caption: 'Tap its word.', art: scene([d.finger([380, 112], pressed=true)]) },
  { seconds: 1, caption: 'Yes! Mother.', art: scene([d.tick([220, 30], 1.3)], right=true) },
])
