// Level 2 shown in eight seconds: a picture on each side, two word cards in the column between, and a finger
// dragging each card across onto its own picture.
local d = import 'draw.libsonnet';

local sisterHome = [240, 140], grandfatherHome = [240, 80];
local onSister = [80, 100], onGrandfather = [400, 100];
local sisterTick = [140, 44], grandfatherTick = [456, 44];

local pictures = [d.picture('sister', [20, 40], 120), d.picture('grandfather', [340, 40], 120)];
local scene(sister, grandfather, extra=[]) = std.join('\n', pictures + [
  d.word('sister', sister, width=160, right=sister == onSister),
  d.word('grandfather', grandfather, width=160, right=grandfather == onGrandfather),
] + extra);

d.clip([
  { seconds: 1.5, caption: 'Drag each word to its picture.', art: scene(sisterHome, grandfatherHome) },
  { seconds: 1, caption: 'Drag each word to its picture.',
    art: scene(sisterHome, grandfatherHome, [d.finger([245, 146], pressed=true)]) },
  { seconds: 1, caption: 'Drag each word to its picture.',
    art: scene([160, 120], grandfatherHome, [d.finger([165, 126], pressed=true)]) },
  { seconds: 1.5, caption: 'Sister!', art: scene(onSister, grandfatherHome, [d.tick(sisterTick)]) },
  { seconds: 1, caption: 'Now the next one.',
    art: scene(onSister, grandfatherHome, [d.tick(sisterTick), d.finger([245, 86], pressed=true)]) },
  { seconds: 1, caption: 'Now the next one.',
    art: scene(onSister, [320, 90], [d.tick(sisterTick), d.finger([325, 96], pressed=true)]) },
  { seconds: 1, caption: 'Grandfather! Well done.',
    art: scene(onSister, onGrandfather, [d.tick(sisterTick), d.tick(grandfatherTick)]) },
])
