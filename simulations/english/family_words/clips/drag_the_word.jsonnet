// Level 2 shown in eight seconds: two pictures, two word cards under them, each under the other's picture, and a
// finger dragging each card across onto its own picture.
local d = import 'draw.libsonnet';

local pictures = [d.picture('sister', [90, 8], 130), d.picture('grandfather', [260, 8], 130)];
local scene(sister, grandfather, extra=[]) = std.join('\n', pictures + [
  d.word('sister', sister, width=140, right=sister[1] < 100),
  d.word('grandfather', grandfather, width=140, right=grandfather[1] < 100),
] + extra);

local sisterHome = [325, 180], grandfatherHome = [155, 180];
local onSister = [155, 80], onGrandfather = [325, 80];

d.clip([
  { seconds: 1.5, caption: 'Drag each word to its picture.', art: scene(sisterHome, grandfatherHome) },
  { seconds: 1, caption: 'Drag each word to its picture.',
    art: scene(sisterHome, grandfatherHome, [d.finger([330, 186], pressed=true)]) },
  { seconds: 1, caption: 'Drag each word to its picture.',
    art: scene([240, 130], grandfatherHome, [d.finger([245, 136], pressed=true)]) },
  { seconds: 1.5, caption: 'Sister!', art: scene(onSister, grandfatherHome, [d.tick([210, 20])]) },
  { seconds: 1, caption: 'Now the next one.',
    art: scene(onSister, grandfatherHome, [d.tick([210, 20]), d.finger([160, 186], pressed=true)]) },
  { seconds: 1, caption: 'Now the next one.',
    art: scene(onSister, [240, 130], [d.tick([210, 20]), d.finger([245, 136], pressed=true)]) },
  { seconds: 1, caption: 'Grandfather! Well done.',
    art: scene(onSister, onGrandfather, [d.tick([210, 20]), d.tick([380, 20])]) },
])
