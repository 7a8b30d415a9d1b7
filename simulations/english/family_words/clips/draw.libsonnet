// Drawings for the two demonstration clips: the lesson's own family pictures placed on a 480 × 218 picture above
// the caption band, word buttons and cards as the game draws them, and the finger that shows what to do.
local f(x) = std.toString(x);
local ink = '#1B2540';
local green = '#15803D';

local pictures = {
  father: importstr '../art/father.svg',
  mother: importstr '../art/mother.svg',
  brother: importstr '../art/brother.svg',
  sister: importstr '../art/sister.svg',
  baby: importstr '../art/baby.svg',
  grandfather: importstr '../art/grandfather.svg',
  grandmother: importstr '../art/grandmother.svg',
  uncle: importstr '../art/uncle.svg',
};

{
  // A family picture on a white card, its top-left at `at`, `size` pixels square.
  picture(word, at, size):: '<rect x="%s" y="%s" width="%s" height="%s" rx="14" fill="#FFFFFF" stroke="#DCE2EE" stroke-width="2"/>' % [f(at[0]), f(at[1]), f(size), f(size)]
    + std.strReplace(std.strReplace(pictures[word], ' width="200" height="200"', ''), '<svg ', '<svg x="%s" y="%s" width="%s" height="%s" ' % [f(at[0] + 8), f(at[1] + 8), f(size - 16), f(size - 16)]),

  // A word on a rounded button or card, its centre at `at`; `right` turns it green with a tick.
  word(text, at, width=150, right=false):: '<rect x="%s" y="%s" width="%s" height="44" rx="12" fill="%s" stroke="%s" stroke-width="3"/>' % [f(at[0] - width / 2), f(at[1] - 22), f(width), if right then green else '#FFFFFF', if right then green else '#C2410C']
    + '<text x="%s" y="%s" text-anchor="middle" font-family="Inter" font-weight="700" font-size="22" fill="%s">%s</text>' % [f(at[0]), f(at[1] + 8), if right then '#FFFFFF' else ink, text],

  // A round tick, centred on `at`.
  tick(at, s=1):: '<g transform="translate(%s %s) scale(%s)"><circle r="16" fill="%s"/><path d="M-8 0 L-2 7 L9 -7" fill="none" stroke="#FFFFFF" stroke-width="4.5" stroke-linecap="round" stroke-linejoin="round"/></g>' % [f(at[0]), f(at[1]), f(s), green],

  // A hand pointing with its fingertip at `at`.
  finger(at, pressed=false):: '<g transform="translate(%s %s)">' % [f(at[0]), f(at[1])]
    + (if pressed then '<circle r="14" fill="none" stroke="#FBBF24" stroke-width="4"/>' else '')
    + '<path d="M-6 0 Q-6 -6 0 -6 Q6 -6 6 0 L6 22 L14 20 Q22 20 22 28 L22 44 Q22 58 8 58 L-4 58 Q-14 58 -18 48 L-24 34 Q-26 28 -20 26 Q-14 24 -10 30 L-6 36 Z" fill="#F2C29B" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % ink
    + '</g>',

  clip(shots):: {
    size: [480, 270],
    framesPerSecond: 8,
    captionSize: 20,
    band: 52,
    shots: shots,
  },
}
