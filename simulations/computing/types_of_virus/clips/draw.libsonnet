// Drawings for the virus clips: each function gives SVG elements as text, placed with `at` (the top-left corner or
// the centre, as each says) and `s` (a scale). The clips' pictures are drawn 480 × 218 above their caption band,
// then scaled to the clip's size.
local red = '#DC2626';
local ink = '#1B2540';
local grey = '#94A3B8';
local blue = '#0369A1';
local green = '#15803D';

local f(x) = std.toString(x);
local place(at, s, body) = '<g transform="translate(%s %s) scale(%s)">%s</g>' % [f(at[0]), f(at[1]), f(s), body];

{
  red: red,
  ink: ink,
  green: green,
  blue: blue,

  // The whole picture, from a list of drawings.
  // Drawn at 1.3 times, since the clip is made at the size it is shown (624 × 352), so it stays sharp.
  picture(parts):: '<g transform="scale(1.3)">\n' + std.join('\n', parts) + '\n</g>',

  // A big title across the top of the picture, for the first shot of a clip.
  title(text, y=40):: '<text x="240" y="%s" text-anchor="middle" font-family="Inter" font-weight="700" font-size="26" fill="%s">%s</text>' % [f(y), ink, text],
  label(text, at, size=13, color=ink):: '<text x="%s" y="%s" text-anchor="middle" font-family="Inter" font-weight="600" font-size="%s" fill="%s">%s</text>' % [f(at[0]), f(at[1]), f(size), color, text],

  // A desktop computer, 100 × 90 at s = 1, its top-left at `at`. `screen` colours the display; `sick` marks it red.
  computer(at, s=1, screen='#7DD3FC', sick=false):: place(at, s,
    '<rect x="0" y="0" width="100" height="70" rx="6" fill="%s"/>' % ink
    + '<rect x="6" y="6" width="88" height="56" rx="3" fill="%s"/>' % (if sick then '#FCA5A5' else screen)
    + '<rect x="42" y="70" width="16" height="12" fill="#475569"/><rect x="26" y="82" width="48" height="8" rx="3" fill="#475569"/>'
    + (if sick then $.bugBody([50, 34], 0.9) else '')),

  // The virus: a red ball with spikes, centred on `at`, radius about 16 at s = 1.
  bugBody(at, s=1):: place(at, s,
    '<g stroke="%s" stroke-width="3" stroke-linecap="round"><path d="M0 -17 L0 17 M-17 0 L17 0 M-12 -12 L12 12 M-12 12 L12 -12"/></g>' % red
    + '<circle r="11" fill="%s"/><circle cx="-4" cy="-3" r="2.5" fill="#FECACA"/><circle cx="4" cy="3" r="2" fill="#FECACA"/>' % red),
  bug(at, s=1):: $.bugBody(at, s),

  // A USB drive lying flat, 80 × 30 at s = 1, top-left at `at`.
  usb(at, s=1, sick=false):: place(at, s,
    '<rect x="0" y="0" width="60" height="30" rx="6" fill="%s"/>' % (if sick then red else blue)
    + '<rect x="60" y="6" width="20" height="18" fill="#CBD5E1"/><rect x="66" y="10" width="5" height="4" fill="#475569"/><rect x="66" y="16" width="5" height="4" fill="#475569"/>'),

  // A disk seen from above, centred on `at`, radius 50 at s = 1; `boot` colours its first sector.
  disk(at, s=1, boot='#CBD5E1'):: place(at, s,
    '<circle r="50" fill="%s"/><circle r="45" fill="#CBD5E1"/>' % grey
    + '<path d="M0 0 L0 -45 A45 45 0 0 1 39 -22.5 Z" fill="%s"/>' % boot
    + '<circle r="30" fill="none" stroke="%s" stroke-width="1.5"/><circle r="10" fill="#475569"/><circle r="4" fill="#E2E8F0"/>' % grey),

  // A page, 60 × 76 at s = 1, top-left at `at`: 'program' with a gear, 'document' with lines and a blue edge.
  page(at, kind='document', s=1, sick=false):: place(at, s,
    '<path d="M0 0 L42 0 L60 18 L60 76 L0 76 Z" fill="#FFFFFF" stroke="#475569" stroke-width="3" stroke-linejoin="round"/>'
    + '<path d="M42 0 L42 18 L60 18" fill="#E2E8F0" stroke="#475569" stroke-width="3" stroke-linejoin="round"/>'
    + (if kind == 'program' then
         '<g transform="translate(30 44)" fill="%s"><circle r="9"/><rect x="-3" y="-14" width="6" height="28" rx="2"/><rect x="-14" y="-3" width="28" height="6" rx="2"/><rect x="-3" y="-14" width="6" height="28" rx="2" transform="rotate(45)"/><rect x="-3" y="-14" width="6" height="28" rx="2" transform="rotate(-45)"/><circle r="4" fill="#FFFFFF"/></g>' % blue
       else
         '<rect x="0" y="0" width="8" height="76" fill="#2563EB"/><g stroke="%s" stroke-width="3" stroke-linecap="round"><path d="M16 30 L48 30 M16 40 L50 40 M16 50 L44 50 M16 60 L48 60"/></g>' % grey)
    + (if sick then $.bugBody([56, 68], 0.8) else '')),

  // An envelope, 80 × 52 at s = 1, top-left at `at`.
  envelope(at, s=1):: place(at, s,
    '<rect x="0" y="0" width="80" height="52" rx="5" fill="#FFFFFF" stroke="#475569" stroke-width="3"/>'
    + '<path d="M2 4 L40 30 L78 4" fill="none" stroke="#475569" stroke-width="3" stroke-linejoin="round"/>'),

  // A shield with a tick: protection. Centred on `at`, 70 tall at s = 1.
  shield(at, s=1):: place(at, s,
    '<path d="M0 -36 L30 -26 L30 0 Q30 24 0 36 Q-30 24 -30 0 L-30 -26 Z" fill="%s"/>' % green
    + '<path d="M-13 0 L-4 10 L14 -10" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>'),

  // A round tick or cross mark, centred on `at`.
  tick(at, s=1):: place(at, s, '<circle r="14" fill="%s"/><path d="M-7 0 L-2 6 L8 -6" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>' % green),
  cross(at, s=1):: place(at, s, '<circle r="14" fill="%s"/><path d="M-6 -6 L6 6 M6 -6 L-6 6" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round"/>' % red),

  // An arrow from one point to another.
  arrow(from, to, color=ink, dashed=false)::
    local dx = to[0] - from[0], dy = to[1] - from[1];
    local len = std.sqrt(dx * dx + dy * dy);
    local ux = dx / len, uy = dy / len;
    local bx = to[0] - ux * 12, by = to[1] - uy * 12;
    '<path d="M%s %s L%s %s" stroke="%s" stroke-width="4" stroke-linecap="round"%s/>' % [f(from[0]), f(from[1]), f(bx), f(by), color, if dashed then ' stroke-dasharray="8 7"' else '']
    + '<path d="M%s %s L%s %s L%s %s Z" fill="%s"/>' % [f(to[0]), f(to[1]), f(bx - uy * 8), f(by + ux * 8), f(bx + uy * 8), f(by - ux * 8), color],

  // A cable between two points.
  cable(from, to):: '<path d="M%s %s L%s %s" stroke="%s" stroke-width="4"/>' % [f(from[0]), f(from[1]), f(to[0]), f(to[1]), grey],

  // The worm, its head at `at`, crawling to the right.
  worm(at, s=1):: place(at, s,
    '<g fill="%s"><circle cx="-30" cy="4" r="6"/><circle cx="-20" cy="-2" r="7"/><circle cx="-9" cy="3" r="7.5"/><circle cx="2" cy="-1" r="8"/></g><circle cx="5" cy="-3" r="2" fill="#FFFFFF"/>' % red),

  // The wooden horse, 96 × 96 at s = 1, top-left at `at`; `open` shows the hidden virus.
  horse(at, s=1, open=false):: place(at, s,
    '<path d="M18 40 L62 40 L62 28 L70 14 L84 22 L80 28 L72 28 L72 62 L18 62 Z" fill="#B45309"/><path d="M70 14 L66 8 L74 10" fill="#92400E"/>'
    + '<rect x="22" y="62" width="6" height="14" fill="#92400E"/><rect x="60" y="62" width="6" height="14" fill="#92400E"/>'
    + '<rect x="10" y="76" width="72" height="6" rx="3" fill="#78350F"/><circle cx="22" cy="86" r="6" fill="#475569"/><circle cx="70" cy="86" r="6" fill="#475569"/>'
    + '<path d="M18 40 L8 52" stroke="#92400E" stroke-width="5" stroke-linecap="round"/><circle cx="76" cy="20" r="2" fill="%s"/>' % ink
    + (if open then '<rect x="28" y="42" width="30" height="18" rx="3" fill="#451A03"/>' + $.bugBody([43, 51], 0.55) else '')),

  // A gift box, 70 × 60 at s = 1, top-left at `at`.
  gift(at, s=1):: place(at, s,
    '<rect x="0" y="18" width="70" height="42" rx="4" fill="#7C3AED"/><rect x="-4" y="8" width="78" height="14" rx="3" fill="#8B5CF6"/>'
    + '<rect x="30" y="8" width="10" height="52" fill="#FBBF24"/><path d="M35 8 Q20 -8 14 4 Q22 10 35 8 Q50 -8 56 4 Q48 10 35 8" fill="#FBBF24"/>'),

  // A key (a password) and a padlock.
  key(at, s=1, color='#FBBF24'):: place(at, s,
    '<circle cx="0" cy="0" r="12" fill="none" stroke="%s" stroke-width="6"/><path d="M12 0 L44 0 M36 0 L36 10 M28 0 L28 8" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % [color, color]),
  // An open door in a wall, the back door: 44 × 70 at s = 1.
  door(at, s=1):: place(at, s,
    '<rect x="0" y="0" width="44" height="70" fill="#475569"/><path d="M4 4 L30 10 L30 76 L4 66 Z" fill="#B45309"/><circle cx="25" cy="44" r="2.5" fill="#FBBF24"/>'),
  // An eye, for spying.
  eye(at, s=1):: place(at, s,
    '<path d="M-26 0 Q0 -22 26 0 Q0 22 -26 0 Z" fill="#FFFFFF" stroke="%s" stroke-width="3"/><circle r="8" fill="%s"/><circle r="3" fill="#FFFFFF"/>' % [ink, ink]),

  // The bomb with its clock face, 96 × 96 at s = 1, top-left at `at`; `lit` shows the burst.
  bomb(at, s=1, lit=false):: place(at, s,
    (if lit then '<path d="M42 -6 L54 26 L88 14 L66 42 L96 62 L60 64 L66 98 L42 74 L18 98 L22 64 L-12 62 L18 42 L-4 14 L30 26 Z" fill="#FBBF24"/><path d="M42 14 L50 34 L70 28 L58 44 L76 56 L54 56 L58 76 L42 62 L26 76 L30 56 L8 56 L26 44 L14 28 L34 34 Z" fill="#F97316"/>'
     else
       '<circle cx="42" cy="56" r="32" fill="%s"/><rect x="54" y="18" width="14" height="12" rx="2" fill="#475569" transform="rotate(40 61 24)"/>' % ink
       + '<path d="M66 18 Q74 6 84 10" fill="none" stroke="#B45309" stroke-width="3" stroke-linecap="round"/>'
       + '<circle cx="42" cy="56" r="18" fill="#FFFFFF"/><path d="M42 44 L42 56 L51 61" fill="none" stroke="%s" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>' % red)),

  // A calendar page with a day ringed, 70 × 70 at s = 1.
  calendar(at, day, s=1):: place(at, s,
    '<rect x="0" y="0" width="70" height="70" rx="6" fill="#FFFFFF" stroke="#475569" stroke-width="3"/><rect x="0" y="0" width="70" height="18" rx="6" fill="%s"/>' % red
    + '<text x="35" y="54" text-anchor="middle" font-family="Inter" font-weight="700" font-size="30" fill="%s">%s</text>' % [ink, day]),

  // A list of names, one struck through: 90 × 100 at s = 1.
  namesList(at, struck=false, s=1):: place(at, s,
    '<rect x="0" y="0" width="90" height="100" rx="6" fill="#FFFFFF" stroke="#475569" stroke-width="3"/>'
    + '<g stroke="%s" stroke-width="4" stroke-linecap="round"><path d="M14 22 L70 22 M14 42 L62 42 M14 62 L74 62 M14 82 L56 82"/></g>' % grey
    + (if struck then '<path d="M8 42 L70 42" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % red else '')),

  // A hand pointer clicking, its tip at `at`.
  pointer(at, s=1):: place(at, s,
    '<path d="M0 0 L0 30 L8 23 L14 36 L20 33 L14 21 L24 20 Z" fill="#FFFFFF" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % ink),

  // A small button on a bar, as programs show them.
  button(at, text, color=blue):: '<rect x="%s" y="%s" width="110" height="28" rx="6" fill="%s"/>' % [f(at[0]), f(at[1]), color]
    + '<text x="%s" y="%s" text-anchor="middle" font-family="Inter" font-weight="600" font-size="13" fill="#FFFFFF">%s</text>' % [f(at[0] + 55), f(at[1] + 19), text],

  // A meter that shows a share used, such as memory or network: 120 × 20 at s = 1.
  meter(at, fill, label):: '<rect x="%s" y="%s" width="120" height="18" rx="9" fill="#E2E8F0"/>' % [f(at[0]), f(at[1])]
    + '<rect x="%s" y="%s" width="%s" height="18" rx="9" fill="%s"/>' % [f(at[0]), f(at[1]), f(120 * fill), if fill > 0.7 then red else green]
    + $.label(label, [at[0] + 60, at[1] - 6], 12),

  // A storyboard of shots sharing the clip's size and look.
  clip(shots):: {
    size: [624, 352],
    framesPerSecond: 8,
    captionSize: 20,
    band: 68,
    shots: shots,
  },
}
